#include "canvas/interaction/EditorTestSupport.h"

#include "canvas/interaction/LinkData.h"
#include "canvas/interaction/LinkEditor.h"
#include "platform/SafeUrlOpener.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace corvantis;
using namespace corvantis::testing;

namespace {

// Records the addresses handed to the desktop, for every scheme a link
// could carry.
class UrlSpy : public QObject
{
    Q_OBJECT
public:
    UrlSpy()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlSpy() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    static constexpr const char *kSchemes[] = {"http", "https", "mailto", "file", "javascript", "ftp", "smb", "x-app"};
};

std::optional<QByteArray> bytes(const char *text)
{
    return QByteArray(text);
}

std::optional<QByteArray> linkAfter(const std::optional<QByteArray> &stored, const std::function<void(LinkEditor &)> &act,
                                    int *undoSteps = nullptr)
{
    auto model = modelWithTopic([&](Topic &t) { t.linkBookmarkData = stored; });
    {
        LinkEditor editor(rootTopic(*model));
        editor.show();
        act(editor);
        editor.close();
    }
    if (undoSteps)
        *undoSteps = model->undoStack()->count();
    return topicOf(*model).linkBookmarkData;
}

auto retype(const QString &text)
{
    return [text](LinkEditor &e) {
        e.field()->selectAll();
        QTest::keyClick(e.field(), Qt::Key_Backspace);
        QTest::keyClicks(e.field(), text);
    };
}

} // namespace

TEST(LinkData, FromTypedText)
{
    struct Case { QString text; std::optional<QByteArray> data; };
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"https://example.com/a?b=1#c", bytes("https://example.com/a?b=1#c")},
        {"mailto:someone@example.com", bytes("mailto:someone@example.com")},
        // No scheme: a web address with the text as its host and what follows.
        {"example.com", bytes("https://example.com")},
        {"example.com/page?q=1", bytes("https://example.com/page?q=1")},
        {"//example.com/x", bytes("https://example.com/x")},
        {"  example.com ", bytes("https://example.com")},
        // Files, folders and paths are no links.
        {"file:///etc/passwd", std::nullopt},
        {"/", std::nullopt},
        {"/home", std::nullopt},
        // Refused by the parser.
        {"http://exa mple.com", std::nullopt},
        {"http://[::1", std::nullopt},
        // Any other scheme is stored as typed (and never opened).
        {"ftp://example.com/f", bytes("ftp://example.com/f")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linkData(c.text), c.data) << c.text.toStdString();
}

TEST(LinkData, ShownText)
{
    EXPECT_EQ(linkText(std::nullopt), QString());
    EXPECT_EQ(linkText(bytes("https://example.com/p")), "https://example.com/p");
    // A link written by another program (binary bookmark data).
    EXPECT_EQ(linkText(QByteArray("book\0\0\x01\x02\xff", 9)), QString());
    EXPECT_EQ(linkText(bytes("not a url at all")), QString());
    // The shown text parses back to the same bytes.
    for (const char *stored : {"https://example.com/a%20b?x=%C3%A9", "mailto:a@b.c", "https://xn--bcher-kva.example/"})
        EXPECT_EQ(linkData(linkText(bytes(stored))), bytes(stored)) << stored;
}

TEST(LinkEditor, WriteBackRules)
{
    auto done = [](LinkEditor &e) { e.doneButton()->click(); };
    auto returnKey = [](LinkEditor &e) { QTest::keyClick(e.field(), Qt::Key_Return); };
    int steps = -1;

    EXPECT_EQ(linkAfter(std::nullopt, retype("example.com")), bytes("https://example.com"));
    // Return in the field closes like Done.
    EXPECT_EQ(linkAfter(std::nullopt, [](LinkEditor &e) {
                  QTest::keyClicks(e.field(), "https://a.example");
                  QTest::keyClick(e.field(), Qt::Key_Return);
                  EXPECT_FALSE(e.isVisible());
              }),
              bytes("https://a.example"));
    // Opened and closed without a change: nothing written.
    EXPECT_EQ(linkAfter(bytes("https://example.com"), done, &steps), bytes("https://example.com"));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(linkAfter(bytes("https://example.com"), returnKey, &steps), bytes("https://example.com"));
    EXPECT_EQ(steps, 0);
    // Nothing stored, nothing typed.
    EXPECT_EQ(linkAfter(std::nullopt, done, &steps), std::nullopt);
    EXPECT_EQ(steps, 0);
    // Cleared by hand: the link goes.
    EXPECT_EQ(linkAfter(bytes("https://example.com"), retype("")), std::nullopt);
    // A file address or a folder removes the link.
    EXPECT_EQ(linkAfter(bytes("https://example.com"), retype("file:///tmp")), std::nullopt);
    EXPECT_EQ(linkAfter(bytes("https://example.com"), retype("/")), std::nullopt);
    // Delete empties the field and closes.
    EXPECT_EQ(linkAfter(bytes("https://example.com"), [](LinkEditor &e) {
                  e.deleteButton()->click();
                  EXPECT_FALSE(e.isVisible());
              }),
              std::nullopt);
}

