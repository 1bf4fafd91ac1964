// The head of an item: its first eight bytes as one number, which the reader finds while it splits
// the words and the name table compares first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace itemsets {

/// The first eight bytes of `item` as one number, as they lie in memory (a shorter item's bytes
/// padded with zero bytes): with the length it tells items of up to eight bytes apart.
inline std::uint64_t headOf(std::string_view item) {
  std::uint64_t head = 0;
  if (!item.empty()) std::memcpy(&head, item.data(), item.size() < 8 ? item.size() : 8);
  return head;
}

/// The head of an item of `length` bytes whose first eight bytes, read past its end where it is
/// shorter, are `bytes`: the bytes past its end zeroed.
constexpr std::uint64_t headOfBytes(std::uint64_t bytes, std::size_t length) {
  return length >= 8 ? bytes : bytes & ~(~std::uint64_t{0} << 8 * length);
}

}  // namespace itemsets
