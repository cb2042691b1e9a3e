/*
 * Toggles the sticker picker through a window flag and applies the picked sticker in the tint held
 * here. A settled selection change overwrites that tint, the picker may replace it in between, and
 * a pick uses whichever came last.
 */
#include "actions/AddStickerButton.h"

#include "actions/TopicImageCommands.h"
#include "canvas/view/CanvasColors.h"

#include <QCoreApplication>

namespace corvantis {

AddStickerButton::AddStickerButton(WindowContext &context, QObject *parent)
    : PresentationFlagButton(
        context, WindowContext::Flag::IsStickerPickerPresented, title(), QStringLiteral("face.smiling"),
        //: Menu/Toolbar: Help.
        QCoreApplication::translate("AddStickerButton", "Choose a sticker to add to this mindmap."), parent),
      m_tintColor(accentColor())
{
    // True for an empty selection, which leaves the button disabled; the tint is updated first in
    // either case.
    followSettledSelectedItems([this](const QList<CanvasItem> &selected) {
        followTint(selected);
        return selected.isEmpty();
    });
}

QString AddStickerButton::title()
{
    //: Menu/Toolbar: Action to open the Sticker Picker and choose a sticker.
    return QCoreApplication::translate("AddStickerButton", "Sticker");
}

void AddStickerButton::setTintColor(const QColor &color)
{
    // An unchanged colour emits nothing, so a listener that sets it back cannot loop.
    if (color == m_tintColor)
        return;
    m_tintColor = color;
    emit tintColorChanged(color);
}

void AddStickerButton::pick(const QString &assetName)
{
    // Remembered even when there is no context to apply it to.
    m_imageName = assetName;
    if (WindowContext *target = context())
        applySticker(*target, assetName, m_tintColor);
}

void AddStickerButton::followTint(const QList<CanvasItem> &selected)
{
    // The conditional makes a temporary optional, which this reference keeps alive until the
    // function ends.
    const std::optional<TopicStyle> &style = selected.isEmpty() ? std::nullopt : selected.first().proxy->style();
    setTintColor(style && style->imageTintColor ? *style->imageTintColor : accentColor());
}

} // namespace corvantis
