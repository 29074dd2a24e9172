#include "campaign/safefile.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/platform.h"
#include "campaign/readfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <utility>

// The system's own calls (platform.h) rather than QSaveFile: QSaveFile cannot name its temporary
// file (a killed run would leave "campgn01.dat.XXXXXX" where the game and the open dialog see it),
// takes no lock, and gives the new file the owner of whoever runs the editor.

namespace vz {

namespace io {
namespace {
FaultHook &hook()
{
    static FaultHook installed;
    return installed;
}
} // namespace

void setFaultHook(FaultHook h)
{
    hook() = std::move(h);
}
} // namespace io

namespace {

bool fails(io::Step step)
{
    return io::hook() && io::hook()(step);
}

// Closes a handle on every way out.
struct Descriptor
{
    platform::FileHandle fd = platform::NoFile;
    explicit Descriptor(platform::FileHandle f) : fd(f) { }
    ~Descriptor()
    {
        if (fd != platform::NoFile)
            platform::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    platform::FileHandle release() { return std::exchange(fd, platform::NoFile); }
};

// How long an edit waits for another edit of the same file before it gives up.
constexpr qint64 LockWaitMs = 10000;

QString busyMessage(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP(
                        "vz::Core",
                        "Le fichier %1 est en cours de modification par un autre programme : rien n'a été écrit. "
                        "Réessayez dans un instant."))
        .arg(path);
}

// Another program holds the file open where the system replaces no open file.
QString stillOpenMessage(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core",
                                      "Le fichier %1 est ouvert par un autre programme, et le système ne "
                                      "remplace pas un fichier ouvert : rien n'a été écrit. Réessayez "
                                      "quand il l'aura fermé."))
        .arg(path);
}

QString replacedMessage(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP(
                        "vz::Core",
                        "Le fichier %1 a été remplacé pendant l'écriture (le jeu l'a peut-être enregistré) : la "
                        "modification n'y a pas été enregistrée. Il est relu."))
        .arg(path);
}

QString otherNamesMessage(const QString &path, qint64 links)
{
    return coreText(QT_TRANSLATE_NOOP(
                        "vz::Core",
                        "Le fichier %1 porte %2 noms (liens physiques) : en le récrivant, les autres noms garderaient "
                        "l'ancien contenu. Rien n'a été écrit."))
        .arg(path)
        .arg(qulonglong(links));
}

// Opens the file that path names and takes an exclusive advisory lock on it, held until the
// descriptor is closed, so that two edits never interleave their check and their write.
// A lock on the file itself rather than a lock file beside it: the system drops the lock when the
// process dies (a killed edit leaves nothing behind and blocks no one), and an in-place edit
// needs no right to create files in the campaign's folder. An erase replaces the file by a
// rename, so a lock won on the old file is worth nothing: once locked, the path must still name
// that file, else the new one is locked instead. Waits a bounded time, never for ever, and without
// the file open: where an open file cannot be replaced (Windows), the edit that holds the lock
// could not put its new file in place while we wait.
platform::FileHandle lockFile(const QString &path, bool forWriting)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        Descriptor file(openRegularFile(path, forWriting));
        const platform::Lock lock = platform::tryLock(file.fd);
        // A file system without locks (some network shares): the other checks still hold.
        if (lock == platform::Lock::Unsupported)
            return file.release();
        if (lock == platform::Lock::Taken && platform::namesFile(path, file.fd))
            return file.release();
        if (clock.elapsed() > LockWaitMs)
            throw Error(busyMessage(path));
        if (lock == platform::Lock::Busy) {
            platform::close(file.release());
            QThread::usleep(2000);
        }
    }
}

bool writeAll(platform::FileHandle fd, const QByteArray &bytes, qint64 offset)
{
    return platform::writeAt(fd, bytes.constData(), bytes.size(), offset);
}

// Temporary files that a killed run left beside target: only ever made while the lock is held,
// so under the lock none of them belongs to a live edit but ours, which is spared.
void removeLeftovers(const QString &folder, const QString &targetName, const QString &ours = {})
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name != ours && isTemporaryNameOf(name, targetName))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
}

BeforeChange *&activeBeforeChange()
{
    static BeforeChange *active = nullptr;
    return active;
}

