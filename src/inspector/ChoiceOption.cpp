#include "inspector/ChoiceOption.h"

#include "inspector/TopicEdits.h"

#include <QLocale>

namespace corvantis {

bool writeChoice(const QList<CanvasItem> &items, const QString &undoText, const ChoiceField &field, int index)
{
    if (index < 0 || index >= field.options.size())
        return false;
    editTopics(items, undoText, QString(),
               [&field, index](Topic &topic, const CanvasItem &) { field.write(topic, index); });
    return true;
}

QString capitalizedRawValue(const QString &rawValue)
{
    QString text = rawValue;
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLetter() && wordStart)
            text.replace(i, 1, QLocale().toUpper(QString(text[i])));
        wordStart = !text[i].isLetterOrNumber();
    }
    return text;
}

} // namespace corvantis
