// Loading cost of hostile images: time and peak memory of one load. Run by
// hand in a Release build, one process per image, so that the peak belongs
// to that load alone:
//
//   bench_load make SHAPE KIB FILE   writes an image of KIB KiB
//   bench_load load FILE [silent]    loads it; trace lines go to the default
//                                    handler (send stderr to /dev/null), or
//                                    are switched off with "silent"
//   bench_load idle                  the program without a load, for comparison
//
// SHAPE: short-names, long-names, running-name (every table entry names one
// record whose roster fills the image), rosters-apart (255 records whose
// rosters start one byte apart), rosters-apart-ff (the same filled with 0xFF,
// so every length word reads 0xFFFF), one-roster (255 records that all decode
// one running-name roster), across-2gib (a 2 GiB sparse file whose one team
// record straddles offset 2^31; KIB is ignored).
#include "model/rom.h"
#include "model/rommessage.h"
#include "model/teaminfo.h"
#include "support/hostileimages.h"
#include "support/imagefiles.h"
#include "support/rombuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QtEndian>

#include <sys/resource.h>

#include <cstdio>

namespace {

int boxes = 0;

void countBox(QMessageBox::Icon, const QString &, const QString &)
{
    ++boxes;
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

QByteArray longBytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// The team record, its lines, players and names and its rating byte lie
// across and above offset 2^31; the rest of the file is a hole.
bool writeAcrossTwoGiB(const QString &path)
{
    const qint64 record = 0x7FFFFFF8;
    const qint64 ratingTable = 0x80001000;
    TeamSpec spec = RomBuilder::team("Boston", "BOS", 2, 3, 2);
    spec.strengths = {1, 2, 3, 4, 5, 6};
    RomBuilder small;
    small.placeTeamsAt(0x400).teams({spec, spec});
    const QByteArray recordBytes = small.image().mid(0x400, small.teamAddress(1) - 0x400);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(ratingTable + 0x100)
           && writeAt(file, 0x30E, longBytes(quint32(record)))
           && writeAt(file, 0xFE17C, longBytes(quint32(ratingTable)))
           && writeAt(file, record, recordBytes) && writeAt(file, ratingTable, QByteArray(1, 77));
}

bool make(const QString &shape, int kib, const QString &path)
{
    if (shape == QLatin1String("across-2gib"))
        return writeAcrossTwoGiB(path);
    const QByteArray image = hostileImage(shape, kib * 1024);
    if (image.isEmpty())
        return false;
    writeFile(path, image);
    return true;
}

int load(const QString &path, bool silent)
{
    if (silent)
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    setRomMessageHandler(countBox);
    QElapsedTimer timer;
    timer.start();
    Rom rom(path);
    const qint64 elapsed = timer.elapsed();
    long players = 0;
    for (const TeamInfo *team : rom.teams)
        players += long(team->players.size());
    const TeamInfo *first = rom.teams.empty() ? nullptr : rom.teams.front();
    std::printf(
        "teams %d players %ld boxes %d load %lld ms peak %ld KiB; first team %s %s offense %d\n",
        rom.getNumTeams(), players, boxes, elapsed, peakRssKiB(),
        first ? qPrintable(first->city) : "-", first ? qPrintable(first->abbreviation) : "-",
        first ? first->strengths[0] : -1);
    return rom.isValid() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("make"))
        return make(args.at(2), args.at(3).toInt(), args.at(4)) ? 0 : 1;
    if ((args.size() == 3 || args.size() == 4) && args.at(1) == QLatin1String("load"))
        return load(args.at(2), args.size() == 4 && args.at(3) == QLatin1String("silent"));
    if (args.size() == 2 && args.at(1) == QLatin1String("idle")) {
        std::printf("peak %ld KiB\n", peakRssKiB());
        return 0;
    }
    std::fprintf(stderr, "usage: bench_load make SHAPE KIB FILE | load FILE [silent] | idle\n");
    return 2;
}
