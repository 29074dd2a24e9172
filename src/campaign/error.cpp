/*
 * Builds the program's error type and the French texts it carries. The msg functions only format a
 * text and throw nothing themselves, so the same wording can be thrown or stored.
 */
#include "campaign/error.h"

namespace vz {

// The UTF-8 copy is made from m_message, since the parameter has already been moved from;
// m_message must therefore stay declared before m_utf8. Keeping the copy as a member keeps the
// pointer returned by what() valid while the Error lives.
Error::Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }

namespace msg {

QString cannotOpen(const QString &path)
{
    return QStringLiteral("Ne peut ouvrir le fichier %1").arg(path);
}

QString cannotCreate(const QString &path)
{
    return QStringLiteral("Ne peut créer le fichier %1").arg(path);
}

QString cannotWrite(const QString &path)
{
    return QStringLiteral("Ne peut écrire dans %1").arg(path);
}

QString listIndex(qint64 index)
{
    return QStringLiteral("Index de liste hors limites (%1)").arg(index);
}

QString notInteger(const QString &text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text);
}

QString notFloat(const QString &text)
{
    return QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(text);
}

QString notDate(const QString &text)
{
    return QStringLiteral("'%1' n'est pas une date et heure correcte").arg(text);
}

QString invalidBitmap()
{
    return QStringLiteral("Image bitmap incorrecte");
}

QString invalidInput()
{
    return QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications");
}

} // namespace msg

QString outOfMemoryMessage()
{
    return QStringLiteral("Mémoire insuffisante : l'opération a été abandonnée.");
}

} // namespace vz
