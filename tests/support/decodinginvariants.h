#ifndef DORL_TESTS_DECODINGINVARIANTS_H
#define DORL_TESTS_DECODINGINVARIANTS_H

#include <QString>

class Rom;

// What decoding promises whatever the image holds. Returns the first promise
// a freshly loaded rom breaks, or an empty text when it keeps them all.
QString brokenDecodingInvariant(Rom &rom);

#endif
