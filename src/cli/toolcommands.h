#pragma once

#include "cli/commandtable.h"

namespace vz::cli {

// The viewers and the date converter without windows.

// squadrons: the 190 squadron records as the viewer shows them.
void squadronsCommand(const Invocation &args, const Context &context);

// filelist: the bitmap names and their decoding.
void filelistCommand(const Invocation &args, const Context &context);

// date DATE | --number N | --hex H: the converter's two directions.
void dateCommand(const Invocation &args, const Context &context);

} // namespace vz::cli
