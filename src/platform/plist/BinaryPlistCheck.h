#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvantis::plist {

// Checks the structure of a binary property list ("bplist00") before libplist
// parses it: the trailer and offset table, every object reachable from the
// top one (its marker, its length, that it lies inside the object area), and
// every reference. Rejects references out of range, cycles, dictionaries with
// keys that are not strings or with more than maxKeys entries, nesting deeper
// than maxDepth, and graphs that expand to more nodes than the input has
// bytes. libplist follows references recursively and copies shared objects
// once per reference, so without these checks a small file can exhaust the
// stack or the memory.
bool checkBinaryPlist(QByteArrayView bytes, int maxDepth, qsizetype maxKeys, QString *problem);

} // namespace corvantis::plist
