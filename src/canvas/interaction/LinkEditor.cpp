/*
 * Builds a one-line editor over a topic binding and carries its text back to the topic. The
 * constructor loads the stored link, typing sets m_edited, and writeBack does nothing until that
 * flag is set. Return and Delete both end in dismiss, while the open button reads the field and
 * leaves the topic alone.
 */
#include "canvas/interaction/LinkEditor.h"

#include "canvas/view/CanvasColors.h"
#include "canvas/interaction/LinkData.h"
#include "platform/SafeUrlOpener.h"
#include "platform/widgets/Icons.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantis {

namespace {
constexpr int kWidth = 300;
constexpr int kPadding = 12;
constexpr int kOpenIconSide = 26;
} // namespace

LinkEditor::LinkEditor(TopicBinding topic, QWidget *parent)
    : PopoverEditor(
        //: Button: Action to delete the link of the selected topic and dismiss the link editor.
        new QPushButton(icon(QStringLiteral("trash")), QCoreApplication::translate("LinkEditor", "Delete")),
        //: Button: Action to save the link of the selected topic and dismiss the link editor.
        new QPushButton(QCoreApplication::translate("LinkEditor", "Done")), parent),
      m_topic(std::move(topic)), m_field(new QLineEdit(this)), m_openButton(new QToolButton(this))
{
    // Reads the member, since the parameter has already been moved from. A topic that no longer
    // exists simply leaves the field empty.
    const std::optional<Topic> value = m_topic.get();
    const std::optional<QByteArray> stored = value ? value->linkBookmarkData : std::nullopt;
    m_field->setText(linkText(stored));
    // Must follow setText: bytes are there, yet linkText could make no text of them.
    m_hasUnreadableLink = stored && !stored->isEmpty() && m_field->text().isEmpty();
    setFocusField(m_field);

    //: Label: Title.
    m_field->setPlaceholderText(QCoreApplication::translate("LinkEditor", "Link"));
    m_field->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    // textEdited fires for the user's typing only, not for setText or clear, so loading the link
    // does not count as an edit.
    connect(m_field, &QLineEdit::textEdited, this, [this] {
        m_edited = true;
        updateDeleteButton();
    });
    connect(m_field, &QLineEdit::returnPressed, this, &LinkEditor::dismiss);

    m_openButton->setIcon(QIcon(tintedPixmap(QStringLiteral("arrowshape.turn.up.forward.circle"),
                                             QSize(kOpenIconSide, kOpenIconSide) * 2, accentColor())));
    m_openButton->setIconSize(QSize(kOpenIconSide, kOpenIconSide));
    m_openButton->setAutoRaise(true);
    m_openButton->setCursor(Qt::PointingHandCursor);
    connect(m_openButton, &QToolButton::clicked, this, &LinkEditor::openLink);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    fieldRow->addWidget(m_field, 1);
    fieldRow->addWidget(m_openButton);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);

    connect(deleteButton(), &QPushButton::clicked, this, &LinkEditor::deleteLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fieldRow);
    layout->addWidget(divider);
    layout->addItem(takeButtonRow());
    resize(sizeHint());
    updateDeleteButton();
}

LinkEditor::~LinkEditor()
{
    // Has to run here and not in the base destructor: by then virtual calls no longer reach this
    // class's writeBack, and m_topic is gone.
    finish();
}

QSize LinkEditor::sizeHint() const
{
    return QSize(kWidth, QWidget::sizeHint().height());
}

void LinkEditor::updateDeleteButton()
{
    // An unreadable link keeps Delete enabled over an empty field, until the first edit; from then
    // on the text alone decides.
    deleteButton()->setEnabled(!m_field->text().isEmpty() || (m_hasUnreadableLink && !m_edited));
}

void LinkEditor::openLink()
{
    const std::optional<QByteArray> data = linkData(m_field->text());
    if (!data)
        return;
    if (const std::optional<QUrl> url = linkUrl(*data))
        openUrlSafely(*url);
}

void LinkEditor::deleteLink()
{
    m_field->clear();
    // Set by hand because clear does not emit textEdited; without it writeBack would return early
    // and the link would stay. Both steps must come before dismiss.
    m_edited = true;
    dismiss();
}

void LinkEditor::writeBack()
{
    if (!m_edited)
        return;
    // Fetched anew so that changes made to the topic's other fields while the editor was open are
    // not overwritten by an old copy.
    std::optional<Topic> topic = m_topic.get();
    if (!topic)
        return;
    // Text that linkData refuses, such as "/home", gives nothing just as an empty field does, and
    // so removes the stored link.
    const std::optional<QByteArray> link = linkData(m_field->text());
    if (topic->linkBookmarkData == link)
        return;
    topic->linkBookmarkData = link;
    m_topic.set(*topic);
}

} // namespace corvantis
