#pragma once
// Reading saved pictures back: an SVG parsed as XML with its drawing elements counted, a PDF
// checked for its header and a page, a PNG decoded.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>

namespace tobu::test {

// How many elements of each name the document holds ("polyline", "circle", "text", ...);
// a document that is not well-formed XML gives {{"error", 1}}.
inline std::map<std::string, int> svgElements(const std::string& bytes) {
    std::map<std::string, int> counts;
    QXmlStreamReader reader(QByteArray::fromStdString(bytes));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++counts[reader.name().toString().toStdString()];
    if (reader.hasError())
        return {{"error", 1}};
    return counts;
}

// The texts of the document's text elements, in order.
inline std::vector<std::string> svgTexts(const std::string& bytes) {
    std::vector<std::string> texts;
    QXmlStreamReader reader(QByteArray::fromStdString(bytes));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts.push_back(reader.readElementText().toStdString());
    return texts;
}

inline bool isPdfWithAPage(const std::string& bytes) {
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("/Type /Page") != std::string::npos &&
           bytes.find("%%EOF") != std::string::npos;
}

inline QImage pngImage(const std::string& bytes) {
    return QImage::fromData(QByteArray::fromStdString(bytes), "PNG");
}

} // namespace tobu::test
