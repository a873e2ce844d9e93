/*
 * Keeps each tool's settings as text keyed by name, taken from tables of key, default and unit
 * that also feed --help, and turns them into numeric ToolSettings. defaultSettings seeds the
 * texts, and applySettingsFile lays a "key = value" file over them, all at once or not at all.
 * convertSettings then reads each key with the conversion its field needs and names the setting in
 * any error. A key missing from the texts is reported as a missing setting.
 */
#include "batch/reduce_settings.h"

#include "labtest/uniaxial_records.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

namespace tobu::batch {

namespace {

// Table order is the order --help lists the settings, and these keys are the ones parse and
// applySettingsFile accept for the tool.
constexpr Setting uniaxialSettings[] = {
    {"diameter", "Text3", "30", "mm"},
    {"length", "Text4", "60", "mm"},
    {"load", "Option1", "kN", "kN or N"},
};

constexpr Setting triaxialSettings[] = {
    {"diameter", "Text3", "30", "mm"},
    {"length", "Text4", "60", "mm"},
    {"piston-diameter", "Text11", "50", "mm"},
    {"load-column", "Text15", "1", "channel 0-4"},
    {"load-cal", "Text16", "-30", "kN per unit"},
    {"stroke-column", "Text17", "2", "channel 0-4"},
    {"stroke-cal", "Text18", "-1", "mm per unit"},
    {"radial-column", "Text19", "3", "channel 0-4"},
    {"radial-cal", "Text20", "0.04", "mm per unit"},
    {"pc-column", "Text24", "4", "channel 0-4"},
    {"pc-cal", "Text25", "10", "MPa per unit"},
    {"sampling-frequency", "Text21", "1", "Hz"},
    {"a", "Text12", "66.5", "10^-12 per Pa"},
    {"b", "Text13", "0.856", "dimensionless"},
    {"c", "Text14", "-1.712", "10^-12 per Pa"},
    {"epsl", "Text26", "1", "MPa"},
};

// Sixteen short lines at most; anything near this size is not a settings file.
constexpr std::size_t maxSettingsFileBytes = 1 << 20;

std::string_view trimmed(std::string_view text) {
    // Strips spaces, tabs and the carriage return of CR LF lines; an all-blank line gives an empty
    // view.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

const std::string& textOf(const SettingTexts& texts, std::string_view key) {
    const auto found = texts.find(key);
    if (found == texts.end())
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "the setting " + std::string(key) + " is missing");
    return found->second;
}

// A conversion failure told as a failure of the setting.
template <class Convert> auto convert(const SettingTexts& texts, std::string_view key, Convert c) {
    try {
        return c(textOf(texts, key));
    } catch (const shell::RunTimeError& error) {
        throw shell::RunTimeError(error.kind(),
                                  "the setting " + std::string(key) + ": " + error.detail());
    }
}

float single(const SettingTexts& texts, std::string_view key) {
    return convert(texts, key, [](const std::string& t) { return shell::textToSingle(t); });
}

double dbl(const SettingTexts& texts, std::string_view key) {
    return convert(texts, key, [](const std::string& t) { return shell::textToDouble(t); });
}

} // namespace

std::string_view toolName(Tool tool) {
    return tool == Tool::Uniaxial ? "uniaxial" : "triaxial";
}

// The span points into the static tables, so it stays valid for the program's life.
std::span<const Setting> settingsOf(Tool tool) {
    if (tool == Tool::Uniaxial)
        return uniaxialSettings;
    return triaxialSettings;
}

// Copies every key with its default, so the texts hold each key convertSettings reads.
SettingTexts defaultSettings(Tool tool) {
    SettingTexts texts;
    for (const Setting& s : settingsOf(tool))
        texts.emplace(std::string(s.key), std::string(s.defaultText));
    return texts;
}

void applySettingsFile(Tool tool, const std::string& path, SettingTexts& texts) {
    const std::string bytes = shell::readWholeFile(path, maxSettingsFileBytes);
    SettingTexts updated = texts; // a file that fails half-way changes nothing
    std::string_view rest = bytes;
    // Lines are counted from 1 for messages. A last line without a newline is still read, and rest
    // empties after it.
    for (std::size_t line = 1; !rest.empty(); ++line) {
        const auto end = rest.find('\n');
        const std::string_view text = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Blank lines and lines whose first non-blank character is # are skipped; a # later in a
        // line is part of the value.
        if (text.empty() || text.front() == '#')
            continue;
        const auto where = [&] { return path + " line " + std::to_string(line) + ": "; };
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            throw shell::RunTimeError(shell::ErrorKind::TypeMismatch,
                                      where() + "expected key = value");
        const std::string key(trimmed(text.substr(0, equals)));
        const auto known = updated.find(key);
        bool isSetting = false;
        for (const Setting& s : settingsOf(tool))
            isSetting = isSetting || s.key == key;
        // The key must be in both the tool's table and the texts. A repeated key keeps its last
        // value.
        if (!isSetting || known == updated.end())
            throw shell::RunTimeError(shell::ErrorKind::TypeMismatch,
                                      where() + "the " + std::string(toolName(tool)) +
                                          " tool has no setting " + key);
        known->second = std::string(trimmed(text.substr(equals + 1)));
    }
    texts = std::move(updated);
}

ToolSettings convertSettings(Tool tool, const SettingTexts& texts) {
    ToolSettings settings;
    settings.tool = tool;
    if (tool == Tool::Uniaxial) {
        UniaxialSettings& u = settings.uniaxial;
        u.diameter = single(texts, "diameter");
        u.length = single(texts, "length");
        const std::string& load = textOf(texts, "load");
        // The match is exact, case included, against the two load texts; anything else is rejected
        // here rather than given a default.
        if (load != kiloNewtonText && load != newtonText)
            throw shell::RunTimeError(shell::ErrorKind::TypeMismatch,
                                      "the setting load is kN or N, not " + load);
        u.loadFactor =
            load == kiloNewtonText ? labtest::kiloNewtonLoadFactor : labtest::newtonLoadFactor;
        return settings;
    }
    labtest::TriaxialSettings& s = settings.triaxial;
    // Dimensions, a, c and epsl go through the double conversion; the channel numbers,
    // calibrations, frequency and b go through the single one.
    s.diameter = dbl(texts, "diameter");
    s.length = dbl(texts, "length");
    s.pistonDiameter = dbl(texts, "piston-diameter");
    s.loadColumn = single(texts, "load-column");
    s.loadCal = single(texts, "load-cal");
    s.strokeColumn = single(texts, "stroke-column");
    s.strokeCal = single(texts, "stroke-cal");
    s.radialColumn = single(texts, "radial-column");
    s.radialCal = single(texts, "radial-cal");
    s.pcColumn = single(texts, "pc-column");
    s.pcCal = single(texts, "pc-cal");
    s.samplingFrequency = single(texts, "sampling-frequency");
    s.A = dbl(texts, "a");
    s.B = single(texts, "b");
    s.C = dbl(texts, "c");
    s.EPSL = dbl(texts, "epsl");
    return settings;
}

} // namespace tobu::batch
