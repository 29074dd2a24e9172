#include "cli.h"

#include "campaignview.h"
#include "editorfolder.h"
#include "error.h"
#include "jsonmodels.h"

#include <QJsonDocument>

#include <cstdio>
#include <functional>
#include <map>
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

// Thrown for a malformed command line: exit code 2 and the usage text.
struct UsageError
{
    QString text;
};

const char *const Usage = R"(Utilisation : vazavod-cli COMMANDE [OPTIONS]
  show [--editor-folder DOSSIER] CAMPAGNE   ce que l'éditeur montre de la campagne, en JSON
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
            throw UsageError{QStringLiteral("L'option %1 attend une valeur.").arg(option)};
        const QString value = m_args.at(i + 1);
        m_args.remove(i, 2);
        return value;
    }

    QStringList positional(qsizetype count) const
    {
        for (const QString &a : m_args)
            if (a.startsWith(QLatin1String("--")))
                throw UsageError{QStringLiteral("Option inconnue : %1").arg(a)};
        if (m_args.size() != count)
            throw UsageError{QStringLiteral("Nombre d'arguments incorrect.")};
        return m_args;
    }

private:
    QStringList m_args;
};

void printJson(const Streams &s, const QJsonObject &object)
{
    *s.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    s.out->flush();
}

int show(Arguments args, const Streams &s, const QString &defaultEditorFolderPath)
{
    const QString editorFolder = withSeparator(args.take(QStringLiteral("--editor-folder")).value_or(defaultEditorFolderPath));
    const QString campaign = args.positional(1).at(0);
    EditorTables tables;
    for (const QString &problem : loadEditorTables(editorFolder, &tables))
        *s.err << problem << Qt::endl;
    const RegionalFormat format;
    printJson(s, toJson(loadCampaignView(campaign, tables, format)));
    return 0;
}

} // namespace

int run(const QStringList &arguments, const Streams &streams, const QString &editorFolder)
{
    const QString folder = editorFolder.isEmpty() ? defaultEditorFolder() : editorFolder;
    const std::map<QString, std::function<int(Arguments, const Streams &)>> commands{
        {QStringLiteral("show"), [&](Arguments a, const Streams &s) { return show(std::move(a), s, folder); }},
    };
    try {
        if (arguments.isEmpty())
            throw UsageError{};
        const auto command = commands.find(arguments.first());
        if (command == commands.end())
            throw UsageError{QStringLiteral("Commande inconnue : %1").arg(arguments.first())};
        return command->second(Arguments(arguments.mid(1)), streams);
    } catch (const UsageError &e) {
        if (!e.text.isEmpty())
            *streams.err << e.text << Qt::endl;
        *streams.err << QString::fromUtf8(Usage);
        streams.err->flush();
        return 2;
    } catch (const Error &e) {
        *streams.err << e.message() << Qt::endl;
        streams.err->flush();
        return 1;
    }
}

} // namespace vz::cli
