/*
 * Tests the size first, then lets QImageReader make its quick canRead() check on an in-memory
 * buffer, without a full decode.
 */
#include "document/ImportableImage.h"

#include <QBuffer>
#include <QImageReader>

namespace corvantis {

bool isImportableImage(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxImportedImageSize)
        return false;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead();
}

} // namespace corvantis
