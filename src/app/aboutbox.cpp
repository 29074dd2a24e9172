/*
 * Builds the dialog's widgets once and leaves their texts empty; retranslateUi then finds them by
 * object name and fills them in, at construction and again at each language change. The picture
 * waits for showEvent, which draws it if it is still missing and centres the box on its screen at
 * each showing.
 */
#include "app/aboutbox.h"

#include "pictures/pictures.h"
#include "widgets/retranslation.h"
#include "widgets/widgethelpers.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vz::ui {

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    auto *layout = new QVBoxLayout(this);
    auto *panel = named<QFrame>(this, "Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto *inner = new QVBoxLayout(panel);
    m_picture = named<QLabel>(panel, "ProgramIcon");
    m_picture->setAlignment(Qt::AlignCenter);
    // Sized now so that the box has its final size; drawn when first shown.
    m_picture->setFixedSize(pictures::aboutPictureSize);
    inner->addWidget(m_picture);
    QLabel *text = label(panel, "ProductName", QString());
    text->setAlignment(Qt::AlignCenter);
    inner->addWidget(text);
    layout->addWidget(panel);
    QPushButton *ok = dialogButton(this, "OKButton", QString(), EnterKey::Presses);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // Ties the dialog to the size its layout asks for: a longer translation widens the box, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TAboutBox::retranslateUi()
{
    setWindowTitle(tr("A propos de l'Vazavod KV"));
    childNamed<QLabel>(this, "ProductName")
        ->setText(tr("<b>Vazavod KV 3D</b><br>Éditeur des campagnes de Korvane 3D<br>Version %1")
                      .arg(QStringLiteral(VAZAVOD_VERSION)));
    childNamed<QPushButton>(this, "OKButton")->setText(tr("OK"));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(QPixmap::fromImage(pictures::aboutPicture()));
    QDialog::showEvent(event);
    // rect() starts at (0, 0), so its centre is half the size: with the screen area centred on
    // (960, 520), a box of 301 by 201 moves to (810, 420).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace vz::ui
