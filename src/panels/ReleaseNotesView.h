#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;

namespace corvantis {

class Preferences;

// One feature of the release notes: a tinted symbol beside a bold title and
// a secondary subtitle.
class ReleaseNotesFeatureView : public QWidget
{
    Q_OBJECT
public:
    ReleaseNotesFeatureView(const QString &systemImage, const QColor &tintColor, const QString &title,
                            const QString &subtitle, QWidget *parent = nullptr);
};

// The "What's New" page: what this version brings, and "Continue" (also
// Return), which acknowledges the notes and asks whoever shows the page to
// leave it, once. Leaving the page in any other way acknowledges them too.
// Acknowledging stores the application's version under its settings key;
// nothing reads it, and nothing shows the page by itself.
class ReleaseNotesView : public QWidget
{
    Q_OBJECT
public:
    explicit ReleaseNotesView(Preferences &preferences, QWidget *parent = nullptr);

    QPushButton *continueButton() const { return m_continue; }
    // Stores the application's version as the one whose notes were seen.
    void acknowledgeReleaseNotes();

signals:
    // "Continue" was pressed: the page should go.
    void dismissRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Preferences &m_preferences;
    QPushButton *m_continue;
};

} // namespace corvantis
