#pragma once

#include "canvas/state/ActionButton.h"

namespace corvantis {

// An entry that stands ready but does nothing yet: no menu places it. It is
// enabled unless the window has no document and the entry needs one.
class InertButton : public ActionButton
{
    Q_OBJECT
protected:
    InertButton(WindowContext &context, const QString &title, bool needsDocument, QObject *parent);

    void perform(WindowContext &) override {}
};

// "Text..." under "Import From".
class TextImportButton : public InertButton
{
    Q_OBJECT
public:
    explicit TextImportButton(WindowContext &context, QObject *parent = nullptr);
};

// "OPML..." under "Import From".
class OPMLImportButton : public InertButton
{
    Q_OBJECT
public:
    explicit OPMLImportButton(WindowContext &context, QObject *parent = nullptr);
};

// "Image...": meant to export the selected topics as an image (Copy As
// Image and the print layer's Save Image do that today).
class ImageExportButton : public InertButton
{
    Q_OBJECT
public:
    explicit ImageExportButton(WindowContext &context, QObject *parent = nullptr);
};

} // namespace corvantis
