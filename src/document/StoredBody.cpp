/*
 * Remembers one body with its file and that file's stamp, and offers the file again only while the
 * body and a freshly taken stamp both match.
 */
#include "document/StoredBody.h"

namespace corvantis {

const PackageFile *StoredBody::fileFor(const Contents &contents) const
{
    // Equal bodies usually share their lists, which compare at once.
    if (!m_contents || !(*m_contents == contents))
        return nullptr;
    const std::optional<ResourceStamp> stamp = diskStamp(m_file);
    return stamp && *stamp == m_stamp ? &m_file : nullptr;
}

void StoredBody::remember(const Contents &contents, const PackageFile &file)
{
    const std::optional<ResourceStamp> stamp = diskStamp(file);
    if (!stamp) {
        // Without contents fileFor gives null early, so the old m_stamp left behind is not
        // compared.
        m_contents.reset();
        m_file = PackageFile();
        return;
    }
    m_contents = contents;
    m_file = file;
    m_stamp = *stamp;
}

} // namespace corvantis
