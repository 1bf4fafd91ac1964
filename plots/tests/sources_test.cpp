// The pieces that every gnuplot script and dot graph shares: quoting, text widths, shortening.
#include <gtest/gtest.h>

#include "dot_graph.hpp"
#include "gnuplot_script.hpp"

using namespace plots;

TEST(GnuplotQuoted, DoublesTheQuoteAndJoinsLines) {
  EXPECT_EQ(gnuplotQuoted("it's"), "'it''s'");
  EXPECT_EQ(gnuplotQuoted("a\nb"), "'a' . \"\\n\" . 'b'");
}

TEST(DotText, EstimatesWidthsAndShortensByCharacters) {
  // At 10 points (13.33 pixels to the em): a Latin letter 0.62 em, a CJK character one em.
  EXPECT_NEAR(textPixels("ab", 10), 2 * 0.62 * 40 / 3, 1e-9);
  EXPECT_NEAR(textPixels("啤酒", 10), 2 * 40.0 / 3, 1e-9);
  EXPECT_EQ(textPixels("", 10), 0);
  EXPECT_EQ(shortened("abcdef", 6), "abcdef");
  EXPECT_EQ(shortened("abcdefg", 6), "abcde…");
  EXPECT_EQ(shortened("啤酒尿布牛奶", 4), "啤酒尿…");  // characters, not bytes
  EXPECT_EQ(dotQuoted("a \"b\" \\"), "\"a \\\"b\\\" \\\\\"");
}
