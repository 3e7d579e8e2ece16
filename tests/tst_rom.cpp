/*
 * Checks the Rom model against images that RomBuilder builds and writes to disk. It covers
 * loading, the patch applied on load, big-endian number readers and writers, text fields, the
 * header name and saving. Each test builds an image and opens it through load() or a Rom built on
 * a path, then checks the getters or saves and reads the file back with readFile. The expectations
 * show several rules: loading writes three 0x4E71 words at 0x300 to 0x305 without setting the
 * modified flag, reads out of range give 0, bytes at negative offsets are dropped, and writes past
 * the end grow the image with zeros. Failure cases cover unreadable paths, running out of memory
 * in a child process, an unwritable target and a file size limit.
 */
#include "model/rom.h"
#include "support/filesizelimit.h"
#include "support/imagefiles.h"
#include "support/namedpipe.h"
#include "support/oversizedfile.h"
#include "support/rombuilder.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Writes the built image into the test folder and opens it as a heap Rom; every call with the
// default name overwrites the same image.bin.
std::unique_ptr<Rom> load(const RomBuilder &builder,
                          const QString &name = QStringLiteral("image.bin"))
{
    return std::make_unique<Rom>(builder.writeTo(TestEnvironment::path(name)));
}

// Clear of the bytes that loading patches, so long texts keep their letters.
const int countedAt = 0x400;

// Encodes value as a big-endian two-byte word by way of hex text: 257 gives "0101", hence bytes 01
// 01; 1002 gives "03ea". It is only meant for values up to 0xFFFF, which pad to exactly four
// digits.
QByteArray word(int value)
{
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(4, '0'));
}

// Letters that repeat only every 26 characters, without a NUL.
QByteArray alphabet(int length)
{
    QByteArray text;
    // i % 26 cycles 'A' to 'Z', so a length of 1000 gives 38 full alphabets and 12 more letters.
    for (int i = 0; i < length; ++i)
        text += char('A' + i % 26);
    return text;
}

} // namespace

// QtTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name.
class TestRom : public QObject
{
    Q_OBJECT

private slots:
    void unreadablePathGivesInvalidRom_data();
    void unreadablePathGivesInvalidRom();
    void fileTooLargeToHoldGivesInvalidRom();
    void loadingPatchesWithoutMarkingModified();
    void patchExtendsShortImage();
    void numberReaders_data();
    void numberReaders();
    void writersAreBigEndianAndMarkModified_data();
    void writersAreBigEndianAndMarkModified();
    void nibbleWritersKeepOtherHalf();
    void writesPastTheEndExtendWithZeros();
    void negativeOffsetsReadZeroAndWritesAreDropped();
    void fixedText_data();
    void fixedText();
    void countedText_data();
    void countedText();
    void setFixedStringWritesLatin1();
    void romNameIsTrimmedOnLoad_data();
    void romNameIsTrimmedOnLoad();
    void setRomNamePadsAndCuts_data();
    void setRomNamePadsAndCuts();
    void saveWritesPatchAndCutsLongerFile();
    void saveAsReplacesFileName();
    void failedSaveKeepsOldFileAndState();
    void fullDiskFailsTheSave_data();
    void fullDiskFailsTheSave();
};

void TestRom::unreadablePathGivesInvalidRom_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("namedPipe"); // made at path, with no writer
    QTest::addRow("missing file") << TestEnvironment::path(QStringLiteral("missing.bin")) << false;
    QTest::addRow("folder") << TestEnvironment::workDir() << false;
    // /dev/zero opens and reads without ever reaching an end.
    QTest::addRow("device without end") << "/dev/zero" << false;
    QTest::addRow("named pipe") << TestEnvironment::path(QStringLiteral("pipe.bin")) << true;
}

