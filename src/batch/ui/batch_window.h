#pragma once
// The window `batch` ("Batch"): many record files of one tool reduced at once, as the tool's
// window would reduce each, into one results table that saves as CSV and sends its tests to
// the strength envelope window.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::batch::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildBatch(tobu::ui::WindowRegistry& registry);

} // namespace tobu::batch::ui
