/*
 * Checks a theme file and adds a copy of it to the user's themes. Control runs along one chain:
 * local path, readThemeFile, themeImportProblem, then ThemeController::addUserTheme. A step that
 * fails ends the chain through `refused`, which builds the alert text from the file's name and the
 * reason. Storing comes last, so the checks are over before anything is written.
 */
#include "themes/ThemeImport.h"

#include "themes/ThemeController.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace corvantis {

namespace {

struct NumberRange
{
    double minimum;
    double maximum;
};

constexpr NumberRange kFontSizes{1, 1000};
constexpr NumberRange kLengths{0, 1000};
constexpr NumberRange kLayoutWidths{0, 100000};

bool isOutside(const std::optional<double> &value, NumberRange range)
{
    return value && !(std::isfinite(*value) && *value >= range.minimum && *value <= range.maximum);
}

bool hasUnsoundNumber(const std::optional<TopicStyle> &style)
{
    if (!style)
        return false;
    return isOutside(style->fontSize, kFontSizes) || isOutside(style->maxLayoutWidth, kLayoutWidths)
           || isOutside(style->contentPadding, kLengths) || isOutside(style->borderWidth, kLengths)
           || isOutside(style->horizontalSpacing, kLengths) || isOutside(style->verticalSpacing, kLengths);
}

bool isNonCharacter(char32_t code)
{
    // The mask finds the last two code points of each plane: 0x1FFFF & 0xFFFE gives 0xFFFE, as
    // does 0x1FFFE.
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

bool hasUnsoundText(const std::optional<QString> &text)
{
    if (!text)
        return false;
    const QString &s = *text;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        char32_t code = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate())
                return true;
            // Steps over the low half as well. For U+1F600, stored as D83D DE00, the next turn
            // would otherwise meet DE00 alone and refuse sound text.
            code = QChar::surrogateToUcs4(c, s.at(++i));
        } else if (c.isLowSurrogate()) {
            return true;
        }
        // Other_Control includes tabs and line breaks, so a label of several lines is refused.
        if (QChar::category(code) == QChar::Other_Control || isNonCharacter(code))
            return true;
    }
    return false;
}

ThemeImportResult refused(const QString &name, const QString &reason)
{
    //: Alert title when a theme file is refused; %1 is the file's name, %2 the reason.
    const QString message = QCoreApplication::translate("ThemeImport", "“%1” could not be imported. %2");
    // Both arguments go into one arg call, so a "%2" inside the file's name stays as it is instead
    // of being replaced by the reason.
    return {std::nullopt, ThemeStoreError{message.arg(name, reason)}};
}

} // namespace

std::optional<QString> themeImportProblem(const Theme &theme)
{
    const bool unsoundNumber = hasUnsoundNumber(theme.floatingTopic) || hasUnsoundNumber(theme.topic)
                               || (theme.branch && isOutside(theme.branch->lineWidth, kLengths))
                               || (theme.relationship && isOutside(theme.relationship->lineWidth, kLengths));
    if (unsoundNumber)
        return QCoreApplication::translate("ThemeImport", "One of its sizes is not a number a map can be drawn with.");
    if (hasUnsoundText(theme.label) || hasUnsoundText(theme.author) || hasUnsoundText(theme.version))
        return QCoreApplication::translate("ThemeImport", "Its name, author or version holds characters that are not text.");
    return std::nullopt;
}

ThemeImportResult importThemeFile(const QUrl &url)
{
    const QString name = url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : url.toDisplayString();
    if (!url.isLocalFile())
        return refused(name, QCoreApplication::translate("ThemeImport", "Only files on this computer can be imported."));
    QString reason;
    const std::optional<Theme> theme = readThemeFile(url.toLocalFile(), &reason);
    if (!theme)
        return refused(name, reason);
    if (const std::optional<QString> problem = themeImportProblem(*theme))
        return refused(name, *problem);
    Theme stored;
    if (const std::optional<ThemeStoreError> error = ThemeController::addUserTheme(*theme, &stored))
        return refused(name, error->description);
    return {stored, std::nullopt};
}

} // namespace corvantis
