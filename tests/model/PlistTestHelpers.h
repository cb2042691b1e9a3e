#pragma once

#include "platform/plist/PlistValue.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace corvantis::testing {

// A dictionary value from key/value pairs, in the given order.
inline plist::Value makeDictionary(std::initializer_list<std::pair<const char *, plist::Value>> entries)
{
    plist::Dictionary dict;
    for (const auto &[key, value] : entries)
        dict.insert(QString::fromUtf8(key), value);
    return plist::Value(std::move(dict));
}

// The keys of a dictionary value, in order; empty for any other value.
inline QStringList keysOf(const plist::Value &value)
{
    QStringList keys;
    if (const plist::Dictionary *dict = value.asDictionary()) {
        for (const auto &entry : dict->entries())
            keys.append(entry.first);
    }
    return keys;
}

} // namespace corvantis::testing
