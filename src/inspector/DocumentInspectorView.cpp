/*
 * Stacks the theme section and the background section in one column without margins or gaps; both
 * work from the same window context, the second through its document model.
 */
#include "inspector/DocumentInspectorView.h"

#include "canvas/state/WindowContext.h"
#include "inspector/BackgroundInspectorView.h"
#include "inspector/controls/InspectorSectionView.h"
#include "themes/picker/ThemeInspectorSectionView.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace corvantis {

DocumentInspectorView::DocumentInspectorView(WindowContext &context, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new ThemeInspectorSectionView(context, this));
    //: Text: Title.
    layout->addWidget(new InspectorSectionView(QCoreApplication::translate("BackgroundInspectorSectionView", "Background"),
                                               new BackgroundInspectorView(context.documentModel()), this));
    // Takes up the spare height, so that the sections stay together at the top.
    layout->addStretch();
}

} // namespace corvantis
