/*
 * Holds the exact texts of the boxes that end a picture-setting run: success, nothing set, and
 * tables lying beyond the image. Tests compare them character for character, including the double
 * spaces after sentences.
 */
#ifndef DORL_TESTS_PICTUREMESSAGES_H
#define DORL_TESTS_PICTUREMESSAGES_H

#include <QString>

// The texts of the boxes that setting the player pictures ends with.
namespace PictureMessages {

inline QString confirmation()
{
    return QStringLiteral("OK, the pictures have been set!  Save when you're ready.");
}

inline QString noEntry()
{
    return QStringLiteral(
        "No pictures were set: no player of this ROM has a picture value in "
        "\"PlayerCardsDefault.txt\" (by name or by a fallback key), or no picture table could take "
        "an entry.");
}

inline QString someSkipped()
{
    return QStringLiteral("Some pictures were not set: the picture table of at least one team lies "
                          "beyond the end of this ROM image.  Save when you're ready.");
}

} // namespace PictureMessages

#endif
