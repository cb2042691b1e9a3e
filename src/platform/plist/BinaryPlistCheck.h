#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvantis::plist {

// Checks the structure of a binary property list ("bplist00") before libplist
// parses it: the trailer and offset table, every object reachable from the
// top one (its marker, its length, that it lies inside the object area), and
// every reference. Rejects references out of range, cycles, dictionaries with
// keys that are not plain strings or with more than maxKeys entries, nesting
// deeper than maxDepth, and graphs whose reading would take more than
// maxDecodedSize bytes of memory. libplist follows references recursively and
// copies a shared object once per reference, so without these checks a small
// file could exhaust the stack or the memory; the cost weighed is what
// libplist's tree and the values made from it take together.
bool checkBinaryPlist(QByteArrayView bytes, int maxDepth, qsizetype maxKeys, qsizetype maxDecodedSize,
                      QString *problem);

} // namespace corvantis::plist
