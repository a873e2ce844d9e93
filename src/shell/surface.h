#pragma once
// The drawing surface that the stereonet and the contour map draw on. Coordinates are in
// the surface's user units (set by whoever owns the surface) and handed over as floats;
// y grows downward. The surface keeps a current text position: print() places a text with
// its top-left corner there; a text that ends its line moves the position to the start of
// the next line, one that does not moves it to just after the text.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tobu::shell {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PointF {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// A box filled in one colour: one cell of a map.
struct FilledBox {
    PointF corner1;
    PointF corner2;
    Rgb colour;
};

// Boxes worked out on demand, in order: a map's cells, made from its table whenever they are
// drawn. A surface that keeps its picture keeps the source, not a million boxes.
class BoxSource {
public:
    virtual ~BoxSource() = default;
    virtual std::size_t size() const = 0;
    // Writes boxes first, first + 1, ... into out until it is full (out holds no more than
    // the boxes left); made counts them. A box that cannot be made raises its error, made
    // then counting the boxes before it, so that those can still be drawn.
    virtual void make(std::size_t first, std::span<FilledBox> out, std::size_t& made) const = 0;
};

// Boxes 0..count − 1 of source handed to draw (a span of boxes) a chunk at a time, in order:
// the chunk stays in the processor's cache between making and drawing. A box that cannot be
// made ends it: the boxes before it are drawn, then its error goes on.
template <class Draw> void drawBoxChunks(const BoxSource& source, std::size_t count, Draw&& draw) {
    constexpr std::size_t kChunk = 1024;
    std::array<FilledBox, kChunk> chunk;
    for (std::size_t first = 0; first < count;) {
        const std::span<FilledBox> out(chunk.data(), std::min(kChunk, count - first));
        std::size_t made = 0;
        try {
            source.make(first, out, made);
        } catch (...) {
            draw(std::span<const FilledBox>(chunk.data(), made));
            throw;
        }
        draw(std::span<const FilledBox>(chunk.data(), made));
        first += made;
    }
}

class Surface {
public:
    virtual ~Surface() = default;

    // Erases to the background colour and moves the text position to the top-left corner.
    virtual void cls() = 0;
    virtual void line(PointF from, PointF to, Rgb colour) = 0;
    // An outline in the foreground colour.
    virtual void box(PointF corner1, PointF corner2) = 0;
    virtual void fill(PointF corner1, PointF corner2, Rgb colour) = 0;
    // Every box of the source in order, each as fill() draws it, stopping as drawBoxChunks
    // does at a box that cannot be made. A map hands its cells over at once, so that a
    // surface can draw them in one pass instead of a call each, and keep the source.
    virtual void fillBoxes(std::shared_ptr<const BoxSource> boxes) {
        drawBoxChunks(*boxes, boxes->size(), [this](std::span<const FilledBox> chunk) {
            for (const FilledBox& box : chunk)
                fill(box.corner1, box.corner2, box.colour);
        });
    }
    // An outline in the foreground colour.
    virtual void circle(PointF centre, float radius) = 0;
    virtual void setTextPosition(PointF position) = 0;
    virtual PointF textPosition() const = 0;
    virtual void print(std::string_view text, bool endsLine) = 0;
};

// The foreground colour, used by box, circle, print and the stereonet's lines.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

} // namespace tobu::shell
