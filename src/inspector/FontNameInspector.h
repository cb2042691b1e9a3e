#pragma once

#include "inspector/MenuFieldInspector.h"

#include <QStringList>

#include <optional>

class QLabel;
class QMenu;

namespace corvantis {

// The installed font families, in code-point order, as Qt lists them.
QStringList sortedFontFamilies();

// The font family row: the family of the face the topics share (the
// default face for a topic that names none, as the canvas draws it), and a menu
// of every installed family. Choosing a family gives every topic that
// family's face with the topic's bold and italic traits where the family
// has such a face.
class FontNameInspector : public MenuFieldInspector
{
    Q_OBJECT
public:
    explicit FontNameInspector(QWidget *parent = nullptr);

    std::optional<QString> selection() const { return m_selection; }
    QLabel *valueLabel() const { return m_value; }
    // Built when first opened.
    QMenu *menu();
    void choose(const QString &family);

signals:
    // After a family was written.
    void applied();

protected:
    void refresh() override;
    QMenu *rowMenu() override { return menu(); }

private:
    void show(const std::optional<QString> &family);

    std::optional<QString> m_selection;
    QLabel *m_value;
    QMenu *m_menu = nullptr;
};

} // namespace corvantis
