#pragma once

#include "cli/commandtable.h"

namespace vz::cli {

// properties [--game-folder DIR] [--set KEY=VALUE ...]: the game properties dialog's ten
// settings as JSON; with --set, the given values written as its OK button does.
void propertiesCommand(const Invocation &args, const Context &context);

} // namespace vz::cli
