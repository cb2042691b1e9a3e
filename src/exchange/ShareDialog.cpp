#include "exchange/ShareDialog.h"

#include "exchange/MapPicture.h"
#include "platform/SafeSave.h"
#include "platform/widgets/PackageFileDialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantis {

namespace {

constexpr QSize kPreviewSize(520, 380);


// The whole map over white, drawn to fit the preview: the size of the
// picture, scaled down when it is larger.
QPixmap previewOf(const MapPicture &picture)
{
    const QRectF rect = picture.mapRect();
    QSize size = rect.isEmpty() ? QSize(MapPicture::kBlankSide, MapPicture::kBlankSide) : MapPicture::imageSize(rect);
    if (size.width() > kPreviewSize.width() || size.height() > kPreviewSize.height())
        size = size.scaled(kPreviewSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage backed(size, QImage::Format_ARGB32_Premultiplied);
    backed.fill(Qt::white);
    if (!rect.isEmpty()) {
        QPainter painter(&backed);
        picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), rect);
    }
    return QPixmap::fromImage(backed);
}

std::optional<QString> askForImagePath(QWidget *parent)
{
    //: Print: Default name of a saved picture of the map.
    const QString suggested = QCoreApplication::translate("ShareDialog", "Mindmap") + QStringLiteral(".png");
    //: Print: Title of the dialog that saves a picture of the map.
    const QString title = QCoreApplication::translate("ShareDialog", "Save Image");
    //: Print: File type of a saved picture.
    const QString filter = QCoreApplication::translate("ShareDialog", "PNG image (*.png)");
    PackageFileDialog dialog(PackageFileDialog::Purpose::saveFile, parent, suggested);
    dialog.setWindowTitle(title);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".png");
}

} // namespace

ShareDialog::ShareDialog(std::shared_ptr<const MapPicture> picture, QImage image, QWidget *parent)
    : QDialog(parent),
      m_picture(std::move(picture)),
      m_image(std::move(image)),
      m_chooseImagePath(askForImagePath),
      m_showError(DocumentDialogs::standard().showError)
{
    //: Print: Title of the layer that prints or saves a picture of the map.
    setWindowTitle(QCoreApplication::translate("ShareDialog", "Print"));
    auto *layout = new QVBoxLayout(this);
    auto *preview = new QLabel(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setPixmap(previewOf(*m_picture));
    preview->setMinimumSize(kPreviewSize / 2);
    layout->addWidget(preview, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *printButton = buttons->addButton(
        //: Print: Button that opens the printer's dialog.
        QCoreApplication::translate("ShareDialog", "Print..."), QDialogButtonBox::AcceptRole);
    QPushButton *saveButton = buttons->addButton(
        //: Print: Button that saves the picture of the map as a file.
        QCoreApplication::translate("ShareDialog", "Save Image..."), QDialogButtonBox::ActionRole);
    printButton->setDefault(true);
    // Printing and saving keep the layer open; only Close closes it.
    connect(printButton, &QPushButton::clicked, this, &ShareDialog::print);
    connect(saveButton, &QPushButton::clicked, this, &ShareDialog::saveImage);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

const QImage &ShareDialog::image() const
{
    if (m_image.isNull())
        m_image = m_picture->renderImage();
    return m_image;
}

bool ShareDialog::printTo(QPrinter &printer)
{
    if (m_picture->print(printer))
        return true;
    //: Print: Message when the map could not be printed.
    m_showError(this, QCoreApplication::translate("ShareDialog", "The mindmap could not be printed."),
                printer.outputFileName());
    return false;
}

bool ShareDialog::saveImageTo(const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (image().save(&buffer, "PNG") && SafeSave::writeFile(path, bytes, &error))
        return true;
    //: Print: Message when the picture could not be saved; %1 is the file's name.
    const QString message = QCoreApplication::translate("ShareDialog", "The image could not be saved as “%1”.");
    m_showError(this, message.arg(QFileInfo(path).fileName()), error);
    return false;
}

void ShareDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void ShareDialog::saveImage()
{
    if (const std::optional<QString> path = m_chooseImagePath(this))
        saveImageTo(*path);
}

} // namespace corvantis
