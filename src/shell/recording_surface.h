#pragma once
// A surface that writes each operation as one line of text, numbers in the shortest form
// that reads back as the same float:
//   cls | line X1 Y1 X2 Y2 R G B | box X1 Y1 X2 Y2 | fill X1 Y1 X2 Y2 R G B | circle X Y R
//   print X Y TEXT | println X Y TEXT
// Tests read the operations back; the press driver prints them with --draw.

#include "shell/surface.h"

#include <functional>
#include <string>
#include <vector>

namespace tobu::shell {

// The shortest decimal text that reads back as the same float.
std::string shortestText(float value);

// The line the recording surface writes for each operation, shared with surfaces that
// only observe another one.
std::string describeLine(PointF from, PointF to, Rgb colour);
std::string describeBox(PointF corner1, PointF corner2);
std::string describeFill(PointF corner1, PointF corner2, Rgb colour);
std::string describeCircle(PointF centre, float radius);
std::string describePrint(PointF at, std::string_view text, bool endsLine);

class RecordingSurface : public Surface {
public:
    // topLeft: where cls() puts the text position; lineHeight: how far a text that ends its
    // line moves the position down, in user units. A text that does not end its line leaves
    // the position where it was (the drawing code places the next text itself).
    explicit RecordingSurface(PointF topLeft = {}, float lineHeight = 0.0f);

    void cls() override;
    void line(PointF from, PointF to, Rgb colour) override;
    void box(PointF corner1, PointF corner2) override;
    void fill(PointF corner1, PointF corner2, Rgb colour) override;
    void circle(PointF centre, float radius) override;
    void setTextPosition(PointF position) override { position_ = position; }
    PointF textPosition() const override { return position_; }
    void print(std::string_view text, bool endsLine) override;

    const std::vector<std::string>& operations() const { return operations_; }

private:
    std::vector<std::string> operations_;
    PointF position_;
    PointF topLeft_;
    float lineHeight_;
};

} // namespace tobu::shell
