#pragma once

#include "canvas/view/TopicLabel.h"

#include <QGraphicsItem>

#include <memory>

namespace corvantis {

// The label of a topic: its text set in the label style, in the label's
// frame inside the topic's box.
class TopicLabelItem : public QGraphicsItem
{
public:
    explicit TopicLabelItem(QGraphicsItem *parent = nullptr);

    // Sets the text anew when the text or the style changed; returns the
    // text for measuring.
    LabelText &setText(const QString &text, const TopicLabelStyle &style);
    const LabelText *text() const { return m_text.get(); }
    const QRectF &frame() const { return m_frame; }
    const QRectF &textRect() const { return m_textRect; }

    // Where the label goes, after the layout.
    void place(const QRectF &frame, const QRectF &textRect);
    // While the editor is open it shows the text itself.
    void setTextHidden(bool hidden);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    std::unique_ptr<LabelText> m_text;
    TopicLabelStyle m_style;
    QRectF m_frame;
    QRectF m_textRect;
    bool m_textHidden = false;
};

} // namespace corvantis
