/*
 * Turns a list of URLs into stored themes on a pool thread and gathers the outcomes into one batch
 * of themes and refusal texts. Each non-empty importUrls call gets its own watcher and emits
 * finished separately, so batches may overlap; m_pending counts those still open.
 */
#include "themes/picker/ThemeImporter.h"

#include "themes/ThemeFiles.h"
#include "themes/ThemeImport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMimeData>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace corvantis {

namespace {

using Batch = std::pair<QList<Theme>, QStringList>;

} // namespace

QList<QUrl> ThemeImporter::chooseThemeFile(QWidget *parent)
{
    //: File dialog: the kind of file offered for import; %1 is the name pattern.
    const QString filter = QCoreApplication::translate("ImportThemeButton", "Themes (%1)")
                               .arg(QStringLiteral("*.") + themeFileExtension());
    //: File dialog: Title.
    const QUrl url = QFileDialog::getOpenFileUrl(parent, QCoreApplication::translate("ImportThemeButton", "Import Theme"),
                                                 QUrl(), filter);
    // A cancelled dialog yields an empty URL; the empty list made of it lets importUrls return
    // without starting a batch.
    return url.isEmpty() ? QList<QUrl>() : QList<QUrl>{url};
}

bool ThemeImporter::acceptsDrop(const QMimeData *data)
{
    return data && data->hasUrls();
}

void ThemeImporter::importUrls(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return;
    ++m_pending;
    auto *watcher = new QFutureWatcher<Batch>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Counted down before the signal, so a slot sees isImporting() as false once the last
        // batch is in.
        --m_pending;
        const Batch batch = watcher->result();
        emit finished(batch.first, batch.second);
    });
    // The worker copies the URLs and captures nothing of the importer, which may be deleted while
    // it runs.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [urls] {
        Batch batch;
        for (const QUrl &url : urls) {
            ThemeImportResult result = importThemeFile(url);
            // A refusal does not end the batch: three URLs with the second refused give two themes
            // and one text.
            if (result.error)
                batch.second.append(result.error->description);
            else if (result.stored)
                batch.first.append(std::move(*result.stored));
        }
        return batch;
    }));
}

} // namespace corvantis
