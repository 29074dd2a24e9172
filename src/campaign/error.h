#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

namespace vz {

// The core's texts are written in French, each marked QT_TRANSLATE_NOOP("vz::Core", ...) and
// given through coreText(): a face that installs a translator (the windows, in English) gets them
// in its language, and vazavod-cli, which installs none, gives them in French byte for byte.
QString coreText(const char *french);

// The one error type of the program: it carries the French text the user sees.
class Error : public std::exception
{
public:
    explicit Error(QString message);
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The messages that the user already knows from the game's own tools.
namespace msg {
QString cannotOpen(const QString &path);   // Ne peut ouvrir le fichier %s
QString cannotCreate(const QString &path); // Ne peut créer le fichier %s
QString cannotWrite(const QString &path);  // Ne peut écrire dans %s
QString listIndex(qint64 index);           // Index de liste hors limites (%d)
QString listIndexPattern();                // the same with %1 for the index, for many indexes
QString notInteger(const QString &text);   // '%s' n'est pas une valeur entière correcte
QString notFloat(const QString &text);     // '%s' n'est pas une valeur flottante correcte
QString notDate(const QString &text);      // '%s' n'est pas une date et heure correcte
QString invalidBitmap();                   // Image bitmap incorrecte
QString invalidInput();                    // Valeur d'entrée incorrecte. Utiliser Echap ...
} // namespace msg

// Told instead of std::bad_alloc, where each user action is caught.
QString outOfMemoryMessage();

} // namespace vz
