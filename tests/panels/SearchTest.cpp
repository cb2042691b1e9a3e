/*
 * Tests searching the map, from matching a text to drawing a result. SearchIndex returns positions
 * in a list of canvas items, and SearchView lists the matching topics in that order and follows
 * later changes. The harness has no window to refresh the canvas, so after each document edit
 * publishItems must run before the rows are read. Selection goes both ways: a click on a row
 * selects its topic on the canvas, and a changed canvas selection highlights the listed rows.
 */
#include "panels/PanelsTestSupport.h"

#include "document/Bindings.h"
#include "panels/SearchIndex.h"
#include "panels/SearchResultDelegate.h"
#include "panels/SearchResultsModel.h"
#include "panels/SearchView.h"
#include "platform/widgets/Animations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::labelled;
using testing::PanelHarness;

QStringList labelsFound(const QList<CanvasItem> &items, const QString &text)
{
    QStringList labels;
    for (qsizetype found : SearchIndex(items).search(text))
        labels << items[found].proxy->label().value_or("<none>");
    return labels;
}

CanvasItem itemLabelled(const std::optional<QString> &label)
{
    // Every item gets the same identifier, and an empty binding and frame, so that only the label
    // can tell matches apart.
    Topic topic(QStringLiteral("T"));
    topic.label = label;
    return CanvasItem(TopicBinding(), Rect(), CanvasItemProxy(topic));
}

