#ifndef DORL_TESTS_HOSTILEIMAGES_H
#define DORL_TESTS_HOSTILEIMAGES_H

#include <QByteArray>
#include <QStringList>

// Images that make decoding work as hard as the format lets them, for the
// fuzzer's seeds and the loading benchmark.

enum class RosterNames {
    Short,    // 8-byte records with 6-letter names: as many records as the image holds
    Long,     // 255 records that share the image out, each name as long as fits
    RunToEnd, // one record whose length word is 1, so its name runs over all the long ones after it
};

// Every entry of the team table names one record, whose roster of the given
// kind fills the rest of an image of `size` bytes.
QByteArray oneRecordEverywhere(int size, RosterNames names);

// 255 records whose player lists start one byte apart, in an image of one
// repeated byte: every roster is long and no two share a player record. Each
// length word reads 0x4141 with the fill 'A', 0xFFFF with '\xFF'.
QByteArray rostersOneByteApart(int size, char fill = 'A');

// 255 records at different addresses whose player lists all start at one
// offset, so each decodes the same roster of the RunToEnd kind in full.
QByteArray oneRosterUnderEveryRecord(int size);

// The shapes above by the names the benchmarks give them.
QStringList hostileShapes();
// The image of the named shape, size bytes long; empty for an unknown name.
QByteArray hostileImage(const QString &shape, int size);

#endif
