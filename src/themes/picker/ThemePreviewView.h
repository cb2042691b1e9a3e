#pragma once

#include "model/Theme.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace corvantis {

// The miniature sample map of a theme, drawn with its styles and template
// colours on the stored theme's background, and outlined as selected or
// not. It sets no size of its own. The picture is drawn once per theme,
// size and pixel ratio and kept; the outline is drawn over it.
class ThemePreviewView : public QWidget
{
    Q_OBJECT
public:
    explicit ThemePreviewView(const std::optional<Theme> &theme = std::nullopt, bool selected = false,
                              QWidget *parent = nullptr);

    const std::optional<Theme> &theme() const { return m_theme; }
    void setTheme(const std::optional<Theme> &theme);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Drawn as a placeholder: the outline and fill only.
    void setRedacted(bool redacted);

    // How many times the picture was drawn (not taken from what was kept).
    int renderCount() const { return m_renderCount; }

    // The picture of a theme at a size and pixel ratio.
    static QImage render(const Theme &theme, const QSize &size, qreal pixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct CacheKey
    {
        Theme theme;
        QSize size;
        qreal pixelRatio = 1;
        std::optional<QColor> storedBackground;
        bool redacted = false;
        bool operator==(const CacheKey &) const = default;
    };

    std::optional<Theme> m_theme;
    bool m_selected = false;
    bool m_redacted = false;
    std::optional<CacheKey> m_cachedKey;
    QImage m_cachedImage;
    int m_renderCount = 0;
};

} // namespace corvantis
