#pragma once
// The drawing surface that the stereonet and the contour map draw on. Coordinates are in
// the surface's user units (set by whoever owns the surface) and handed over as floats;
// y grows downward. The surface keeps a current text position: print() places a text with
// its top-left corner there; a text that ends its line moves the position to the start of
// the next line, one that does not moves it to just after the text.

#include <cstdint>
#include <string_view>
#include <vector>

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

class Surface {
public:
    virtual ~Surface() = default;

    // Erases to the background colour and moves the text position to the top-left corner.
    virtual void cls() = 0;
    virtual void line(PointF from, PointF to, Rgb colour) = 0;
    // An outline in the foreground colour.
    virtual void box(PointF corner1, PointF corner2) = 0;
    virtual void fill(PointF corner1, PointF corner2, Rgb colour) = 0;
    // The boxes in order, each as fill() draws it. A map hands its cells over a batch at a
    // time, so that a surface can draw them in one pass instead of a call each.
    // The batch is handed over whole, for a surface that keeps what it draws.
    virtual void fillBoxes(std::vector<FilledBox> boxes) {
        for (const FilledBox& box : boxes)
            fill(box.corner1, box.corner2, box.colour);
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
