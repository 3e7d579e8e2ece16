/*
 * Strips unstorable characters in place and always accepts the result.
 */
#include "windows/latin1validator.h"

namespace {

bool storable(QChar c)
{
    return c.unicode() >= 0x01 && c.unicode() <= 0xFF;
}

} // namespace

Latin1Validator::Latin1Validator(QObject *parent) : QValidator(parent) {}

QValidator::State Latin1Validator::validate(QString &input, int &pos) const
{
    // Walking backwards keeps unvisited indices valid; "a€b" with pos 3 becomes "ab" with pos 2,
    // as only removals before the cursor move it.
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (storable(input.at(i)))
            continue;
        input.remove(i, 1);
        if (i < pos)
            --pos;
    }
    return Acceptable;
}
