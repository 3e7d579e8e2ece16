/*
 * Drives one Rom through every operation that writes, then a save and a reload. After each step
 * the image must keep its first size. At the end the saved file must match the image byte for byte
 * and decode as cleanly as the first load did. The first broken promise is returned and ends the
 * run.
 */
#include "support/editinginvariants.h"

#include "model/rom.h"
#include "model/teaminfo.h"
#include "support/decodinginvariants.h"
#include "support/imagefiles.h"

#include <functional>
#include <utility>

namespace {

// The counts go back as the Selectable Teams window writes them: a count
// the image does not agree on becomes the first team.
void setSelectableCounts(Rom &rom)
{
    // qMax writes a count read as 0 or less back as 1, and any larger count back unchanged.
    rom.setSelectableTeamsRegularSeason(qMax(1, rom.getSelectableTeamsRegularSeason()));
    rom.setSelectableTeamsPlayoffs(qMax(1, rom.getSelectableTeamsPlayoffs()));
}

void saveEveryTeam(Rom &rom)
{
    for (TeamInfo *team : rom.teams)
        team->save();
}

QString brokenSave(Rom &rom, const QString &savedPath)
{
    // After a successful saveAs the modified flag must be clear, so a failed save and a flag left
    // set give the same message.
    if (!rom.saveAs(savedPath) || rom.isModified())
        return QStringLiteral("a save succeeds and leaves the image unmodified");
    const QByteArray saved = readFile(savedPath);
    if (saved.size() != rom.size())
        return QStringLiteral("the saved file is as long as the image");
    for (qint64 i = 0; i < saved.size(); ++i) {
        if (rom.getByte(i) != quint8(saved.at(i)))
            return QStringLiteral("the saved file holds the image");
    }
    return QString();
}

} // namespace

QString brokenEditingInvariant(const QString &imagePath, const QString &savedPath)
{
    Rom rom(imagePath);
    QString broken = brokenDecodingInvariant(rom);
    if (!broken.isEmpty())
        return broken;
    const qint64 size = rom.size();
    // The steps share one Rom and run in this order, each seeing the edits of those before. The
    // size is checked after each step, so the message names the step that grew it.
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"setting the selectable counts", [&rom] { setSelectableCounts(rom); }},
        {"saving every team", [&rom] { saveEveryTeam(rom); }},
        {"setting the player pictures", [&rom] { rom.setPlayerPictures(); }},
        {"setting the ROM name", [&rom] { rom.setRomName(rom.romName); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        if (rom.size() != size)
            return QStringLiteral("%1 grows the image").arg(QLatin1String(name));
    }
    broken = brokenSave(rom, savedPath);
    if (!broken.isEmpty())
        return broken;
    // A fresh Rom from the saved file, so the second decoding check sees only what reached the
    // disk.
    Rom reloaded(savedPath);
    broken = brokenDecodingInvariant(reloaded);
    if (!broken.isEmpty())
        return QStringLiteral("after a save: %1").arg(broken);
    return reloaded.size() == size ? QString() : QStringLiteral("reloading changes the size");
}

void writePictureDefaults()
{
    QByteArray lines;
    // Every fallback key gets the same value 1A2, so the picture operation finds a value whichever
    // key it falls back to.
    for (const char *key : {"Goalie Right", "Goalie Left", "Player Right", "Player Left",
                            "Default Goalie", "Default Right", "Default Left"})
        lines += QByteArray(key) + ",1A2\n";
    writeFile(QStringLiteral("PlayerCardsDefault.txt"), lines);
}
