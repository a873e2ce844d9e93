/*
 * Turns a picture, given as a paint callback, into PNG, SVG or PDF bytes in memory and then writes
 * them to a file. writePicture picks the format from the path's lower-cased extension, has pngAt
 * draw the PNG at the scale the name asks for, and lays vectors out at 96 logical dpi. An empty
 * encoding becomes an out-of-memory error before the file is touched; only complete bytes reach
 * writeFileAtomically.
 */
#include "shell/ui/picture_file.h"

#include "shell/atomic_file.h"
#include "shell/run_time_error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace tobu::ui {

namespace {

// Vectors are laid out at the screen's logical resolution, so a font of so many points
// takes as much of the picture as it does on screen.
constexpr int kLogicalDpi = 96;

// suffix() is the text after the last dot, so "map.old.PNG" gives "png".
QString suffixOf(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).suffix().toLower();
}

} // namespace

PictureFormat pictureFormatOf(const std::string& path) {
    const QString suffix = suffixOf(path);
    if (suffix == QStringLiteral("png"))
        return PictureFormat::Png;
    if (suffix == QStringLiteral("svg"))
        return PictureFormat::Svg;
    if (suffix == QStringLiteral("pdf"))
        return PictureFormat::Pdf;
    throw shell::RunTimeError(shell::ErrorKind::BadFileName,
                              path + ": a picture's name ends in .png, .svg or .pdf");
}

double pngScaleOf(const std::string& path, double fallback) {
    const QString base = QFileInfo(QString::fromStdString(path)).completeBaseName().toLower();
    for (const int scale : {1, 2, 4})
        if (base.endsWith(QStringLiteral("@%1x").arg(scale)))
            return scale;
    return fallback;
}

QByteArray svgOf(QSize size, const PaintPicture& paint, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kLogicalDpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    paint(generator);
    return bytes;
}

QByteArray pdfOf(QSize size, const PaintPicture& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("tobu"));
    // The page is the picture's size, and the picture fills it.
    writer.setResolution(kLogicalDpi);
    // A point is 1/72 inch, so a 640x480 picture at 96 dpi becomes a 480x360 point page.
    writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / kLogicalDpi, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    paint(writer);
    return bytes;
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode gives an empty array, which writePicture turns into an error.
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

void writePicture(const std::string& path, QSize size, const PaintPicture& paint,
                  const std::function<QImage(double scale)>& pngAt, double defaultPngScale) {
    QByteArray bytes;
    // The format is checked first, so a bad name throws before anything is drawn or encoded.
    switch (pictureFormatOf(path)) {
    case PictureFormat::Png:
        bytes = pngOf(pngAt(pngScaleOf(path, defaultPngScale)));
        break;
    case PictureFormat::Svg:
        bytes = svgOf(size, paint, QStringLiteral("tobu picture"));
        break;
    case PictureFormat::Pdf:
        bytes = pdfOf(size, paint);
        break;
    }
    if (bytes.isEmpty())
        throw shell::RunTimeError(shell::ErrorKind::OutOfMemory,
                                  "the picture could not be encoded for " + path);
    shell::writeFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace tobu::ui
