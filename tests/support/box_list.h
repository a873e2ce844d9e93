#pragma once
// Boxes given as a list, handed to a surface as a source of boxes. A list may name one box
// that cannot be made: making it raises an overflow, as a map's cell past a Single does.

#include "shell/run_time_error.h"
#include "shell/surface.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tobu::test {

class BoxList : public shell::BoxSource {
public:
    explicit BoxList(std::vector<shell::FilledBox> boxes, std::optional<std::size_t> failing = {})
        : boxes_(std::move(boxes)), failing_(failing) {}

    std::size_t size() const override { return boxes_.size(); }
    void make(std::size_t first, std::span<shell::FilledBox> out,
              std::size_t& made) const override {
        for (made = 0; made < out.size(); ++made) {
            if (first + made == failing_)
                throw shell::RunTimeError(shell::ErrorKind::Overflow, "a box that cannot be made");
            out[made] = boxes_[first + made];
        }
    }

private:
    std::vector<shell::FilledBox> boxes_;
    std::optional<std::size_t> failing_;
};

inline std::shared_ptr<const BoxList> boxList(std::vector<shell::FilledBox> boxes,
                                              std::optional<std::size_t> failing = {}) {
    return std::make_shared<const BoxList>(std::move(boxes), failing);
}

} // namespace tobu::test
