// The squadron table (Data/Squadron.dat): the list of the 190 names, then every record as the
// viewer shows it.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/squadronfile.h"

namespace F = vz::squadronfile;

namespace {

vz::SquadronRecord checkRecord(const vz::Bytes &bytes, qint64 offset)
{
    const vz::SquadronRecord record = vz::squadronRecord(bytes, offset);
    FUZZ_CHECK(record.offset == offset);
    if (offset < 0 || offset >= bytes.size()) {
        FUZZ_CHECK(record.name.isEmpty() && record.airfields.isEmpty() && record.planes.isEmpty());
        FUZZ_CHECK(record.error.isEmpty());
        return record;
    }
    const qint64 rest = bytes.size() - offset;
    FUZZ_CHECK(record.name.size() <= F::NameWidth);
    // Every line stands for an entry of the file.
    FUZZ_CHECK(record.airfields.size() <= rest / F::AirfieldEntrySize + 1);
    FUZZ_CHECK(record.planes.size() <= rest / F::PlaneEntrySize + 1);
    // A record cut by the end of the file says so.
    if (!bytes.has(offset, F::FixedSize))
        FUZZ_CHECK(!record.error.isEmpty());
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = vz::fuzz::scratchPath(QStringLiteral("Squadron.dat"));
    const vz::Bytes bytes(vz::fuzz::input(data, size), path);
    const vz::SquadronList list = vz::readSquadronNames(bytes);

    FUZZ_CHECK(list.names.size() == F::RecordCount);
    FUZZ_CHECK(list.offsets.size() == F::RecordCount);
    FUZZ_CHECK(list.problems.size() <= 2 * F::RecordCount + 1);
    // The viewer shows one record at a time: the first, the last listed one and one the input
    // picks are enough for the fuzzer to reach every record, at a fraction of the cost of all 190.
    const int picked = size > 0 ? data[size - 1] % F::RecordCount : 0;
    int last = -1;
    qint64 previous = -1;
    bool ended = false;
    for (int k = 0; k < F::RecordCount; ++k) {
        const qint64 offset = list.offsets.at(k);
        if (offset == vz::NoRecord) {
            ended = true;
            FUZZ_CHECK(list.names.at(k).isEmpty());
            continue;
        }
        // Records follow one another inside the file; none comes back after the end.
        FUZZ_CHECK(!ended);
        FUZZ_CHECK(offset > previous && offset < bytes.size());
        FUZZ_CHECK(list.names.at(k).size() <= F::NameWidth);
        previous = offset;
        last = k;
        if (k == 0 || k == picked)
            FUZZ_CHECK(checkRecord(bytes, offset).name == list.names.at(k));
    }
    // A record is the dearest step of a run: the last one only when it was not picked already.
    if (last > 0 && last != picked)
        FUZZ_CHECK(checkRecord(bytes, list.offsets.at(last)).name == list.names.at(last));
    FUZZ_CHECK(size == 0 || list.offsets.first() == 0);

    checkRecord(bytes, vz::NoRecord);
    checkRecord(bytes, bytes.size());
    // An offset the list never gives: anywhere the first bytes point to.
    if (size >= 4) {
        const quint32 at = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
        checkRecord(bytes, qint64(at % quint32(size)));
    }

    // The file is read by path the same way.
    if (!vz::fuzz::throughFile(bytes.data()))
        return 0;
    vz::fuzz::writeScratch(path, bytes.data());
    const vz::SquadronList fromFile = vz::readSquadronNames(path);
    FUZZ_CHECK(fromFile.names == list.names && fromFile.offsets == list.offsets && fromFile.problems == list.problems);
    return 0;
}
