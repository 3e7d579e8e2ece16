#include "model/rom.h"

#include "model/rommessage.h"
#include "model/teaminfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <new>
#include <sstream>

namespace {

const int patchOffset = 0x300;
const int romNameOffset = 0x150;
const int romNameLength = 48;
const int teamPointerTable = 0x30E;
// A selectable-team count is one byte, so no image can offer more teams.
const int maxTeams = 255;
const int regularSeasonCopies[] = {0xF7923, 0xF7925, 0xF7935, 0xF7937};
const int playoffCount = 0xF79E5;
const int playoffCountLess1[] = {0x17D37, 0x17D3D};

// Far beyond any name the game shows; crafted length words would otherwise
// make each text up to 65,533 characters long, or as long as the image.
const int maxCountedText = 255;

const int picturePointers = 0xFAE2C;
const int pictureEntrySize = 6;
const int startingSlots = 6;

QString hexTrace(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

QByteArray hexText(quint32 value)
{
    return QByteArray::fromStdString(numberToString(value, std::hex));
}

// Reads a number the way formatted hexadecimal stream input does: leading
// white space, an optional 0x, then hex digits up to the first other
// character. Text that starts otherwise, or a number wider than 32 bits, gives 0.
quint32 parseHexValue(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && std::isspace(quint8(text.at(i))))
        ++i;
    if (text.mid(i, 2).toLower() == "0x")
        i += 2;
    quint64 value = 0;
    for (; i < text.size() && std::isxdigit(quint8(text.at(i))); ++i) {
        value = value * 16 + quint64(QByteArray(1, text.at(i)).toInt(nullptr, 16));
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    return quint32(value);
}

void warnInconsistentRom()
{
    showRomMessage(
        QMessageBox::Warning, QStringLiteral("DORL - ROM inconsistency"),
        QStringLiteral("The number of Defensemen byte is not set correctly in this ROM.  "
                       "Please open it in TULK and save it to fix the problem."));
}

void showPicturesMessage(QMessageBox::Icon icon, const QString &text)
{
    showRomMessage(icon, QStringLiteral("Set Player Pictures"), text);
}

// When nothing was written, the "No pictures were set" warning wins over the
// one about skipped tables.
void showPicturesOutcome(int written, bool skipped)
{
    if (written == 0) {
        qDebug() << "Rom::setPlayerPictures() wrote no entry";
        showPicturesMessage(
            QMessageBox::Warning,
            QStringLiteral("No pictures were set: no player of this ROM has a picture "
                           "value in \"PlayerCardsDefault.txt\" (by name or by a "
                           "fallback key), or no picture table could take an entry."));
    } else if (skipped) {
        showPicturesMessage(
            QMessageBox::Warning,
            QStringLiteral("Some pictures were not set: the picture table of at least one "
                           "team lies beyond the end of this ROM image.  Save when you're ready."));
    } else {
        showPicturesMessage(
            QMessageBox::Information,
            QStringLiteral("OK, the pictures have been set!  Save when you're ready."));
    }
}

QString fallbackKey(const PlayerInfo &player, bool starter)
{
    const bool rightHanded = player.getAttribute(7) & 1;
    if (player.position == QLatin1String("G")) {
        if (!starter)
            return QStringLiteral("Default Goalie");
        return rightHanded ? QStringLiteral("Goalie Right") : QStringLiteral("Goalie Left");
    }
    if (starter)
        return rightHanded ? QStringLiteral("Player Right") : QStringLiteral("Player Left");
    return rightHanded ? QStringLiteral("Default Right") : QStringLiteral("Default Left");
}

template <std::size_t N>
bool containsAll(const Rom &rom, const int (&offsets)[N])
{
    return std::all_of(std::begin(offsets), std::end(offsets),
                       [&rom](int offset) { return rom.contains(offset, 1); });
}

// A full disk first takes part of a write without an error; only the next
// write fails and tells why.
bool writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

Rom::Rom(const QString &fileName)
    : fileName(fileName), valid(false), modified(false), numTeams(-1),
      selectableTeamsRegularSeason(-1), selectableTeamsPlayoffs(-1)
{
    qDebug() << "Rom::Rom(" << fileName << ")";
    // Only a regular file is opened: a pipe would wait for a writer, and a
    // device may never end.
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly) || !readImage(file))
        return;
    // Three NOPs over bytes 0x300-0x305 on every load; only a save writes them out.
    setLong(patchOffset, 0x4E714E71);
    setWord(patchOffset + 4, 0x4E71);
    modified = false;
    file.close();
    qDebug() << "ROM size:" << data.size() << qUtf8Printable(hexTrace(quint32(data.size())));

