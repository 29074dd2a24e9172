/*
 * Turns an argument list into the run of one command and an exit code. run() answers --version and
 * --help itself, finds the command's row by name, then parses and runs it inside guardedCommand,
 * which turns exceptions into messages. Commands that edit one pilot go through pilotOfTab, which
 * takes the record's offset, counts and stamp from a single read of the file; the edit functions
 * then check their write against that stamp. Rows of editing commands are wrapped by backingUp,
 * whether made alone or for the whole table. CommandNames and commandRow must keep the same order.
 */
#include "cli/cli.h"

#include "campaign/appfolders.h"
#include "campaign/campaignview.h"
#include "campaign/campaignwriter.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/roster.h"
#include "campaign/rostercsv.h"
#include "cli/backupcommands.h"
#include "cli/clisupport.h"
#include "cli/commandtable.h"
#include "cli/jsonmodels.h"
#include "cli/propertiescommand.h"
#include "cli/recentcommand.h"
#include "cli/toolcommands.h"
#include "cli/drawingcommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

namespace vz::cli {

// The returned pointers refer to objects that live until the program ends, so the Streams value
// can be copied freely and every caller shares the same two streams.
Streams Streams::standard()
{
    // The streams hand stdout whole pieces and flush after each: stdio's own buffer only split
    // each 64 KB piece of a long answer into two or three writes.
    static const bool unbuffered = std::setvbuf(stdout, nullptr, _IONBF, 0) == 0;
    // The variable exists for its initializer, which runs once, on the first call. setvbuf must
    // come before any other operation on stdout, so nothing may print there before this function
    // is called.
    Q_UNUSED(unbuffered);
    static QTextStream out(stdout);
    static QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return {&out, &err};
}

namespace {

// Problems met while loading the tables go to err and don't stop the command, so they never mix
// with the answer on out.
void show(const Invocation &args, const Context &context)
{
    const QString editorFolder = args.editorFolder(context.editorFolder);
    EditorTables tables;
    for (const QString &problem : loadEditorTables(editorFolder, &tables))
        *context.streams.err << problem << Qt::endl;
    const RegionalFormat format;
    printCampaignView(context.streams, readFileBytes(args.positional.at(0)), tables, format);
}

// The squadron table, in French as the CLI speaks: JSON, or the CSV the window exports.
void roster(const Invocation &args, const Context &context)
{
    const QString editorFolder = args.editorFolder(context.editorFolder);
    EditorTables tables;
    for (const QString &problem : loadEditorTables(editorFolder, &tables))
        *context.streams.err << problem << Qt::endl;
    // A status file that can't be read is reported on err, and the roster is still made with the
    // statuses object as it then stands.
    TTextData statuses;
    try {
        // The file name is appended directly, so editorFolder has to end with a separator.
        statuses.LoadFromFile(editorFolder + QStringLiteral("Status.txt"));
    } catch (const Error &e) {
        *context.streams.err << e.message() << Qt::endl;
    }
    const RegionalFormat format;
    const SquadronRoster table = loadRoster(args.positional.at(0), tables, statuses, format);
    // The CSV is made from the rows alone, so the table's problems are told on err. The first
    // three bytes of the CSV are cut and U+FEFF is written in their place as a character, which
    // the UTF-8 stream encodes as EF BB BF again.
    if (args.has(QStringLiteral("--csv"))) {
        for (const QString &problem : table.problems)
            *context.streams.err << problem << Qt::endl;
        // The byte order mark stays: a file made by redirection opens right in a spreadsheet.
        const QByteArray csv = rosterCsv(table.rows, CsvStyle::French);
        *context.streams.out << QChar(0xFEFF) << QString::fromUtf8(csv.mid(3));
        context.streams.out->flush();
        return;
    }
    printJson(context.streams, toJson(table));
}

// An index typed on the command line: a whole number, else the integer conversion message.
int indexArgument(const QString &text)
{
    // "12" gives 12, while "1.5", an empty text or a number too large for an int is refused. "-1"
    // passes, so checking the range is left to the caller.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw Error(msg::notInteger(text));
    return value;
}

// The campaign as it is now, read once, and the pilot of a roster index with the counts its record holds.
struct TabPilot
{
    // Kept beside the pilot so that a command can read further fields, such as a stored date or
    // the nationality, from the same read that gave the offset and the stamp.
    Bytes bytes;
    edit::ShownPilot pilot;
};

// Finds the record behind a tab typed by the user, tab 0 being the player. It only reads: a bad
// number, an index out of range or a damaged roster ends in an exception before the caller can
// write anything.
TabPilot pilotOfTab(const QString &path, const QString &tabText)
{
    const int tab = indexArgument(tabText);
    Bytes bytes = readFileBytes(path);
    // The search for the roster's marker reads the player's record through: its digest for the
    // stamp is taken on the way.
    edit::StampWatch player(bytes, layout::PlayerPilot);
    // The empty text table and default format are enough here, since only the roster's offsets and
    // size, the pilot count's position and the problems are used.
    const CampaignModel model = buildCampaignModel(bytes, TTextData(), RegionalFormat());
    // With 5 pilots read, tabs 0 to 4 are accepted and 5 is refused.
    if (tab < 0 || tab >= model.roster.size()) {
        // A tab that a damaged roster hides is no typing error: the file is told damaged, and where.
        if (tab > 0 && !model.problems.isEmpty()) {
            // A negative offset means the position of the pilot count isn't known; the message
            // then gives the position of the player's record instead.
            const QString where = model.pilotCountOffset >= 0
                ? QStringLiteral("à partir de la position %1").arg(model.pilotCountOffset)
                : QStringLiteral("après la fiche de votre pilote (position %1)").arg(layout::PlayerPilot);
            throw Error(QStringLiteral("La campagne %1 est endommagée dans les fiches de l'escadrille, %2 : l'onglet "
                                       "%3 n'y est pas lu (%4 onglet(s) lu(s)). %5 Rien n'a été écrit.")
                            .arg(path, where)
                            .arg(tab)
                            .arg(model.roster.size())
                            .arg(model.problems.join(QLatin1Char(' '))));
        }
        throw Error(msg::listIndex(tab));
    }
    const qint64 offset = model.roster.at(tab).offset;
    // The two counts decide the record's size, and so the range that the stamp covers. They must
    // keep this order in recordSize and in the returned pilot.
    const auto [k, m] = recordCounts(bytes, offset);
    // The write is checked against this very read: an edit made meanwhile by another run is
    // never overwritten with offsets computed before it.
    const edit::FileStamp stamp = player.stampOf(offset, layout::recordSize(k, m));
    // bytes is moved out last, once the offset, the counts and the stamp have all been taken from
    // it.
    return {std::move(bytes), {offset, k, m, stamp}};
}

// The year of a stored day number: what a two-digit typed year is completed from.
int storedYear(const Bytes &bytes, qint64 offset)
{
    // A stored number that gives no displayable date can't serve as a reference, so the default
    // year takes its place.
    const QDate date = dateFromDayNumber(bytes.int32At(offset));
    return isDisplayableDate(date) ? date.year() : DefaultReferenceYear;
}

// eraseVictory is given the bytes already read, where the other edits take the path. Its refusal
// of a campaign with other names is reworded to name the option; other errors pass through
// unchanged.
void eraseOrRefuse(const Bytes &campaign, const edit::ShownPilot &pilot, int victory, bool splitLinks)
{
    try {
        edit::eraseVictory(campaign, pilot, victory, splitLinks);
    } catch (const HasOtherNames &e) {
        throw Error(e.message() + QStringLiteral(" Ajoutez --split-links pour effacer quand même."));
    }
}

void rename(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    // The temporary TabPilot lives until the end of this full statement, so its pilot stays valid
    // throughout the edit.
    edit::renamePilot(a[0], pilotOfTab(a[0], a[1]).pilot, a[2], a[3]);
}

// The result of scoreValue is dropped: the call is made for its refusal, so a bad score is judged
// before the campaign is even read.
void setScore(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    // What the dialog accepts (the check while typing, then the conversion at OK), judged first.
    edit::scoreValue(a[2]);
    edit::setScore(a[0], pilotOfTab(a[0], a[1]).pilot, a[2]);
}

void setCurrentDate(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    // The file must exist, and read as a campaign as every other edit checks it, before the date is judged.
    const Bytes bytes = readFileBytes(a[0]);
    // The results of this call and the next are dropped; both are made so that a file which
    // doesn't read as a campaign is refused here.
    buildCampaignModel(bytes, TTextData(), RegionalFormat());
    recordCounts(bytes, layout::PlayerPilot);
    // No pilot is involved, so the stamp is made from the bytes read above and not through
    // pilotOfTab. The reference year comes from those same bytes.
    edit::setCurrentDate(a[0], a[1], storedYear(bytes, layout::CurrentDate), RegionalFormat(), edit::stampOf(bytes));
}

void setEnlistment(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    // Kept in a variable because both parts are needed: the pilot for the write, and the bytes for
    // the year already stored, found at the record's offset plus that of the field.
    const TabPilot target = pilotOfTab(a[0], a[1]);
    edit::setEnlistmentDate(a[0], target.pilot, a[2],
                            storedYear(target.bytes, target.pilot.offset + layout::EnlistmentDate), RegionalFormat());
}

void setStatus(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    // The choice is parsed before the file is read. There is no tab argument: the command acts on
    // the player alone, hence the fixed tab "0" below.
    const int item = indexArgument(a[1]);
    const TabPilot player = pilotOfTab(a[0], QStringLiteral("0"));
    // The same choice can stand for different codes depending on the nationality, so it is read
    // from the player's record before the choice is converted.
    const QString nationality = nationalityName(player.bytes.int32At(player.pilot.offset + layout::Nationality));
    edit::setStatus(a[0], player.pilot, edit::statusCodeForItem(item, nationality));
}

void victory(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    const TabPilot target = pilotOfTab(a[0], a[1]);
    const edit::ShownPilot &pilot = target.pilot;
    const int victory = indexArgument(a[2]);
    // With 3 victories, indexes 0 to 2 are accepted. The check comes before the choice is looked
    // at, so it holds for confirm as well.
    if (victory < 0 || victory >= pilot.victories)
        throw Error(msg::listIndex(victory));
    // confirm matches no writing branch: the command returns with success and the campaign
    // untouched. An unknown word is a usage fault, found only after the tab and the victory have
    // been accepted. --split-links matters to erase alone.
    if (a[3] == QLatin1String("probable"))
        edit::makeVictoryProbable(a[0], pilot, victory);
    else if (a[3] == QLatin1String("erase"))
        eraseOrRefuse(target.bytes, pilot, victory, args.has(QStringLiteral("--split-links")));
    else if (a[3] != QLatin1String("confirm"))
        throw UsageError{QStringLiteral("Choix inconnu : %1 (confirm, probable ou erase)").arg(a[3])};
}

void setPortrait(const Invocation &args, const Context &)
{
    const QStringList &a = args.positional;
    edit::setPortrait(a[0], pilotOfTab(a[0], a[1]).pilot, a[2]);
}

// Drawn by vazavod-cli-draw, which installs the command (drawingcommands.h).
CommandRun &serviceRecordRun()
{
    // Returned by reference so that installServiceRecord can assign to it. It stays null until
    // then, which serviceRecord tests before calling.
    static CommandRun run = nullptr;
    return run;
}

// The table holds this function and not the installed one, so the installed function is looked up
// at each call and may be set even after the table has been built.
void serviceRecord(const Invocation &args, const Context &context)
{
    if (!serviceRecordRun())
        throw Error(QStringLiteral("La fiche de service est écrite par vazavod-cli-draw."));
    serviceRecordRun()(args, context);
}

// The commands that change a campaign: each backs it up first (once per run), unless --no-backup.
const QStringList EditCommands{QStringLiteral("rename"),           QStringLiteral("set-score"),
                               QStringLiteral("set-current-date"), QStringLiteral("set-enlistment"),
                               QStringLiteral("set-status"),       QStringLiteral("victory"),
                               QStringLiteral("set-portrait")};

// Shared by the rows of properties, squadrons, filelist and service-record.
const CliOption GameFolder{QStringLiteral("--game-folder"), QStringLiteral("DOSSIER")};

// The commands' names, in the order of the usage: a command is found by its name before any
// row is made, so that a run makes only its own command's row.
constexpr QLatin1StringView CommandNames[] = {
    QLatin1StringView("show"),
    QLatin1StringView("roster"),
    QLatin1StringView("rename"),
    QLatin1StringView("set-score"),
    QLatin1StringView("set-current-date"),
    QLatin1StringView("set-enlistment"),
    QLatin1StringView("set-status"),
    QLatin1StringView("victory"),
    QLatin1StringView("set-portrait"),
    QLatin1StringView("backups"),
    QLatin1StringView("restore"),
    QLatin1StringView("recent"),
    QLatin1StringView("properties"),
    QLatin1StringView("squadrons"),
    QLatin1StringView("filelist"),
    QLatin1StringView("service-record"),
    QLatin1StringView("date"),
};

// clang-format off
CliCommand commandRow(qsizetype i)
{
    // The case numbers are positions in CommandNames. findCommand matches the name there and takes
    // the row by its index, so inserting a name without renumbering the cases would run another
    // command. The two numbers near the end of a row follow the positional arguments of its
    // synopsis: 4, 4 for rename, and 0, 1 for date, where an option can replace the argument.
    switch (i) {
    case 0:
        return {QStringLiteral("show"), QStringLiteral("[--editor-folder DOSSIER] CAMPAGNE"),
                 QStringLiteral("ce que l'éditeur montre de la campagne, en JSON"), {},
                 {{QStringLiteral("--editor-folder"), QStringLiteral("DOSSIER")}}, 1, 1, show};
    case 1:
        return {QStringLiteral("roster"), QStringLiteral("[--csv] [--editor-folder DOSSIER] CAMPAGNE"),
                 QStringLiteral("le tableau de l'escadrille, un pilote par onglet, en JSON"),
                 {QStringLiteral("--csv : en CSV (UTF-8, « ; » et la virgule décimale), tel que la fenêtre l'exporte")},
                 {{QStringLiteral("--csv"), QString()}, {QStringLiteral("--editor-folder"), QStringLiteral("DOSSIER")}}, 1, 1,
                 roster};
    // This row and the other rows of EditCommands don't mention --no-backup: backingUp adds it to
    // their synopsis and options.
    case 2:
        return {QStringLiteral("rename"), QStringLiteral("CAMPAGNE ONGLET NOM PRÉNOM"),
                 QStringLiteral("renomme le pilote de l'onglet (0 : votre pilote)"), {}, {}, 4, 4, rename};
    case 3:
        return {QStringLiteral("set-score"), QStringLiteral("CAMPAGNE ONGLET SCORE"),
                 QStringLiteral("score tel qu'affiché (points × 100)"), {}, {}, 3, 3, setScore};
    case 4:
        return {QStringLiteral("set-current-date"), QStringLiteral("CAMPAGNE DATE"),
                 QStringLiteral("date courante, par ex. 11/11/18"), {}, {}, 2, 2, setCurrentDate};
    case 5:
        return {QStringLiteral("set-enlistment"), QStringLiteral("CAMPAGNE ONGLET DATE"),
                 QStringLiteral("date d'engagement"), {}, {}, 3, 3, setEnlistment};
    case 6:
        return {QStringLiteral("set-status"), QStringLiteral("CAMPAGNE CHOIX"),
                 QStringLiteral("statut de votre pilote, choix 0 à 6 du dialogue"), {}, {}, 2, 2, setStatus};
    case 7:
        return {QStringLiteral("victory"), QStringLiteral("[--split-links] CAMPAGNE ONGLET VICTOIRE confirm|probable|erase"),
                 QStringLiteral("--split-links : effacer même si la campagne a d'autres noms"),
                 {QStringLiteral("(liens physiques), qui gardent alors l'ancien fichier")},
                 {{QStringLiteral("--split-links"), QString()}}, 4, 4, victory};
    case 8:
        return {QStringLiteral("set-portrait"), QStringLiteral("CAMPAGNE ONGLET NOM"),
                 QStringLiteral("portrait (seul le nom du fichier est gardé)"), {}, {}, 3, 3, setPortrait};
    case 9:
        return {QStringLiteral("backups"), QStringLiteral("CAMPAGNE"),
                 QStringLiteral("les sauvegardes de la campagne, en JSON"), {}, {}, 1, 1, backupsCommand};
    // restore declares --no-backup itself and stays out of EditCommands because restoreCommand
    // makes its own backup; wrapping it too would add a second one.
    case 10:
        return {QStringLiteral("restore"), QStringLiteral("[--no-backup] [--split-links] [--force] CAMPAGNE SAUVEGARDE"),
                 QStringLiteral("remet une sauvegarde à la place de la campagne,"),
                 {QStringLiteral("après avoir sauvegardé la campagne telle qu'elle est ;"),
                  QStringLiteral("--force : même dans un fichier absent, qui n'est pas une campagne,"),
                  QStringLiteral("ou d'une autre escadrille ou d'un autre pilote que la sauvegarde")},
                 {{QStringLiteral("--no-backup"), QString()}, {QStringLiteral("--split-links"), QString()},
                  {QStringLiteral("--force"), QString()}}, 2, 2, restoreCommand};
    case 11:
        return {QStringLiteral("recent"), QStringLiteral("[--editor-folder DOSSIER]"),
                 QStringLiteral("les campagnes ouvertes en dernier, comme le menu les montre, en JSON"), {},
                 {{QStringLiteral("--editor-folder"), QStringLiteral("DOSSIER")}}, 0, 0, recentCommand};
    case 12:
        return {QStringLiteral("properties"), QStringLiteral("[--game-folder DOSSIER] [--set CLÉ=VALEUR ...]"),
                 QStringLiteral("les propriétés RA3D, en JSON"), {},
                 {GameFolder, {QStringLiteral("--set"), QStringLiteral("CLÉ=VALEUR"), true}}, 0, 0, propertiesCommand};
    case 13:
        return {QStringLiteral("squadrons"), QStringLiteral("[--game-folder DOSSIER]"),
                 QStringLiteral("les 190 escadrilles de Data/Squadron.dat, en JSON"), {}, {GameFolder}, 0, 0, squadronsCommand};
    case 14:
        return {QStringLiteral("filelist"), QStringLiteral("[--game-folder DOSSIER]"),
                 QStringLiteral("les bitmaps de Data/Filelist.dat et leur décodage, en JSON"), {}, {GameFolder}, 0, 0,
                 filelistCommand};
    // The row is present even when no drawing function is installed, so the usage lists the
    // command and its help still works.
    case 15:
        return {QStringLiteral("service-record"),
                 QStringLiteral("[--game-folder DOSSIER] [--editor-folder DOSSIER] CAMPAGNE ONGLET SORTIE.pdf"),
                 QStringLiteral("la fiche de service du pilote de l'onglet, en PDF"), {},
                 {GameFolder, {QStringLiteral("--editor-folder"), QStringLiteral("DOSSIER")}}, 3, 3, serviceRecord};
    case 16:
        return {QStringLiteral("date"), QStringLiteral("DATE | --number NOMBRE | --hex HEXADÉCIMAL"),
                 QStringLiteral("conversion entre date et numéro de jour"), {},
                 {{QStringLiteral("--number"), QStringLiteral("NOMBRE")}, {QStringLiteral("--hex"), QStringLiteral("HEXADÉCIMAL")}},
                 0, 1, dateCommand};
    }
    // The callers only pass indexes of CommandNames, 0 to 16 for its 17 names. A name added
    // without its case would reach this point, which the compiler is told can't happen, so the
    // behaviour would be undefined.
    Q_UNREACHABLE();
    return {};
}
// clang-format on

// A row as the table holds it: an edit command backs the campaign up first.
CliCommand finishedRow(qsizetype i)
{
    // backingUp works on a vector, so the single row is put into one for the call.
    std::vector<CliCommand> one;
    one.push_back(commandRow(i));
    const bool edits = std::any_of(EditCommands.begin(), EditCommands.end(),
                                   [&](const QString &edit) { return edit == CommandNames[i]; });
    // The row is moved into the return value before the temporary vector from backingUp is
    // destroyed.
    return edits ? std::move(backingUp(std::move(one), EditCommands).front()) : std::move(one.front());
}

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid.
const std::vector<CliCommand> &commands()
{
    static const std::vector<CliCommand> table = [] {
        std::vector<CliCommand> rows;
        rows.reserve(std::size(CommandNames));
        for (qsizetype i = 0; i < qsizetype(std::size(CommandNames)); ++i)
            rows.push_back(commandRow(i));
        return backingUp(std::move(rows), EditCommands);
    }();
    return table;
}

// The row of one command, made alone (the whole table is made for the usage).
std::optional<CliCommand> findCommand(const QString &name)
{
    // The whole name must match, case included; abbreviations aren't accepted.
    for (qsizetype i = 0; i < qsizetype(std::size(CommandNames)); ++i)
        if (name == CommandNames[i])
            return finishedRow(i);
    return std::nullopt;
}

} // namespace

void installServiceRecord(CommandRun run)
{
    serviceRecordRun() = run;
}

// value(0) gives an empty string for an empty list, so no size check is needed. Only the first
// argument counts: "service-record --help" is a drawing command, "--help service-record" isn't.
bool isDrawingCommand(const QStringList &arguments)
{
    return arguments.value(0) == QLatin1String("service-record");
}

int runDrawingHelper(const QStringList &arguments, const Streams &streams)
{
    // With a list of folders given, findExecutable searches only those, so a program of the same
    // name elsewhere on the PATH isn't picked up.
    const QString helper =
        QStandardPaths::findExecutable(QStringLiteral("vazavod-cli-draw"), {QCoreApplication::applicationDirPath()});
    if (helper.isEmpty()) {
        *streams.err << QStringLiteral("vazavod-cli-draw est introuvable dans %1 : la fiche de service n'est pas "
                                       "écrite.")
                            .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()))
                     << Qt::endl;
        return 1;
    }
    QProcess process;
    // The helper writes straight to this process's stdout and stderr and reads its stdin. The
    // streams argument therefore serves only for the message above. Both modes have to be set
    // before start.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(helper, arguments);
    // -1 waits without a time limit, as drawing may take long. A helper that can't be started
    // makes the wait fail, and one that crashes has no meaningful exit code; both give 1.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return 1;
    return process.exitCode();
}