// Only a regular file is read: a pipe would wait for a writer, a device
// could be read until memory runs out.
void TestRom::unreadablePathGivesInvalidRom()
{
    QFETCH(QString, path);
    QFETCH(bool, namedPipe);
    // The optional keeps the pipe alive for the whole test and lets rows without a pipe skip it;
    // emplace creates it at path before the Rom opens that path.
    std::optional<NamedPipe> pipe;
    if (namedPipe)
        QVERIFY(pipe.emplace(path).isValid());
    Rom rom(path);
    if (pipe)
        QVERIFY2(!pipe->releasedAReader(), "the Rom waited for a writer");
    QVERIFY(!rom.isValid());
    QVERIFY(!rom.isModified());
    // Even at 0x300, where a loaded image holds the patch, the invalid Rom reads 0, so a failed
    // load applies no patch.
    QCOMPARE(rom.getByte(0x300), 0);
    QVERIFY(rom.romName.isEmpty());
    QVERIFY(rom.teams.empty());
    QCOMPARE(rom.getNumTeams(), 0); // the walk over an empty image finds nothing
}

// No exception may leave the constructor: the Rom stays invalid, as for a
// file that cannot be opened, and says why for the user.
void TestRom::fileTooLargeToHoldGivesInvalidRom()
{
    // In the parent this test only starts the child run and returns; the checks below run only
    // where isChild() is true.
    if (!OversizedFile::isChild()) {
        OversizedFile::runInChild();
        return;
    }
    Rom rom(OversizedFile::path());
    QVERIFY(!rom.isValid());
    QVERIFY(!rom.isModified());
    // The text is compared exactly, so any change to its wording breaks this test.
    QCOMPARE(rom.errorString(), "Not enough memory to read the whole file");
    QCOMPARE(rom.size(), 0);
    QVERIFY(rom.romName.isEmpty());
    QVERIFY(rom.teams.empty());
}

void TestRom::loadingPatchesWithoutMarkingModified()
{
    // Distinct values at 0x300 and 0x304 show that loading overwrites both with 0x4E71 words.
    auto rom = load(RomBuilder(0x1000).longValue(0x300, 0x11223344).word(0x304, 0x5566));
    QVERIFY(rom->isValid());
    QVERIFY(!rom->isModified());
    QCOMPARE(rom->getLong(0x300), 0x4E714E71);
    QCOMPARE(rom->getWord(0x304), 0x4E71);
    // 0x306 is the first byte past the patch and keeps the builder's zero.
    QCOMPARE(rom->getByte(0x306), 0);
}

void TestRom::patchExtendsShortImage()
{
    auto rom = load(RomBuilder(0x10));
    QVERIFY(rom->isValid());
    QVERIFY(rom->saveAs(TestEnvironment::path(QStringLiteral("short-saved.bin"))));
    const QByteArray saved = readFile(TestEnvironment::path(QStringLiteral("short-saved.bin")));
    // 0x306 bytes: the 0x10-byte image grew to hold the patch at 0x300 to 0x305.
    QCOMPARE(saved.size(), 0x306);
    // The gap from 0x10 to 0x2FF is zero fill: 0x300 - 0x10 = 0x2F0 bytes.
    QCOMPARE(saved.mid(0x10, 0x2F0), QByteArray(0x2F0, '\0'));
    QCOMPARE(saved.mid(0x300), QByteArray::fromHex("4e714e714e71"));
}

void TestRom::numberReaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("longValue");
    // A word of FF FE reads 65534, so words are unsigned, while the long is the signed int of all
    // four bytes.
    QTest::addRow("FF FE ...") << QByteArray::fromHex("fffe0102") << 0xFF << 0xF << 0xF << 65534
                               << int(0xFFFE0102);
    QTest::addRow("pointer 0x30E") << QByteArray::fromHex("0000030e") << 0 << 0 << 0 << 0 << 0x30E;
    // As an int, 0x80000000 is the most negative long; the word 0x8000 stays positive.
    QTest::addRow("most negative")
        << QByteArray::fromHex("80000000") << 0x80 << 8 << 0 << 0x8000 << int(0x80000000);
    // All ones give -1 as a long but 0xFFFF as a word: only longs read signed.
    QTest::addRow("all ones") << QByteArray::fromHex("ffffffff") << 0xFF << 0xF << 0xF << 0xFFFF
                              << -1;
    QTest::addRow("AB") << QByteArray::fromHex("ab000000") << 0xAB << 0xA << 0xB << 0xAB00
                        << int(0xAB000000);
}

