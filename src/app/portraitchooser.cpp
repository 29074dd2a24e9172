/*
 * Lets the user pick a portrait file with its picture shown beside the list. Each time another
 * file is highlighted, the dialog hands its path to the preview, which checks the file's size and
 * dimensions before decoding it and stays blank when it cannot show it. The dialog is built once
 * and kept: prepare() must be called before each use to set filter, folder and file. A change of
 * language rebuilds the filters but keeps the one chosen.
 */
#include "app/portraitchooser.h"

#include "widgets/retranslation.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>

namespace vz::ui {

namespace {
constexpr QSize PreviewSize(120, 132);
// A portrait is 95 × 105 pixels; a file that claims far more is not decoded for a preview.
constexpr qint64 MostPreviewBytes = 4 * 1024 * 1024;
// 1,048,576 pixels: a picture of 1024 × 1024 still passes, one of 1025 × 1024 does not.
constexpr qint64 MostPreviewPixels = 1024 * 1024;
} // namespace

PortraitPreview::PortraitPreview(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("PortraitPreview"));
    // A fixed size keeps the dialog's layout still as pictures come and go.
    setFixedSize(PreviewSize);
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
}

// Both the picture and the remembered path are dropped first, so that each early return leaves the
// preview blank and shownFile() empty. The path is set again only once a picture is really shown.
void PortraitPreview::showFile(const QString &path)
{
    m_file.clear();
    clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > MostPreviewBytes)
        return;
    QImageReader reader(path);
    // The reader gets the dimensions without decoding the picture; a format that cannot tell them
    // gives an invalid size and is not shown.
    const QSize size = reader.size();
    // Widened before the product, which could overflow an int for the dimensions a damaged header
    // may claim.
    if (!size.isValid() || qint64(size.width()) * size.height() > MostPreviewPixels)
        return;
    QImage image = reader.read();
    if (image.isNull())
        return;
    const QSize room = contentsRect().size();
    // Only ever shrunk, with its proportions kept: a small portrait is shown at its own size.
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(QPixmap::fromImage(image));
    m_file = path;
}

PortraitChooser::PortraitChooser(QWidget *parent) : QFileDialog(parent), m_preview(new PortraitPreview(this))
{
    setObjectName(QStringLiteral("PortraitOpenPictureDialog"));
    // The options first: changing them later rebuilds the filter list and loses the chosen filter.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setOption(QFileDialog::ReadOnly);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog lays its parts out in a grid; the preview takes a new column at its right,
    // in the row of the file list.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, m_preview, &PortraitPreview::showFile);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

// The filter is remembered by its position, since its text changes with the language while the
// order does not.
void PortraitChooser::retranslateUi()
{
    setWindowTitle(tr("Portraits"));
    // The filter chosen stays chosen in the other language.
    const int chosen = int(nameFilters().indexOf(selectedNameFilter()));
    setNameFilters(portraitFilters());
    if (chosen >= 0)
        selectNameFilter(nameFilters().value(chosen));
}

// Each entry carries the pattern twice, as in "Pilotes US (AMRACE*.BMP amrace*.bmp)", for file
// systems that tell capitals from small letters.
QStringList PortraitChooser::portraitFilters()
{
    const QList<QPair<QString, QString>> filters{
        {tr("Pilotes Allemands"), QStringLiteral("GERACE*.BMP")},
        {tr("Pilotes Français"), QStringLiteral("FRNACE*.BMP")},
        {tr("Pilotes Britanniques"), QStringLiteral("BRTACE*.BMP")},
        {tr("Pilotes US"), QStringLiteral("AMRACE*.BMP")},
        {tr("Pilotes joués"), QStringLiteral("USRACE*.BMP")},
        {tr("As du jeu"), QStringLiteral("ACE*.BMP")},
        {tr("Tous portraits"), QStringLiteral("*ACE*.BMP")},
    };
    QStringList out;
    // The game's files may be stored in any case.
    for (const auto &[shown, pattern] : filters)
        out << QStringLiteral("%1 (%2 %3)").arg(shown, pattern, pattern.toLower());
    return out;
}

// A filter index outside the list falls back to 0, the first filter.
void PortraitChooser::prepare(const QString &startFile, int filterIndex)
{
    const QStringList filters = nameFilters();
    selectNameFilter(filters.value(filterIndex >= 0 && filterIndex < filters.size() ? filterIndex : 0));
    const QFileInfo start(startFile);
    // A game without its portrait folder: start in the nearest folder above it that exists.
    QString folder = start.absolutePath();
    // Climbs one folder at a time and stops at the root, whose parent is itself. With only /games
    // present, /games/a/b opens in /games.
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder)
        folder = QFileInfo(folder).path();
    setDirectory(folder);
    selectFile(start.fileName());
    // The preview is set directly, so that it shows the starting file, or goes blank if there is
    // none, without waiting for the highlight to move.
    m_preview->showFile(start.absoluteFilePath());
}

} // namespace vz::ui
