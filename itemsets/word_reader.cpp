// Splitting the dialogue's input into words with a loop over the stream's buffer.
#include "word_reader.hpp"

#include <streambuf>

#include "common/characters.hpp"

namespace itemsets {

bool WordReader::next(std::string& word) {
  word.clear();
  if (atEnd) return false;
  if (in.tie() != nullptr) in.tie()->flush();  // a prompt shows before a read, as with `in >> word`
  std::streambuf* buffer = in.rdbuf();
  using Traits = std::streambuf::traits_type;
  const auto finish = [this] {
    atEnd = true;
    in.setstate(std::ios::eofbit);
  };
  // Skip the white space before the word.
  Traits::int_type c = buffer->sgetc();
  while (!Traits::eq_int_type(c, Traits::eof()) && common::isSpace(Traits::to_char_type(c))) {
    c = buffer->snextc();
  }
  if (Traits::eq_int_type(c, Traits::eof())) {
    finish();
    in.setstate(std::ios::failbit);
    return false;
  }
  // The word runs up to the next white space, which stays unread, or to the end of the input.
  do {
    word += Traits::to_char_type(c);
    c = buffer->snextc();
  } while (!Traits::eq_int_type(c, Traits::eof()) && !common::isSpace(Traits::to_char_type(c)));
  if (Traits::eq_int_type(c, Traits::eof())) finish();
  return true;
}

}  // namespace itemsets
