/*
 * Builds the sections once, in the constructor, each pairing a group of field rows with a
 * predicate over the selected items. From then on every selection goes through setItems, which
 * stores the list, asks each section's predicate whether it applies, and hands that section's rows
 * either the whole list or an empty one, along with a flag telling whether the list changed. The
 * accessors only read what addSection recorded in m_sections.
 */
#include "inspector/StyleInspectorView.h"

#include "canvas/state/Canvas.h"
#include "inspector/FieldInspector.h"
#include "inspector/FontNameInspector.h"
#include "inspector/FontStyleInspector.h"
#include "inspector/controls/InspectorSectionView.h"
#include "inspector/StyleFieldRows.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>

namespace corvantis {

namespace {

bool always(const QList<CanvasItem> &)
{
    return true;
}

// An unset fact counts as not floating and as having an image.
bool noneFloating(const QList<CanvasItem> &items)
{
    // none_of and all_of are both true for an empty list, so with nothing selected each section
    // stays enabled in itself and it is the disabled view around it that greys it out.
    return std::none_of(items.cbegin(), items.cend(),
                        [](const CanvasItem &item) { return item.proxy->isFloating.value_or(false); });
}

bool allHaveImages(const QList<CanvasItem> &items)
{
    // One item known to have no image among three is enough to turn the section off.
    return std::all_of(items.cbegin(), items.cend(),
                       [](const CanvasItem &item) { return item.proxy->hasImageName.value_or(true); });
}

} // namespace

StyleInspectorView::StyleInspectorView(Canvas *canvas, QWidget *parent) : QWidget(parent), m_canvas(canvas)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    //: Section: Title.
    addSection(QCoreApplication::translate("TopicShapeInspectorSectionView", "Shape"),
               {makeShapeTypeInspector(), makeBackgroundColorInspector()}, always);
    //: Section: Title.
    addSection(QCoreApplication::translate("TopicBorderInspectorSectionView", "Border"),
               {makeBorderTypeInspector(), makeBorderColorInspector(), makeBorderWidthInspector()}, always);
    //: Section: Title.
    addSection(QCoreApplication::translate("TopicTextInspectorSectionView", "Text"),
               {new FontNameInspector, makeFontSizeInspector(), makeTextColorInspector(), new FontStyleInspector,
                makeTextAlignmentInspector()},
               always);
    //: Section: Title.
    addSection(QCoreApplication::translate("TopicImageInspectorSectionView", "Image"),
               {makeImageColorInspector(), makeImagePositionInspector(), makeImageSizeInspector()}, allHaveImages);
    //: Section: Title.
    addSection(QCoreApplication::translate("BranchInspectorSectionView", "Branch"),
               {makeBranchTypeInspector(), makeBranchLineTypeInspector(), makeBranchLineColorInspector(),
                makeBranchLineWidthInspector(), makeBranchAutomaticWidthInspector()},
               noneFloating);
    //: Section: Title.
    addSection(QCoreApplication::translate("TopicLayoutInspectorSectionView", "Layout"),
               {makeMirrorChildrenInspector()}, noneFloating);
    layout->addStretch();
    // The view has to start disabled here: setItems returns early for an empty list over the still
    // empty m_items, before it reaches its own setEnabled call.
    setEnabled(false);

    if (m_canvas) {
        connect(m_canvas, &Canvas::debouncedSelectedItemsChanged, this, &StyleInspectorView::setItems);
        // The signal reports later changes only, so the present selection is fetched once.
        setItems(m_canvas->debouncedSelectedItems());
    }
}

void StyleInspectorView::addSection(const QString &title, const QList<FieldInspector *> &rows,
                                    std::function<bool(const QList<CanvasItem> &)> acts)
{
    auto *view = new InspectorSectionView(title, nullptr, this);
    // A list of FieldInspector pointers does not convert to a list of QWidget pointers, so the
    // range constructor converts them one by one.
    view->addRows(QList<QWidget *>(rows.cbegin(), rows.cend()));
    layout()->addWidget(view);
    m_sections.append({view, rows, std::move(acts)});
}

void StyleInspectorView::setItems(const QList<CanvasItem> &items)
{
    // An equal but non-empty list still goes through, with changed false, so the sections' enabled
    // states are worked out again.
    if (items.isEmpty() && m_items.isEmpty())
        return;
    // Compared once here; the rows are only told the outcome.
    const bool changed = !(items == m_items);
    m_items = items;
    const QList<CanvasItem> none;
    for (const Section &section : std::as_const(m_sections)) {
        // With two topics selected and one of them floating, the Branch and Layout rows get the
        // empty list while the Shape, Border and Text rows get both items.
        const bool acts = section.acts(m_items);
        section.view->setEnabled(acts);
        for (FieldInspector *row : section.rows)
            row->setItems(acts ? m_items : none, changed);
    }
    setEnabled(!m_items.isEmpty());
}

QList<InspectorSectionView *> StyleInspectorView::sections() const
{
    QList<InspectorSectionView *> views;
    for (const Section &section : m_sections)
        views.append(section.view);
    return views;
}

QList<FieldInspector *> StyleInspectorView::rows(int section) const
{
    // An index out of range gives an empty list.
    return section >= 0 && section < m_sections.size() ? m_sections[section].rows : QList<FieldInspector *>();
}

} // namespace corvantis
