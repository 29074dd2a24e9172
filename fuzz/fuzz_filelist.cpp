// The bitmap list (Data/Filelist.dat): the names it lists, and what the viewer decodes of each.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "campaign/squadronfile.h"

#include <QSet>

namespace FL = vz::filelist;

namespace {

QStringList squadronNames(int count)
{
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << QStringLiteral("Escadrille n° %1").arg(k);
    return names;
}

void checkDecoding(const QString &name, const QStringList &squadrons)
{
    const vz::BitmapDecoding d = vz::decodeBitmapName(name, squadrons);
    // Each text is set only once the one before it is; an error stops the decoding.
    FUZZ_CHECK(!d.part || d.plane);
    FUZZ_CHECK(!d.owner || d.part);
    FUZZ_CHECK(d.error.isEmpty() == d.owner.has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList allSquadrons = squadronNames(vz::squadronfile::RecordCount);
    static const QStringList fewSquadrons = squadronNames(3);

    const QString path = vz::fuzz::scratchPath(QStringLiteral("Filelist.dat"));
    const vz::Bytes bytes(vz::fuzz::input(data, size), path);
    const vz::FileList list = vz::readFilelist(bytes);

    const qint64 n = bytes.size();
    FUZZ_CHECK(list.problems.size() <= 1);
    if (!bytes.has(FL::FileCount, 2)) {
        FUZZ_CHECK(list.count == 0 && list.names.isEmpty() && !list.problems.isEmpty());
    } else {
        FUZZ_CHECK(list.count == bytes.int16At(FL::FileCount));
        // One name per whole code inside the file, never more than the count.
        const qint64 whole = n >= FL::Codes ? (n - FL::Codes) / FL::CodeSize : 0;
        FUZZ_CHECK(list.names.size() == (list.count < 0 ? 0 : qMin<qint64>(list.count, whole)));
    }
    // A decoding depends on the name alone: a list that repeats a code (most of them do) has each
    // name decoded once, the dearest step here. A name is its code's (checked below), so the
    // codes tell the names already decoded, without hashing a string a name.
    QSet<qint32> decoded;
    for (qsizetype i = 0; i < list.names.size(); ++i) {
        const QString &name = list.names.at(i);
        const qint32 code = bytes.int32At(FL::Codes + FL::CodeSize * i);
        FUZZ_CHECK(name == vz::bitmapName(code));
        if (decoded.contains(code))
            continue;
        decoded.insert(code);
        checkDecoding(name, allSquadrons);
        checkDecoding(name, fewSquadrons);
    }

    // The decoding of a name the user never saw in the list: the input's first bytes as text.
    const QString text = vz::decodeText(bytes.data().left(16));
    checkDecoding(text, allSquadrons);
    checkDecoding(text, {});

    // The file is read by path the same way.
    if (!vz::fuzz::throughFile(bytes.data()))
        return 0;
    vz::fuzz::writeScratch(path, bytes.data());
    const vz::FileList fromFile = vz::readFilelist(path);
    FUZZ_CHECK(fromFile.count == list.count && fromFile.names == list.names && fromFile.problems == list.problems);
    return 0;
}