    romName = getFixedString(romNameOffset, romNameLength).trimmed();
    numTeams = loadTeams();
    loadPlayerCards();
    valid = true;
}

Rom::~Rom()
{
    for (TeamInfo *team : teams)
        delete team;
}

bool Rom::isValid() const
{
    return valid;
}

bool Rom::isModified() const
{
    return modified;
}

QString Rom::errorString() const
{
    return errorText;
}

// A file larger than the memory the editor can take (a disc image of the
// same extension, say) is refused like one that cannot be read, instead of
// ending the editor with the ROM that was open already closed.
bool Rom::readImage(QFile &file)
{
    try {
        data = file.readAll();
    } catch (const std::bad_alloc &) {
        qDebug() << "Rom::Rom() cannot hold the file in memory";
        errorText = QStringLiteral("Not enough memory to read the whole file");
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return false;
    }
    return true;
}

// Bytes outside the image read as 0, so decoding untrusted offsets never
// leaves the array.
int Rom::byteAt(qint64 offset) const
{
    if (offset < 0 || offset >= data.size())
        return 0;
    return quint8(data.at(offset));
}

qint64 Rom::size() const
{
    return data.size();
}

bool Rom::contains(qint64 offset, qint64 length) const
{
    return offset >= 0 && length <= data.size() - offset;
}

int Rom::getByte(qint64 offset) const
{
    return byteAt(offset);
}

int Rom::getHighNibble(qint64 offset) const
{
    return byteAt(offset) >> 4;
}

int Rom::getLowNibble(qint64 offset) const
{
    return byteAt(offset) & 0x0F;
}

int Rom::getWord(qint64 offset) const
{
    return byteAt(offset) * 256 + byteAt(offset + 1);
}

int Rom::getLong(qint64 offset) const
{
    quint32 value = 0;
    for (int k = 0; k < 4; ++k)
        value = (value << 8) | quint32(byteAt(offset + k));
    return int(value);
}

// A write past the end grows the image with zeros up to the written byte;
// a write before the start is dropped.
void Rom::putByte(qint64 offset, int value)
{
    if (offset < 0)
        return;
    if (offset >= data.size())
        data.append(QByteArray(offset + 1 - data.size(), '\0'));
    data[offset] = char(value & 0xFF);
}

void Rom::setByte(qint64 offset, int value)
{
    putByte(offset, value);
    modified = true;
}

void Rom::setHighNibble(qint64 offset, int value)
{
    putByte(offset, ((value & 0x0F) << 4) | (byteAt(offset) & 0x0F));
    modified = true;
}

void Rom::setLowNibble(qint64 offset, int value)
{
    putByte(offset, (byteAt(offset) & 0xF0) | (value & 0x0F));
    modified = true;
}

void Rom::setWord(qint64 offset, int value)
{
    putByte(offset, value >> 8);
    putByte(offset + 1, value);
    modified = true;
}

void Rom::setLong(qint64 offset, int value)
{
    const quint32 bits = quint32(value);
    for (int k = 0; k < 4; ++k)
        putByte(offset + k, int(bits >> (24 - 8 * k)));
    modified = true;
}

