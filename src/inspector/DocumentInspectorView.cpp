#include "inspector/DocumentInspectorView.h"

#include "canvas/state/WindowContext.h"
#include "inspector/BackgroundInspectorView.h"
#include "inspector/controls/InspectorSectionView.h"

#include <QCoreApplication>
#include <QList>
#include <QVBoxLayout>

namespace corvantis {

namespace {

QList<DocumentInspectorView::SectionFactory> &leadingSections()
{
    static QList<DocumentInspectorView::SectionFactory> factories;
    return factories;
}

} // namespace

void DocumentInspectorView::addLeadingSection(SectionFactory factory)
{
    if (factory)
        leadingSections().append(std::move(factory));
}

DocumentInspectorView::DocumentInspectorView(WindowContext &context, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const SectionFactory &factory : std::as_const(leadingSections())) {
        if (QWidget *section = factory(context, this))
            layout->addWidget(section);
    }
    //: Text: Title.
    layout->addWidget(new InspectorSectionView(QCoreApplication::translate("BackgroundInspectorSectionView", "Background"),
                                               new BackgroundInspectorView(context.documentModel()), this));
    layout->addStretch();
}

} // namespace corvantis
