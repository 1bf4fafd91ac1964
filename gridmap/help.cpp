// gridmap's --help: what it reads and writes, its input rules, its steps and an example.
#include "help.hpp"

#include "texts.hpp"

namespace gridmap {

const common::ProgramInfo kProgramInfo{
    .name = "gridmap",
    .summary = "Trains a self-organising map on 26 letter bitmaps and reports each letter's closest node.",
    .details = text::kHelpDetails,
    .options = {},
    .samples = "gridmap",
};

}  // namespace gridmap
