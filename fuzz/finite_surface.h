#pragma once
// A drawing surface that keeps nothing and checks everything: every coordinate, size and
// text position handed to it must be finite, or the fuzz run stops.

#include "fuzz_support.h"
#include "shell/surface.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace tobu::fuzz {

class FiniteSurface : public shell::Surface {
public:
    void cls() override { ++operations_; }
    void line(shell::PointF from, shell::PointF to, shell::Rgb) override { check({from, to}); }
    void box(shell::PointF corner1, shell::PointF corner2) override { check({corner1, corner2}); }
    void fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb) override {
        check({corner1, corner2});
    }
    void circle(shell::PointF centre, float radius) override {
        check({centre});
        require(std::isfinite(radius), "a circle's radius is not finite");
    }
    void setTextPosition(shell::PointF position) override {
        check({position});
        position_ = position;
    }
    shell::PointF textPosition() const override { return position_; }
    void print(std::string_view, bool) override { check({position_}); }

    std::size_t operations() const { return operations_; }

private:
    void check(std::initializer_list<shell::PointF> points) {
        for (const auto& point : points)
            require(std::isfinite(point.x) && std::isfinite(point.y),
                    "a point drawn is not finite");
        ++operations_;
    }

    shell::PointF position_;
    std::size_t operations_ = 0;
};

} // namespace tobu::fuzz