const std::vector<CliCommand> &commandTable()
{
    return commands();
}

// Builds the full table on first use, since the names are taken from its rows.
QStringList commandNames()
{
    QStringList names;
    for (const CliCommand &c : commands())
        names.append(c.name);
    return names;
}

int run(const QStringList &arguments, const Streams &streams, const QString &editorFolder)
{
    const AppFolders folders = editorFolder.isEmpty() ? appFolders() : oneFolder(editorFolder);
    const Context context{streams, folders.tables, folders.settings};
    // With no arguments, value(0) gives an empty name and mid(1) an empty list. That name matches
    // no command and ends in the usage branch below.
    const QString name = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    // Accepted only as the sole argument: "--version x" goes on to the search and is reported as
    // an unknown option, with exit code 2. The same goes for --help and -h.
    if (arguments.size() == 1 && name == QLatin1String("--version")) {
        *streams.out << "vazavod-cli " VAZAVOD_VERSION << Qt::endl;
        return 0;
    }
    const bool help = name == QLatin1String("--help") || name == QLatin1String("-h");
    if (arguments.size() == 1 && help) {
        *streams.out << programUsage(commands());
        streams.out->flush();
        return 0;
    }
    const std::optional<CliCommand> command = findCommand(name);
    if (!command) {
        // The fault is thrown inside guardedCommand so that it is printed, and gives its exit
        // code, like any other usage fault. The usage can be made at once, since every path here
        // prints it.
        return guardedCommand(streams, programUsage(commands()), [&] {
            // An empty UsageError prints the usage with no message before it.
            if (arguments.isEmpty())
                throw UsageError{};
            throw name.startsWith(QLatin1String("-")) ? unknownOption(name)
                                                      : UsageError{QStringLiteral("Commande inconnue : %1").arg(name)};
        });
    }
    // Help that was asked for goes to out with exit code 0, unlike the usage printed after a
    // fault. Beside other arguments, --help is left to parseInvocation.
    if (rest.size() == 1 && rest.at(0) == QLatin1String("--help")) {
        *streams.out << commandUsage(*command);
        streams.out->flush();
        return 0;
    }
    // Parsing happens inside the guarded call so that its faults also end in a message and an exit
    // code. The captures by reference are sound because guardedCommand calls both functions before
    // it returns.
    return guardedCommand(
        streams, [&command] { return commandUsage(*command); },
        [&] { command->run(parseInvocation(*command, rest), context); });
}

} // namespace vz::cli