void TestRom::numberReaders()
{
    QFETCH(QByteArray, bytes);
    // 0x200 lies clear of the patch and inside the 0x400 image, so every reader sees the row's
    // bytes.
    auto rom = load(RomBuilder(0x400).bytes(0x200, bytes));
    QTEST(rom->getByte(0x200), "byte");
    QTEST(rom->getHighNibble(0x200), "high");
    QTEST(rom->getLowNibble(0x200), "low");
    QTEST(rom->getWord(0x200), "word");
    QTEST(rom->getLong(0x200), "longValue");
}

void TestRom::writersAreBigEndianAndMarkModified_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("long") << "long" << 0x4E714E71 << QByteArray::fromHex("4e714e71");
    QTest::addRow("negative long") << "long" << -2 << QByteArray::fromHex("fffffffe");
    QTest::addRow("word") << "word" << 0x150 << QByteArray::fromHex("0150");
    // 0x12345 keeps only its low 16 bits, 0x2345.
    QTest::addRow("word drops high bits") << "word" << 0x12345 << QByteArray::fromHex("2345");
    QTest::addRow("byte drops high bits") << "byte" << 256 << QByteArray::fromHex("00");
    // The builder already put 0xAB at 0x200, so this write changes nothing yet must still set
    // modified: the flag follows the write, not a change of value.
    QTest::addRow("same value still modifies") << "byte" << 0xAB << QByteArray::fromHex("ab");
}

void TestRom::writersAreBigEndianAndMarkModified()
{
    QFETCH(QString, writer);
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    auto rom = load(RomBuilder(0x400).byte(0x200, 0xAB));
    if (writer == "long")
        rom->setLong(0x200, value);
    else if (writer == "word")
        rom->setWord(0x200, value);
    else
        rom->setByte(0x200, value);
    QVERIFY(rom->isModified());
    // Only the bytes the writer should touch are compared, most significant first at 0x200.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(rom->getByte(0x200 + i), int(quint8(expected.at(i))));
}

void TestRom::nibbleWritersKeepOtherHalf()
{
    auto rom = load(RomBuilder(0x400).byte(0x200, 0xAB).byte(0x201, 0xAB));
    // 0x1F is wider than a nibble; only its low four bits 0xF land, turning 0xAB into 0xFB here
    // and into 0xAF at 0x201.
    rom->setHighNibble(0x200, 0x1F);
    rom->setLowNibble(0x201, 0x1F);
    QCOMPARE(rom->getByte(0x200), 0xFB);
    QCOMPARE(rom->getByte(0x201), 0xAF);
    QVERIFY(rom->isModified());
}

void TestRom::writesPastTheEndExtendWithZeros()
{
    const QString saved = TestEnvironment::path(QStringLiteral("extended.bin"));
    auto rom = load(RomBuilder(0x400));
    rom->setLong(0x3FE, 0x01020304); // starts two bytes before the end
    rom->setLowNibble(0x500, 0x7);   // the missing old byte counts as 0
    QVERIFY(rom->saveAs(saved));
    const QByteArray bytes = readFile(saved);
    // 0x501 is one past the byte at 0x500; the setLong at 0x3FE had already grown the image to
    // 0x402.
    QCOMPARE(bytes.size(), 0x501);
    QCOMPARE(bytes.mid(0x3FE, 4), QByteArray::fromHex("01020304"));
    // 0x402 to 0x4FF is the zero fill, 0xFE bytes.
    QCOMPARE(bytes.mid(0x402, 0xFE), QByteArray(0xFE, '\0'));
    QCOMPARE(quint8(bytes.at(0x500)), quint8(0x07));
    QCOMPARE(rom->getByte(0x501), 0);
    // getLong(0x4FF) reads bytes 0x4FF to 0x502: 00 and 07, then two bytes past the end that read
    // 0, giving 0x00070000.
    QCOMPARE(rom->getLong(0x4FF), 0x00070000);
}

