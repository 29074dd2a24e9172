/*
 * Turns the words typed after a command name into an Invocation, and renders the French usage
 * texts from the same CliCommand entries. Parsing separates options from positional arguments,
 * lets QCommandLineParser read the options, then checks repeats and argument counts; a malformed
 * line ends in a thrown error. Values are stored under the dashed option name, so the getters must
 * be asked for "--game-folder", not "game-folder". The folder getters then choose between a typed
 * value and a default.
 */
#include "cli/commandtable.h"

#include "campaign/editorfolder.h"
#include "campaign/gameproperties.h"

#include <QCommandLineParser>

#include <algorithm>

namespace vz::cli {

namespace {

const QString DoubleDash = QStringLiteral("--");

// Where the summaries start in the usage; a longer command line puts its summary below it.
constexpr qsizetype SummaryColumn = 45;

// Matches on the part before any "=", so "--game-folder=/x" finds "--game-folder". The pointer
// goes into command.options, so it lasts no longer than that vector; null means the command does
// not declare the option.
const CliOption *findOption(const CliCommand &command, const QString &arg)
{
    const QString name = arg.section(QLatin1Char('='), 0, 0);
    const auto it = std::find_if(command.options.begin(), command.options.end(),
                                 [&](const CliOption &o) { return o.name == name; });
    return it == command.options.end() ? nullptr : &*it;
}

struct UsageRow
{
    QString left;
    QString summary;
    QStringList notes;
};

QString rows(const std::vector<UsageRow> &table)
{
    QString text;
    const QString indent(SummaryColumn, QLatin1Char(' '));
    for (const UsageRow &row : table) {
        QString line = QStringLiteral("  ") + row.left;
        if (!row.summary.isEmpty()) {
            // Keeps at least one space before the summary: a left part of 42 characters makes a
            // line of 44, padded to 45, while one of 43 makes a line of 45 and sends the summary
            // below.
            if (line.size() + 1 > SummaryColumn)
                line += QLatin1Char('\n') + indent;
            else
                line = line.leftJustified(SummaryColumn);
            line += row.summary;
        }
        text += line + QLatin1Char('\n');
        for (const QString &note : row.notes)
            text += indent + note + QLatin1Char('\n');
    }
    return text;
}

UsageRow rowOf(const CliCommand &c)
{
    return {c.name + QLatin1Char(' ') + c.synopsis, c.summary, c.notes};
}

} // namespace

// Empty both for an option that was not typed and for a flag, which is stored with an empty list;
// has() tells the two apart. Of several values the last one wins.
std::optional<QString> Invocation::value(const QString &option) const
{
    const auto it = m_values.find(option);
    if (it == m_values.end() || it->second.isEmpty())
        return std::nullopt;
    return it->second.last();
}

QStringList Invocation::values(const QString &option) const
{
    const auto it = m_values.find(option);
    return it == m_values.end() ? QStringList() : it->second;
}

QString Invocation::editorFolder(const QString &defaultFolder) const
{
    return withSeparator(value(QStringLiteral("--editor-folder")).value_or(defaultFolder));
}

QString Invocation::gameFolder(const QString &settingsFolder) const
{
    // The settings are consulted only when no folder was typed.
    if (const auto typed = value(QStringLiteral("--game-folder")))
        return withSeparator(*typed);
    return gameFolderFromSettings(withSeparator(settingsFolder));
}

UsageError repeatedOption(const QString &option)
{
    return {QStringLiteral("L'option %1 est donnée deux fois.").arg(option)};
}

Invocation parseInvocation(const CliCommand &command, const QStringList &args)
{
    // Only a double dash begins an option here: "-1" is a tab index, not an option. So the
    // options and their values go first and every other argument after the parser's "--".
    QStringList options;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == DoubleDash)
            throw unknownOption(arg);
        // Tested in place: most lines have no option, and this is their only string call.
        const bool option = arg.size() >= 2 && arg.at(0) == u'-' && arg.at(1) == u'-';
        if (!option) {
            positional.append(arg);
            continue;
        }
        options.append(arg);
        const CliOption *declared = findOption(command, arg);
        // The next word is taken as the value even if it starts with dashes. An undeclared option
        // takes none here: it stays in the list so that the parser can report it as unknown.
        if (declared && !declared->valueName.isEmpty() && !arg.contains(QLatin1Char('='))) {
            if (i + 1 >= args.size())
                throw missingValue(arg);
            options.append(args.at(++i));
        }
    }

    Invocation invocation;
    // A line without options needs no parser: it would hand back the same arguments.
    if (options.isEmpty()) {
        if (positional.size() < command.minArguments || positional.size() > command.maxArguments)
            throw wrongArgumentCount();
        invocation.positional = std::move(positional);
        return invocation;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt wants option names without their dashes, hence mid(2): "--game-folder" is declared as
    // "game-folder".
    for (const CliOption &o : command.options)
        parser.addOption(QCommandLineOption(o.name.mid(2), QString(), o.valueName));
    // The parser skips the first entry as the program name. "A --editor-folder B -1" is handed
    // over as "vazavod-cli --editor-folder B -- A -1", which keeps "-1" positional.
    if (!parser.parse(QStringList{QStringLiteral("vazavod-cli")} + options + QStringList{DoubleDash} + positional)) {
        // The parser's own texts are English: its faults are told again in French.
        if (!parser.unknownOptionNames().isEmpty())
            throw unknownOption(DoubleDash + parser.unknownOptionNames().first());
        // A missing value was already refused in the loop above, so the fault left to find is a
        // flag written with "=".
        const auto flagWithValue = std::find_if(options.begin(), options.end(), [&](const QString &arg) {
            const CliOption *declared = findOption(command, arg);
            return declared && declared->valueName.isEmpty() && arg.contains(QLatin1Char('='));
        });
        const QString option = flagWithValue == options.end() ? options.value(0) : *flagWithValue;
        throw UsageError{
            QStringLiteral("L'option %1 ne prend pas de valeur.").arg(option.section(QLatin1Char('='), 0, 0))};
    }

    const QStringList found = parser.optionNames();
    for (const CliOption &o : command.options) {
        const QString name = o.name.mid(2);
        // optionNames lists a name once per occurrence, so a count above one means it was typed
        // again.
        if (!o.repeatable && found.count(name) > 1)
            throw repeatedOption(o.name);
        // A flag gets an entry with an empty list, which is what makes has() true while value()
        // stays empty.
        if (parser.isSet(name))
            invocation.m_values[o.name] = o.valueName.isEmpty() ? QStringList() : parser.values(name);
    }
    invocation.positional = parser.positionalArguments();
    if (invocation.positional.size() < command.minArguments || invocation.positional.size() > command.maxArguments)
        throw wrongArgumentCount();
    return invocation;
}

QString commandUsage(const CliCommand &command)
{
    QString text =
        QStringLiteral("Utilisation : vazavod-cli %1 %2\n  %3\n").arg(command.name, command.synopsis, command.summary);
    for (const QString &note : command.notes)
        text += QStringLiteral("  ") + note + QLatin1Char('\n');
    return text;
}

QString programUsage(const std::vector<CliCommand> &commands)
{
    std::vector<UsageRow> table{{QStringLiteral("--version"), QStringLiteral("la version du programme"), {}},
                                {QStringLiteral("--help"), QStringLiteral("cette aide"), {}}};
    for (const CliCommand &c : commands)
        table.push_back(rowOf(c));
    return QStringLiteral("Utilisation : vazavod-cli COMMANDE [OPTIONS]\n") + rows(table);
}

} // namespace vz::cli
