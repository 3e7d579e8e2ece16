/*
 * Checks a loaded Rom against what decoding promises. The rom-level checks run first, then each
 * team in table order through brokenTeamInvariant. The first broken promise is returned as text,
 * and nothing after it is checked.
 */
#include "support/decodinginvariants.h"

#include "model/rom.h"
#include "model/teaminfo.h"

namespace {

// Players are expected goalies first, then forwards, then defensemen. With 2 goalies and 3
// forwards, players 0 and 1 are "G", players 2 to 4 are "F" and player 5 on are "D".
const char *positionAt(const TeamInfo &team, int player)
{
    if (player < team.numGoalies)
        return "G";
    return player < team.numGoalies + team.numForwards ? "F" : "D";
}

QString brokenTeamInvariant(const TeamInfo &team, int index)
{
    if (team.index != index)
        return QStringLiteral("team index");
    if (team.lines.size() != 8)
        return QStringLiteral("eight lines");
    if (int(team.players.size()) != team.numGoalies + team.numForwards + team.numDefensemen)
        return QStringLiteral("players = goalies + forwards + defensemen");
    for (int i = 0; i < int(team.players.size()); ++i) {
        const PlayerInfo &player = team.players[i];
        if (player.position != QLatin1String(positionAt(team, i)))
            return QStringLiteral("positions by group");
        if (player.attributes.size() != 14)
            return QStringLiteral("fourteen attributes");
        if (player.size < 8)
            return QStringLiteral("a record advances at least 8 bytes");
    }
    return QString();
}

} // namespace

QString brokenDecodingInvariant(Rom &rom)
{
    if (!rom.isValid())
        return QStringLiteral("a readable file loads");
    if (rom.isModified())
        return QStringLiteral("loading leaves the image unmodified");
    if (rom.getNumTeams() != int(rom.teams.size()))
        return QStringLiteral("team count");
    for (int i = 0; i < int(rom.teams.size()); ++i) {
        const QString broken = brokenTeamInvariant(*rom.teams[i], i);
        if (!broken.isEmpty())
            return QStringLiteral("team %1: %2").arg(i).arg(broken);
    }
    return QString();
}
