// The member lines of the report, formatted on several threads and written in order.
#include "member_lines.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/number_format.hpp"

namespace centroids {

namespace {

// Member lines per piece, and pieces per thread in a window.
constexpr std::size_t kPieceMembers = 4096;
constexpr std::size_t kPiecesPerThread = 2;

// Appends point x's line as printMembers writes it to a stream in the default format.
void appendLine(std::string& text, const MemberLines& lines, int x) {
  if (lines.numbered) {
    // An int has at most ten digits and a sign, so 16 chars always suffice. to_chars adds no
    // terminator; the pointer it returns marks the end of the digits.
    char number[16];
    text.append(number, std::to_chars(number, number + sizeof number, x + 1).ptr);
    text += ": ";
  }
  const ObservationTable& points = lines.points;
  for (int j = 0; j < points.dimension(); ++j) {
    if (j > 0) text += ',';
    common::appendGeneral(text, points.value(x, j), 6);
  }
  if (lines.labels != nullptr) {
    text += ' ';
    text += lines.labels->values[lines.labels->rows[static_cast<std::size_t>(x)]];
  }
  text += '\n';
}

}  // namespace

bool printsMembersOnThreads(const std::ostream& out, std::size_t members, const WorkerPool& pool) {
  const auto special = std::ios_base::floatfield | std::ios_base::showpos | std::ios_base::showpoint |
                       std::ios_base::uppercase;
  // The mask must come out as zero because appendLine formats without looking at the stream's
  // flags, precision or width.
  const bool generalSixDigits = (out.flags() & special) == 0 && out.precision() == 6 && out.width() == 0;
  return pool.size() > 1 && members > kPieceMembers && generalSixDigits;
}

void printMembersOnThreads(std::ostream& out, const std::vector<int>& members, const MemberLines& lines,
                           WorkerPool& pool) {
  // The strings outlive each window, so their storage is reused and the text held is bounded by a
  // window, not by the cluster.
  std::vector<std::string> pieces(static_cast<std::size_t>(pool.size()) * kPiecesPerThread);
  const std::size_t window = pieces.size() * kPieceMembers;
  for (std::size_t first = 0; first < members.size(); first += window) {
    const std::size_t inWindow = std::min(window, members.size() - first);
    // Rounds up: with 4 threads a window is 8 * 4096 = 32768 members, so 40000 members leave 7232
    // for the second, which uses 2 pieces of 4096 and 3136.
    const auto used = static_cast<int>((inWindow + kPieceMembers - 1) / kPieceMembers);
    // Each task writes only its own string, so the tasks need no lock.
    pool.run(used, [&](int p) {
      std::string& text = pieces[static_cast<std::size_t>(p)];
      text.clear();
      const std::size_t begin = first + static_cast<std::size_t>(p) * kPieceMembers;
      const std::size_t end = std::min(begin + kPieceMembers, members.size());
      for (std::size_t m = begin; m < end; ++m) appendLine(text, lines, members[m]);
    });
    // Stops at `used`, since in a short last window the later strings still hold lines already
    // written.
    for (int p = 0; p < used; ++p) out << pieces[static_cast<std::size_t>(p)];
  }
}

}  // namespace centroids
