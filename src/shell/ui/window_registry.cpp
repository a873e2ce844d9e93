/*
 * Keeps the catalog of window entries by name, builds each window on its first request and owns it
 * until it is unloaded. show and open build the window as needed, raise it and report it to the
 * desktop; open first runs the entry's beforeShow. unload hides a window and deletes it later, and
 * calls onLastUnloaded_ once no loaded window remains.
 */
#include "shell/ui/window_registry.h"

#include "shell/ui/desktop.h"
#include "shell/ui/tool_window.h"

#include <algorithm>
#include <stdexcept>

namespace tobu::ui {

WindowRegistry::WindowRegistry(Desktop& desktop, std::vector<WindowEntry> catalog)
    : desktop_(desktop), catalog_(std::move(catalog)) {}

// Only windows still loaded are deleted here; unloaded ones have already been handed to
// deleteLater.
WindowRegistry::~WindowRegistry() {
    for (auto& [name, window] : loaded_)
        delete window;
}

bool WindowRegistry::knows(const std::string& name) const {
    return std::any_of(catalog_.begin(), catalog_.end(),
                       [&](const WindowEntry& e) { return e.name == name; });
}

void WindowRegistry::addWindows(std::vector<WindowEntry> entries) {
    for (auto& added : entries) {
        const auto same = std::find_if(catalog_.begin(), catalog_.end(),
                                       [&](const WindowEntry& e) { return e.name == added.name; });
        // A new entry with a known name replaces the old one in place and keeps its position in
        // the catalog.
        if (same != catalog_.end())
            *same = std::move(added);
        else
            catalog_.push_back(std::move(added));
    }
}

const WindowEntry& WindowRegistry::entry(const std::string& name) const {
    for (const auto& e : catalog_)
        if (e.name == name)
            return e;
    // Asking for an unknown name throws, so window, show and open fail on unknown names.
    throw std::logic_error("no window named " + name);
}

ToolWindow& WindowRegistry::window(const std::string& name) {
    if (ToolWindow* existing = loaded(name))
        return *existing;
    // A copy: building may replace the entry (a stand-in loading the real window).
    const auto build = entry(name).build;
    // The registry takes ownership of the released window until unload or its own destruction.
    ToolWindow* built = build(*this).release();
    loaded_[name] = built;
    return *built;
}

ToolWindow* WindowRegistry::loaded(const std::string& name) const {
    const auto found = loaded_.find(name);
    return found != loaded_.end() ? found->second : nullptr;
}

void WindowRegistry::show(const std::string& name) {
    ToolWindow& target = window(name);
    target.show();
    target.raise();
    target.activateWindow();
    desktop_.windowShown(name);
}

void WindowRegistry::open(const std::string& name) {
    if (const auto prepare = entry(name).beforeShow)
        prepare(*this);
    show(name);
}

void WindowRegistry::unload(const std::string& name) {
    const auto found = loaded_.find(name);
    if (found == loaded_.end())
        return;
    ToolWindow* window = found->second;
    // The window is erased before it goes, so loaded() no longer finds it and a later window()
    // builds a new one.
    loaded_.erase(found);
    window->hide();
    // The window may be unloading itself from inside one of its own handlers: it goes once
    // that handler has returned, and only then is it known whether it was the last one.
    connect(window, &QObject::destroyed, this, [this] {
        if (loaded_.empty() && onLastUnloaded_)
            onLastUnloaded_();
    });
    window->deleteLater();
}

} // namespace tobu::ui
