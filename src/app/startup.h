#pragma once

#include <QStringList>

class QApplication;

namespace vz::ui {

class TVEVoduroAppForm;

// Title, French translations of Qt's own dialogs, then the windows in their fixed order.
// An optional campaign path opens that campaign as the open command does.
TVEVoduroAppForm *startEditor(QApplication &app, const QStringList &arguments);

} // namespace vz::ui
