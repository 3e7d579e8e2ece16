/*
 * Builds the fuzzer's seed inputs. The builder seeds place their teams from 0x400 and are gathered
 * window by window through fuzzInputFromImage. The hostile and plain images are used as they
 * stand: at 0x10000 bytes or less, they lie within the first window, so imageFromFuzzInput gives
 * the same bytes back.
 */
#include "support/fuzzseeds.h"

#include "support/fuzzinput.h"
#include "support/hostileimages.h"
#include "support/rombuilder.h"

namespace {

// The hostile shapes fill the input's first part, the low end of the image.
const int hostileSize = 0x10000;
const int firstTeam = 0x400;

// A whole cartridge with its tables and counts, gathered into an input.
QByteArray teamsSeed(const std::vector<TeamSpec> &teams, int regularSeason, int playoffs)
{
    RomBuilder builder;
    builder.placeTeamsAt(firstTeam).teams(teams).selectableCounts(regularSeason, playoffs);
    return fuzzInputFromImage(builder.image());
}

std::vector<TeamSpec> league()
{
    std::vector<TeamSpec> teams;
    // serial grows by each spec's player count, so each team's serial starts where the previous
    // team's players end.
    int serial = 0;
    for (int i = 0; i < 28; ++i) {
        const QByteArray abbreviation = "T" + QByteArray::number(i);
        TeamSpec spec = RomBuilder::team("City " + QByteArray::number(i), abbreviation, 2 + i % 2,
                                         12 + i % 3, 7 + i % 3, serial);
        serial += int(spec.players.size());
        // The strengths vary with i so neighbouring teams differ; team 5 gets {5, 15, 2, 0, 1, 1}.
        spec.strengths = {i % 16, (i * 3) % 16, i % 3, (i + 1) % 3, (i + 2) % 3, i % 4};
        spec.rating = 60 + i;
        teams.push_back(spec);
    }
    return teams;
}

TeamSpec oddRoster()
{
    // The length 7 keeps the NUL inside the name; built from the literal alone, the name would
    // stop at Bos.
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
    // A 0x400-byte image with only the letters at 7, 9 and 11 and a word of 2 at 4, with no team
    // table or other tables.
    RomBuilder headerSignature(0x400);
    headerSignature.byte(7, 'R').byte(9, 'L').byte(11, 'P').word(4, 2);
    return {
        {"no-teams.bin", QByteArray(0x400, '\0')},
        {"header-signature.bin", headerSignature.image()},
        {"one-team.bin", teamsSeed({RomBuilder::team("Boston", "BOS", 2, 3, 3)}, 1, 1)},
        {"inconsistent.bin", teamsSeed(inconsistent, 2, 2)},
        {"odd-roster.bin", teamsSeed({oddRoster()}, 1, 1)},
        {"league.bin", teamsSeed(league(), 26, 16)},
        {"one-record-short-names.bin", oneRecordEverywhere(hostileSize, RosterNames::Short)},
        {"one-record-long-names.bin", oneRecordEverywhere(hostileSize, RosterNames::Long)},
        {"one-record-running-name.bin", oneRecordEverywhere(hostileSize, RosterNames::RunToEnd)},
        {"rosters-one-byte-apart.bin", rostersOneByteApart(hostileSize)}};
}
