#pragma once

#include <QString>

#include <optional>

namespace vz {

// An integer as the game's INI files write it: decimal digits with an optional sign, or
// hexadecimal digits after "0x", "0X" or "$" (no sign; up to FFFFFFFF, read as the 32-bit
// two's complement, so $FFFFFFFF is -1). Blanks around it are ignored. Anything else,
// including a value outside 32 bits, gives nullopt.
std::optional<qint32> parseIniInteger(const QString &text);

// A Windows-style INI file (sections of key=value lines, Windows-1252), read and written key
// by key: every read looks at the file as it is now, every write reaches the file at once.
// Section and key names are matched case-insensitively; when one is repeated, the first counts.
class IniFile
{
public:
    explicit IniFile(QString path);

    QString path() const { return m_path; }

    // The value after the first '=', without the blanks around it; defaultValue when the file,
    // the section or the key is missing.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    qint32 readInteger(const QString &section, const QString &key, qint32 fallback) const;

    // Sets the value, creating the file, the section or the key when missing, and leaves every
    // other byte of the file as it was. Throws vz::Error "Ne peut écrire dans %s" on any failure.
    void writeString(const QString &section, const QString &key, const QString &value);

private:
    QString m_path;
};

} // namespace vz
