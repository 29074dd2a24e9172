#include "cli.h"

#include "campaignview.h"
#include "campaignwriter.h"
#include "clisupport.h"
#include "gamedate.h"
#include "layout.h"
#include "pilotsheet.h"
#include "editorfolder.h"
#include "error.h"
#include "jsonmodels.h"
#include "propertiescommand.h"
#include "toolcommands.h"

#include <cstdio>
#include <optional>

namespace vz::cli {

Streams Streams::standard()
{
    static QTextStream out(stdout);
    static QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return {&out, &err};
}

namespace {

const char *const Usage = R"(Utilisation : vazavod-cli COMMANDE [OPTIONS]
  --version                                  la version du programme
  --help                                     cette aide
  show [--editor-folder DOSSIER] CAMPAGNE   ce que l'éditeur montre de la campagne, en JSON
  rename CAMPAGNE ONGLET NOM PRÉNOM          renomme le pilote de l'onglet (0 : votre pilote)
  set-score CAMPAGNE ONGLET SCORE            score tel qu'affiché (points × 100)
  set-current-date CAMPAGNE DATE             date courante, par ex. 11/11/18
  set-enlistment CAMPAGNE ONGLET DATE        date d'engagement
  set-status CAMPAGNE CHOIX                  statut de votre pilote, choix 0 à 6 du dialogue
  victory [--split-links] CAMPAGNE ONGLET VICTOIRE confirm|probable|erase
                                             --split-links : effacer même si la campagne a d'autres noms
                                             (liens physiques), qui gardent alors l'ancien fichier
  set-portrait CAMPAGNE ONGLET NOM           portrait (seul le nom du fichier est gardé)
  properties [--game-folder DOSSIER] [--set CLÉ=VALEUR ...]   les propriétés RA3D, en JSON
  squadrons [--game-folder DOSSIER]   les 190 escadrilles de Data/Squadron.dat, en JSON
  filelist [--game-folder DOSSIER]   les bitmaps de Data/Filelist.dat et leur décodage, en JSON
  date DATE | --number NOMBRE | --hex HEXADÉCIMAL   conversion entre date et numéro de jour
)";

// Options of the form --name VALUE, taken out of the arguments; the rest stays positional.
class Arguments
{
public:
    explicit Arguments(QStringList args)
        : m_args(std::move(args))
    {
    }

    std::optional<QString> take(const QString &option)
    {
        const qsizetype i = m_args.indexOf(option);
        if (i < 0)
            return std::nullopt;
        if (i + 1 >= m_args.size())
            throw missingValue(option);
        const QString value = m_args.at(i + 1);
        m_args.remove(i, 2);
        return value;
    }

    // An option without a value: whether it was given.
    bool flag(const QString &option)
    {
        return m_args.removeAll(option) > 0;
    }

