/*
 * Reads a folder's entries through opendir, readdir and stat, keeping names as raw bytes, and
 * supplies the path and pattern helpers the dialog builds on. listFolder calls joinPath to stat
 * each entry. filterPatterns turns a Qt name filter into the glob list that matchesAnyPattern
 * tests each file name against. isFolder and parentFolder drive navigation between folders.
 */
#include "shell/ui/file_dialog_listing.h"

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <memory>
#include <sys/stat.h>

namespace tobu::ui {

std::vector<FolderEntry> listFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    // closedir runs when dir goes out of scope, on every return path; a folder that cannot be
    // opened yields an empty list.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // Skips ".", ".." and every other name that starts with a dot.
        if (name.empty() || name.front() == '.')
            continue;
        struct stat status {};
        // stat follows links, so a link to a folder is listed as a folder; when stat fails, as for
        // a dangling link, the entry is a file with size and time 0.
        if (stat(joinPath(folder, name).c_str(), &status) != 0) {
            entries.push_back({name, false});
            continue;
        }
        const bool isDir = S_ISDIR(status.st_mode);
        entries.push_back({name, isDir, isDir ? 0 : static_cast<std::int64_t>(status.st_size),
                           static_cast<std::int64_t>(status.st_mtime)});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return a.folder != b.folder ? a.folder : a.name < b.name;
    });
    return entries;
}

bool matchesAnyPattern(const std::string& name, const std::vector<std::string>& patterns) {
    return patterns.empty() ||
           std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
               // FNM_CASEFOLD ignores letter case, so "*.dat" matches "A.DAT".
               return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
           });
}

std::vector<std::string> filterPatterns(std::string_view nameFilter) {
    if (nameFilter.empty())
        return {};
    // Only the last parenthesized group counts: "Data (*.dat *.raw)" gives "*.dat *.raw", which is
    // then split at spaces, with the empty pieces from repeated spaces dropped. A filter without a
    // well-formed pair, such as "*.dat", becomes a single pattern.
    const auto open = nameFilter.rfind('(');
    const auto close = nameFilter.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {std::string(nameFilter)};
    std::vector<std::string> patterns;
    std::string_view inside = nameFilter.substr(open + 1, close - open - 1);
    while (!inside.empty()) {
        const auto space = inside.find(' ');
        if (const auto pattern = inside.substr(0, space); !pattern.empty())
            patterns.emplace_back(pattern);
        inside = space == std::string_view::npos ? std::string_view() : inside.substr(space + 1);
    }
    return patterns;
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (!name.empty() && name.front() == '/')
        return name;
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string parentFolder(const std::string& path) {
    std::string trimmed = path;
    // Trailing slashes are dropped but never the last character, so "/data/maps/" gives "/data"
    // and "/" gives "/"; a name with no slash comes back unchanged.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const auto slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return trimmed;
    return slash == 0 ? std::string("/") : trimmed.substr(0, slash);
}

} // namespace tobu::ui