TEST(LinkEditor, UnreadableLinkIsKeptUnlessTheUserActs)
{
    const QByteArray foreign("book\0\0\x01\x02\xff", 9);
    int steps = -1;
    // Shown empty and closed: the bytes stay as they were.
    EXPECT_EQ(linkAfter(foreign, [](LinkEditor &e) {
                  EXPECT_TRUE(e.field()->text().isEmpty());
                  e.doneButton()->click();
              }, &steps),
              foreign);
    EXPECT_EQ(steps, 0);
    // Delete is offered for them and removes them.
    EXPECT_EQ(linkAfter(foreign, [](LinkEditor &e) {
                  EXPECT_TRUE(e.deleteButton()->isEnabled());
                  e.deleteButton()->click();
              }),
              std::nullopt);
    // A typed link replaces them.
    EXPECT_EQ(linkAfter(foreign, retype("example.org")), bytes("https://example.org"));
}

TEST(LinkEditor, DeleteFollowsTheField)
{
    auto model = modelWithTopic();
    LinkEditor editor(rootTopic(*model));
    EXPECT_FALSE(editor.deleteButton()->isEnabled());
    QTest::keyClicks(editor.field(), "a");
    EXPECT_TRUE(editor.deleteButton()->isEnabled());
    QTest::keyClick(editor.field(), Qt::Key_Backspace);
    EXPECT_FALSE(editor.deleteButton()->isEnabled());
    EXPECT_EQ(editor.field()->placeholderText(), "Link");
}

TEST(LinkEditor, OpensOnlyWebAndMailAddressesFromTheField)
{
    UrlSpy spy;
    struct Case { QString text; QString opened; };
    const Case cases[] = {
        {"https://example.com/x", "https://example.com/x"},
        {"http://example.com", "http://example.com"},
        {"example.com", "https://example.com"},
        {"mailto:a@example.com", "mailto:a@example.com"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.com", ""},
        {"smb://server/share", ""},
        {"x-app:run", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        spy.opened.clear();
        // The stored link differs: the field is what opens.
        auto model = modelWithTopic([](Topic &t) { t.linkBookmarkData = QByteArray("https://stored.example"); });
        LinkEditor editor(rootTopic(*model));
        editor.show();
        retype(c.text)(editor);
        editor.openButton()->click();
        if (c.opened.isEmpty())
            EXPECT_TRUE(spy.opened.isEmpty()) << c.text.toStdString();
        else
            EXPECT_EQ(spy.opened, QList<QUrl>{QUrl(c.opened)}) << c.text.toStdString();
        // The editor stays open.
        EXPECT_TRUE(editor.isVisible());
    }
}

TEST(SafeUrlOpener, Schemes)
{
    EXPECT_TRUE(isSafeToOpen(QUrl("https://example.com")));
    EXPECT_TRUE(isSafeToOpen(QUrl("HTTP://example.com")));
    EXPECT_TRUE(isSafeToOpen(QUrl("mailto:a@b.c")));
    EXPECT_FALSE(isSafeToOpen(QUrl("mailto:")));
    EXPECT_FALSE(isSafeToOpen(QUrl("https://")));
    EXPECT_FALSE(isSafeToOpen(QUrl("file:///bin/sh")));
    EXPECT_FALSE(isSafeToOpen(QUrl("/bin/sh")));
    EXPECT_FALSE(isSafeToOpen(QUrl()));
    UrlSpy spy;
    EXPECT_FALSE(openUrlSafely(QUrl("file:///bin/sh")));
    EXPECT_TRUE(openUrlSafely(QUrl("https://example.com")));
    EXPECT_EQ(spy.opened.size(), 1);
}

TEST(SafeUrlOpener, MailLinksOpenOnlyTheAddress)
{
    // Anything after the address would reach the mail program as orders
    // (files to attach, headers, a prepared text).
    UrlSpy spy;
    for (const char *link : {"mailto:a@b.c?attach=/etc/passwd", "mailto:a@b.c?subject=x&body=y#part",
                             "MAILTO:a@b.c?cc=c@d.e", "mailto:a@b.c"})
        EXPECT_TRUE(openUrlSafely(QUrl(link))) << link;
    EXPECT_EQ(spy.opened, QList<QUrl>(4, QUrl("mailto:a@b.c")));
    EXPECT_FALSE(openUrlSafely(QUrl("mailto:?to=a@b.c")));
}

#include "LinkEditorTest.moc"
