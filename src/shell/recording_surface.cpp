/*
 * Records drawing calls as lines of text in a vector instead of drawing them. Each line is built
 * by the describe functions, so other surfaces can produce identical lines. Only cls and print
 * touch the text position: cls returns it to topLeft, and a print that ends its line moves it to
 * the left edge one lineHeight lower.
 */
#include "shell/recording_surface.h"

#include <array>
#include <charconv>

namespace tobu::shell {

std::string shortestText(float value) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest form that reads back as the same float; 32
    // bytes hold any float's form, and result.ptr marks its end.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

namespace {

std::string point(PointF p) {
    return shortestText(p.x) + ' ' + shortestText(p.y);
}

std::string colour(Rgb c) {
    return std::to_string(c.red) + ' ' + std::to_string(c.green) + ' ' + std::to_string(c.blue);
}

} // namespace

std::string describeLine(PointF from, PointF to, Rgb c) {
    return "line " + point(from) + ' ' + point(to) + ' ' + colour(c);
}
std::string describeBox(PointF corner1, PointF corner2) {
    return "box " + point(corner1) + ' ' + point(corner2);
}
std::string describeFill(PointF corner1, PointF corner2, Rgb c) {
    return "fill " + point(corner1) + ' ' + point(corner2) + ' ' + colour(c);
}
std::string describeCircle(PointF centre, float radius) {
    return "circle " + point(centre) + ' ' + shortestText(radius);
}
std::string describePrint(PointF at, std::string_view text, bool endsLine) {
    return std::string(endsLine ? "println " : "print ") + point(at) + ' ' + std::string(text);
}

RecordingSurface::RecordingSurface(PointF topLeft, float lineHeight)
    : position_(topLeft), topLeft_(topLeft), lineHeight_(lineHeight) {}

void RecordingSurface::cls() {
    operations_.emplace_back("cls");
    position_ = topLeft_;
}
void RecordingSurface::line(PointF from, PointF to, Rgb c) {
    operations_.push_back(describeLine(from, to, c));
}
void RecordingSurface::box(PointF corner1, PointF corner2) {
    operations_.push_back(describeBox(corner1, corner2));
}
void RecordingSurface::fill(PointF corner1, PointF corner2, Rgb c) {
    operations_.push_back(describeFill(corner1, corner2, c));
}
void RecordingSurface::circle(PointF centre, float radius) {
    operations_.push_back(describeCircle(centre, radius));
}
void RecordingSurface::print(std::string_view text, bool endsLine) {
    // The text is logged at the position it had before the move. Example: with topLeft (10, 20)
    // and lineHeight 5, println logs at 10 20 and leaves the position at (10, 25).
    operations_.push_back(describePrint(position_, text, endsLine));
    if (endsLine)
        position_ = PointF{topLeft_.x, position_.y + lineHeight_};
}

} // namespace tobu::shell
