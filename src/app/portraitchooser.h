#pragma once

#include <QFileDialog>
#include <QLabel>

namespace vz::ui {

// Shows the picture of the file under the chooser's cursor.
class PortraitPreview : public QLabel
{
    Q_OBJECT

public:
    explicit PortraitPreview(QWidget *parent = nullptr);

    // The file shown, empty when none.
    QString shownFile() const { return m_file; }

public slots:
    void showFile(const QString &path);

private:
    QString m_file;
};

// The picture dialog of the portrait: Qt's own file dialog, not the system's, so that the preview
// can stand beside its list. Made once by the main window; each use sets its folder, file and filter.
class PortraitChooser : public QFileDialog
{
    Q_OBJECT

public:
    explicit PortraitChooser(QWidget *parent = nullptr);

    // The seven filters, in the order the starting filter counts them from 0.
    static QStringList portraitFilters();
    // startFile: the folder to open in, followed by the name to start on.
    void prepare(const QString &startFile, int filterIndex);
    PortraitPreview *preview() const { return m_preview; }

private:
    void retranslateUi();

    PortraitPreview *m_preview;
};

} // namespace vz::ui
