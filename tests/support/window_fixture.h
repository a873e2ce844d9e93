#pragma once
// A registry of every window on a scripted desktop, for window tests: events land in
// desktop.events(), dialogs answer from desktop.queuePick().

#include "app/window_catalog.h"
#include "shell/ui/scripted_desktop.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tobu::test {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : registry(desktop, app::windowCatalog()) {
        registry.setOnLastUnloaded([this] { ++programEnds; });
    }
    ~WindowTest() override { flushUnloaded(); }

    // Opens the window as its launcher button would.
    ui::ToolWindow& open(const std::string& name) {
        registry.open(name);
        return *registry.loaded(name);
    }

    // Every text field's text, to show that a failed click changed none of them.
    static std::map<std::string, std::string> fieldTexts(const ui::ToolWindow& w) {
        std::map<std::string, std::string> texts;
        for (const auto& field : w.textFieldNames())
            texts[field] = w.text(field);
        return texts;
    }

    // Lets windows unloaded from inside their own handlers go.
    static void flushUnloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::ScriptedDesktop desktop;
    ui::WindowRegistry registry;
    int programEnds = 0;
};

} // namespace tobu::test
