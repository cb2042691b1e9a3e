#pragma once

#include "model/Topic.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace corvantis {

// One entry of a list of choices: its title, its symbol or template image
// (none when empty), the text the row shows while it is the common value,
// and whether a separator stands before it.
struct ChoiceOption
{
    QString title;
    QString symbol;
    QString valueText;
    bool separatorBefore = false;
};

// A field with a fixed list of choices, read and written by the choice's
// place in that list.
struct ChoiceField
{
    QList<ChoiceOption> options;
    std::function<std::optional<int>(const Topic &)> read;
    std::function<void(Topic &, int)> write;
};

// The raw value with the first letter of each word capitalised; the rows
// show it as it is, untranslated.
QString capitalizedRawValue(const QString &rawValue);

// A field of an enumeration kept in some record of the topic: `options` and
// `values` are in the same order; a stored value missing from `values`
// (it cannot be, but a file may be hostile) reads as no value.
template <typename Enum>
ChoiceField enumChoiceField(QList<ChoiceOption> options, QList<Enum> values,
                            std::function<std::optional<Enum>(const Topic &)> read,
                            std::function<void(Topic &, Enum)> write)
{
    ChoiceField field;
    field.options = std::move(options);
    field.read = [values, read](const Topic &topic) -> std::optional<int> {
        const std::optional<Enum> value = read(topic);
        if (!value)
            return std::nullopt;
        const qsizetype index = values.indexOf(*value);
        return index < 0 ? std::nullopt : std::optional<int>(int(index));
    };
    field.write = [values, write](Topic &topic, int index) {
        if (index >= 0 && index < values.size())
            write(topic, values[index]);
    };
    return field;
}

} // namespace corvantis
