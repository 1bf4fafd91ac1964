// gnuplot scripts for the pictures. Each script carries its data inline and writes one PNG file of
// the size given here, so a test can check the picture it gets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bayes_report.hpp"
#include "cluster_report.hpp"
#include "letter_map.hpp"
#include "picture_font.hpp"
#include "rate_report.hpp"
#include "result_files.hpp"

namespace plots {

struct Picture {
  std::string name;           // file name without ".png"
  int width, height;          // in pixels
  std::string script;         // gnuplot commands, "set output" left to writeScript
  std::string font = "sans";  // the terminal's font; a CJK font where the labels are the learner's
};

/// neuronet: the exact surface and the network's estimate side by side.
Picture surfacePicture(const std::vector<SurfacePoint>& samples);

/// neuronet: the training error and the traced weights against the epoch.
struct Trace {
  std::string title;
  std::vector<double> values;
};
Picture trainingPicture(const std::vector<double>& epochs, const std::vector<double>& errors,
                        const std::vector<Trace>& weights);

/// centroids: the members of every cluster in their own colour, the centres marked. Points of more
/// than two dimensions are shown by their first two coordinates, and the title says so.
Picture clusterPicture(const std::vector<ClusterBlock>& clusters);

/// gridmap: the map with the letter that claimed each node in training.
Picture claimPicture(const std::vector<std::pair<Node, char>>& claims);

/// gridmap: each letter at its winner node, the standard test beside the non-standard one; a
/// distorted letter is green where it found the same node as its undistorted one, red elsewhere.
Picture recognitionPicture(const std::array<std::optional<Node>, 26>& standard,
                           const std::array<std::optional<Node>, 26>& nonStandard);

/// probtally, probtally2 (`name`): the prior of each class, then per attribute the probability of
/// each value given each class, as bars grouped by value; the title tells how many records the
/// reclassification gave their own class (`kept` of `reclassified`). Up to eight attributes and
/// twelve values per attribute are drawn; the panel titles say where some were left out.
Picture bayesPicture(const std::string& name, const BayesModel& model, int kept, int reclassified,
                     bool cutOff);

/// gainratio: the right, wrong and cannot rates of each repetition and of their average as grouped
/// bars, each group named with its tree's node count; the title gives the node and rule averages.
Picture ratesPicture(const RateReport& report);

/// The whole script: terminal, size, output file `pngPath`, then the picture's commands.
std::string fullScript(const Picture& picture, const std::string& pngPath);

}  // namespace plots
