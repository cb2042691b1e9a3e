#pragma once

#include "inspector/FieldInspector.h"

namespace corvantis {

class StateButton;

// Bold, italic, underline and strikethrough of the topics: each button is on
// while every topic has that aspect. A press switches its one aspect in
// every topic; bold and italic change the stored face within its family
// and width, where the family has the face asked for.
class FontStyleInspector : public FieldInspector
{
    Q_OBJECT
public:
    enum class Aspect { bold, italic, underline, strikethrough };

    explicit FontStyleInspector(QWidget *parent = nullptr);

    StateButton *button(Aspect aspect) const { return m_buttons[int(aspect)]; }
    void press(Aspect aspect);

signals:
    // After each press.
    void applied();

protected:
    void refresh() override;

private:
    StateButton *m_buttons[4] = {};
};

} // namespace corvantis
