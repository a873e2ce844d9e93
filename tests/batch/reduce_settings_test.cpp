/*
 * Tests the settings of the two tools, kept as texts keyed by setting name. defaultSettings gives
 * the texts, convertSettings turns them into the typed settings of one tool, and applySettingsFile
 * lays the key = value lines of a text file over them. The tests fix that the defaults convert to
 * the values the tool windows start with, that each text is read in its own field's float or
 * double precision, that every failure names its setting, and that a file with a bad line changes
 * nothing.
 */
#include "batch/reduce_settings.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

namespace tobu::batch {
namespace {

using shell::ErrorKind;
using test::errorOf;
using test::ScratchFolder;

TEST(ReduceSettings, DefaultTextsConvertToTheToolsDefaults) {
    // The uniaxial defaults are a 30 by 60 specimen with the load in kN.
    const ToolSettings u = convertSettings(Tool::Uniaxial, defaultSettings(Tool::Uniaxial));
    EXPECT_EQ(u.uniaxial.diameter, 30.0f);
    EXPECT_EQ(u.uniaxial.length, 60.0f);
    EXPECT_EQ(u.uniaxial.loadFactor, labtest::kiloNewtonLoadFactor);

    // Every triaxial default text must read back to exactly the value a default-constructed
    // TriaxialSettings holds, field by field.
    const labtest::TriaxialSettings t =
        convertSettings(Tool::Triaxial, defaultSettings(Tool::Triaxial)).triaxial;
    const labtest::TriaxialSettings window; // the window's defaults, in their precisions
    EXPECT_EQ(t.diameter, window.diameter);
    EXPECT_EQ(t.length, window.length);
    EXPECT_EQ(t.pistonDiameter, window.pistonDiameter);
    EXPECT_EQ(t.loadColumn, window.loadColumn);
    EXPECT_EQ(t.loadCal, window.loadCal);
    EXPECT_EQ(t.strokeColumn, window.strokeColumn);
    EXPECT_EQ(t.strokeCal, window.strokeCal);
    EXPECT_EQ(t.radialColumn, window.radialColumn);
    EXPECT_EQ(t.radialCal, window.radialCal);
    EXPECT_EQ(t.pcColumn, window.pcColumn);
    EXPECT_EQ(t.pcCal, window.pcCal);
    EXPECT_EQ(t.samplingFrequency, window.samplingFrequency);
    EXPECT_EQ(t.A, window.A);
    EXPECT_EQ(t.B, window.B);
    EXPECT_EQ(t.C, window.C);
    EXPECT_EQ(t.EPSL, window.EPSL);
}

TEST(ReduceSettings, TextsAreReadInTheirFieldsPrecision) {
    SettingTexts texts = defaultSettings(Tool::Triaxial);
    texts["a"] = "0.1"; // a Double field
    texts["b"] = "0.1"; // a Single field
    // An exponent with a capital E and a sign is accepted: -2.5E1 reads as -25.
    texts["load-cal"] = "-2.5E1";
    const labtest::TriaxialSettings t = convertSettings(Tool::Triaxial, texts).triaxial;
    // The double 0.1 and the float 0.1f differ, so A matching the double and B matching the float
    // shows that each text was parsed in its own field's precision.
    EXPECT_EQ(t.A, 0.1);
    EXPECT_EQ(t.B, 0.1f);
    EXPECT_EQ(t.loadCal, -25.0f);

    SettingTexts uniaxial = defaultSettings(Tool::Uniaxial);
    // Here load takes a unit text: N selects the newton factor, where the default kN selects the
    // kilonewton one.
    uniaxial["load"] = "N";
    EXPECT_EQ(convertSettings(Tool::Uniaxial, uniaxial).uniaxial.loadFactor,
              labtest::newtonLoadFactor);
}

TEST(ReduceSettings, AFailingTextNamesItsSetting) {
    struct Case {
        Tool tool;
        const char* key;
        const char* text;
        ErrorKind kind;
    };
    // The bad texts are an empty text, a letter O in place of a zero, the unit in lower case, and
    // a comma as decimal separator. 1E39 is beyond the largest float, about 3.4E38, so it fails as
    // Overflow rather than as a mismatch.
    for (const Case& c : {Case{Tool::Uniaxial, "diameter", "", ErrorKind::TypeMismatch},
                          Case{Tool::Uniaxial, "length", "6O", ErrorKind::TypeMismatch},
                          Case{Tool::Uniaxial, "load", "kn", ErrorKind::TypeMismatch},
                          Case{Tool::Triaxial, "epsl", "1,5", ErrorKind::TypeMismatch},
                          Case{Tool::Triaxial, "pc-cal", "1E39", ErrorKind::Overflow}}) {
        SettingTexts texts = defaultSettings(c.tool);
        texts[c.key] = c.text;
        const auto error = errorOf([&] { convertSettings(c.tool, texts); });
        ASSERT_TRUE(error) << c.key;
        EXPECT_EQ(error->kind(), c.kind) << c.key;
        // The detail must hold "setting " and the key, so the user can find which text failed.
        EXPECT_NE(error->detail().find(std::string("setting ") + c.key), std::string::npos)
            << error->detail();
    }
}

TEST(ReduceSettings, ASettingsFileSetsWhatItNames) {
    const ScratchFolder folder;
    // The file mixes a comment line, an empty line, CRLF endings, spaces around the key and the
    // equals sign, and a last line with no line ending.
    const std::string path = folder.write("rig2.txt", "# rig 2, load cell 50 kN\r\n"
                                                      "\r\n"
                                                      "piston-diameter = 40\r\n"
                                                      "  load-cal=-50  \r\n"
                                                      "epsl = 0.5");
    SettingTexts texts = defaultSettings(Tool::Triaxial);
    applySettingsFile(Tool::Triaxial, path, texts);
    EXPECT_EQ(texts["piston-diameter"], "40");
    EXPECT_EQ(texts["load-cal"], "-50");
    EXPECT_EQ(texts["epsl"], "0.5");
    // A setting the file does not name keeps its default text.
    EXPECT_EQ(texts["diameter"], "30");
}

TEST(ReduceSettings, ASettingsFileLineThatIsNoSettingIsRefusedWithItsLine) {
    const ScratchFolder folder;
    struct Case {
        Tool tool;
        const char* bytes;
        const char* where;
    };
    // The failing lines are a line with no equals sign, an unknown key whose line number still
    // counts the comment line above it, and a triaxial key in a uniaxial file.
    for (const Case& c : {Case{Tool::Triaxial, "a = 1\nload cal -30\n", "line 2"},
                          Case{Tool::Triaxial, "# x\nloadcal = -30\n", "line 2"},
                          Case{Tool::Uniaxial, "epsl = 1\n", "line 1"}}) {
        const std::string path = folder.write("settings.txt", c.bytes);
        SettingTexts texts = defaultSettings(c.tool);
        const auto error = errorOf([&] { applySettingsFile(c.tool, path, texts); });
        ASSERT_TRUE(error) << c.bytes;
        EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
        // The detail holds the file's path followed by " line " and the line's number.
        EXPECT_NE(error->detail().find(path + " " + c.where), std::string::npos) << error->detail();
        // In the first case "a = 1" was valid, yet it must not be applied, so the whole file has
        // to be checked before any text is changed.
        EXPECT_EQ(texts, defaultSettings(c.tool)) << "nothing is half applied";
    }
    // A settings file that does not exist fails as FileNotFound.
    SettingTexts texts = defaultSettings(Tool::Uniaxial);
    EXPECT_EQ(errorOf([&] {
                  applySettingsFile(Tool::Uniaxial, (folder.path() / "none.txt").string(), texts);
              })->kind(),
              ErrorKind::FileNotFound);
}

} // namespace
} // namespace tobu::batch
