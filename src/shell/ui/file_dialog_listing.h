#pragma once
// What the open-file dialog lists, read from the folder as bytes. Qt's own listing leaves out
// every name that is not valid UTF-8, so a file named in Latin-1 could be neither seen nor
// picked; this one keeps names as the system gave them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::ui {

struct FolderEntry {
    std::string name; // the bytes of the name, as readdir gave them
    bool folder = false;
    std::int64_t size = 0;     // in bytes; 0 for a folder
    std::int64_t modified = 0; // seconds since 1970-01-01 UTC

    bool operator==(const FolderEntry&) const = default;
};

// The entries of folder, folders first, each part in byte order; hidden names (a leading dot)
// are left out, as the dialog always did. A link counts as what it points to (a dangling one
// is a file of size 0). Empty when the folder cannot be read.
std::vector<FolderEntry> listFolder(const std::string& folder);

// Whether name matches one of the patterns ("*.dat"), letter case aside; no patterns match
// everything.
bool matchesAnyPattern(const std::string& name, const std::vector<std::string>& patterns);

// The patterns of a Qt name filter: "dat files (*.dat)" gives {"*.dat"}, "Data (*.dat *.raw)"
// gives both.
std::vector<std::string> filterPatterns(std::string_view nameFilter);

// Whether path names a folder (or a link to one).
bool isFolder(const std::string& path);

// folder/name for a name that is not absolute; an absolute name as it is.
std::string joinPath(const std::string& folder, const std::string& name);

// The folder above path: "/data/maps" gives "/data", "/data" gives "/".
std::string parentFolder(const std::string& path);

} // namespace tobu::ui
