/*
 * Builds a grid of fixed colour swatches above a field for hexadecimal text and reports the colour
 * the user settles on. Swatch clicks and Return in the field both end in offer(), which compares
 * with m_selection by colour text and emits only on a difference. A swatch click also rewrites the
 * field, whose textChanged signal recolours the preview. Typing alone changes the preview and
 * leaves m_selection as it was.
 */
#include "inspector/controls/ColorTemplateGridPicker.h"

#include "inspector/controls/ColorChoice.h"
#include "inspector/controls/ColorSwatch.h"
#include "model/ColorText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace corvantis {

namespace {

QColor templateColor(double red, double green, double blue)
{
    // Taken at colour-text precision, so that a stored template colour marks
    // its swatch again.
    return atColorTextPrecision(QColor::fromRgbF(float(red), float(green), float(blue)));
}

} // namespace

std::optional<QColor> colorFromHexField(const QString &text)
{
    // Checked before colorFromHex() sees the text: "1A2B3C" and "#1A2B3C80" pass, while "#FFF" and
    // an empty field give no colour.
    static const QRegularExpression digits(QStringLiteral("^#?([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return colorFromHex(text);
}

const QList<QList<QColor>> &ColorTemplateGridPicker::templateColors()
{
    // Built on the first call and shared by all pickers. The constructor walks it in this order,
    // so m_swatches runs row by row, left to right: four rows of six and one of five make 29
    // swatches.
    static const QList<QList<QColor>> rows = {
        {templateColor(0.34, 0.758, 0.998), templateColor(0.449, 0.989, 0.918), templateColor(0.536, 0.981, 0.31),
         templateColor(1, 0.986, 0.402), templateColor(0.999, 0.589, 0.554), templateColor(1, 0.55, 0.777)},
        {templateColor(0.005, 0.633, 1), templateColor(0.081, 0.905, 0.811), templateColor(0.382, 0.847, 0.21),
         templateColor(0.98, 0.885, 0.197), templateColor(1, 0.389, 0.305), templateColor(0.937, 0.375, 0.656)},
        {templateColor(0, 0.464, 0.73), templateColor(0, 0.662, 0.617), templateColor(0.113, 0.693, 0.004),
         templateColor(0.973, 0.729, 0.002), templateColor(0.93, 0.138, 0.051), templateColor(0.797, 0.162, 0.481)},
        {templateColor(0, 0.303, 0.501), templateColor(0.003, 0.486, 0.465), templateColor(0.005, 0.441, 0),
         templateColor(1, 0.576, 0.004), templateColor(0.708, 0.091, 0.002), templateColor(0.6, 0.097, 0.371)},
        {templateColor(1, 1, 1), templateColor(0.835, 0.835, 0.835), templateColor(0.572, 0.573, 0.572),
         templateColor(0.369, 0.369, 0.369), templateColor(0, 0, 0)},
    };
    return rows;
}

ColorTemplateGridPicker::ColorTemplateGridPicker(const std::optional<QColor> &selection, QWidget *parent)
    : QWidget(parent), m_selection(selection)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(1);
    for (const QList<QColor> &colors : templateColors()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(1);
        for (const QColor &color : colors) {
            auto *swatch = new ColorSwatch(color, this);
            swatch->setSelection(m_selection);
            connect(swatch, &ColorSwatch::picked, this, &ColorTemplateGridPicker::pickTemplate);
            row->addWidget(swatch);
            m_swatches.append(swatch);
        }
        // The stretch takes up the spare width, so the shorter last row keeps its swatches under
        // the columns above.
        row->addStretch();
        column->addLayout(row);
    }

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    column->addSpacing(8);
    column->addWidget(divider);
    column->addSpacing(8);

    auto *hexRow = new QHBoxLayout;
    auto *hash = new QLabel(QStringLiteral("#"), this);
    hash->setForegroundRole(QPalette::PlaceholderText);
    m_hexField = new QLineEdit(this);
    m_hexField->setFixedWidth(90);
    if (m_selection)
        m_hexField->setText(hexString(*m_selection).mid(1));
    // The preview's chosen colour is always clear: it is marked whenever the
    // text gives no colour, and a click on it changes nothing.
    m_preview = new ColorSwatch(colorFromHexField(m_hexField->text()).value_or(QColor(Qt::transparent)), this);
    m_preview->setSelection(QColor(Qt::transparent));
    // Connected only after the field has its first text, which is why the preview takes its
    // starting colour through its constructor.
    connect(m_hexField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_preview->setColor(colorFromHexField(text).value_or(QColor(Qt::transparent)));
    });
    // Return alone commits: leaving the field while typing writes nothing.
    connect(m_hexField, &QLineEdit::returnPressed, this, &ColorTemplateGridPicker::commitHexField);
    hexRow->addWidget(hash);
    hexRow->addWidget(m_hexField);
    hexRow->addWidget(m_preview);
    hexRow->addStretch();
    column->addLayout(hexRow);
}

void ColorTemplateGridPicker::pickTemplate(const QColor &color)
{
    // The marks move here and not in offer(), so a colour committed from the field leaves them
    // alone; the picker asks to be closed in that case.
    for (ColorSwatch *swatch : std::as_const(m_swatches))
        swatch->setSelection(color);
    m_hexField->setText(hexString(color).mid(1));
    offer(color);
}

void ColorTemplateGridPicker::commitHexField()
{
    // Text that is no colour is offered as an empty value, which clears a chosen colour. The
    // request to close comes second, so listeners have the value first, and it is sent even if
    // offer() found nothing new.
    offer(colorFromHexField(m_hexField->text()));
    emit dismissRequested();
}

void ColorTemplateGridPicker::offer(const std::optional<QColor> &value)
{
    // The comparison is with the last value offered, not the one the picker started from: clicking
    // one swatch twice emits once, but going back to the starting colour after another click emits
    // again.
    if (sameColorText(value, m_selection))
        return;
    m_selection = value;
    emit selectionEdited(value);
}

} // namespace corvantis
