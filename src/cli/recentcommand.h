#pragma once

#include "cli/commandtable.h"

namespace vz::cli {

// recent [--editor-folder DOSSIER]: the campaigns opened last, as the editor's menu lists them.
void recentCommand(const Invocation &args, const Context &context);

} // namespace vz::cli