void TestRom::negativeOffsetsReadZeroAndWritesAreDropped()
{
    const QString saved = TestEnvironment::path(QStringLiteral("negative.bin"));
    auto rom = load(RomBuilder(0x400).byte(0, 0x12));
    QCOMPARE(rom->getByte(-1), 0);
    // Bytes -2 to 1 read 00 00 12 00, since each negative offset reads 0.
    QCOMPARE(rom->getLong(-2), 0x00001200);
    QCOMPARE(rom->getWord(-1), 0x0012);
    // The bytes meant for -2 and -1 are dropped, while CC DD still land at 0 and 1.
    rom->setLong(-2, int(0xAABBCCDD));
    QCOMPARE(rom->getWord(0), 0xCCDD);
    QVERIFY(rom->saveAs(saved));
    // The size stays 0x400: dropped bytes never grow the image.
    QCOMPARE(readFile(saved).size(), 0x400);
}

void TestRom::fixedText_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::addRow("stops at NUL") << 0x200 << 5 << "AB";
    // Blanks are kept, not trimmed, and length 4 cuts the five-byte field before its last byte.
    QTest::addRow("keeps blanks") << 0x210 << 4 << " C  ";
    // Only two of the ten bytes lie in the image; the read stops at the image end.
    QTest::addRow("cut at the image end") << 0x3FE << 10 << "YZ";
    QTest::addRow("past the end") << 0x400 << 10 << "";
    // Bytes above 0x7F read as Latin-1, one character per byte.
    QTest::addRow("latin-1") << 0x220 << 2 << QString(QChar(0xE9)) + QChar(0xFF);
}

void TestRom::fixedText()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    auto rom = load(RomBuilder(0x400)
                        .bytes(0x200, QByteArray::fromHex("4142004344"))
                        .bytes(0x210, " C  D")
                        .bytes(0x220, QByteArray::fromHex("e9ff"))
                        .bytes(0x3FE, "YZ"));
    QTEST(rom->getFixedString(offset, length), "expected");
}

void TestRom::countedText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("lengthWord");
    const int large = countedAt + 0x800;
    // The length word counts its own two bytes: 5 leaves three text bytes, and 2 leaves none.
    QTest::addRow("length 5") << QByteArray::fromHex("0005414243444546") << large << "ABC" << 5;
    QTest::addRow("length 2 is empty") << QByteArray::fromHex("0002414243") << large << "" << 2;
    QTest::addRow("NUL inside") << QByteArray::fromHex("000841420043444546") << large << "AB" << 8;
    // A length of 0 sets no limit, so the text runs to the first NUL.
    QTest::addRow("length 0 runs to NUL")
        << QByteArray::fromHex("0000414243440045") << large << "ABCD" << 0;
    // Length 1 also runs on, here to the image end at countedAt + 4.
    QTest::addRow("length 1 runs to end")
        << QByteArray::fromHex("00014142") << countedAt + 4 << "AB" << 1;
    // Length 255 asks for 253 text bytes, but the image ends after two.
    QTest::addRow("cut at the image end")
        << QByteArray::fromHex("00ff4142") << countedAt + 4 << "AB" << 255;
    const QByteArray letters = alphabet(1000);
    const QString kept = QString::fromLatin1(letters.left(255));
    // 257 is the 255 text bytes plus the two-byte word; the NUL after them is never reached.
    QTest::addRow("255 characters kept whole")
        << word(257) + letters.left(255) + '\0' << large << kept << 257;
    // Whatever the length word says, at most 255 characters are kept.
    QTest::addRow("1000 characters keep their first 255")
        << word(1002) + letters << large << kept << 1002;
    QTest::addRow("length 0 running on keeps 255") << word(0) + letters << large << kept << 0;
    // The image ends right after the letters: 0x400 + 2 + 1000.
    QTest::addRow("length 1 running to the end keeps 255")
        << word(1) + letters << countedAt + 2 + 1000 << kept << 1;
}

