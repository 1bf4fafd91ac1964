// The plots command line: which program's pictures, drawn from what, into which folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plots {

/// `arguments` are PROGRAM INPUT OUTDIR and options, in any order (the command's own name left
/// out): --seed N (gainratio, medoids, neuronet), --dims I,J (centroids), --console FILE
/// (neuronet); or --help, or --version alone. Reads the run saved at INPUT (the console output
/// of itemsets, infogain, gainratio, probtally, probtally2, centroids or medoids, GBK or UTF-8;
/// the folder neuronet or gridmap ran in), writes OUTDIR/<name>.gp for gnuplot or OUTDIR/<name>.dot
/// for dot, each drawing OUTDIR/<name>.png and OUTDIR/<name>.svg, and prints each source's path
/// on `out`. Returns 0; 2 for a wrong command line (said on `err` with the usage line), 1 when
/// INPUT or the console file is missing or a source cannot be written.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

/// The usage line and the help of the plots command.
std::string usageLine();
std::string helpText();

}  // namespace plots
