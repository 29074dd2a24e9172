#pragma once

#include <QFont>

#include <optional>

namespace vz::ui {

// The font the desktop gives its dialogs' texts, where Qt's own choice differs from it: on
// Windows, Qt starts from the stock "MS Shell Dlg 2" face, which Wine resolves to a serif font,
// while Windows itself shows dialogs in the message font of its settings. Nothing elsewhere.
std::optional<QFont> desktopMessageFont();

} // namespace vz::ui
