/*
 * Words the messages the program shows and defines the exception that carries one. Each function
 * looks its text up through coreText when called, so a translator installed later affects only
 * later calls, and without one the French source comes back. Every literal stays inside
 * QT_TRANSLATE_NOOP with the same context coreText uses, or the lookup would not find its
 * translation.
 */
#include "campaign/error.h"

#include <QCoreApplication>

namespace vz {

QString coreText(const char *french)
{
    return QCoreApplication::translate("vz::Core", french);
}

// Members are initialised in declaration order, so m_utf8 is made from the message already moved
// into m_message.
Error::Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }

namespace msg {

QString cannotOpen(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Ne peut ouvrir le fichier %1")).arg(path);
}

QString cannotCreate(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Ne peut créer le fichier %1")).arg(path);
}

QString cannotWrite(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Ne peut écrire dans %1")).arg(path);
}

QString listIndex(qint64 index)
{
    return listIndexPattern().arg(index);
}

QString listIndexPattern()
{
    // The %1 is left in place: listIndex fills it at once.
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Index de liste hors limites (%1)"));
}

QString notInteger(const QString &text)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "'%1' n'est pas une valeur entière correcte")).arg(text);
}

QString notFloat(const QString &text)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "'%1' n'est pas une valeur flottante correcte")).arg(text);
}

QString notDate(const QString &text)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "'%1' n'est pas une date et heure correcte")).arg(text);
}

QString invalidBitmap()
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Image bitmap incorrecte"));
}

QString invalidInput()
{
    return coreText(
        QT_TRANSLATE_NOOP("vz::Core", "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"));
}

} // namespace msg

QString outOfMemoryMessage()
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Mémoire insuffisante : l'opération a été abandonnée."));
}

} // namespace vz
