#include "inspector/FontNameInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/controls/InspectorRowView.h"
#include "inspector/TopicEdits.h"
#include "platform/FontService.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace corvantis {

namespace {
// Beyond this a stored name is shown shortened.
constexpr int kShownNameWidth = 160;
} // namespace

QStringList sortedFontFamilies()
{
    QStringList families = QFontDatabase::families();
    // QString's operator< compares code units: no locale, case kept apart.
    std::sort(families.begin(), families.end());
    return families;
}

FontNameInspector::FontNameInspector(QWidget *parent) : MenuFieldInspector(QStringLiteral("fontName"), parent)
{
    m_value = new QLabel;
    // The whole row opens the menu.
    //: Picker: Label.
    makeRow(QCoreApplication::translate("TopicFontNameInspectorView", "Font"), true, m_value, QString())
        ->setAttribute(Qt::WA_TransparentForMouseEvents);
    //: Picker: Help.
    setToolTip(QCoreApplication::translate("TopicFontNameInspectorView", "Choose the font family."));
}

QMenu *FontNameInspector::menu()
{
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(this);
    auto *group = new QActionGroup(m_menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const QString &family : sortedFontFamilies()) {
        QAction *action = m_menu->addAction(family);
        action->setCheckable(true);
        action->setData(family);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, family] { choose(family); });
    }
    show(m_selection);
    return m_menu;
}

void FontNameInspector::refresh()
{
    // A topic that names no font is drawn in the default face. (An unknown
    // name stays unknown: the row shows nothing for it.)
    const std::optional<FontFace> defaultFace = FontService::shared().defaultFace();
    const std::optional<QString> defaultName =
        defaultFace ? std::optional<QString>(defaultFace->postScriptName) : std::nullopt;
    const std::optional<QString> name = commonValue<QString>(items(), [&defaultName](const Topic &topic) {
        const std::optional<QString> stored = topic.style ? topic.style->fontName : std::nullopt;
        return stored ? stored : defaultName;
    });
    std::optional<QString> family;
    if (name) {
        if (const std::optional<FontFace> face = FontService::shared().face(*name))
            family = face->family;
    }
    show(family);
}

void FontNameInspector::show(const std::optional<QString> &family)
{
    m_selection = family;
    const QString text = family.value_or(QString());
    m_value->setText(m_value->fontMetrics().elidedText(text, Qt::ElideMiddle, kShownNameWidth));
    if (!m_menu)
        return;
    for (QAction *action : m_menu->actions())
        action->setChecked(family && action->data().toString() == *family);
}

void FontNameInspector::choose(const QString &family)
{
    const FontService &fonts = FontService::shared();
    const std::optional<FontFace> base = fonts.face(family);
    if (!base)
        return;
    //: Undo: Name of the font family change.
    const QString undoText = QCoreApplication::translate("TopicFontNameInspectorView", "Font");
    editTopics(items(), undoText, QString(), [&](Topic &topic, const CanvasItem &) {
        if (!topic.style)
            return;
        // Every topic starts from the family's base face and keeps its own
        // bold and italic traits where the family has them.
        FontFace face = *base;
        const std::optional<FontFace> current =
            topic.style->fontName ? fonts.face(*topic.style->fontName) : fonts.defaultFace();
        if (current && current->isBold())
            face = fonts.faceWithTraits(face, true, false).value_or(face);
        if (current && current->isItalic())
            face = fonts.faceWithTraits(face, face.isBold(), true).value_or(face);
        topic.style->fontName = face.postScriptName;
    });
    show(base->family);
    emit applied();
}

} // namespace corvantis
