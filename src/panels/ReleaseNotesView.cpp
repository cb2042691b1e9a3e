/*
 * Stacks feature rows above a "Continue" button and records the application's version in the
 * preferences when the page is left. A click, or Return or Enter through the shortcuts, stores the
 * version and then emits dismissRequested(); once the host hides the page in answer, hideEvent()
 * stores it again. Leaving by another route reaches hideEvent() alone, so
 * acknowledgeReleaseNotes() has to stay repeatable.
 */
#include "panels/ReleaseNotesView.h"

#include "platform/ApplicationSettings.h"
#include "platform/BundleInfo.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScaledMetric.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr double kSymbolSide = 38;

} // namespace

ReleaseNotesFeatureView::ReleaseNotesFeatureView(const QString &systemImage, const QColor &tintColor,
                                                 const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, int(scaledSize(8)));
    auto *symbol = new QLabel(this);
    const int side = int(scaledSize(kSymbolSide));
    // The pixmap is requested in device pixels and then marked with the ratio, so it keeps its
    // logical size and stays sharp. With a ratio of 2 and a side of 38, 76 by 76 pixels are drawn
    // as 38 by 38.
    QPixmap pixmap = tintedPixmap(systemImage, QSize(side, side) * devicePixelRatioF(), tintColor);
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    symbol->setPixmap(pixmap);
    // The fixed box leaves half of the extra 16 on each side of the centred symbol: unscaled, 38
    // becomes 54. As the width is the same in each row, the texts of all rows start at the same
    // place.
    symbol->setFixedSize(side + int(scaledSize(16)), side + int(scaledSize(16)));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    auto *titleLabel = new QLabel(title, this);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    auto *subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(subtitleLabel);
    // The stretch gives the texts all the width the symbol leaves, which is where the wrapping
    // labels break their lines.
    layout->addLayout(texts, 1);
}

ReleaseNotesView::ReleaseNotesView(Preferences &preferences, QWidget *parent)
    : QWidget(parent), m_preferences(preferences)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(scaledSize(20)), int(scaledSize(12)), int(scaledSize(20)), int(scaledSize(20)));
    layout->setSpacing(int(scaledSize(12)));
    // Read once and painted into the pixmaps, so a later palette change does not recolour the
    // symbols.
    const QColor tint = palette().color(QPalette::Highlight);
    const struct
    {
        const char *symbol;
        QString title;
        QString subtitle;
    } features[] = {
        //: Text: Title.
        {"paintbrush", QCoreApplication::translate("ReleaseNotesView", "Personal Themes"),
         //: Text: Subtitle.
         QCoreApplication::translate("ReleaseNotesView", "Give each mind map one of twenty built-in themes or a theme "
                                                         "of your own, and choose the theme of every new mind map.")},
        //: Text: Title.
        {"rectangle.3.offgrid", QCoreApplication::translate("ReleaseNotesView", "Topic Alignments"),
         //: Text: Subtitle.
         QCoreApplication::translate("ReleaseNotesView", "Line several topics up with one another to keep your mind "
                                                         "map tidy and clear.")},
        //: Text: Title.
        {"magnifyingglass", QCoreApplication::translate("ReleaseNotesView", "Find Any Topic"),
         //: Text: Subtitle.
         QCoreApplication::translate("ReleaseNotesView", "Search the labels of your mind map and select a topic "
                                                         "straight from the results.")},
        //: Text: Title.
        {"gauge", QCoreApplication::translate("ReleaseNotesView", "Saved As You Work"),
         //: Text: Subtitle.
         QCoreApplication::translate("ReleaseNotesView", "A mind map that has a file is saved by itself a few "
                                                         "seconds after each change.")},
    };
    for (const auto &feature : features)
        layout->addWidget(
            new ReleaseNotesFeatureView(QLatin1String(feature.symbol), tint, feature.title, feature.subtitle, this));
    // Takes up spare height, which keeps the rows together at the top and the button at the
    // bottom.
    layout->addStretch(1);

    //: Button: Title.
    m_continue = new QPushButton(QCoreApplication::translate("ReleaseNotesView", "Continue"), this);
    m_continue->setDefault(true);
    m_continue->setAutoDefault(true);
    m_continue->setMinimumHeight(int(scaledSize(40)));
    layout->addWidget(m_continue);
    // Return presses "Continue" wherever the focus is in the page's window.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Return and the keypad's Enter are different keys in Qt, hence one shortcut for each. A
        // matching shortcut consumes the key press, so the default button does not click a second
        // time.
        auto *shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, m_continue, &QPushButton::click);
    }
    // The version is stored before the signal goes out, so a receiver already finds it in the
    // preferences.
    connect(m_continue, &QPushButton::clicked, this, [this] {
        acknowledgeReleaseNotes();
        emit dismissRequested();
    });
}

void ReleaseNotesView::acknowledgeReleaseNotes()
{
    ApplicationSettings::write(ApplicationSettings::lastApplicationVersionPromptedForReleaseNotes, appVersion(),
                               m_preferences);
}

// Qt also sends hide events to a child when its window is hidden, so closing the surrounding
// dialog arrives here without any connection to it.
void ReleaseNotesView::hideEvent(QHideEvent *event)
{
    // Leaving in any way acknowledges; only "Continue" asks to leave.
    acknowledgeReleaseNotes();
    QWidget::hideEvent(event);
}

} // namespace corvantis
