#pragma once

#include <QString>

namespace vz::cli {

// The bash completion of vazavod-cli, written from its command table: the commands, each
// command's options, folders for DOSSIER values, campaign files (campgn*.dat in any case) and
// folders for CAMPAGNE arguments, and the words of a choice such as confirm|probable|erase.
QString bashCompletion();

} // namespace vz::cli