void TestRom::countedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, imageSize);
    auto rom = load(RomBuilder(imageSize).bytes(countedAt, bytes));
    QTEST(rom->getCountedString(countedAt), "expected");
    QString text = QStringLiteral("old");
    // readCountedString returns the raw length word and replaces text, which starts as "old" so
    // that a left-over value would show.
    QTEST(rom->readCountedString(text, countedAt), "lengthWord");
    QTEST(text, "expected");
}

void TestRom::setFixedStringWritesLatin1()
{
    auto rom = load(RomBuilder(0x400).bytes(0x200, "zzzzz"));
    // U+20AC has no Latin-1 byte and is stored as 0; each character takes one byte, with no
    // terminator after the last.
    rom->setFixedString(0x200,
                        QStringLiteral("A") + QChar(0xE9) + QChar(0x20AC) + QStringLiteral("B"));
    QCOMPARE(rom->getByte(0x200), 'A');
    QCOMPARE(rom->getByte(0x201), 0xE9);
    QCOMPARE(rom->getByte(0x202), 0);
    QCOMPARE(rom->getByte(0x203), 'B');
    QCOMPARE(rom->getByte(0x204), 'z'); // nothing after the last character
    QVERIFY(rom->isModified());
}

void TestRom::romNameIsTrimmedOnLoad_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("expected");
    // The name field is 48 bytes at 0x150; "AFTER" at 0x180 lies just past it and must not appear
    // in the name.
    QTest::addRow("four letters and blanks") << QByteArray("NHLX").leftJustified(48, ' ') << "NHLX";
    QTest::addRow("only blanks") << QByteArray(48, ' ') << "";
    // A leading NUL gives an empty name even with text behind it.
    QTest::addRow("starts with NUL") << QByteArray(1, '\0') + "NAME"
                                     << "";
    // Blanks are trimmed at both ends, but the one inside the name stays.
    QTest::addRow("blanks around") << QByteArray("  NHL 94 ").leftJustified(48, ' ') << "NHL 94";
    QTest::addRow("stops at NUL") << QByteArray("NHL\0XX", 6) << "NHL";
}

void TestRom::romNameIsTrimmedOnLoad()
{
    QFETCH(QByteArray, field);
    auto rom = load(RomBuilder(0x400).bytes(0x150, field).bytes(0x180, "AFTER"));
    QTEST(rom->romName, "expected");
}

void TestRom::setRomNamePadsAndCuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::addRow("short name padded") << "ABCDEF" << QByteArray("ABCDEF").leftJustified(48, ' ');
    QTest::addRow("long name cut") << QString(60, QLatin1Char('x')) << QByteArray(48, 'x');
    QTest::addRow("empty name") << QString() << QByteArray(48, ' ');
}

void TestRom::setRomNamePadsAndCuts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    // The field starts as 48 'q' so any byte left unwritten shows; 0x77 at 0x180 shows whether the
    // write spills past the field.
    auto rom = load(RomBuilder(0x400).bytes(0x150, QByteArray(48, 'q')).byte(0x180, 0x77));
    rom->setRomName(name);
    // romName holds the whole padded field, trailing blanks included.
    QCOMPARE(rom->romName, QString::fromLatin1(field));
    QCOMPARE(rom->getFixedString(0x150, 48), QString::fromLatin1(field));
    QCOMPARE(rom->getByte(0x180), 0x77);
    QVERIFY(rom->isModified());
}

