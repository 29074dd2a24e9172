/*
 * Gives the commands one way to end: what they throw becomes a message on err and an exit code,
 * and their answer is printed as JSON on out.
 */
#include "cli/clisupport.h"

#include "campaign/error.h"

#include <QJsonDocument>

#include <new>

namespace vz::cli {

UsageError unknownOption(const QString &option)
{
    return {QStringLiteral("Option inconnue : %1").arg(option)};
}

UsageError missingValue(const QString &option)
{
    return {QStringLiteral("L'option %1 attend une valeur.").arg(option)};
}

UsageError wrongArgumentCount()
{
    return {QStringLiteral("Nombre d'arguments incorrect.")};
}

int guardedCommand(const Streams &streams, const QString &usage, const std::function<void()> &command)
{
    // Wraps the ready text in a function, so that the other overload alone holds the handlers.
    return guardedCommand(
        streams, [&] { return usage; }, command);
}

int guardedCommand(const Streams &streams, const std::function<QString()> &usage, const std::function<void()> &command)
{
    // Exceptions other than the three kinds caught below pass on to the caller.
    try {
        command();
        return 0;
    } catch (const UsageError &e) {
        // Without a text, only the usage is printed, with no blank line before it.
        if (!e.text.isEmpty())
            *streams.err << e.text << Qt::endl;
        *streams.err << usage();
        streams.err->flush();
        return 2;
    } catch (const Error &e) {
        *streams.err << e.message() << Qt::endl;
        streams.err->flush();
        return 1;
    } catch (const std::bad_alloc &) {
        *streams.err << outOfMemoryMessage() << Qt::endl;
        streams.err->flush();
        return 1;
    }
}

void printJson(const Streams &streams, const QJsonObject &object)
{
    *streams.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    // Flushed at once, so the answer doesn't wait in the stream's buffer.
    streams.out->flush();
}

} // namespace vz::cli
