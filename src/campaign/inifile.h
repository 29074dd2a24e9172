#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace vz {

// An integer as the game's INI files write it: decimal digits with an optional sign, or
// hexadecimal digits after "0x", "0X" or "$" (no sign; up to FFFFFFFF, read as the 32-bit
// two's complement, so $FFFFFFFF is -1). Blanks around it are ignored. Anything else,
// including a value outside 32 bits, gives nullopt.
std::optional<qint32> parseIniInteger(const QString &text);

// What an INI file held at one read: several keys are read from one read of the file.
class IniSnapshot
{
public:
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    qint32 readInteger(const QString &section, const QString &key, qint32 fallback) const;

private:
    friend class IniFile;
    struct Parsed;
    std::shared_ptr<const Parsed> m_parsed; // null: the file is missing
};

// A Windows-style INI file (sections of key=value lines, Windows-1252), read and written key
// by key: every read looks at the file as it is now, every write reaches the file at once.
// Section and key names are matched case-insensitively; when one is repeated, the first counts.
class IniFile
{
public:
    // The game's files are Windows-1252. Utf8 is the editor's own settings file: UTF-8 (so that it
    // can name any folder), with or without a byte order mark, read line by line so that a line an
    // older editor wrote in Windows-1252 still reads; a UTF-16 file is read and written as such. A
    // value that one line cannot hold as it is (a line break, blanks around it) is written between
    // double quotes with C escapes, and read back.
    enum class Encoding { Windows1252, Utf8 };
    explicit IniFile(QString path, Encoding encoding = Encoding::Windows1252);

    QString path() const { return m_path; }

    // The file as it is now. A missing file holds no key; a file that is not a regular file or
    // passes the size cap throws "Ne peut ouvrir le fichier %s" (or TooLarge, which names the
    // editor's own file as such).
    IniSnapshot read() const;

    // The value after the first '=', without the blanks around it; defaultValue when the file,
    // the section or the key is missing. Throws as read() does.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    qint32 readInteger(const QString &section, const QString &key, qint32 fallback) const;

    // Sets the value, creating the file, the section or the key when missing, and leaves every
    // other byte of the file as it was (every other character of a UTF-16 file, which gains a byte
    // order mark when it has none and the write would leave it unrecognisable). Throws vz::Error
    // "Ne peut écrire dans %s" on any failure.
    void writeString(const QString &section, const QString &key, const QString &value);

    // What read() and writeString() make of the file's bytes, without the file: raw is what it
    // holds (empty when missing). read() and writeString() go through these, so a check of them
    // in memory checks the file's own code. They throw as read() and writeString() do.
    IniSnapshot snapshotOf(const QByteArray &raw) const;
    QByteArray bytesAfterWrite(const QByteArray &raw, const QString &section, const QString &key,
                               const QString &value) const;
    // The bytes of the file that snapshot was read from after the write, without parsing it again:
    // writeString() is read() and this. The file may have changed since; writeString() reads it
    // again.
    QByteArray bytesAfterWrite(const IniSnapshot &snapshot, const QString &section, const QString &key,
                               const QString &value) const;

private:
    std::optional<QByteArray> readRaw() const;
    [[noreturn]] void refuseTooLarge() const;
    bool isEditorFile() const { return m_encoding == Encoding::Utf8; }

    QString m_path;
    Encoding m_encoding;
};

} // namespace vz
