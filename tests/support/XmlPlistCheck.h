#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvantis::plist {

// Checks the text of an XML property list before libplist parses it, for
// the libplist reading that tests and fuzzers compare the program's own
// reader with: arrays and dictionaries nested no deeper than maxDepth, no
// dictionary with more than maxKeys keys. libplist itself has no nesting limit and frees its trees
// recursively, so a deep tree must never be built.
//
// The depth counted is never lower than the one libplist would build: an
// array or dictionary tag met anywhere libplist might not read as markup (a
// comment, CDATA, a processing instruction, a doctype, an attribute value) is
// counted as opened and never closed, and a closing tag counts only where it
// is plainly markup. Text that cannot be scanned safely (an unterminated
// construct, an internal doctype subset, a stray closing tag) is rejected.
bool checkXmlPlist(QByteArrayView text, int maxDepth, qsizetype maxKeys, QString *problem);

} // namespace corvantis::plist
