#include "support/fuzzseeds.h"

#include "support/hostileimages.h"
#include "support/rombuilder.h"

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

} // namespace

std::vector<std::pair<QString, QByteArray>> fuzzSeeds()
{
    std::vector<TeamSpec> inconsistent = {RomBuilder::team("Boston", "BOS", 2, 3, 3),
                                          RomBuilder::team("Anaheim", "ANH", 1, 2, 2, 8)};
    inconsistent[1].nameBlockGap = 4;
    RomBuilder headerSignature(0x400);
    headerSignature.byte(7, 'R').byte(9, 'L').byte(11, 'P').word(4, 2);
    return {
        {"no-teams.bin", QByteArray(0x400, '\0')},
        {"header-signature.bin", headerSignature.image()},
        {"one-team.bin", teamsSeed({RomBuilder::team("Boston", "BOS", 2, 3, 3)})},
        {"inconsistent.bin", teamsSeed(inconsistent)},
        {"odd-roster.bin", teamsSeed({oddRoster()})},
        {"league.bin", teamsSeed(league())},
        {"one-record-short-names.bin", oneRecordEverywhere(maxSeedSize, RosterNames::Short)},
        {"one-record-long-names.bin", oneRecordEverywhere(maxSeedSize, RosterNames::Long)},
        {"one-record-running-name.bin", oneRecordEverywhere(maxSeedSize, RosterNames::RunToEnd)},
        {"rosters-one-byte-apart.bin", rostersOneByteApart(maxSeedSize)}};
}
