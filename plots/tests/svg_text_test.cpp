// The text sizes that the drawing tests read from an SVG, on the two forms gnuplot and dot write.
#include "svg_text.hpp"

#include <gtest/gtest.h>

using plots::check::readSvg;

TEST(ReadSvg, GivesEachTextItsSizeInPixelsOfThePng) {
  // As dot writes it: a size in points, a scaled drawing, the size on each text.
  const char* dot =
      "<?xml version=\"1.0\"?>\n<!-- Title: G -->\n<svg width=\"300pt\" height=\"150pt\"\n"
      " viewBox=\"0.00 0.00 300.00 150.00\" xmlns=\"http://www.w3.org/2000/svg\">\n"
      "<g id=\"graph0\" class=\"graph\" transform=\"scale(0.5 0.5) rotate(0) translate(4 "
      "296)\">\n<title>G</title>\n"
      "<text text-anchor=\"middle\" x=\"1\" y=\"2\" font-family=\"WenQuanYi Micro Hei\" "
      "font-size=\"12.00\">ID3 &amp; "
      "more</text>\n<g id=\"node1\" class=\"node\"><text x=\"0\" font-size=\"10.00\">啤酒</text></g>\n"
      "<text font-size=\"9.00\">  </text>\n</g>\n</svg>\n";
  // The PNG of 400 pixels for the 300 points: each point 4/3 pixel, halved by the scale.
  const auto fromDot = readSvg(dot, 400);
  ASSERT_TRUE(fromDot);
  EXPECT_NEAR(fromDot->width, 400, 1e-9);
  EXPECT_NEAR(fromDot->height, 200, 1e-9);
  ASSERT_EQ(fromDot->texts.size(), 2u);  // the blank one left out
  EXPECT_EQ(fromDot->texts[0].text, "ID3 & more");
  EXPECT_NEAR(fromDot->texts[0].pixels, 12 * 0.5 * 4 / 3, 1e-9);
  EXPECT_EQ(fromDot->texts[1].text, "啤酒");
  EXPECT_NEAR(fromDot->texts[1].pixels, 10 * 0.5 * 4 / 3, 1e-9);

  // As gnuplot writes it: pixels, the size on the group around each text, a rotation.
  const char* gnuplot =
      "<svg \n width=\"900\" height=\"560\"\n viewBox=\"0 0 900 560\">\n"
      "<g transform=\"translate(450.00,21.00)\" stroke=\"none\" fill=\"black\" font-size=\"16.00\"  "
      "text-anchor=\"middle\">\n\t\t<text>C4.5 (gain ratio)</text>\n\t</g>\n"
      "<g transform=\"translate(19.00,283.00) rotate(-90)\" "
      "font-size=\"13.33\">\n\t\t<text><tspan>share</tspan> of "
      "it</text>\n\t</g>\n<path d='M1,1'/>\n</svg>\n";
  const auto fromGnuplot = readSvg(gnuplot, 900);
  ASSERT_TRUE(fromGnuplot);
  EXPECT_EQ(fromGnuplot->width, 900);
  ASSERT_EQ(fromGnuplot->texts.size(), 2u);
  EXPECT_EQ(fromGnuplot->texts[0].text, "C4.5 (gain ratio)");
  EXPECT_EQ(fromGnuplot->texts[0].pixels, 16);
  EXPECT_EQ(fromGnuplot->texts[1].text, "share of it");
  EXPECT_NEAR(fromGnuplot->texts[1].pixels, 13.33, 1e-9);

  EXPECT_FALSE(readSvg("<html><text>x</text></html>", 100));
}
