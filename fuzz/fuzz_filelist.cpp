// The bitmap list (Data/Filelist.dat): the codes it lists, their names, and what the viewer
// decodes of each.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "campaign/squadronfile.h"

#include <algorithm>
#include <cstring>

namespace FL = vz::filelist;

namespace {

using Failure = vz::BitmapDecoding::Failure;

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the codes are compared with the file's bytes as they lie");

QStringList squadronNames(int count)
{
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << QStringLiteral("Escadrille n° %1").arg(k);
    return names;
}

// told: the failure's message is made too. Every name is decoded; a few messages a run reach
// every way of making them.
void checkDecoding(QStringView name, const QStringList &squadrons, bool told)
{
    const vz::BitmapDecoding d = vz::decodeBitmapName(name, squadrons);
    // Each text is set only once the one before it is; a failure stops the decoding.
    FUZZ_CHECK(!d.part || d.plane);
    FUZZ_CHECK(!d.owner || d.part);
    FUZZ_CHECK((d.failure == Failure::None) == d.owner.has_value());
    // A pair refused is what the name holds at one of the three places.
    if (d.failure == Failure::NotHexadecimal) {
        FUZZ_CHECK(d.pairSize >= 0 && d.pairSize <= 2);
        const QStringView pair(d.pair.data(), d.pairSize);
        const qsizetype at = !d.plane ? 2 : !d.part ? 4 : 6;
        FUZZ_CHECK(name.mid(at, 2) == pair);
    }
    if (told)
        FUZZ_CHECK(vz::bitmapDecodingError(d).isEmpty() == (d.failure == Failure::None));
}

// "0", the code in upper-case hexadecimal, ".BMP": read back, it gives the code.
void checkName(qint32 code)
{
    const QString name = vz::bitmapName(code);
    FUZZ_CHECK(name.startsWith(QLatin1Char('0')) && name.endsWith(QLatin1String(".BMP")));
    const QStringView digits = QStringView(name).mid(1, name.size() - 5);
    FUZZ_CHECK(!digits.isEmpty() && digits.size() <= 8);
    quint32 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        FUZZ_CHECK((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F'));
        value = value * 16 + (u <= u'9' ? u - u'0' : u - u'A' + 10);
    }
    FUZZ_CHECK(value == quint32(code));
    vz::BitmapNameBuffer buffer;
    FUZZ_CHECK(vz::bitmapName(code, buffer) == name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList allSquadrons = squadronNames(vz::squadronfile::RecordCount);
    static const QStringList fewSquadrons = squadronNames(3);

    static const QString path = vz::fuzz::scratchPath(QStringLiteral("Filelist.dat"));
    const vz::Bytes bytes(vz::fuzz::inPlace(data, size), path);
    const vz::FileList list = vz::readFilelist(bytes);
    const uint pick = size > 0 ? data[size - 1] : 0;

    using Problem = vz::FileList::Problem;
    const qint64 n = bytes.size();
    FUZZ_CHECK(list.size == n);
    if (!bytes.has(FL::FileCount, 2)) {
        FUZZ_CHECK(list.count == 0 && list.codes.isEmpty() && list.problem == Problem::NoCount);
    } else {
        FUZZ_CHECK(list.count == bytes.int16At(FL::FileCount));
        // One code per whole code inside the file, never more than the count; each is the file's.
        const qint64 whole = n >= FL::Codes ? (n - FL::Codes) / FL::CodeSize : 0;
        FUZZ_CHECK(list.codes.size() == (list.count < 0 ? 0 : qMin<qint64>(list.count, whole)));
        FUZZ_CHECK(list.codes.isEmpty()
                   || std::memcmp(bytes.data().constData() + FL::Codes, list.codes.constData(),
                                  size_t(FL::CodeSize * list.codes.size()))
                       == 0);
        // The problem is told exactly when the count is negative or more than the file holds.
        FUZZ_CHECK((list.problem == Problem::NegativeCount) == (list.count < 0));
        FUZZ_CHECK((list.problem == Problem::CodesCut) == (list.count >= 0 && whole < list.count));
    }
    FUZZ_CHECK(vz::filelistProblems(list).size() == (list.problem == Problem::None ? 0 : 1));

    // The first, the last and a picked code's names, each once.
    if (const qsizetype n = list.codes.size()) {
        const qsizetype picked = qsizetype(pick % n);
        checkName(list.codes.first());
        if (n > 1)
            checkName(list.codes.last());
        if (picked != 0 && picked != n - 1)
            checkName(list.codes.at(picked));
    }
    // A decoding depends on the name alone, and a name is its code's (checked above): a list that
    // repeats a code (most of them do) has each code's name decoded once, the dearest step here.
    QVector<qint32> codes = list.codes;
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    const qsizetype told = codes.isEmpty() ? -1 : qsizetype(pick % codes.size());
    vz::BitmapNameBuffer buffer;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QStringView name = vz::bitmapName(codes.at(i), buffer);
        checkDecoding(name, allSquadrons, i == told);
        checkDecoding(name, fewSquadrons, i == told);
    }

    // The decoding of a name the user never saw in the list: the input's first bytes as text.
    const QString text = vz::decodeText(QByteArrayView(bytes.data()).first(qMin<qsizetype>(16, bytes.size())));
    checkDecoding(text, allSquadrons, true);
    checkDecoding(text, {}, true);

    // The file is read by path the same way.
    if (!vz::fuzz::throughFile(bytes.data()))
        return 0;
    vz::fuzz::writeScratch(path, bytes.data());
    const vz::FileList fromFile = vz::readFilelist(path);
    FUZZ_CHECK(fromFile.path == list.path && fromFile.size == list.size && fromFile.count == list.count
               && fromFile.codes == list.codes && fromFile.problem == list.problem);
    FUZZ_CHECK(vz::filelistProblems(fromFile) == vz::filelistProblems(list));
    return 0;
}
