#include "contour/ui/fav_window.h"

#include "contour/contour_map.h"
#include "contour/contour_table.h"
#include "contour/map_scale.h"
#include "contour/z_classes.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/record_file.h"
#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/picture_buttons.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <memory>
#include <utility>
#include <vector>

namespace tobu::contour::ui {

using namespace tobu::ui;

namespace {

const QColor kLightGray(0xE0, 0xE0, 0xE0);

WindowLayout favLayout() {
    WindowLayout layout{"fav", QStringLiteral("fav"), 14760, 11040};
    layout.background = kLightGray;
    struct Field {
        const char* label;
        const char* caption;
        int labelLeft, labelTop, labelWidth, labelHeight;
        const char* field;
        const char* text;
        int left, top, width, height;
    };
    // Each field with the label that names it, as laid out on the window.
    constexpr Field fields[] = {
        {"Label1", "Data file", 120, 120, 1092, 492, "Text1", "", 840, 120, 3612, 372},
        {"Label2", "Plt file", 4560, 120, 1092, 492, "Text2", "", 5160, 120, 3612, 372},
        {"Label3", "Nod file", 120, 600, 1212, 492, "Text3", "", 840, 600, 3612, 372},
        {"Label7", "Number of raws", 1680, 1320, 1092, 492, "Text7", "", 2760, 1320, 1212, 492},
        {"Label4", "x", 120, 1920, 1212, 492, "Text4", "1", 360, 1920, 1092, 372},
        {"Label10", "y", 1560, 1920, 732, 612, "Text10", "2", 1800, 1920, 972, 372},
        {"Label5", "z", 120, 2520, 972, 492, "Text5", "3", 360, 2520, 1092, 372},
        {"Label8", "Max", 2400, 2640, 732, 492, "Text8", "", 2880, 2640, 972, 372},
        {"Label6", "Mesh size", 120, 3240, 852, 372, "Text6", "1", 960, 3120, 1092, 372},
        {"Label9", "Min", 2400, 3120, 732, 372, "Text9", "", 2880, 3120, 972, 372},
        {"Label11", "Division", 2400, 3720, 732, 492, "Text11", "", 2880, 3960, 972, 492},
        {"Label14", "Line row#", 120, 4080, 612, 372, "Text12", "0", 840, 4080, 1092, 372},
        {"Label15", "Line length", 120, 4560, 732, 372, "Text13", "1", 840, 4560, 1212, 372},
        // The range fields form a cross: ymax above, xmin left, xmax right, ymin below.
        {"Label17", "ymax", 1200, 6840, 732, 372, "Text17", "", 1680, 6720, 852, 372},
        {"label19", "xmin", 120, 7200, 612, 372, "Text14", "", 600, 7080, 852, 372},
        {"Label16", "xmax", 2280, 7200, 732, 372, "Text15", "", 2760, 7080, 852, 372},
        {"Label18", "ymin", 1200, 7560, 732, 372, "Text16", "", 1680, 7440, 852, 372},
    };
    for (const auto& f : fields) {
        layout.controls.push_back(label(f.label, QString::fromUtf8(f.caption), f.labelLeft,
                                        f.labelTop, f.labelWidth, f.labelHeight, f.field));
        ControlEntry field =
            textField(f.field, QString::fromUtf8(f.text), f.left, f.top, f.width, f.height);
        // The file fields only show a path; the plot and node files have no function.
        const std::string name = f.field;
        if (name == "Text1" || name == "Text2" || name == "Text3")
            field.disabled();
        layout.controls.push_back(field);
    }
    layout.controls.push_back(
        button("Command1", QStringLiteral("Redraw"), 8880, 120, 1212, 492).disabled());
    layout.controls.push_back(button("Command2", QStringLiteral("Copy"), 10200, 120, 972, 495));
    layout.controls.push_back(button("Command4", QStringLiteral("Clear"), 11280, 120, 972, 495));
    // Free space at the right end of the row of buttons, above the map.
    layout.controls.push_back(
        button("Command5", QStringLiteral("Save picture…"), 12360, 120, 1452, 495));
    layout.controls.push_back(
        button("Command3", QStringLiteral("Load file"), 120, 1320, 1212, 492));

    // Three groups of two option buttons: z range, palette, x-y range. Each pair sits in its
    // frame so that it is a group of its own: option buttons directly on the window would
    // take those inside the frames for members of their group. Option1 and Option2 stand at
    // (2520, 5040) and (2520, 5400) on the window.
    layout.controls.push_back(
        frame("Frame1", QStringLiteral("Color scale"), 2400, 4800, 1572, 1212));
    layout.controls.push_back(
        option("Option1", QStringLiteral("Manual set"), 120, 240, 1572, 420).in("Frame1"));
    layout.controls.push_back(
        option("Option2", QStringLiteral("Autoscale"), 120, 600, 1692, 492).in("Frame1").on());
    layout.controls.push_back(
        frame("Frame3", QStringLiteral("Gray or color"), 960, 5040, 1212, 972));
    layout.controls.push_back(
        option("Option6", QStringLiteral("Color"), 120, 240, 972, 420).in("Frame3").on());
    layout.controls.push_back(
        option("Option5", QStringLiteral("Gray"), 120, 600, 852, 300).in("Frame3"));
    layout.controls.push_back(frame("Frame2", QStringLiteral("Scaling"), 600, 8040, 3732, 732));
    layout.controls.push_back(
        option("Option3", QStringLiteral("Auto"), 120, 240, 1212, 372).in("Frame2").on());
    layout.controls.push_back(
        option("Option4", QStringLiteral("Manual"), 960, 240, 1092, 372).in("Frame2"));
    // Tells what a load skipped: header lines, an incomplete last line.
    layout.controls.push_back(
        label("Label20", QStringLiteral("Message:"), 120, 8880, 1092, 372, "Text18"));
    layout.controls.push_back(textField("Text18", {}, 120, 9240, 4332, 1212).lines());

    layout.controls.push_back(pictureBox("Picture1", 4560, 720, 10000, 10000));
    layout.pictures.push_back({"Picture1", UserScale{0.0f, 0.0f, 0.9918755}, kLightGray});
    layout.controls.push_back(
        label({}, QStringLiteral("tobu contour map"), 12720, 10800, 2040, 240));
    layout.mainButton = "Command3";
    layout.results = {"Text7", "Text18"};
    return layout;
}

// One "Load file": pick, read, settle the ranges and the scale, draw. Every field is read and
// every figure checked before the map is touched, and the fields are written only once the
// map is drawn: a load that fails leaves the earlier map and every field as they were.
void loadAndDraw(ToolWindow& w) {
    const auto picked = pickFile(w, "CommonDialog1", nullptr, false);
    if (!picked)
        return; // a cancel changes nothing
    const std::string& path = *picked;
    shell::InputFile file(path);

    ContourSettings settings;
    settings.xColumn = w.readInteger("Text4");
    settings.yColumn = w.readInteger("Text10");
    settings.zColumn = w.readInteger("Text5");

    // Read in blocks: the items alone hold the file, never its text as well. The map keeps the
    // table to work its cells out again when the picture is saved.
    const auto table = std::make_shared<const shell::NumericTable>(loadContourTable(file, path));
    const std::size_t rows = table->lineCount();
    // What the load shows in fields once the map is drawn.
    std::vector<std::pair<const char*, std::string>> shown = {
        {"Text1", path},
        {"Text7", shell::numberToText(static_cast<std::int32_t>(table->columns()))},
        {"Text18", shell::describeSkippedLines(table->skipped())},
    };

    settings.xyManual = w.isSelected("Option4");
    if (settings.xyManual) {
        settings.xmin = w.readDouble("Text14");
        settings.xmax = w.readDouble("Text15");
        settings.ymin = w.readDouble("Text16");
        settings.ymax = w.readDouble("Text17");
    } else {
        const FoundXYRange found = computeXYRange(*table, rows, settings.xColumn, settings.yColumn);
        shown.insert(shown.end(), {{"Text14", shell::numberToText(found.xmin)},
                                   {"Text15", shell::numberToText(found.xmax)},
                                   {"Text16", shell::numberToText(found.ymin)},
                                   {"Text17", shell::numberToText(found.ymax)}});
        settings.xmin = static_cast<double>(found.xmin);
        settings.xmax = static_cast<double>(found.xmax);
        settings.ymin = static_cast<double>(found.ymin);
        settings.ymax = static_cast<double>(found.ymax);
    }

    settings.mesh = w.readDouble("Text6");
    const MapScale scale =
        computeMapScale(settings.xmin, settings.xmax, settings.ymin, settings.ymax, settings.mesh);

    const ZRange found = computeZRange(*table, rows, settings.zColumn);
    settings.zManual = w.isSelected("Option1");
    if (settings.zManual) {
        settings.zmax = w.readDouble("Text8");
        settings.zmin = w.readDouble("Text9");
    } else {
        settings.zmax = found.zmax;
        settings.zmin = found.zmin;
        // Found limits are Singles and show as such; widened ones are Doubles.
        shown.insert(
            shown.end(),
            {{"Text8", found.widened ? shell::numberToText(found.zmax)
                                     : shell::numberToText(static_cast<float>(found.zmax))},
             {"Text9", found.widened ? shell::numberToText(found.zmin)
                                     : shell::numberToText(static_cast<float>(found.zmin))}});
    }

    // Every load divides the range into ten classes and says so in Division.
    constexpr std::int16_t division = 10;
    shown.emplace_back("Text11", shell::numberToText(division));
    const ZClasses classes =
        makeZClasses(settings.zmin, settings.zmax, division, !settings.zManual && !found.widened);

    settings.palette = w.isSelected("Option6") ? Palette::Colour : Palette::Gray;
    settings.lineColumn = w.readLong("Text12");
    if (settings.lineColumn != 0)
        settings.lineLength = w.readDouble("Text13");

    // A figure that cannot be drawn shows only while drawing: the earlier map comes back.
    PictureBox& surface = w.picture("Picture1");
    PictureBox::Snapshot earlier = surface.takeAndClear();
    try {
        drawCells(surface, table, settings, scale, classes);
        if (settings.lineColumn != 0)
            drawDirectionLines(surface, *table, settings, scale);
        drawLegend(surface, classes, settings.palette);
    } catch (...) {
        surface.restore(std::move(earlier));
        throw;
    }
    for (const auto& [field, text] : shown)
        w.setText(field, text);
}

} // namespace

std::unique_ptr<ToolWindow> buildFav(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, favLayout());
    ToolWindow& w = *window;
    w.onClick("Command3", [&w] { loadAndDraw(w); });
    w.onClick("Command4", [&w] { w.picture("Picture1").cls(); });
    handlePictureButtons(w, "Picture1", "Command2", "Command5");
    return window;
}

} // namespace tobu::contour::ui
