// Writes small images that start the fuzzer off with valid and nearly valid
// team tables: every seed fits in 64 KiB, so teams lie low in the image.
#include "support/rombuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

const int maxSeedSize = 0x10000;
const int firstTeam = 0x400;

// The builder's tables high in the cartridge do not fit; bytes past the end
// read as 0 anyway, so trailing zeros are dropped as well.
QByteArray compact(const RomBuilder &builder)
{
    QByteArray image = builder.image().left(maxSeedSize);
    int end = int(image.size());
    while (end > 0x312 && image.at(end - 1) == '\0')
        --end;
    return image.left(end);
}

QByteArray teamsSeed(const std::vector<TeamSpec> &teams)
{
    RomBuilder builder(maxSeedSize);
    builder.placeTeamsAt(firstTeam).teams(teams);
    return compact(builder);
}

std::vector<TeamSpec> league()
{
    std::vector<TeamSpec> teams;
    int serial = 0;
    for (int i = 0; i < 28; ++i) {
        const QByteArray abbreviation = "T" + QByteArray::number(i);
        TeamSpec spec = RomBuilder::team("City " + QByteArray::number(i), abbreviation, 2 + i % 2,
                                         12 + i % 3, 7 + i % 3, serial);
        serial += int(spec.players.size());
        spec.strengths = {i % 16, (i * 3) % 16, i % 3, (i + 1) % 3, (i + 2) % 3, i % 4};
        teams.push_back(spec);
    }
    return teams;
}

TeamSpec oddRoster()
{
    TeamSpec spec = RomBuilder::team(QByteArray("Bos\0ton", 7), "BOS", 2, 0, 0);
    spec.goalieNibbles = {0, 3, 0, 1};
    return spec;
}

std::vector<std::pair<QString, QByteArray>> seeds()
{
    std::vector<TeamSpec> inconsistent = {RomBuilder::team("Boston", "BOS", 2, 3, 3),
                                          RomBuilder::team("Anaheim", "ANH", 1, 2, 2, 8)};
    inconsistent[1].nameBlockGap = 4;
    RomBuilder headerSignature(0x400);
    headerSignature.byte(7, 'R').byte(9, 'L').byte(11, 'P').word(4, 2);
    return {{"no-teams.bin", QByteArray(0x400, '\0')},
            {"header-signature.bin", headerSignature.image()},
            {"one-team.bin", teamsSeed({RomBuilder::team("Boston", "BOS", 2, 3, 3)})},
            {"inconsistent.bin", teamsSeed(inconsistent)},
            {"odd-roster.bin", teamsSeed({oddRoster()})},
            {"league.bin", teamsSeed(league())}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make_fuzz_seeds OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir folder(args.at(1));
    for (const auto &[name, image] : seeds()) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
            QTextStream(stderr) << "cannot write " << file.fileName() << "\n";
            return 1;
        }
    }
    return 0;
}
