#pragma once

#include "campaign/campaignview.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

// A pilot's service record as a one-to-a-few-page A4 PDF: what the sheet shows of him, his
// squadron, the medals with their pictures and his score over his victories. In the language of
// the translator installed (French without one, as in the CLI). Needs a QGuiApplication.
namespace vz::reports {

class ServiceRecord
{
    Q_DECLARE_TR_FUNCTIONS(vz::ServiceRecord)

public:
    SquadronPanel squadron;
    PilotSheet sheet;
    QImage portrait;    // null: the placeholder
    QString statusName; // the player's status as the status table names it; may be empty

    // The pilot of tab (0: the player's) in view. Throws vz::Error for a tab out of the roster or
    // a sheet that cannot be read.
    static ServiceRecord of(const CampaignView &view, int tab);

    // "Fiche de service - Prénom Nom.pdf", without the characters that either system refuses in a name.
    static QString suggestedFileName(const PilotSheet &sheet);

    QByteArray pdf() const;
};

// Where the window finds a portrait: the game's Data/Shellpat, else the editor's Defaults;
// empty when neither holds it or the name is no plain file name.
QString portraitFile(const QString &gameFolder, const QString &tablesFolder, const QString &portrait);
// The picture of that file; null when there is none or it cannot be read.
QImage portraitImage(const QString &path);

// Writes the record to out through a temporary file and a rename. Refuses to write over the
// campaign it comes from.
void writeServiceRecord(const ServiceRecord &record, const QString &campaignPath, const QString &out);

} // namespace vz::reports
