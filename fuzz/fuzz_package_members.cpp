// Decodes a package whose four property-list members are the input, split
// at kSeparator (missing ones are left out, which must be refused). A
// package that opens must save.

#include "document/Document.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

using namespace corvantis;

namespace {

const QByteArray kSeparator = "\n--member--\n";
const char *const kMembers[] = {"Info.plist", "ViewState.plist", "Contents.plist", "Theme.plist"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Reading the stored themes asks for the application's folders.
    static QCoreApplication application(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    PackageFolder package;
    qsizetype start = 0;
    for (const char *member : kMembers) {
        if (start > input.size())
            break;
        qsizetype end = input.indexOf(kSeparator, start);
        if (end < 0)
            end = input.size();
        package.insert(QString::fromLatin1(member), PackageFile(input.mid(start, end - start)));
        start = end + kSeparator.size();
    }
    const std::optional<Document> document = Document::read(package);
    if (document && !document->write())
        std::abort();
    return 0;
}
