#include "regression/ui/rma_window.h"

#include "regression/reduced_major_axis.h"
#include "regression/rma_file.h"
#include "regression/rma_table.h"
#include "shell/number_text.h"
#include "shell/record_file.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tobu::regression::ui {

using namespace tobu::ui;

namespace {

WindowLayout rmaLayout() {
    WindowLayout layout{"rma", QStringLiteral("rma"), 4740, 4350};
    layout.background = QColor(0xE0, 0xE0, 0xE0);
    layout.controls = {
        label("Label1", QStringLiteral("Data file"), 120, 120, 690, 372, "Text1"),
        textField("Text1", {}, 840, 120, 3612, 372).disabled(),
        button("Command3", QStringLiteral("Load file"), 120, 720, 1212, 492),
        button("Command1", QStringLiteral("Calculate"), 1440, 720, 1212, 492).disabled(),
        label("Label7", QStringLiteral("Number of raws"), 2760, 720, 930, 372, "Text7"),
        textField("Text7", {}, 3720, 840, 732, 372),
        label("Label4", QStringLiteral("x"), 120, 1320, 450, 372, "Text4"),
        textField("Text4", QStringLiteral("1"), 600, 1320, 732, 372),
        label("Label10", QStringLiteral("y"), 1440, 1320, 450, 372, "Text10"),
        textField("Text10", QStringLiteral("2"), 1920, 1320, 732, 372),
        checkBox("Check1", QStringLiteral("Log"), 600, 1800, 732, 252),
        checkBox("Check2", QStringLiteral("Log"), 1920, 1800, 732, 252),
        label("Label8", QStringLiteral("a"), 120, 2160, 450, 372, "Text8"),
        textField("Text8", {}, 600, 2160, 972, 372),
        label("Label9", QStringLiteral("b"), 120, 2640, 450, 372, "Text9"),
        textField("Text9", {}, 600, 2640, 972, 372),
        label("Label2", QStringLiteral("+-"), 1680, 2640, 570, 372, "Text2"),
        textField("Text2", {}, 2280, 2640, 852, 372),
        label("Label14", QStringLiteral("r"), 120, 3120, 450, 372, "Text12"),
        textField("Text12", {}, 600, 3120, 972, 372),
        // Tells what a load skipped: header lines, an incomplete last line.
        label("Label3", QStringLiteral("Message:"), 120, 3600, 900, 372, "Text3"),
        textField("Text3", {}, 1080, 3600, 3372, 612).lines(),
    };
    layout.mainButton = "Command1";
    layout.results = {"Text7", "Text8", "Text9", "Text2", "Text12", "Text3"};
    return layout;
}

// The window keeps the table of the last load until the next one, or until it is unloaded.
class RmaWindow : public ToolWindow {
public:
    explicit RmaWindow(WindowRegistry& registry) : ToolWindow(registry, rmaLayout()) {
        onClick("Command3", [this] { load(); });
        onClick("Command1", [this] { calculate(); });
    }

private:
    // A load that fails leaves the window as it was: the path, the table and the counts of
    // the last good load, so "Calculate" never runs on one file while the field names another.
    // The new file is read over a copy of the table, since a narrower file keeps the cells it
    // does not reach.
    void load() {
        const auto picked = pickFile(*this, "CommonDialog4", nullptr, false);
        if (!picked)
            return; // a cancel changes nothing
        const std::string& path = *picked;
        RmaTable loaded = table_;
        const RmaCounts counts = loadRmaTable(loaded, path);
        table_ = std::move(loaded);
        setText("Text1", path);
        setText("Text7", shell::numberToText(static_cast<std::int32_t>(counts.itemsPerLine)));
        setText("Text3", shell::describeSkippedLines(counts.skipped));
        setControlEnabled("Command1", true);
    }

    void calculate() {
        const std::int16_t cx = readInteger("Text4");
        const std::int16_t cy = readInteger("Text10");
        // A column the file does not have is the failure of the field that names it.
        forField("Text4", [&] { requireLoadedColumn(table_, cx, {}); });
        forField("Text10", [&] { requireLoadedColumn(table_, cy, {}); });
        const RmaResult fit = computeReducedMajorAxis(table_, table_.lines(), cx, cy,
                                                      isSelected("Check1"), isSelected("Check2"));
        setText("Text8", shell::formatNumber(fit.a, "0.000E+00"));
        setText("Text9", shell::formatNumber(fit.b, "0.000E+00"));
        setText("Text12", shell::formatNumber(fit.r, "#.###"));
        // Two points have shown a, b and r when the intercept error divides by n − 2 = 0.
        // Beyond m = 1 its square root has no real value: the field is left empty.
        const std::optional<float> error = computeInterceptError(fit);
        setText("Text2", error ? shell::formatNumber(*error, "0.000E+00") : std::string());
    }

    RmaTable table_;
};

} // namespace

std::unique_ptr<ToolWindow> buildRma(WindowRegistry& registry) {
    return std::make_unique<RmaWindow>(registry);
}

} // namespace tobu::regression::ui
