#pragma once
// The uniaxial compression (Instron) tool `tobumain`.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::labtest::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildTobumain(tobu::ui::WindowRegistry& registry);

} // namespace tobu::labtest::ui