// Bytes up to the first NUL, at most maxLength of them, cut at the image end.
QString Rom::textAt(qint64 offset, qint64 maxLength) const
{
    if (offset < 0 || offset >= data.size() || maxLength <= 0)
        return QString();
    const char *start = data.constData() + offset;
    const qint64 available = std::min(maxLength, data.size() - offset);
    const void *nul = std::memchr(start, '\0', size_t(available));
    const qint64 length = nul ? static_cast<const char *>(nul) - start : available;
    return QString::fromLatin1(start, length);
}

QString Rom::getFixedString(qint64 offset, int length) const
{
    return textAt(offset, length);
}

QString Rom::getCountedString(qint64 offset) const
{
    QString text;
    readCountedString(text, offset);
    return text;
}

// Returns the length word as stored, so that records still step by it.
int Rom::readCountedString(QString &text, qint64 offset) const
{
    const int length = getWord(offset);
    const qint64 start = offset + 2;
    // Length words of 0 and 1 leave the text running to the end of the image.
    const qint64 counted = length < 2 ? data.size() - start : length - 2;
    text = textAt(start, std::min<qint64>(counted, maxCountedText));
    return length;
}

void Rom::setFixedString(qint64 offset, const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort code = text.at(i).unicode();
        const int byte = code <= 0xFF ? code : 0;
        putByte(offset + i, byte);
        qDebug() << i << char(byte);
    }
    modified = true;
}

void Rom::setRomName(QString name)
{
    name.truncate(romNameLength);
    name = name.leftJustified(romNameLength, QLatin1Char(' '));
    romName = name;
    setFixedString(romNameOffset, romName);
}

// The image goes to a temporary file that replaces the target only once it
// is complete, so a failed save leaves the old file as it was.
bool Rom::save()
{
    qDebug() << "filename: " << fileName;
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    // Unbuffered: a write error that a buffer met would be lost by commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        errorText = file.errorString();
        return false;
    }
    if (!writeWhole(file, data)) {
        errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        errorText = file.errorString();
        return false;
    }
    modified = false;
    return true;
}

bool Rom::saveAs(const QString &fileName)
{
    this->fileName = fileName;
    return save();
}

int Rom::loadTeams()
{
    std::map<quint32, const TeamInfo *> decoded;
    bool warned = false;
    for (int i = 0;; ++i) {
        if (i == maxTeams) {
            qDebug() << "Rom::loadTeams() stops after" << maxTeams << "teams";
            return i;
        }
        const qint64 entry = teamPointerTable + 4LL * i;
        const quint32 address = quint32(getLong(entry));
        qDebug() << "Team" << i << qUtf8Printable(hexTrace(address).toUpper());
        // An entry that is not wholly inside the image ends the table too:
        // past the end every entry would read as 0 and never stop the walk.
        if (!contains(entry, 4) || address >= data.size() || !hasTeamSignature(address))
            return i;
        teams.push_back(decodeTeam(address, i, decoded));
        // The warning speaks of the ROM, so a second box would add nothing.
        if (!teams.back()->isConsistent() && !warned) {
            warnInconsistentRom();
            warned = true;
        }
    }
}

bool Rom::hasTeamSignature(quint32 address) const
{
    const qint64 t = address;
    return getByte(t + 7) == 0x52 && getByte(t + 9) == 0x4C && getByte(t + 11) == 0x50;
}

// Entries that name a record already decoded copy its decoding: 255 entries
// to one record with a large roster would otherwise decode it 255 times.
TeamInfo *Rom::decodeTeam(quint32 address, int index, std::map<quint32, const TeamInfo *> &decoded)
{
    const auto same = decoded.find(address);
    if (same != decoded.end())
        return new TeamInfo(*same->second, index);
    auto *team = new TeamInfo(this, int(address), index);
    decoded.emplace(address, team);
    return team;
}

int Rom::getNumTeams()
{
    if (numTeams == -1) {
        qDebug() << "SHOULDN'T HAPPEN";
        numTeams = loadTeams();
    }
    return numTeams;
}

