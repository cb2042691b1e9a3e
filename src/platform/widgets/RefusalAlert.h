#pragma once

#include <QString>

#include <optional>

namespace corvantis {

// Tells why a command changed nothing, when it did not: a warning titled
// with the command, modal to the active window, that goes away once
// answered; it does not wait for the answer. Gives the reason back, so that
// a command can show and return it in one step.
std::optional<QString> showRefusal(const QString &commandTitle, std::optional<QString> reason);

} // namespace corvantis
