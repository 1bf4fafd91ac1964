// Writing the gnuplot script of the naive Bayes probabilities.
#include "probtally_picture.hpp"

#include <algorithm>

namespace plots {

// Builds a gnuplot script with one bar panel for the class priors and one for each attribute
// drawn. The data blocks are written first, one column per class, and the panels then refer to
// them by name and column, so both passes must go through classes and attributes in the same
// order. The lambda bars writes the plot command for either kind of block. Limits on attributes
// and values keep the picture readable, and the titles say what was left out.
Picture bayesPicture(const std::string& name, const BayesModel& model, int kept, int reclassified,
                     bool cutOff) {
  constexpr std::size_t kMaxAttributes = 8, kMaxValues = 12;
  std::ostringstream out = numberStream();
  const std::size_t attributes = std::min(model.attributes.size(), kMaxAttributes);
  const std::size_t panels = 1 + attributes;
  // The division rounds up: four attributes make 5 panels in 3 columns and (5 + 2) / 3 = 2 rows,
  // and the full eight make 3 rows of 3.
  const std::size_t columns = std::min<std::size_t>(panels, 3), rows = (panels + columns - 1) / columns;
  std::string title = "naive Bayes (" + name + "): ";
  if (model.classes.empty()) {
    title += "no probability table in the report";
  } else if (reclassified == 0) {
    title += "no record reclassified";
  } else {
    // A stream of its own keeps the three-digit precision away from the script's numbers: 9 of 14
    // is shown as 64.3%.
    std::ostringstream share;
    share.precision(3);
    share << 100.0 * kept / reclassified;
    title += "the reclassification gives " + std::to_string(kept) + " of " + std::to_string(reclassified) +
             " records their own class (" + share.str() + "%)";
  }
  if (model.attributes.size() > kMaxAttributes)
    title += "; the first " + std::to_string(kMaxAttributes) + " of " +
             std::to_string(model.attributes.size()) + " attributes shown";
  if (cutOff) title += " (report cut off)";
  // A value or class as a gnuplot data string: inside double quotes, a double quote cannot stand.
  auto cell = [](std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
  };
  auto bars = [&](const std::string& block) {
    out << "plot ";
    // Column 1 holds the label, so class 0 reads column 2 and class 1 column 3. Only the first
    // class sets the tic labels, which the whole group shares.
    for (std::size_t c = 0; c < model.classes.size(); ++c)
      out << (c ? ", " : "") << block << " using " << c + 2 << (c ? "" : ":xtic(1)") << " title "
          << gnuplotQuoted(model.classTitle + "=" + model.classes[c]) << " lc " << c + 1;
    if (model.classes.empty()) out << "[0:1] 2 notitle";
    out << "\n";
  };
  out << "$priors << EOD\n\"prior\"";
  // at() throws for a class without a prior. bayesModel lists a class only together with its
  // prior, and a model built another way must do the same.
  for (const std::string& c : model.classes) out << ' ' << model.priors.at(c);
  out << "\nEOD\n";
  for (std::size_t a = 0; a < attributes; ++a) {
    const AttributeProbabilities& attribute = model.attributes[a];
    // The index in the block's name is what the second loop passes to bars, so $attribute0 is the
    // first attribute in both places.
    out << "$attribute" << a << " << EOD\n";
    // A value takes one row, with its label first and then a probability for each class in the
    // order bars expects. Values past the twelfth are not written, which the panel title mentions.
    for (std::size_t v = 0; v < attribute.values.size() && v < kMaxValues; ++v) {
      out << cell(attribute.values[v]);
      for (const std::string& c : model.classes) {
        auto at = attribute.given.find({attribute.values[v], c});
        out << ' ' << (at == attribute.given.end() ? 0.0 : at->second);  // no key: never seen with c
      }
      out << "\n";
    }
    out << "EOD\n";
  }
  out << "set multiplot layout " << rows << ',' << columns << " title " << gnuplotQuoted(title)
      << fontOf(kTitlePoints) << "\n"
      << "set style data histograms\nset style histogram clustered gap 1\nset style fill solid 0.85 border "
         "-1\n"
      << "set yrange [0:1.3]\nset ytics 0,0.2,1\nset grid ytics\nset key top left horizontal\n"
      << "set title " << gnuplotQuoted("prior P(" + model.classTitle + ")") << fontOf(kTitlePoints) << "\n";
  bars("$priors");
  for (std::size_t a = 0; a < attributes; ++a) {
    const AttributeProbabilities& attribute = model.attributes[a];
    std::string panel = "P(" + attribute.title + " | " + model.classTitle + ")";
    if (attribute.values.size() > kMaxValues)
      panel +=
          ", " + std::to_string(kMaxValues) + " of " + std::to_string(attribute.values.size()) + " values";
    out << "set title " << gnuplotQuoted(panel) << fontOf(kTitlePoints) << "\n";
    if (attribute.values.empty()) {
      // An empty frame holds the attribute's place in the grid; without any plot command the
      // following panels would move up by one.
      out << "plot [0:1] 2 notitle\n";
      continue;
    }
    bars("$attribute" + std::to_string(a));
  }
  out << "unset multiplot\n";
  // At least two panels wide, so that the title fits.
  return {name, static_cast<int>(std::max<std::size_t>(columns, 2)) * 420, static_cast<int>(rows) * 340 + 40,
          out.str()};
}

}  // namespace plots
