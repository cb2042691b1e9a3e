#pragma once

#include "platform/widgets/DocumentDialogs.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace corvantis {

class MapPicture;

// The layer from which a picture of the map leaves the program: a preview
// of the picture, "Print..." (the printer's dialog, then the map as vectors
// fitted to one page) and "Save Image..." (a PNG file where the user
// chooses). Failures are told with `showError`. The preview is drawn from
// the map at its own size: the full-size picture, which may be tens of
// millions of pixels, is made only when it is first asked for.
class ShareDialog : public QDialog
{
    Q_OBJECT
public:
    // Where to save the picture, or nothing when the user cancels.
    using ImagePathChooser = std::function<std::optional<QString>(QWidget *parent)>;

    // `image` is the picture to save; without one, the whole map's picture.
    explicit ShareDialog(std::shared_ptr<const MapPicture> picture, QImage image = QImage(), QWidget *parent = nullptr);

    // The picture "Save Image..." saves, made on the first call when none was given.
    const QImage &image() const;
    void setImagePathChooser(ImagePathChooser chooser) { m_chooseImagePath = std::move(chooser); }
    void setErrorReporter(std::function<void(QWidget *, const QString &, const QString &)> showError)
    {
        m_showError = std::move(showError);
    }

    // The steps behind the two buttons, past the user's choices.
    bool printTo(QPrinter &printer);
    bool saveImageTo(const QString &path);

private:
    void print();
    void saveImage();

    std::shared_ptr<const MapPicture> m_picture;
    mutable QImage m_image;
    ImagePathChooser m_chooseImagePath;
    std::function<void(QWidget *, const QString &, const QString &)> m_showError;
};

} // namespace corvantis