int Rom::getSelectableTeamsRegularSeason()
{
    if (selectableTeamsRegularSeason != -1)
        return selectableTeamsRegularSeason;
    const int first = getByte(regularSeasonCopies[0]);
    bool agree = true;
    for (int offset : regularSeasonCopies)
        agree = agree && getByte(offset) == first;
    selectableTeamsRegularSeason = agree ? first : 0;
    return selectableTeamsRegularSeason;
}

int Rom::getSelectableTeamsPlayoffs()
{
    if (selectableTeamsPlayoffs != -1)
        return selectableTeamsPlayoffs;
    const int v = getByte(playoffCount);
    const int a = getByte(playoffCountLess1[0]);
    const int b = getByte(playoffCountLess1[1]);
    selectableTeamsPlayoffs = (v == a + 1 && a == b) ? v : 0;
    return selectableTeamsPlayoffs;
}

// A count is written whole or not at all: copies that disagree read as no
// count, so writing some of them would lose the count the image held. The
// next read looks at the image again.
bool Rom::setSelectableTeamsRegularSeason(int n)
{
    selectableTeamsRegularSeason = -1;
    if (!containsAll(*this, regularSeasonCopies))
        return false;
    for (int offset : regularSeasonCopies)
        setByte(offset, n);
    return true;
}

bool Rom::setSelectableTeamsPlayoffs(int n)
{
    selectableTeamsPlayoffs = -1;
    if (!contains(playoffCount, 1) || !containsAll(*this, playoffCountLess1))
        return false;
    setByte(playoffCount, n);
    for (int offset : playoffCountLess1)
        setByte(offset, n - 1);
    return true;
}

void Rom::loadPlayerCards()
{
    readPlayerCardsFile();
    for (TeamInfo *team : teams)
        team->setPlayerCards(playerCards);
}

