// The plots command line: which program's pictures, drawn from what, into which folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plots {

/// `arguments` are PROGRAM INPUT OUTDIR (the command's own name left out). Reads the run saved at
/// INPUT (the console output of itemsets, infogain, gainratio, probtally, probtally2, centroids or
/// medoids, GBK or UTF-8; the folder neuronet or gridmap ran in), writes OUTDIR/<name>.gp for
/// gnuplot or OUTDIR/<name>.dot for dot, each drawing OUTDIR/<name>.png, and prints each source's
/// path on `out`. Returns 0; 2 for a wrong argument count or a program without pictures, 1 when
/// INPUT is missing or a source cannot be written (said on `err`).
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace plots
