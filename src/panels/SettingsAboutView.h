#pragma once

#include "platform/BundleInfo.h"

#include <QWidget>

class QLabel;

namespace corvantis {

class SettingsRow;

// The "About" page: the application's icon (when it has one), the links to
// the product's web site, social page and newsletter, the privacy policy and
// the terms of service, and the copyright text under them.
class SettingsAboutView : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsAboutView(const BundleInfo &info = BundleInfo::main(), QWidget *parent = nullptr);

    // Null when the application has no icon.
    QLabel *iconHeader() const { return m_iconHeader; }
    QList<SettingsRow *> rows() const { return m_rows; }
    QLabel *copyright() const { return m_copyright; }

private:
    QLabel *m_iconHeader = nullptr;
    QList<SettingsRow *> m_rows;
    QLabel *m_copyright;
};

} // namespace corvantis