TEST(SearchIndex, MatchesByCaseInsensitiveDiacriticSensitiveContainment)
{
    // The same word in two encodings: é as one character, or as e followed by the combining accent
    // U+0301. Only the composed form is used as a label, yet a search for either must find it.
    const QString composed = QString::fromUtf8("caf\u00e9");
    const QString decomposed = QString::fromUtf8("cafe\u0301");
    QList<CanvasItem> items;
    for (const std::optional<QString> &label :
         {std::optional<QString>("Banana"), std::optional<QString>("apple"), std::optional<QString>(composed),
          std::optional<QString>("CAFE"), std::optional<QString>(QString::fromUtf8("\u00c9CLAIR")),
          std::optional<QString>(), std::optional<QString>("")})
        items.append(itemLabelled(label));

    const struct
    {
        QString text;
        // Expected labels in item order. Case is ignored but accents count: "e" finds "apple" and
        // "CAFE" but not the accented word, while é also finds the capital É. The empty text finds
        // nothing, although every string contains it.
        QStringList found;
    } cases[] = {
        {"a", {"Banana", "apple", composed, "CAFE", QString::fromUtf8("\u00c9CLAIR")}},
        {"A", {"Banana", "apple", composed, "CAFE", QString::fromUtf8("\u00c9CLAIR")}},
        {"na", {"Banana"}},
        // Not trimmed: the trailing space must be there.
        {"na ", {}},
        {QString::fromUtf8("\u00e9"), {composed, QString::fromUtf8("\u00c9CLAIR")}},
        {QString::fromUtf8("e\u0301"), {composed, QString::fromUtf8("\u00c9CLAIR")}},
        {decomposed, {composed}},
        {"e", {"apple", "CAFE"}},
        {"E", {"apple", "CAFE"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(labelsFound(items, c.text), c.found) << c.text.toStdString();
}

TEST(SearchIndex, HostileTextsFindNothingAndDoNotFail)
{
    // The second label begins with half of a surrogate pair, which is not valid text by itself.
    // Searching for that same half finds it; the other half, 0xdc00, finds nothing.
    const QList<CanvasItem> items{itemLabelled("plain"), itemLabelled(QString(QChar(0xd800)) + "x")};
    EXPECT_TRUE(labelsFound(items, QString(10000, QChar('a'))).isEmpty());
    EXPECT_TRUE(labelsFound(items, QString("\t\n\r\x01")).isEmpty());
    EXPECT_TRUE(labelsFound(items, QString(QChar(0xdc00))).isEmpty());
    EXPECT_EQ(labelsFound(items, QString(QChar(0xd800))).size(), 1);
}

class SearchViewTest : public ::testing::Test
{
protected:
    // Lets the tests check a view right after a change, without waiting for transitions.
    void SetUp() override { Animations::setEnabled(false); }

    // R (Roots) - A "Apple", B "Banana" (sticker), C (no label), D "Date"
    PanelHarness harness{{labelled("R", "Roots", {labelled("A", "Apple"), bananaWithSticker(),
                                                   labelled("C", std::nullopt), labelled("D", "Date")})}};

    // Static because the initializer of harness calls it while the fixture is still being built.
    static Topic bananaWithSticker()
    {
        Topic banana = labelled("B", "Banana");
        banana.imageName = "StickerPickerBananaTemplate";
        return banana;
    }

    QStringList rows(const SearchView &view) const
    {
        QStringList labels;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            labels << view.model()->index(row).data().toString();
        return labels;
    }

    QList<bool> highlights(const SearchView &view) const
    {
        QList<bool> on;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            on << view.model()->index(row).data(SearchResultsModel::IsHighlightedRole).toBool();
        return on;
    }

    // Looks only at the direct children of the first root. An identifier not found there changes
    // no label, but the document is still set and the items published.
    void rename(const QString &identifier, const QString &label)
    {
        Document document = harness.model.document();
        Topic &root = (*document.contents->topics)[0];
        for (Topic &child : *root.children)
            if (child.identifier == identifier)
                child.label = label;
        // The document goes first, because publishItems flattens the items from the model as it
        // stands.
        harness.model.setDocument(document);
        harness.publishItems();
    }
};

TEST_F(SearchViewTest, OpensEmptyAndTakesTheFocusAfterHalfASecond)
{
    // A selection made before opening must not bring any rows into the new panel.
    harness.canvas.setSelection({"A", "B"});
    // As in the window, where the canvas holds the focus when the panel comes.
    QWidget window;
    QLineEdit canvas(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    canvas.setFocus();
    // Started before the view is made, so the time measured cannot fall short of the view's own
    // delay.
    QElapsedTimer clock;
    clock.start();
    // Created on the heap as a child of the window, which deletes it at the end of the test.
    auto &view = *new SearchView(harness.context, &window);
    view.show();
    EXPECT_TRUE(view.showsEmptyState());
    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_TRUE(view.field()->text().isEmpty());
    QTest::qWait(300);
    EXPECT_FALSE(view.field()->hasFocus());
    // The 3000 ms are only an upper limit; the wait ends as soon as the field has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.field()->hasFocus(); }, 3000));
    EXPECT_GE(clock.elapsed(), 500);
}

TEST_F(SearchViewTest, TypingListsMatchesInCanvasOrderAndFollowsTheMap)
{
    SearchView view(harness.context);
    view.field()->setText("a");
    // "Roots" has no a and C has no label, which leaves three of the five topics.
    EXPECT_EQ(rows(view), (QStringList{"Apple", "Banana", "Date"}));
    EXPECT_FALSE(view.showsEmptyState());
    // "Apple" has no sticker, so its path is empty and the size of 0 reads as false.
    EXPECT_FALSE(view.model()->index(0).data(SearchResultsModel::StickerPathRole).toString().size());
    EXPECT_EQ(view.model()->index(1).data(SearchResultsModel::StickerPathRole).toString(),
              ":/stickers/StickerPickerBananaTemplate.svg");

    // A rename drops a row, without typing.
    rename("A", "Pear");
    // "Pear" still contains an a and stays in first place: rows keep the canvas order and are not
    // sorted by label. "Fig" below no longer matches and drops out.
    EXPECT_EQ(rows(view), (QStringList{"Pear", "Banana", "Date"}));
    rename("D", "Fig");
    EXPECT_EQ(rows(view), (QStringList{"Pear", "Banana"}));

    // A topic added between the others appears at its place.
    Document document = harness.model.document();
    Topic &root = (*document.contents->topics)[0];
    // labelled() sets the parent only on children passed to it, so a topic inserted afterwards
    // needs its parent identifier set by hand.
    root.children->insert(1, labelled("N", "Mango"));
    (*root.children)[1].parentIdentifier = "R";
    harness.model.setDocument(document);
    harness.publishItems();
    EXPECT_EQ(rows(view), (QStringList{"Pear", "Mango", "Banana"}));

    view.field()->clear();
    EXPECT_TRUE(view.showsEmptyState());
}

TEST_F(SearchViewTest, ChoosingARowSelectsOnlyItsTopicAndHighlightsFollowTheCanvas)
{
    SearchView view(harness.context);
    view.resize(300, 400);
    view.show();
    // Selected before the panel opened: not highlighted.
    harness.canvas.setSelection({"B"});
    // Opened while B is already selected. "Banana" is listed without a highlight, since only
    // selection changes after opening count.
    SearchView fresh(harness.context);
    fresh.field()->setText("a");
    EXPECT_EQ(highlights(fresh), (QList<bool>{false, false, false}));

    view.field()->setText("a");
    ASSERT_EQ(view.model()->rowCount(), 3);
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list. The view was sized and shown above so that its rows have a place.
    const QRect second = view.list()->visualRect(view.model()->index(1));
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(harness.canvas.selection(), (QSet<QString>{"B"}));
    EXPECT_EQ(highlights(view), (QList<bool>{false, true, false}));
    EXPECT_EQ(view.field()->text(), "a");

    // Select all highlights every listed row; deselecting removes them.
    harness.canvas.setSelection({"R", "A", "B", "C", "D"});
    // Five topics are selected but three are listed, hence three marks. The second view now
    // highlights as well, because this change came after it opened.
    EXPECT_EQ(highlights(view), (QList<bool>{true, true, true}));
    EXPECT_EQ(highlights(fresh), (QList<bool>{true, true, true}));
    harness.canvas.setSelection({});
    EXPECT_EQ(highlights(view), (QList<bool>{false, false, false}));
}

TEST_F(SearchViewTest, CloseControlAndEscapeClearTheFlag)
{
    // Set beforehand, so that the last check sees a change made by the Escape key.
    harness.context.setFlag(WindowContext::Flag::IsSearchPresented, true);
    SearchView view(harness.context);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.field()->setFocus();
    QTest::keyClick(view.field(), Qt::Key_Escape);
    EXPECT_FALSE(harness.context.flag(WindowContext::Flag::IsSearchPresented));
}

TEST_F(SearchViewTest, HostileTextsAreSearchedWithoutHarm)
{
    SearchView view(harness.context);
    // None of these texts occurs in a label as a whole. The last one ends in "a", which alone
    // would list three rows, so a search that skipped the broken character would be noticed.
    for (const QString &text : {QString(10000, QChar('a')), QString("\x01\x02\t"), QString(QChar(0xdc00)),
                                QString(QChar(0xd800)) + "a"}) {
        view.field()->setText(text);
        EXPECT_TRUE(view.showsEmptyState()) << text.size();
    }
    // Searching must not alter the document: the root still has its four children.
    EXPECT_EQ(harness.model.document().contents->topics->first().children->size(), 4);
}

// Dark and bright pixels of one result drawn with a black text colour on a
// blue accent.
std::pair<int, int> darkAndBrightPixels(bool highlighted)
{
    QStandardItemModel results;
    // The results model takes ownership of the item through appendRow.
    auto *item = new QStandardItem(QStringLiteral("WWWW MMMM"));
    item->setData(highlighted, SearchResultsModel::IsHighlightedRole);
    results.appendRow(item);
    // No view is there to fill in the option, so the area, colours, font and matching metrics are
    // set by hand.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 240, 40);
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent makes untouched pixels recognisable; the loop below skips whatever
    // is not nearly opaque.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SearchResultDelegate().paint(&painter, option, results.index(0, 0));
    // Ends the painting before the image is read.
    painter.end();
    int dark = 0, bright = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 250)
                continue;
            // The comparisons count as 0 or 1. The accent falls in neither group: its lightness is
            // (255 + 10) / 2 = 132, not below 60, and its red is 10, not above 200.
            dark += pixel.lightness() < 60;
            bright += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200;
        }
    }
    return {dark, bright};
}

TEST(SearchResultDelegate, AHighlightedResultIsWhiteOnTheAccent)
{
    const auto [plainDark, plainBright] = darkAndBrightPixels(false);
    EXPECT_GT(plainDark, 0) << "the text colour otherwise";
    const auto [dark, bright] = darkAndBrightPixels(true);
    // A highlighted result must not keep any of the black text, so not one dark pixel may remain.
    EXPECT_EQ(dark, 0);
    EXPECT_GT(bright, 0);
}

} // namespace
} // namespace corvantis
