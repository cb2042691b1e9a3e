/*
 * Shows which text styles the selected topics share and switches one of them per press. Bold and
 * italic are not stored as flags: they are read from the face a topic is drawn in and changed by
 * storing another face's name, while underline and strikethrough are plain fields of the style.
 * refresh() reads the topics through aspectOf(), and press() writes through setAspect(). Both
 * helpers start from drawnFace() for bold and italic, so what is shown and what is changed refer
 * to the same face.
 */
#include "inspector/FontStyleInspector.h"

#include "inspector/CommonValue.h"
#include "inspector/TopicEdits.h"
#include "inspector/controls/InspectorRowView.h"
#include "inspector/controls/StateButton.h"
#include "platform/FontService.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvantis {

namespace {

using Aspect = FontStyleInspector::Aspect;

// The face the canvas draws the topic in: the stored one, or the default
// face when the style names none; nothing for a name no face bears.
std::optional<FontFace> drawnFace(const Topic &topic)
{
    const FontService &fonts = FontService::shared();
    if (topic.style && topic.style->fontName)
        return fonts.face(*topic.style->fontName);
    return fonts.defaultFace();
}

// Gives no answer, rather than false, for a topic without a style or with a stored font name that
// no face bears. refresh() turns a missing common answer into a button that is off.
std::optional<bool> aspectOf(const Topic &topic, Aspect aspect)
{
    if (!topic.style)
        return std::nullopt;
    switch (aspect) {
    case Aspect::bold:
    case Aspect::italic: {
        const std::optional<FontFace> face = drawnFace(topic);
        if (!face)
            return std::nullopt;
        return aspect == Aspect::bold ? face->isBold() : face->isItalic();
    }
    case Aspect::underline:
        return topic.style->textUnderline;
    case Aspect::strikethrough:
        return topic.style->textStrikethrough;
    }
    return std::nullopt;
}

void setAspect(Topic &topic, Aspect aspect, bool on)
{
    if (!topic.style)
        return;
    switch (aspect) {
    case Aspect::bold:
    case Aspect::italic: {
        // An unknown stored face is kept.
        const std::optional<FontFace> face = drawnFace(topic);
        if (!face)
            return;
        // The trait that was not pressed is carried over from the current face. Pressing italic on
        // for a bold upright face asks for bold = true and italic = true, so the bold survives.
        const bool bold = aspect == Aspect::bold ? on : face->isBold();
        const bool italic = aspect == Aspect::italic ? on : face->isItalic();
        const std::optional<FontFace> wanted = FontService::shared().faceWithTraits(*face, bold, italic);
        // When the lookup gives back the face already in use, nothing is stored. A topic that
        // names no font then keeps following the default face instead of being pinned to its name.
        // When no face fits, the topic also stays as it is.
        if (wanted && !(*wanted == *face))
            topic.style->fontName = wanted->postScriptName;
        return;
    }
    case Aspect::underline:
        topic.style->textUnderline = on;
        return;
    case Aspect::strikethrough:
        topic.style->textStrikethrough = on;
        return;
    }
}

} // namespace

FontStyleInspector::FontStyleInspector(QWidget *parent) : FieldInspector(QStringLiteral("fontStyle"), parent)
{
    struct Button
    {
        Aspect aspect;
        const char *symbol;
        QString help;
    };
    const Button buttons[] = {
        //: Picker: Action to make text bold.
        {Aspect::bold, "bold", QCoreApplication::translate("TopicFontStyleInspectorView", "Make text bold.")},
        //: Picker: Action to make text italic.
        {Aspect::italic, "italic", QCoreApplication::translate("TopicFontStyleInspectorView", "Make text italic.")},
        //: Picker: Action to make underline text.
        {Aspect::underline, "underline", QCoreApplication::translate("TopicFontStyleInspectorView", "Underline text.")},
        //: Picker: Action to make strikethrough text.
        {Aspect::strikethrough, "strikethrough",
         QCoreApplication::translate("TopicFontStyleInspectorView", "Strikethrough text.")},
    };
    auto *group = new QWidget;
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(2);
    for (const Button &spec : buttons) {
        auto *button = new StateButton(group);
        button->setSymbolName(QString::fromLatin1(spec.symbol));
        button->setToolTip(spec.help);
        button->setAccessibleName(spec.help);
        // The handler runs long after the local buttons array is gone, so it captures its own copy
        // of the aspect and not the reference to spec.
        const Aspect aspect = spec.aspect;
        connect(button, &StateButton::clicked, this, [this, aspect] { press(aspect); });
        groupLayout->addWidget(button);
        // The enum value is the array index here, in refresh() and in press(). A new aspect needs
        // a larger m_buttons and an entry in both this table and the list in refresh().
        m_buttons[int(aspect)] = button;
    }
    auto *row = new InspectorRowView(QString(), false, group, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
}

void FontStyleInspector::refresh()
{
    for (Aspect aspect : {Aspect::bold, Aspect::italic, Aspect::underline, Aspect::strikethrough}) {
        const std::optional<bool> common =
            commonValue<bool>(items(), [aspect](const Topic &topic) { return aspectOf(topic, aspect); });
        m_buttons[int(aspect)]->setOn(common.value_or(false));
    }
}

void FontStyleInspector::press(Aspect aspect)
{
    // The target state comes from the button and not from each topic. With two bold topics and one
    // regular one the button is off, so a press asks for bold in all three instead of inverting
    // each.
    const bool on = !m_buttons[int(aspect)]->isOn();
    //: Undo: Name of the font style change.
    const QString undoText = QCoreApplication::translate("TopicFontStyleInspectorView", "Font Style");
    editTopics(items(), undoText, QString(),
               [aspect, on](Topic &topic, const CanvasItem &) { setAspect(topic, aspect, on); });
    // The button takes the requested state directly; refresh() is what derives it from the topics.
    // The signal comes last, so its receivers run after the edit call and the button change.
    m_buttons[int(aspect)]->setOn(on);
    emit applied();
}

} // namespace corvantis
