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
// chooses). Failures are told with `showError`.
class ShareDialog : public QDialog
{
    Q_OBJECT
public:
    // Where to save the picture, or nothing when the user cancels.
    using ImagePathChooser = std::function<std::optional<QString>(QWidget *parent)>;

    ShareDialog(std::shared_ptr<const MapPicture> picture, QImage image, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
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
    QImage m_image;
    ImagePathChooser m_chooseImagePath;
    std::function<void(QWidget *, const QString &, const QString &)> m_showError;
};

} // namespace corvantis
