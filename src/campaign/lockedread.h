#pragma once

#include "campaign/bytes.h"

#include <QString>

#include <functional>

namespace vz {

// Reads the file under the lock that the writers of safefile.h take, so that no edit of ours
// changes it while read looks at it: a copy is one state of the file, never two.
// "Ne peut ouvrir le fichier %s" when it cannot be opened.
void readLocked(const QString &path, const std::function<void(const Bytes &current)> &read);

} // namespace vz
