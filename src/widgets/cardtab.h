#pragma once

#include <QToolButton>

class QAbstractScrollArea;

namespace vz::ui {

// A tab that stands out like the front tab of a card index when chosen: a grey line around its
// top and sides, rounded top corners, a lighter ground and a bold name. Drawn here rather than by
// a style sheet, whose engine and parser would be loaded for it at start.
class CardTab : public QToolButton
{
public:
    explicit CardTab(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The silver ground of the sheet's lists, frame corners and scroll bars included, as a style
// sheet's "background" would give it.
void setSilverGround(QAbstractScrollArea *area);

} // namespace vz::ui
