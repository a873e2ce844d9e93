#pragma once
// The one owner of the program's windows. A window exists at most once: it is built when it
// is first shown (or first written to, invisibly), brought to the front when shown again,
// and discarded with its field texts when unloaded. When the last window is unloaded the
// program ends.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tobu::ui {

class Desktop;
class ToolWindow;
class WindowRegistry;

struct WindowEntry {
    std::string name;
    std::function<std::unique_ptr<ToolWindow>(WindowRegistry&)> build;
    // What the launcher's button does before showing the window (writing a help text).
    std::function<void(WindowRegistry&)> beforeShow;
};

class WindowRegistry : public QObject {
public:
    WindowRegistry(Desktop& desktop, std::vector<WindowEntry> catalog);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    Desktop& desktop() const { return desktop_; }

    // Whether the program has a window of this name.
    bool knows(const std::string& name) const;
    // Adds windows to the catalog; an entry of a name the catalog has replaces the old one
    // (the launcher's stand-ins for the tools, once the tools' library is loaded).
    void addWindows(std::vector<WindowEntry> entries);
    // The catalog's entry of that name; a logic error when there is none.
    const WindowEntry& entry(const std::string& name) const;

    // The loaded window, built invisibly when it is not loaded yet.
    ToolWindow& window(const std::string& name);
    // The loaded window, or nullptr.
    ToolWindow* loaded(const std::string& name) const;

    // Builds the window if needed, makes it visible and brings it to the front.
    void show(const std::string& name);
    // What a launcher button does: the window's preparation, then show.
    void open(const std::string& name);
    // Closes the window and discards it with its field texts.
    void unload(const std::string& name);
    // Every file is opened and closed inside the handler that uses it, so between two events
    // no file is ever open and there is nothing to close; the closing buttons still call this
    // first, so that stays true if a handler ever keeps a file open.
    void closeAllFiles() {}

    // Called when the last loaded window has been unloaded and is gone; a handler that
    // unloads its own window and then shows another never ends the program.
    void setOnLastUnloaded(std::function<void()> action) { onLastUnloaded_ = std::move(action); }

private:
    Desktop& desktop_;
    std::vector<WindowEntry> catalog_;
    std::map<std::string, ToolWindow*> loaded_;
    std::function<void()> onLastUnloaded_;
};

} // namespace tobu::ui
