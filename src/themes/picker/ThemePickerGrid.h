#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QMimeData;

namespace corvantis {

// The grid of the theme picker: sections of tiles under optional headings,
// laid out in as many columns of at least 210 points as fit, each tile 1.3
// times as wide as high. Drags that carry URLs can be dropped on it.
class ThemePickerGrid : public QWidget
{
    Q_OBJECT
public:
    struct Section
    {
        // No heading row when empty.
        QString heading;
        QList<QWidget *> tiles;
    };

    explicit ThemePickerGrid(QWidget *parent = nullptr);

    // Takes the tiles; the previous ones are deleted.
    void setSections(const QList<Section> &sections);
    QStringList headings() const;

    using DropHandler = std::function<void(const QMimeData *data)>;
    void setDropHandler(DropHandler handler) { m_dropHandler = std::move(handler); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // A click on the grid outside the tiles.
    void backgroundClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int columnsFor(int width) const;
    void relayout();

    QList<Section> m_sections;
    QList<QLabel *> m_headingLabels;
    DropHandler m_dropHandler;
    int m_laidOutWidth = -1;
};

} // namespace corvantis