void TestRom::saveWritesPatchAndCutsLongerFile()
{
    const QString path = TestEnvironment::path(QStringLiteral("longer.bin"));
    // The image is loaded from longer.bin itself, so save() targets the path the test then
    // regrows.
    auto rom = load(RomBuilder(0x400).byte(0x3FF, 0x5A), QStringLiteral("longer.bin"));
    RomBuilder(0x800).writeTo(path); // the file grew behind the editor's back
    QVERIFY(rom->save());
    const QByteArray bytes = readFile(path);
    // save truncates the file to the Rom's 0x400 bytes, so nothing of the 0x800-byte file remains
    // beyond them.
    QCOMPARE(bytes.size(), 0x400);
    QCOMPARE(bytes.mid(0x300, 6), QByteArray::fromHex("4e714e714e71"));
    QCOMPARE(quint8(bytes.at(0x3FF)), quint8(0x5A));
    QVERIFY(!rom->isModified());
}

void TestRom::saveAsReplacesFileName()
{
    auto rom = load(RomBuilder(0x400));
    rom->setByte(0x200, 0x42);
    const QString other = TestEnvironment::path(QStringLiteral("other.bin"));
    QVERIFY(rom->saveAs(other));
    QVERIFY(!rom->isModified());
    rom->setByte(0x201, 0x43);
    QVERIFY(rom->save()); // goes to the new name
    QCOMPARE(readFile(other).mid(0x200, 2), QByteArray("BC"));
}

void TestRom::failedSaveKeepsOldFileAndState()
{
    const QString path = RomBuilder(0x400)
                             .byte(0x200, 0x11)
                             .writeTo(TestEnvironment::path(QStringLiteral("kept.bin")));
    auto rom = std::make_unique<Rom>(path);
    rom->setByte(0x200, 0x22);
    const QString unwritable = TestEnvironment::path(QStringLiteral("no-such-folder/rom.bin"));
    // The parent folder does not exist, so the save cannot create the file.
    QVERIFY(!rom->saveAs(unwritable));
    QVERIFY(rom->isModified());
    QVERIFY(!rom->errorString().isEmpty());
    QVERIFY(!QFile::exists(unwritable));
    QVERIFY(!rom->save()); // the failed name stays the Rom's file name
    // The original file still holds 0x11: neither the failed saveAs nor the retry touched it.
    QCOMPARE(quint8(readFile(path).at(0x200)), quint8(0x11));
}

void TestRom::fullDiskFailsTheSave_data()
{
    QTest::addColumn<int>("size");
    // Two sizes, so the limit is hit once below and once above the write buffer size the row
    // names.
    QTest::addRow("image smaller than Qt's write buffer") << 0x1000;
    QTest::addRow("image larger than Qt's write buffer") << 0x10000;
}

// The disk fills up half-way through the image: the save must fail with the
// system's reason and leave the old file whole.
void TestRom::fullDiskFailsTheSave()
{
    QFETCH(int, size);
    const QString path = RomBuilder(size)
                             .byte(0x200, 0x11)
                             .writeTo(TestEnvironment::path(QStringLiteral("full.bin")));
    const QByteArray original = readFile(path);
    auto rom = std::make_unique<Rom>(path);
    rom->setByte(0x200, 0x22);
    {
        // The limit lets only half the image be written and lasts just for the save inside this
        // scope.
        FileSizeLimit limit(rlim_t(size / 2));
        QVERIFY(!rom->save());
    }
    // The exact system message for exceeding the file size limit is expected as the error string.
    QCOMPARE(rom->errorString(), QStringLiteral("File too large"));
    QVERIFY(rom->isModified());
    // The file read back equals the original byte for byte, even though half the new image would
    // have fit.
    QCOMPARE(readFile(path), original);
}

DORL_TEST_MAIN(TestRom)
#include "tst_rom.moc"
