// gridmap's console and result-file texts. Only this file is compiled with the GBK execution
// character set, so every literal below is stored as GBK bytes. The folder and file names are not
// here: they must stay UTF-8 (data_files.hpp).
#include "texts.hpp"

namespace gridmap::text {

// Defines the open-failure message, the line templates and the --help body. The templates have
// positional "{}" fields, so the order in which a caller passes its values decides where they
// land. texts.hpp has to stay included here: a const at namespace scope has internal linkage in
// C++ unless an earlier extern declaration says otherwise, and without it other files could not
// link to these arrays. Of the short texts only this first one carries its own line end; for the
// others the writer adds it.
const char kCannotOpenInput[] = "Can not open input file!\n";
// The numbers passed in are already raised by one: the node at [0][3] of the map shows as
// Node[1][4].
const char kNode[] = "Node[{}][{}]";
// The count can be 81, one more than the 80 passes there are, for a letter whose winner never came
// close enough.
const char kLetterPasses[] = "{} 迭代{}次！";
const char kTotalPasses[] = "整个训练过程共迭代{}次！";
// Serves both test reports; in the second the letter is known only by its position in the input.
const char kLetterWinner[] = "{}'s winner is Node[{}][{}]";

// Adjacent literals join into one string, so a line without its own \n would run into the next.
// The figures restate the program's rules and must change with them: 26 * 7 * 5 = 910 numbers, 8 *
// 12 = 96 nodes. As the window rule is worded, pass 1 reaches 6 columns and 4 rows; the factor 79
// / 80 then gives width 11.85, cut to 11, and height 7.9, cut to 7, so pass 2 reaches 5 and 3 with
// rate 0.88875. {samples} is a named placeholder, unlike the empty ones above.
const char kHelpDetails[] =
    "It reads its letters from the folder 相关数据/输入数据 below the working folder (below DIR with\n"
    "-C DIR) and writes eight result files into 相关数据/输出数据, which must exist:\n"
    "\n"
    "  相关数据/输入数据/input.txt           the 26 training letters, A to Z\n"
    "  相关数据/输入数据/非标准数据测试.txt  26 more letters (distorted ones, say), A to Z by position\n"
    "  相关数据/输出数据/                    the result files (make this folder first)\n"
    "\n"
    "Each input file holds 910 whole numbers: 26 letters of 7 rows of 5 pixels, letter after letter\n"
    "and row after row, 1 for a pixel that is set and 0 for one that is not. Any white space\n"
    "separates them; line breaks carry no meaning, but five numbers a line and an empty line between\n"
    "letters is easiest to check. A byte-order mark at the start is skipped. A number that cannot be\n"
    "read leaves its pixel as it was (0 in input.txt, the training pixel in 非标准数据测试.txt): the\n"
    "file may end early, but anything that is no number (a letter, a decimal point) stops the reading\n"
    "there. Numbers after the 910th are not read. A missing input file is created empty; when\n"
    "input.txt cannot be opened at all (no folder 相关数据/输入数据), the program prints\n"
    "\"Can not open input file!\" and stops; when 非标准数据测试.txt cannot be opened, the same message\n"
    "ends the run after every other file is written.\n"
    "\n"
    "Training: the map has 8 x 12 nodes of 35 weights each, starting from the same weights every run.\n"
    "Letter by letter, pass by pass, the winner is the free node of the window around the last winner\n"
    "(in pass 1 the whole map) that is closest to the letter (squared distance over the 35 pixels) and\n"
    "closer than the letter's best so far, else the last winner stays; it and the free nodes of the\n"
    "window around it are pulled towards the letter, each weight w becoming w + rate (pixel - w).\n"
    "The window reaches width / 2 nodes left and right of its centre and height / 2 up and down\n"
    "(rounded down, cut at the map's edges); pass 1 has rate 0.9, width 12 and height 8, and after\n"
    "pass n all three are multiplied by 1 - n / 80, width and height rounded down. A letter's training\n"
    "ends in the first pass whose winner is within 8e-13, which then claims its node for good, or\n"
    "after 80 passes.\n"
    "\n"
    "The result files, in 相关数据/输出数据:\n"
    "  向量模式.txt        the 26 training letters as read\n"
    "  初始的权值.txt      the starting weights of the 96 nodes\n"
    "  迭代次数.txt        the passes each letter needed and their total (81: no winner came within\n"
    "                      8e-13 in 80 passes; a letter that stops in pass 1 claims no node either)\n"
    "  训练后所有权值.txt  the trained weights of all 96 nodes\n"
    "  训练后胜出权值.txt  the trained weights of the claimed nodes, in node order\n"
    "  获胜节点.txt        the claimed nodes, Node[row][column] counted from 1, in node order\n"
    "  标准测试.txt        each training letter's closest node: \"A's winner is Node[3][7]\"\n"
    "  非标准测试.txt      the same for the letters of 非标准数据测试.txt\n"
    "The console lists the trained weights of all 96 nodes, then of the claimed ones, seven rows of\n"
    "five per node. A result file that cannot be written is named on standard error, and the program\n"
    "ends with status 1 after doing everything else.\n"
    "\n"
    "With --steps, lines starting with \"| \" come before the weights: for each letter and pass the\n"
    "winner node, its squared distance (\"kept\" when no node was closer than the best so far), the\n"
    "learning rate and the window of nodes pulled (rows and columns from 1); then the node the letter\n"
    "claimed, or why it claimed none.\n"
    "\n"
    "The sample letters come with both folders (\"Sample data\" below). Copy that folder before a\n"
    "run: the run writes its result files into the folder it runs on, and an installed kit's folder\n"
    "is shared and often not writable. For letters of your own, replace input.txt in the copy.\n"
    "\n"
    "Examples:\n"
    "  cp -R {samples} mine\n"
    "  gridmap -C mine\n"
    "  gridmap -C mine --steps | grep '^| A '\n";

}  // namespace gridmap::text
