/*
 * Copies the selected topics to the clipboard as outline text or as a picture. Both actions end
 * label editing before reading the selection, and leave the clipboard untouched when there is
 * nothing to export. Text first reduces the selection to its top-most topics, while the picture
 * measures the boxes of the whole selection.
 */
#include "exchange/CopyAsButtons.h"

#include "canvas/state/Canvas.h"
#include "canvas/state/LabelEditing.h"
#include "canvas/state/WindowContext.h"
#include "exchange/MapPicture.h"
#include "exchange/OutlineText.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>

namespace corvantis {

namespace {

bool hasNothingSelected(const QSet<QString> &selection) { return selection.isEmpty(); }

// The canvas's current selection, once label editing has put what was typed
// into the document; empty without a canvas.
QSet<QString> selectionAfterEditing(WindowContext &context)
{
    endLabelEditing(context);
    Canvas *canvas = context.canvas();
    return canvas ? canvas->selection() : QSet<QString>();
}

} // namespace

QList<Topic> topmostSelectedTopics(const QSet<QString> &selection, const QList<CanvasItem> &items)
{
    // Filled in a pass of its own, so that the climb to the ancestors works whatever order the
    // items come in.
    QHash<QString, std::optional<QString>> parentOf;
    parentOf.reserve(items.size());
    for (const CanvasItem &item : items) {
        if (item.proxy.identifier)
            parentOf.insert(*item.proxy.identifier, item.proxy.parentIdentifier);
    }
    // Climbs parent by parent instead of checking only the direct one. With A over B over C and A
    // and C selected, C's parent B is not selected but B's parent A is, so C is left out and
    // travels inside A's subtree.
    const auto hasSelectedAncestor = [&](const CanvasItem &item) {
        std::optional<QString> parent = item.proxy.parentIdentifier;
        // A chain that runs in a circle ends after as many steps as there are items.
        for (qsizetype steps = 0; parent && steps < items.size(); ++steps) {
            if (selection.contains(*parent))
                return true;
            // An identifier without an item gives an empty optional, which ends the climb just as
            // a root does.
            parent = parentOf.value(*parent);
        }
        return false;
    };
    QList<Topic> topics;
    for (const CanvasItem &item : items) {
        if (!item.proxy.identifier || !selection.contains(*item.proxy.identifier) || hasSelectedAncestor(item))
            continue;
        // The topic held in the proxy stands in when the lookup gives no value.
        topics.append(item.topic.get().value_or(item.proxy.topic));
    }
    return topics;
}

CopyTextButton::CopyTextButton(WindowContext &context, QObject *parent)
    : ActionButton(context,
                   //: Menu/Toolbar: Action to copy as text the selected topics.
                   QCoreApplication::translate("CopyTextButton", "Text"), QString(), QString(), parent)
{
    followSettledSelection(hasNothingSelected);
}

void CopyTextButton::perform(WindowContext &context)
{
    const QSet<QString> selection = selectionAfterEditing(context);
    Canvas *canvas = context.canvas();
    if (selection.isEmpty() || !canvas)
        return;
    const QList<Topic> topics = topmostSelectedTopics(selection, canvas->items());
    // Happens when no selected identifier belongs to an item of the canvas; the old clipboard
    // contents then stay.
    if (topics.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setText(exportTopicsAsText(topics));
    // Ownership of the data passes to the clipboard, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

CopyImageButton::CopyImageButton(WindowContext &context, QObject *parent)
    : ActionButton(context,
                   //: Menu/Toolbar: Action to copy as image the selected topics.
                   QCoreApplication::translate("CopyImageButton", "Image"), QString(), QString(), parent)
{
    followSettledSelection(hasNothingSelected);
}

void CopyImageButton::perform(WindowContext &context)
{
    const QSet<QString> selection = selectionAfterEditing(context);
    if (selection.isEmpty() || !context.documentModel())
        return;
    const MapPicture picture(context.documentModel());
    const QRectF rect = picture.boxesRect(selection);
    // A rectangle without width or height leaves nothing to render, so the clipboard keeps what it
    // has.
    if (rect.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setImageData(picture.renderImage(rect));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace corvantis
