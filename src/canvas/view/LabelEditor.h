#pragma once

#include "canvas/view/TopicLabel.h"

#include <QColor>
#include <QGraphicsTextItem>
#include <QRectF>

namespace corvantis {

// The in-place editor laid over a topic's label while it is edited. It shows
// the text itself, in the label's font, colour and alignment, draws its
// insertion point in the tint that stands out on the topic's fill, and frames
// the label with a 1-point line in the text colour. Only plain text goes in.
class LabelEditor : public QGraphicsTextItem
{
    Q_OBJECT
public:
    LabelEditor(const QString &text, QGraphicsItem *parent = nullptr);

    // The label's look, and the colour of the insertion point.
    void setLabelStyle(const TopicLabelStyle &style, const QColor &tint);
    // The label's frame and its text rectangle, in the parent's coordinates.
    void place(const QRectF &labelFrame, const QRectF &textRect);

    QString text() const { return toPlainText(); }
    // Replaces the text (a change made elsewhere), the insertion point at
    // its end.
    void replaceText(const QString &text);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void textEdited(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    QRectF borderRect() const;
    QRectF caretRect() const;
    // Where the text's layout puts the insertion point.
    QRectF textCaretRect() const;

    QRectF m_labelFrame;
    QColor m_borderColor;
    QColor m_tint;
    bool m_replacing = false;
};

// Black on a light fill, white on a dark one.
QColor editorTint(const QColor &fillColor);

} // namespace corvantis
