#pragma once
// Pictures as files, for the charts and the drawing surfaces alike: the format comes from the
// name's extension (any case), vectors go through Qt's SVG generator and PDF writer so lines
// and text stay sharp at any size, and the file is written whole or not at all.
//
// A PNG is drawn at a whole number of pixels per pixel: a name ending in "@2x.png" or
// "@4x.png" (or "@1x.png") asks for that scale, a plain ".png" gets the caller's default.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class QPaintDevice;

namespace tobu::ui {

enum class PictureFormat { Png, Svg, Pdf };

// The format of path; another extension raises bad file name naming the path.
PictureFormat pictureFormatOf(const std::string& path);

// The pixels per pixel a PNG named path asks for, or fallback when it names none.
double pngScaleOf(const std::string& path, double fallback);

// Paints the picture onto a device whose logical size is the picture's size.
using PaintPicture = std::function<void(QPaintDevice& device)>;

QByteArray svgOf(QSize size, const PaintPicture& paint, const QString& title);
QByteArray pdfOf(QSize size, const PaintPicture& paint);
QByteArray pngOf(const QImage& image);

// Writes the picture of the given logical size to path in the format its name asks for; a
// PNG is pngAt(scale). A picture that could not be encoded raises out of memory, a file that
// cannot be written bad file name.
void writePicture(const std::string& path, QSize size, const PaintPicture& paint,
                  const std::function<QImage(double scale)>& pngAt, double defaultPngScale);

// The name filters of a "Save picture…" dialog.
inline const char* const kPictureFilter =
    "PNG picture, name@2x.png or name@4x.png for 2 or 4 times the size|*.png|"
    "SVG picture|*.svg|PDF document|*.pdf|";

} // namespace tobu::ui
