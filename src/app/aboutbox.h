/*
 * Keeps a pointer to the picture label alone, as the other widgets are looked up by object name.
 */
#pragma once

#include <QDialog>

class QLabel;
class QShowEvent;

namespace vz::ui {

// The About box.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    QLabel *m_picture = nullptr;
};

} // namespace vz::ui
