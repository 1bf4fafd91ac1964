// gridmap's console and result-file texts. Only this file is compiled with the GBK execution
// character set, so every literal below is stored as GBK bytes. The folder and file names are not
// here: they must stay UTF-8 (data_files.hpp).
#include "texts.hpp"

namespace gridmap::text {

const char kCannotOpenInput[] = "Can not open input file!\n";
const char kNodePrefix[] = "Node[";
const char kIterated[] = " 迭代";
const char kTimes[] = "次！";
const char kTotalIterated[] = "整个训练过程共迭代";
const char kWinnerIs[] = "'s winner is Node[";

}  // namespace gridmap::text
