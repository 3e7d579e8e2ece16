#ifndef DORL_LATIN1VALIDATOR_H
#define DORL_LATIN1VALIDATOR_H

#include <QValidator>

// Keeps a text to the characters that an image's 8-bit text field can hold,
// U+0001 to U+00FF: any other typed or pasted character is dropped, so the
// text shown is the text that will be stored. Stored, such a character would
// become a byte 0 and end the text there.
class Latin1Validator : public QValidator
{
public:
    explicit Latin1Validator(QObject *parent);

    State validate(QString &input, int &pos) const override;
};

#endif
