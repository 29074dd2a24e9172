// The shown pilot's service record, written as a PDF where the user chooses: by default in his
// documents, never in the game folder.
#include "app/mainwindow.h"

#include "campaign/campaignview.h"
#include "reports/servicerecord.h"
#include "widgets/seams.h"

#include <QDir>
#include <QStandardPaths>

namespace vz::ui {

void TVEVoduroAppForm::FichedeservicePDF1Click()
{
    writeServiceRecordOf(this, currentTab());
}

void TVEVoduroAppForm::writeServiceRecordOf(QWidget *parent, int tab)
{
    guarded(parent, [this, parent, tab] {
        if (m_campaignPath.isEmpty())
            return;
        // Read now, as the file is: the PDF shows what it holds, the window then still does.
        const CampaignView view = loadCampaignView(m_campaignPath, m_tables, RegionalFormat());
        reports::ServiceRecord record = reports::ServiceRecord::of(view, tab);
        record.portrait =
            reports::portraitImage(reports::portraitFile(m_gameFolder, m_folders.tables, record.sheet.portrait));
        if (record.sheet.status) {
            TTextData statuses;
            try {
                statuses.LoadFromFile(m_tablesFolder + QStringLiteral("Status.txt"));
                record.statusName = statuses.LookupCode(record.sheet.status->code);
            } catch (const Error &) {
                // The record says whose pilot it is without the status table.
            }
        }
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString suggested = QDir(documents.isEmpty() ? QDir::homePath() : documents)
                                      .filePath(reports::ServiceRecord::suggestedFileName(record.sheet));
        const QString out =
            seams().chooseSaveFile(parent, tr("Fiche de service (PDF)"), suggested, tr("Documents PDF (*.pdf)"));
        if (out.isEmpty())
            return;
        reports::writeServiceRecord(record, m_campaignPath, out);
        tellDone(tr("Fiche de service écrite : %1").arg(QDir::toNativeSeparators(out)));
    });
}

} // namespace vz::ui
