#pragma once

#include <QAbstractButton>
#include <QColor>

#include <optional>

namespace corvantis {

// The face of a colour well: a rounded tile of the colour shown, a
// chequered tile for clear or for no colour.
class ColorWell : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ColorWell(QWidget *parent = nullptr);

    void setColor(const std::optional<QColor> &color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_color;
};

} // namespace corvantis
