// Console texts of the common library. Only this file is compiled with the GBK execution
// character set, so every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace common::text {

const char kPausePrompt[] = "请按任意键继续. . .";

}  // namespace common::text
