#pragma once

#include "canvas/state/CommandFixture.h"

#include "actions/PasteboardType.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace corvantis::testing {

// The command fixture with the system clipboard emptied before each test.
class ActionFixture : public CommandFixture
{
protected:
    ActionFixture() { QGuiApplication::clipboard()->clear(); }

    static QClipboard &clipboard() { return *QGuiApplication::clipboard(); }
    static QByteArray clipboardData(const QString &type)
    {
        const QMimeData *mime = clipboard().mimeData();
        return mime ? mime->data(PasteboardType::format(type)) : QByteArray();
    }
    static void putOnClipboard(const QString &type, const QByteArray &data)
    {
        auto *mime = new QMimeData;
        mime->setData(PasteboardType::format(type), data);
        clipboard().setMimeData(mime);
    }
    // The topic under the path of identifiers from a root, for readable checks.
    const Topic &live(const QString &identifier) const
    {
        const Topic *found = topic(identifier);
        EXPECT_NE(found, nullptr) << identifier.toStdString();
        static const Topic none;
        return found ? *found : none;
    }
};

} // namespace corvantis::testing
