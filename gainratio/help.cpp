// The --help text of gainratio, written for a learner: what the experiment does and what it prints.
#include "help.hpp"

namespace gainratio {

const common::ProgramInfo kProgramInfo{
    "gainratio",
    "Grows decision trees by the gain ratio on the built-in Iris data, two random 120/30 splits.",
    "The 150 samples of the Iris flower data set are built into the program: sepal length, sepal\n"
    "width, petal length and petal width in cm, and the class (1 setosa, 2 versicolor, 3 virginica).\n"
    "The program reads no input and writes no file; everything goes to standard output.\n"
    "\n"
    "The experiment runs twice. Each repetition draws 120 samples at random as the training set and\n"
    "keeps the other 30 as the test set. It grows a tree on the training set: every node tests the\n"
    "attribute with the largest gain ratio (information gain / split information) and gets one\n"
    "branch for every value that attribute takes among the node's rows (no thresholds, no pruning);\n"
    "a node whose rows all have one class is a leaf. Every leaf gives one rule: the values fixed on\n"
    "its path, and its class. Each test sample is recognised by the first rule it meets.\n"
    "\n"
    "Output of each repetition: the 120 training rows, five empty lines and the 30 test rows (each\n"
    "row: its number, the four measurements and the class, each followed by a comma); then the\n"
    "repetition number, the shares of test samples recognised right (recog-right), wrongly\n"
    "(recog-worng) and not at all (recog-cannot: no rule matched), and the number of tree nodes\n"
    "(nodenumber). After both repetitions: the averages of these four figures and of the number of\n"
    "rules (averagerule), and the closing line sss.\n"
    "\n"
    "The draws come from the classic C runtime's generator, which starts from seed 1, so every run\n"
    "without --seed draws the same two splits; --seed 1 gives exactly that run, and another seed\n"
    "other splits. Both repetitions draw from the one sequence, so their splits differ.\n"
    "\n"
    "With --steps, lines starting with \"| \" show the working where it happens: for each node of a\n"
    "tree (in the order it was grown, before the listing of the sets) how many training rows reach\n"
    "it and how many of each class, for each attribute not yet on its path the gain, split\n"
    "information and gain ratio, and the attribute chosen and why (or why the node is a leaf); then\n"
    "every rule on one line, its four conditions as the recognition compares them (\"-\": any value);\n"
    "and for each test sample the rule that matched it and whether its class is right, or that no\n"
    "rule did. Without those lines the output is exactly that of the run without --steps.\n"
    "\n"
    "Example:\n"
    "  gainratio --seed 7 --steps | grep '^| rule'     the rules of both trees for seed 7\n",
    {{"--seed", "N", 4294967295u, "seed the random draws with N (0 to 4294967295); without it, as seed 1"}}};

}  // namespace gainratio
