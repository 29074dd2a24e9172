#pragma once

#include <QProxyStyle>

namespace vz::ui {

// The application's style: the desktop's own, except for the two pictures Fusion reads from
// image files, the menu bar's extension arrows and the group box frame. Reading them makes Qt
// scan and load every image format plugin before the main window's first paint; drawn here
// with a painter, they look the same and cost nothing at start.
class EditorStyle : public QProxyStyle
{
public:
    // Over the application's default style unless given another (which it then owns).
    explicit EditorStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    bool overFusion() const;
};

} // namespace vz::ui
