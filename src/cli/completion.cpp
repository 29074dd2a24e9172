/*
 * Builds the text of a bash script that completes vazavod-cli command lines. One pass over the
 * command table fills lists of names and three sets of bash "case" branches: the options of each
 * command, the values of its options and its positional arguments. These are then set into a fixed
 * script, whose own counting of positions must agree with the indexes written here. Synopses serve
 * as data, so changing the wording of one can change what is completed.
 */
#include "cli/completion.h"

#include "cli/commandtable.h"

#include <QStringList>

#include <algorithm>

namespace vz::cli {

namespace {

const QString CampaignArgument = QStringLiteral("CAMPAGNE");
const QString FolderValue = QStringLiteral("DOSSIER");

// The names of a command's positional arguments, in order, read from its synopsis: what is left
// once the optional groups, the options with their values and the "|" between forms are gone.
QStringList positionalNames(const CliCommand &command)
{
    QStringList names;
    int depth = 0;
    const QStringList tokens = command.synopsis.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens.at(i);
        // Opening brackets count before the group test and closing ones after it, so both ends of
        // a group are skipped. "CAMPAGNE [--x DOSSIER] confirm|erase" gives CAMPAGNE and
        // confirm|erase: "[--x" raises the depth to 1, and "DOSSIER]" is tested at 1 before it
        // drops to 0.
        depth += token.count(QLatin1Char('['));
        const bool inGroup = depth > 0;
        depth -= token.count(QLatin1Char(']'));
        if (inGroup || token == QLatin1String("|") || token == QLatin1String("..."))
            continue;
        if (token.startsWith(QLatin1String("--"))) {
            // An option outside brackets is no position, and neither is the value after it, so
            // both tokens are passed over.
            const auto option = std::find_if(command.options.begin(), command.options.end(),
                                             [&](const CliOption &o) { return o.name == token; });
            if (option != command.options.end() && !option->valueName.isEmpty())
                ++i;
            continue;
        }
        names.append(token);
    }
    return names;
}

// A shell word list: the words are our own names, which hold no character bash would read.
QString words(const QStringList &list)
{
    return list.join(QLatin1Char(' '));
}

} // namespace

QString bashCompletion()
{
    QStringList commandNames;
    QStringList valueOptions; // to step over their values when counting positions
    QString optionCases;
    QString valueCases;
    QString positionalCases;
    for (const CliCommand &c : commandTable()) {
        commandNames.append(c.name);
        QStringList options{QStringLiteral("--help")};
        for (const CliOption &o : c.options) {
            options.append(o.name);
            if (o.valueName.isEmpty())
                continue;
            valueOptions.append(o.name);
            // Each branch returns, so that nothing else is offered where a value is expected.
            // Values other than folders get no action and leave the suggestions empty.
            const QString action = o.valueName == FolderValue ? QStringLiteral("_vazavod_cli_folders; ") : QString();
            valueCases += QStringLiteral("        %1\\ %2) %3return ;;\n").arg(c.name, o.name, action);
        }
        optionCases += QStringLiteral("        %1) options=\"%2\" ;;\n").arg(c.name, words(options));
        const QStringList names = positionalNames(c);
        // The index must count from 0 as "position" does in the script. A name of no known kind
        // gets no branch but still uses up its index, so later arguments keep their place.
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            QString action;
            if (name == CampaignArgument)
                action = QStringLiteral("_vazavod_cli_campaigns");
            else if (name.endsWith(QLatin1String(".pdf")))
                action = QStringLiteral("_vazavod_cli_pdfs");
            else if (name.contains(QLatin1Char('|')))
                action = QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))")
                             .arg(words(name.split(QLatin1Char('|'))));
            else
                continue;
            // The space is escaped because the script matches "$command $position" as one word
            // against an unquoted pattern.
            positionalCases += QStringLiteral("        %1\\ %2) %3 ;;\n").arg(c.name).arg(i).arg(action);
        }
    }

    // Several commands may declare the same option. The script keeps one list for all commands and
    // looks for " --name " with its spaces, so one option name cannot match inside a longer one.
    valueOptions.removeDuplicates();
    // The five texts go in through a single arg call, which does not search inserted text for
    // further place markers. Elsewhere in the script, a percent sign followed by a digit would be
    // taken for a marker.
    return QStringLiteral(R"(# bash completion for vazavod-cli, written from its command table at build time.

_vazavod_cli_folders()
{
    local f
    COMPREPLY=()
    while IFS= read -r f; do COMPREPLY+=("$f"); done < <(compgen -d -- "$cur")
    compopt -o filenames 2>/dev/null
}

# Campaign files (campgn*.dat, in any case) and the folders that may hold them.
_vazavod_cli_campaigns()
{
    local f
    _vazavod_cli_folders
    while IFS= read -r f; do
        [[ -f "$f" && "${f##*/}" =~ ^[Cc][Aa][Mm][Pp][Gg][Nn].*\.[Dd][Aa][Tt]$ ]] && COMPREPLY+=("$f")
    done < <(compgen -f -- "$cur")
}

# PDF files and the folders that may hold them: where a document is written.
_vazavod_cli_pdfs()
{
    local f
    _vazavod_cli_folders
    while IFS= read -r f; do
        [[ -f "$f" && "$f" =~ \.[Pp][Dd][Ff]$ ]] && COMPREPLY+=("$f")
    done < <(compgen -f -- "$cur")
}

_vazavod_cli()
{
    local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD-1]}"
    COMPREPLY=()
    if (( COMP_CWORD == 1 )); then
        COMPREPLY=($(compgen -W "%1 --help --version" -- "$cur"))
        return
    fi
    local command="${COMP_WORDS[1]}" options=""
    case "$command" in
%2    esac
    case "$command $prev" in
%3    esac
    if [[ "$cur" == --* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    local i position=0
    for (( i = 2; i < COMP_CWORD; i++ )); do
        case "${COMP_WORDS[i]}" in
            --*=*) ;;
            --*) [[ " %4 " == *" ${COMP_WORDS[i]} "* ]] && (( i++ )) ;;
            *) (( position++ )) ;;
        esac
    done
    case "$command $position" in
%5    esac
}

complete -F _vazavod_cli vazavod-cli
)")
        .arg(words(commandNames), optionCases, valueCases, words(valueOptions), positionalCases);
}

} // namespace vz::cli
