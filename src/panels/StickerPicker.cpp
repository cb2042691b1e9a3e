/*
 * Builds the sticker popover's content and wires its controls together. Search text goes through
 * the catalogue's filter and the result replaces the grid's sections, while a pick in the grid is
 * passed on unchanged as this widget's own signal. A colour edit goes through setTintColor, which
 * updates the stored tint and the grid before announcing the colour. The controls get their first
 * values before their signals are connected, so filling them in does not run those handlers.
 */
#include "panels/StickerPicker.h"

#include "inspector/controls/ColorPickerView.h"
#include "inspector/controls/DismissButton.h"
#include "panels/StickerGrid.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr int kIdealWidth = 380;
constexpr int kIdealHeight = 420;
constexpr double kBarMargin = 10;

} // namespace

StickerPicker::StickerPicker(const QColor &tintColor, QWidget *parent)
    : QWidget(parent),
      m_tintColor(tintColor),
      m_colorPicker(new ColorPickerView(this)),
      m_dismissButton(new DismissButton([this] { emit dismissRequested(); }, this)),
      m_searchField(new QLineEdit(this)),
      m_scrollArea(new QScrollArea(this)),
      m_grid(new StickerGrid)
{
    const int margin = int(scaledSize(kBarMargin));
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(margin, margin, margin, 0);
    //: Menu/Toolbar: Menu title.
    auto *title = new QLabel(QCoreApplication::translate("StickerPicker", "Sticker"), this);
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_colorPicker);
    // The stretch of 1 gives the title the width that the two controls leave over.
    bar->addWidget(title, 1);
    bar->addWidget(m_dismissButton);

    //: Placeholder of the search field of the sticker picker.
    m_searchField->setPlaceholderText(QCoreApplication::translate("StickerPicker", "Search"));
    m_searchField->setClearButtonEnabled(true);
    auto *search = new QHBoxLayout;
    search->setContentsMargins(margin, 0, margin, 0);
    search->addWidget(m_searchField);

    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setWidget makes the scroll area the owner of the grid, which was created without a parent.
    m_scrollArea->setWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addLayout(search);
    layout->addWidget(m_scrollArea, 1);

    m_colorPicker->setSelection(tintColor);
    m_grid->setTint(tintColor);
    m_grid->setCategories(StickerCatalogue::loadCategories());
    m_scrollArea->verticalScrollBar()->setValue(0);

    connect(m_searchField, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_grid->setCategories(StickerCatalogue::filterCategories(text)); });
    connect(m_grid, &StickerGrid::picked, this, &StickerPicker::picked);
    connect(m_colorPicker, &ColorPickerView::selectionEdited, this, [this](const std::optional<QColor> &color) {
        // Text in the hexadecimal field that is no colour leaves the tint.
        if (color)
            setTintColor(*color);
    });
}

// Refers to the grid's own list, so during a search this is the filtered result, and the next
// change of the search text replaces its contents.
const QList<StickerPicker::Category> &StickerPicker::categories() const { return m_grid->categories(); }

QSize StickerPicker::sizeHint() const
{
    return QSize(int(scaledSize(kIdealWidth)), int(scaledSize(kIdealHeight)));
}

void StickerPicker::setTintColor(const QColor &color)
{
    // An unchanged colour is not announced again. The member is set before the signal, so a slot
    // that calls tintColor() gets the new colour.
    if (color == m_tintColor)
        return;
    m_tintColor = color;
    m_grid->setTint(color);
    emit tintColorEdited(color);
}

} // namespace corvantis
