#ifndef DORL_TESTS_EDITINGINVARIANTS_H
#define DORL_TESTS_EDITINGINVARIANTS_H

#include <QString>

// Loads the image at imagePath and runs every model operation that writes,
// as the windows do: the selectable counts read and set, every team saved,
// the player pictures set, the ROM name set; then saves to savedPath and
// loads that again. Checks what editing promises whatever the image holds:
// the decoding invariants at both loads, no step growing the image, and a
// saved file that holds exactly the image. Returns the first promise broken,
// or an empty text. The model's boxes go to its message handler, so the
// caller installs one that answers them.
QString brokenEditingInvariant(const QString &imagePath, const QString &savedPath);

// Writes a PlayerCardsDefault.txt with a value for every fallback key into
// the current folder, so that loading gives the picture operation values.
void writePictureDefaults();

#endif