    QStringList positional(qsizetype count) const
    {
        for (const QString &a : m_args)
            if (a.startsWith(QLatin1String("--")))
                throw unknownOption(a);
        if (m_args.size() != count)
            throw wrongArgumentCount();
        return m_args;
    }

private:
    QStringList m_args;
};

void show(Arguments args, const Streams &s, const QString &defaultEditorFolderPath)
{
    const QString editorFolder = withSeparator(args.take(QStringLiteral("--editor-folder")).value_or(defaultEditorFolderPath));
    const QString campaign = args.positional(1).at(0);
    EditorTables tables;
    for (const QString &problem : loadEditorTables(editorFolder, &tables))
        *s.err << problem << Qt::endl;
    const RegionalFormat format;
    printJson(s, toJson(loadCampaignView(campaign, tables, format)));
}

// An index typed on the command line: a whole number, else the integer conversion message.
int indexArgument(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw Error(msg::notInteger(text));
    return value;
}

// The campaign as it is now, read once, and the pilot of a roster index with the counts its record holds.
struct TabPilot
{
    Bytes bytes;
    edit::ShownPilot pilot;
};

TabPilot pilotOfTab(const QString &path, const QString &tabText)
{
    const int tab = indexArgument(tabText);
    Bytes bytes = readFileBytes(path);
    const CampaignModel model = buildCampaignModel(bytes, TTextData(), RegionalFormat());
    if (tab < 0 || tab >= model.roster.size())
        throw Error(msg::listIndex(tab));
    const qint64 offset = model.roster.at(tab).offset;
    const auto [k, m] = recordCounts(bytes, offset);
    // The write is checked against this very read: an edit made meanwhile by another run is
    // never overwritten with offsets computed before it.
    const edit::FileStamp stamp = edit::stampOf(bytes, offset, layout::recordSize(k, m));
    return {std::move(bytes), {offset, k, m, stamp}};
}

// The year of a stored day number: what a two-digit typed year is completed from.
int storedYear(const Bytes &bytes, qint64 offset)
{
    const QDate date = dateFromDayNumber(bytes.int32At(offset));
    return isDisplayableDate(date) ? date.year() : DefaultReferenceYear;
}

void eraseOrRefuse(const Bytes &campaign, const edit::ShownPilot &pilot, int victory, bool splitLinks)
{
    try {
        edit::eraseVictory(campaign, pilot, victory, splitLinks);
    } catch (const HasOtherNames &e) {
        throw Error(e.message() + QStringLiteral(" Ajoutez --split-links pour effacer quand même."));
    }
}

void editCommand(const QString &name, Arguments args)
{
    const RegionalFormat format;
    if (name == QLatin1String("rename")) {
        const QStringList a = args.positional(4);
        edit::renamePilot(a[0], pilotOfTab(a[0], a[1]).pilot, a[2], a[3]);
    } else if (name == QLatin1String("set-score")) {
        const QStringList a = args.positional(3);
        // What the dialog accepts (the check while typing, then the conversion at OK), judged first.
        edit::scoreValue(a[2]);
        edit::setScore(a[0], pilotOfTab(a[0], a[1]).pilot, a[2]);
    } else if (name == QLatin1String("set-current-date")) {
        const QStringList a = args.positional(2);
        // The file must exist before the date is judged.
        const Bytes bytes = readFileBytes(a[0]);
        edit::setCurrentDate(a[0], a[1], storedYear(bytes, layout::CurrentDate), format, edit::stampOf(bytes));
    } else if (name == QLatin1String("set-enlistment")) {
        const QStringList a = args.positional(3);
        const TabPilot target = pilotOfTab(a[0], a[1]);
        edit::setEnlistmentDate(a[0], target.pilot, a[2],
                                storedYear(target.bytes, target.pilot.offset + layout::EnlistmentDate), format);
    } else if (name == QLatin1String("set-status")) {
        const QStringList a = args.positional(2);
        const int item = indexArgument(a[1]);
        const TabPilot player = pilotOfTab(a[0], QStringLiteral("0"));
        const QString nationality = nationalityName(player.bytes.int32At(player.pilot.offset + layout::Nationality));
        edit::setStatus(a[0], player.pilot, edit::statusCodeForItem(item, nationality));
    } else if (name == QLatin1String("victory")) {
        const bool splitLinks = args.flag(QStringLiteral("--split-links"));
        const QStringList a = args.positional(4);
        const TabPilot target = pilotOfTab(a[0], a[1]);
        const edit::ShownPilot &pilot = target.pilot;
        const int victory = indexArgument(a[2]);
        if (victory < 0 || victory >= pilot.victories)
            throw Error(msg::listIndex(victory));
        if (a[3] == QLatin1String("probable"))
            edit::makeVictoryProbable(a[0], pilot, victory);
        else if (a[3] == QLatin1String("erase"))
            eraseOrRefuse(target.bytes, pilot, victory, splitLinks);
        else if (a[3] != QLatin1String("confirm"))
            throw UsageError{QStringLiteral("Choix inconnu : %1 (confirm, probable ou erase)").arg(a[3])};
    } else if (name == QLatin1String("set-portrait")) {
        const QStringList a = args.positional(3);
        edit::setPortrait(a[0], pilotOfTab(a[0], a[1]).pilot, a[2]);
    } else {
        throw UsageError{QStringLiteral("Commande inconnue : %1").arg(name)};
    }
}

} // namespace

int run(const QStringList &arguments, const Streams &streams, const QString &editorFolder)
{
    const QString folder = editorFolder.isEmpty() ? defaultEditorFolder() : editorFolder;
    const QString name = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (arguments.size() == 1 && name == QLatin1String("--version")) {
        *streams.out << "vazavod-cli " VAZAVOD_VERSION << Qt::endl;
        return 0;
    }
    if (arguments.size() == 1 && (name == QLatin1String("--help") || name == QLatin1String("-h"))) {
        *streams.out << QString::fromUtf8(Usage);
        streams.out->flush();
        return 0;
    }
    // These read their own options and print their own usage.
    if (name == QLatin1String("properties"))
        return propertiesCommand(rest, streams, folder);
    if (name == QLatin1String("squadrons"))
        return squadronsCommand(rest, streams, folder);
    if (name == QLatin1String("filelist"))
        return filelistCommand(rest, streams, folder);
    if (name == QLatin1String("date"))
        return dateCommand(rest, streams);
    return guardedCommand(streams, Usage, [&] {
        if (arguments.isEmpty())
            throw UsageError{};
        if (name == QLatin1String("show"))
            show(Arguments(rest), streams, folder);
        else
            editCommand(name, Arguments(rest));
    });
}

} // namespace vz::cli