// The file that path names, links followed: how a writer and a BeforeChange agree on one file.
QString resolvedFile(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The small INI files in a folder that allows no new file: written over, in place.
void writeInPlace(const QString &path, const QByteArray &content)
{
    Descriptor file(platform::openTruncated(path));
    if (file.fd == platform::NoFile || fails(io::Step::Write) || !writeAll(file.fd, content, 0)
        || fails(io::Step::Flush) || !platform::flushToDisk(file.fd))
        throw Error(msg::cannotWrite(path));
    if (fails(io::Step::Close) || !platform::close(file.release()))
        throw Error(msg::cannotWrite(path));
}

} // namespace

namespace {
void replaceFile(const QString &path, const ContentWriter &write, const ReplaceOptions &options,
                 const QByteArray *inPlaceContent);
} // namespace

bool isTemporaryNameOf(const QString &name, const QString &targetName)
{
    const QString prefix = QLatin1Char('.') + targetName + QLatin1String(".vazavod-");
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

void writeFileAtomically(const QString &path, const QByteArray &content, const ReplaceOptions &options)
{
    replaceFile(
        path,
        [&](QFileDevice &temporary, const Bytes &) {
            if (!writeAll(temporary.handle(), content, 0))
                throw Error(msg::cannotWrite(path));
        },
        options, &content);
}

void writeFileAtomically(const QString &path, const ContentWriter &write, const ReplaceOptions &options)
{
    replaceFile(path, write, options, nullptr);
}

namespace {
// inPlaceContent: the whole content, for the in-place fallback of the small INI files.
void replaceFile(const QString &path, const ContentWriter &write, const ReplaceOptions &options,
                 const QByteArray *inPlaceContent)
{
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const QString name = targetInfo.fileName();

    Descriptor locked(platform::NoFile);
    const bool exists = targetInfo.exists();
    // Not ours to replace: a folder or a device under that name, or a file made read-only.
    if (exists && (!targetInfo.isFile() || !platform::mayWrite(target)))
        throw Error(msg::cannotWrite(path));
    if (exists) {
        locked.fd = lockFile(target, false);
        platform::FileFacts old;
        if (!platform::facts(locked.fd, &old))
            throw Error(msg::cannotOpen(path));
        if (old.names > 1 && !options.splitLinks)
            throw HasOtherNames(otherNamesMessage(path, old.names));
    }

    QString temporary = folder + QStringLiteral("/.") + name + QStringLiteral(".vazavod-XXXXXX");
    platform::FileHandle made = platform::NoFile;
    platform::Failure why = platform::Failure::Other;
    if (!fails(io::Step::Open))
        made = platform::createTemporary(&temporary, &why);
    if (made == platform::NoFile) {
        if (options.directWriteFallback && inPlaceContent && exists && why == platform::Failure::Denied) {
            writeInPlace(target, *inPlaceContent);
            return;
        }
        throw Error(msg::cannotCreate(path));
    }
    Descriptor file(made);
    // Removed on every way out but the rename.
    struct Remover
    {
        const QString *name;
        ~Remover()
        {
            if (name)
                QFile::remove(*name);
        }
    } remover{&temporary};

    {
        QFile temporaryFile;
        if (!temporaryFile.open(file.fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw Error(msg::cannotWrite(path));
        if (fails(io::Step::Write))
            throw Error(msg::cannotWrite(path));
        const Bytes current = exists ? readOpenFile(locked.fd, path, modifiedTime(locked.fd, path)) : Bytes({}, path);
        write(temporaryFile, current);
    }
    // The game's user must still be able to read its save.
    if (exists)
        platform::keepAttributes(file.fd, locked.fd);
    else
        platform::giveNewFileAttributes(file.fd);
    if (fails(io::Step::Flush) || !platform::flushToDisk(file.fd))
        throw Error(msg::cannotWrite(path));
    if (fails(io::Step::Close) || !platform::close(file.release()))
        throw Error(msg::cannotWrite(path));

    if (exists) {
        // The lock holds the file we opened, and the new content may be made from it; another
        // program may still have removed or replaced it.
        if (!QFileInfo::exists(target))
            throw Error(msg::cannotOpen(path));
        if (!platform::namesFile(target, locked.fd))
            throw ChangedOnDisk(replacedMessage(path));
    }
    if (options.check) {
        if (!exists || fails(io::Step::Read))
            throw Error(msg::cannotOpen(path));
        options.check(readOpenFile(locked.fd, path, modifiedTime(locked.fd, path)));
    }
    if (exists) {
        BeforeChange::runFor(target, locked.fd);
        // Leftovers of a killed write go with a write that is sure to happen, never with a refused one.
        removeLeftovers(folder, name, QFileInfo(temporary).fileName());
    }

    if (fails(io::Step::Commit))
        throw Error(msg::cannotWrite(path));
    platform::Replace replaced = platform::replaceFile(temporary, target);
    if (replaced == platform::Replace::TargetOpen) {
        // A system that cannot replace an open file: our readings of it close, the lock last, and
        // the rename is tried once more, never again. An edit that takes the lock meanwhile
        // removes our temporary file as a leftover before it writes, so this rename either
        // replaces the very file we read or fails; and it fails while anyone holds the file open.
        closeReadersOf(target);
        platform::close(locked.release());
        // Where a file removed while open goes only when its last handle closes (Wine), it went
        // with ours just now: our new file must not take the name of a campaign removed meanwhile.
        if (!QFileInfo::exists(target))
            throw Error(msg::cannotOpen(path));
        replaced = platform::replaceFile(temporary, target);
        if (replaced == platform::Replace::TargetOpen)
            throw Error(stillOpenMessage(path));
        if (replaced != platform::Replace::Done)
            throw Error(busyMessage(path));
    }
    if (replaced != platform::Replace::Done)
        throw Error(msg::cannotWrite(path));
    remover.name = nullptr;
    // The rename itself reaches the disk with the folder.
    platform::flushFolder(folder);
}

} // namespace

void patchFile(const QString &path, qint64 offset, const QByteArray &bytes, const WriteCheck &check)
{
    // Never creates the file: it is opened as it exists, and locked for the check and the write.
    if (fails(io::Step::Open))
        throw Error(msg::cannotOpen(path));
    Descriptor file(lockFile(path, true));

    platform::FileFacts st;
    if (!platform::facts(file.fd, &st))
        throw Error(msg::cannotOpen(path));
    const qint64 size = st.size;
    if (offset < 0 || offset > size)
        throw Error(truncatedMessage(path, offset, size));
    // Names the patch's last byte, the one that lies past the end.
    if (bytes.size() > size - offset)
        throw Error(truncatedMessage(path, offset + bytes.size() - 1, size));

    if (check) {
        // The file as it is now, through this very handle: no other file can take its place
        // between the check and the write.
        if (fails(io::Step::Read))
            throw Error(msg::cannotOpen(path));
        // Only what the check looks at is read.
        check(readOpenFile(file.fd, path, modifiedTime(file.fd, path)));
    }
    BeforeChange::runFor(path, file.fd);
    const QFileInfo target(resolvedFile(path));
    removeLeftovers(target.absolutePath(), target.fileName());
    if (fails(io::Step::Seek))
        throw Error(msg::cannotWrite(path));
    if (fails(io::Step::Write) || !writeAll(file.fd, bytes, offset))
        throw Error(msg::cannotWrite(path));
    if (fails(io::Step::Flush))
        throw Error(msg::cannotWrite(path));
    // Another program (the game) may have put a new file under the name meanwhile: the bytes
    // then went into the old one, which no one will read again.
    if (!platform::namesFile(path, file.fd))
        throw ChangedOnDisk(replacedMessage(path));
    if (fails(io::Step::Close) || !platform::close(file.release()))
        throw Error(msg::cannotWrite(path));
}

BeforeChange::BeforeChange(const QString &path, Action action)
    : m_target(resolvedFile(path)), m_action(std::move(action)), m_previous(std::exchange(activeBeforeChange(), this))
{
}

BeforeChange::~BeforeChange()
{
    activeBeforeChange() = m_previous;
}

void BeforeChange::runFor(const QString &target, platform::FileHandle fd)
{
    BeforeChange *active = activeBeforeChange();
    if (!active || resolvedFile(target) != active->m_target)
        return;
    // Whatever the action writes itself is no change of this file.
    activeBeforeChange() = nullptr;
    struct Restore
    {
        BeforeChange *active;
        ~Restore() { activeBeforeChange() = active; }
    } restore{active};
    active->m_action(readOpenFile(fd, target, modifiedTime(fd, target)));
}

void readLocked(const QString &path, const std::function<void(const Bytes &current)> &read)
{
    if (fails(io::Step::Open))
        throw Error(msg::cannotOpen(path));
    Descriptor file(lockFile(path, false));
    if (fails(io::Step::Read))
        throw Error(msg::cannotOpen(path));
    read(readOpenFile(file.fd, path, modifiedTime(file.fd, path)));
}

} // namespace vz
