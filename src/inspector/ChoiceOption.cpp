/*
 * Capitalises text word by word, using the default locale's upper case.
 */
#include "inspector/ChoiceOption.h"

#include <QLocale>

namespace corvantis {

QString capitalizedRawValue(const QString &rawValue)
{
    QString text = rawValue;
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLetter() && wordStart)
            text.replace(i, 1, QLocale().toUpper(QString(text[i])));
        // A digit continues a word: "two-2nd" becomes "Two-2nd", not "Two-2Nd".
        wordStart = !text[i].isLetterOrNumber();
    }
    return text;
}

} // namespace corvantis
