// Console texts of the common library.
#pragma once

namespace common::text {

/// The prompt line of the Chinese console's "pause".
extern const char kPausePrompt[];

}  // namespace common::text
