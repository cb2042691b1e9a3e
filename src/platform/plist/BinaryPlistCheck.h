#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvantis::plist {

// Checks the structure of a binary property list ("bplist00") before libplist
// parses it: the trailer and offset table, every object reachable from the
// top one (its marker, its length, that it lies inside the object area), and
// every reference. Rejects references out of range, cycles, dictionaries with
// keys that are not plain strings or with more than maxKeys entries, nesting
// deeper than maxDepth, and graphs that expand to more than maxExpandedSize
// bytes. libplist follows references recursively and copies a shared object
// once per reference, so without these checks a small file could exhaust the
// stack or the memory; the expanded size is measured as about what the same
// list would take as XML, so a binary list passes whenever its XML form would.
bool checkBinaryPlist(QByteArrayView bytes, int maxDepth, qsizetype maxKeys, qsizetype maxExpandedSize,
                      QString *problem);

} // namespace corvantis::plist
