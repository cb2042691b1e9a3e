#pragma once

#include "actions/PresentationFlagButton.h"

#include <QColor>

#include <optional>

namespace corvantis {

// "Sticker": shows or hides the window's sticker picker and gives the
// sticker picked there, in the button's tint, to the selected topics;
// enabled while the settled list of selected topics is not empty.
//
// The tint follows the first settled selected topic's sticker tint (the
// accent colour when it has none) and the colour chosen in the picker in
// between.
class AddStickerButton : public PresentationFlagButton
{
    Q_OBJECT
public:
    explicit AddStickerButton(WindowContext &context, QObject *parent = nullptr);

    static QString title();

    // The sticker last picked through this button.
    const std::optional<QString> &imageName() const { return m_imageName; }
    QColor tintColor() const { return m_tintColor; }
    // A colour chosen in the picker; it reaches topics with the next pick.
    void setTintColor(const QColor &color);

    // Gives the sticker and the tint to the live selected topics, on every
    // pick, the same sticker again included.
    void pick(const QString &assetName);

signals:
    void tintColorChanged(const QColor &color);

private:
    void followTint(const QList<CanvasItem> &selected);

    std::optional<QString> m_imageName;
    QColor m_tintColor;
};

} // namespace corvantis