void Rom::readPlayerCardsFile()
{
    playerCardsFolder = QDir::toNativeSeparators(QDir::currentPath());
    QFile file(QStringLiteral("PlayerCardsDefault.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        const QStringList parts = QString::fromLatin1(line).split(QLatin1Char(','));
        int &card = playerCards[parts.at(0)];
        card = parts.size() > 1 ? int(parseHexValue(parts.at(1).toLatin1())) : 0;
    }
}

bool Rom::hasPictureValues() const
{
    return std::any_of(playerCards.begin(), playerCards.end(),
                       [](const auto &card) { return card.second != 0; });
}

int Rom::setLongAndWord(qint64 position, int word, int value)
{
    setLong(position, value);
    setWord(position + 4, word);
    return 6;
}

// Without a single value from the file there is no picture to set: the
// tables are left as they are.
int Rom::setPlayerPictures()
{
    if (!hasPictureValues()) {
        qDebug() << "Rom::setPlayerPictures() has no picture values, nothing written";
        showPicturesMessage(
            QMessageBox::Warning,
            QStringLiteral("No pictures were set: no picture values were read from "
                           "\"PlayerCardsDefault.txt\" in %1 when this ROM was opened.")
                .arg(playerCardsFolder));
        return 0;
    }
    bool skipped = false;
    const int written = setEveryTeamsPictures(skipped);
    showPicturesOutcome(written, skipped);
    return 0;
}

// Returns the number of entries written; skipped tells whether the end of
// the image stopped any team's pass.
int Rom::setEveryTeamsPictures(bool &skipped)
{
    const quint32 tablePointers = quint32(getLong(picturePointers));
    qDebug() << "osPointers" << hexText(tablePointers).constData();
    if (!contains(picturePointers, 4)) {
        qDebug() << "osPointers outside the image, no table written";
        return 0;
    }
    int written = 0;
    for (int t = 0; t < getNumTeams(); ++t) {
        const PictureRun run = setTeamPictures(t, tablePointers);
        written += run.written;
        skipped = skipped || run.outside;
    }
    return written;
}

// Rewrites one team's table: the first six slots of line 0, then the rest of
// the roster. Tables are never lengthened, and a table or pointer outside
// the image is left alone.
Rom::PictureRun Rom::setTeamPictures(int team, qint64 tablePointers)
{
    PictureRun run;
    run.team = team;
    run.info = teams[team];
    const qint64 pointer = tablePointers + 4LL * team;
    if (!contains(pointer, 4)) {
        qDebug() << "--osTeam--"
                 << "pointer of team" << team << "outside the image, skipped";
        run.outside = true;
        return run;
    }
    run.position = quint32(getLong(pointer));
    qDebug() << "--osTeam--" << hexText(quint32(run.position)).constData();
    run.held = heldPictures(run.position, startingSlots + int(run.info->players.size()));
    writeStarterPictures(run);
    writeOtherPictures(run);
    return run;
}

// The first value of each index, read before the pass overwrites it. A pass
// writes at most limit entries; the cap also keeps a table that lacks its end
// entry from being read through the rest of the image.
std::map<int, int> Rom::heldPictures(qint64 table, int limit) const
{
    std::map<int, int> held;
    for (int e = 0; e < limit; ++e, table += pictureEntrySize) {
        if (!contains(table, pictureEntrySize) || getLong(table) == 0)
            break;
        held.emplace(getWord(table + 4), getLong(table));
    }
    return held;
}

void Rom::writeStarterPictures(PictureRun &run)
{
    const LineInfo line = run.info->getLine(0);
    const int n = int(run.info->players.size());
    for (int k = 0; k < startingSlots; ++k) {
        const int d = line.getSlot(k);
        if (d < 0 || d >= n) {
            qDebug() << " -- error, index " << k << " not valid.";
            continue;
        }
        if (!pictureTableEnds(run))
            writePicture(run, d, true);
    }
}

void Rom::writeOtherPictures(PictureRun &run)
{
    const LineInfo line = run.info->getLine(0);
    const int n = int(run.info->players.size());
    for (int k = 0; k < n && run.written < n && !pictureTableEnds(run); ++k) {
        qDebug() << "playerindex" << k;
        bool skip = false;
        for (int l = 0; l < startingSlots; ++l)
            skip = skip || line.getSlot(l) == k;
        qDebug() << "skip" << skip;
        if (!skip)
            writePicture(run, k, false);
    }
}

bool Rom::pictureTableEnds(PictureRun &run) const
{
    if (contains(run.position, pictureEntrySize))
        return getLong(run.position) == 0;
    qDebug() << "--osTeam--"
             << "table of team" << run.team << "runs outside the image at"
             << hexText(quint32(run.position)).constData();
    run.outside = true;
    return true;
}

// A player without a value of his own or by fallback keeps the picture his
// index held, so a file that names only some players changes only theirs. One
// with no value at all gets no entry: its 0 would end the table.
void Rom::writePicture(PictureRun &run, int index, bool starter)
{
    const PlayerInfo player = run.info->getPlayer(index);
    int value = pictureValue(player, starter);
    const auto held = run.held.find(index);
    if (value == 0 && held != run.held.end())
        value = held->second;
    if (value == 0) {
        qDebug() << " -- error, index " << index << " has no picture value:" << player.name;
        return;
    }
    run.position += setLongAndWord(run.position, index, value);
    ++run.written;
    qDebug() << run.written << " - @" << hexText(quint32(run.position)).constData()
             << hexText(quint32(value)).constData() << player.name;
}

// The player's own value, else the value of his fallback key; 0 when neither
// is given.
int Rom::pictureValue(const PlayerInfo &player, bool starter)
{
    const int value = playerCards[player.name];
    return value != 0 ? value : playerCards[fallbackKey(player, starter)];
}

std::string numberToString(quint32 value, std::ios_base &(*manipulator)(std::ios_base &))
{
    std::ostringstream stream;
    manipulator(stream);
    stream << value;
    return stream.str();
}
