#pragma once
// The settings a batch reduction runs with: the fields of the uniaxial (Instron) or triaxial
// tool window, each named by a key taken from the window's label ("piston-diameter" for
// "Piston dia (mm)"). The keys are the long options of `tobu reduce` and the names of its
// settings file; texts are converted exactly as the window converts its fields, so a run
// with a window's texts gives that window's figures.

#include "labtest/triaxial_settings.h"
#include "labtest/uniaxial_run.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tobu::batch {

enum class Tool { Uniaxial, Triaxial };

// "uniaxial" or "triaxial".
std::string_view toolName(Tool tool);

struct Setting {
    std::string_view key;         // option and settings-file name
    std::string_view field;       // the control of the tool window that holds it
    std::string_view defaultText; // the window's text when it opens
    std::string_view unit;        // for help texts
};

// The tool's settings in the order of its window.
std::span<const Setting> settingsOf(Tool tool);

// Setting key → text.
using SettingTexts = std::map<std::string, std::string, std::less<>>;

// Every setting of the tool at its default text.
SettingTexts defaultSettings(Tool tool);

// Applies a settings file to texts: one "key = value" a line, blanks around either side
// ignored, empty lines and lines starting with # skipped. A file that fails changes nothing.
// Errors (RunTimeError): the file errors of readWholeFile; a line without "=" or with a key
// the tool does not have, type mismatch naming the path and the line.
void applySettingsFile(Tool tool, const std::string& path, SettingTexts& texts);

// The uniaxial window's load options: "kN" (Bluehill) or "N" (Merlin).
inline constexpr std::string_view kiloNewtonText = "kN";
inline constexpr std::string_view newtonText = "N";

using labtest::UniaxialSettings;

// Everything one run of a tool needs besides its files.
struct ToolSettings {
    Tool tool = Tool::Uniaxial;
    UniaxialSettings uniaxial;
    labtest::TriaxialSettings triaxial;
};

// Converts every text as the tool's window converts the field (a Single or a Double).
// Errors (RunTimeError): a text that is not a number, or too large for its type, with the
// key named in the detail; a load that is neither kN nor N, type mismatch; a key missing
// from texts, subscript out of range.
ToolSettings convertSettings(Tool tool, const SettingTexts& texts);

} // namespace tobu::batch
