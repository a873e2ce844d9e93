#include "app/tool_library.h"

#include "shell/run_time_error.h"
#include "shell/ui/launcher_window.h"
#include "shell/ui/tool_window.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tobu::app {

namespace {

constexpr const char* kLibraryName = "libtobu_tools.so";

// Where the library is looked for: beside the program (a build folder), then the installed
// library folder relative to the program's.
std::vector<std::filesystem::path> libraryPlaces() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto folder = error ? std::filesystem::path(".") : program.parent_path();
    return {folder / kLibraryName, folder / TOBU_TOOL_LIBRARY_FROM_BIN / kLibraryName};
}

struct Library {
    void* handle = nullptr;
    std::string failure; // why it could not be loaded
};

// Loaded once and kept for the program's life: the windows' code runs from it.
const Library& toolLibrary() {
    static const Library library = [] {
        Library loaded;
        const std::vector<std::filesystem::path> places = libraryPlaces();
        for (const auto& place : places) {
            // A place that cannot be looked at (a folder without permission) is passed over
            // like a missing one, not raised as an exception no caller expects.
            std::error_code unseen;
            if (!std::filesystem::exists(place, unseen))
                continue;
            loaded.handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!loaded.handle)
                loaded.failure = dlerror();
            return loaded;
        }
        loaded.failure = std::string(kLibraryName) + " is neither beside the program nor in " +
                         places.back().parent_path().lexically_normal().string();
        return loaded;
    }();
    return library;
}

// The library's function of that name; a RunTimeError (file not found) naming what failed
// when the library or the function cannot be had.
template <class Function> Function* toolFunction(const char* name) {
    const Library& library = toolLibrary();
    void* found = library.handle ? dlsym(library.handle, name) : nullptr;
    if (!found)
        throw shell::RunTimeError(shell::ErrorKind::FileNotFound,
                                  "the tools' library: " +
                                      (library.handle ? std::string(dlerror()) : library.failure));
    return reinterpret_cast<Function*>(found);
}

void addToolWindows(ui::WindowRegistry& registry) {
    toolFunction<void(ui::WindowRegistry&)>("tobuAddToolWindows")(registry);
}

ui::WindowEntry standIn(const std::string& name) {
    return {name,
            [name](ui::WindowRegistry& registry) {
                addToolWindows(registry);
                return registry.entry(name).build(registry);
            },
            [name](ui::WindowRegistry& registry) {
                addToolWindows(registry);
                if (const auto prepare = registry.entry(name).beforeShow)
                    prepare(registry);
            }};
}

} // namespace

std::vector<ui::WindowEntry> launcherCatalog() {
    std::vector<ui::WindowEntry> catalog = {{"Main", ui::buildLauncher, {}},
                                            {"about", ui::buildAbout, {}}};
    for (const auto& tool : ui::launcherTools())
        catalog.push_back(standIn(tool));
    return catalog;
}

int runToolCommandLine(int argc, char** argv) {
    try {
        return toolFunction<int(int, char**)>("tobuRunCommandLine")(argc, argv);
    } catch (const shell::RunTimeError& error) {
        std::fprintf(stderr, "tobu: %s\n", error.sentence().c_str());
        return 1;
    }
}

} // namespace tobu::app
