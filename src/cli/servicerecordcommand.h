#pragma once

namespace vz::cli {

// Installs the commands that draw into the command table. Needs a QGuiApplication to run them.
void installDrawingCommands();

} // namespace vz::cli
