/*
 * Builds `sig3main`, the 3D stress window. It converts between the E-N-V tensor, its principal
 * stresses and a tensor in a user x-y-z frame, and plots the principal axes on a stereonet.
 * Layouts come from row tables, and writePrincipal and readPrincipalTable index the same
 * kPrincipal table, so each field name lives in one place. Each click reads all its inputs before
 * it writes any field. "Mohr" and "Stereonet" open follower windows that redraw as the fields
 * change. writeSig3mainHelp fills the help box and is not called by buildSig3main.
 */
#include "stress/ui/sig3main_window.h"

#include "shell/number_text.h"
#include "shell/run_time_error.h"
#include "shell/ui/desktop.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/picture_buttons.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "stress/axis_frame.h"
#include "stress/principal_stress_3d.h"
#include "stress/stereonet.h"
#include "stress/ui/follow_source.h"
#include "stress/ui/mohr_window.h"
#include "stress/ui/stereonet_window.h"

#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <array>
#include <initializer_list>
#include <optional>

namespace tobu::stress::ui {

using namespace tobu::ui;

namespace {

// The lines are separated by CRLF pairs, and writeSig3mainHelp puts the text in the multi-line
// Text16.
constexpr const char* kHelp = "phai is measured from E (x) to N (y).\r\n"
                              "\r\n"
                              "theta is measured from V (upward or z) to horizontal (xy) plane.\r\n"
                              "\r\n"
                              "Stereo projection on lower hemisphere is shown left.\r\n"
                              "\r\n"
                              "Alpha is measured from E to N.";

// The one pattern used for every number this window writes through show.
constexpr const char* kPattern = "####0.00";

// The E-N-V tensor, the x-y-z tensor and the E-N plane results: one labelled field a row.
struct FieldRow {
    const char* field;
    const char* caption;
    // Vertical position shared by the label and its field.
    int top;
};

// This order, sigE to tauVE, is also the order of readTensorENV and writeTensorENV.
constexpr FieldRow kTensorENV[] = {
    {"Text1", "sigE", 240},   {"Text2", "sigN", 600},   {"Text3", "sigV", 960},
    {"Text4", "tauEN", 1320}, {"Text5", "tauNV", 1680}, {"Text6", "tauVE", 2040},
};
constexpr FieldRow kTensorXYZ[] = {
    {"Text21", "sigx", 3960},  {"Text22", "sigy", 4320},  {"Text23", "sigz", 4680},
    {"Text24", "tauxy", 5040}, {"Text25", "tauyz", 5400}, {"Text26", "tauzx", 5760},
};
constexpr FieldRow kPlaneEN[] = {
    {"Text27", "s1", 4680},
    {"Text28", "s2", 5040},
    {"Text29", "alpha", 5400},
};

// The principal table: one row for each of s1, s2, s3 with value, phai and theta.
struct PrincipalRow {
    const char* caption;
    int top;
    // The value field's name also serves as the caption's link, and Command7 and drawMohr read the
    // values directly as Text7, Text10 and Text13.
    std::array<const char*, 3> fields; // value, phai, theta
};

// Row k is s1, s2 or s3 for k = 0, 1 or 2, in both writePrincipal and readPrincipalTable.
constexpr PrincipalRow kPrincipal[] = {
    {"s1", 480, {"Text7", "Text8", "Text9"}},
    {"s2", 840, {"Text10", "Text11", "Text12"}},
    {"s3", 1200, {"Text13", "Text14", "Text15"}},
};
// Left edges of the value, phai and theta columns, 840 apart.
constexpr std::array<int, 3> kPrincipalColumns{3240, 4080, 4920};

template <std::size_t N>
void addRows(WindowLayout& layout, const FieldRow (&rows)[N], int labelLeft, int fieldLeft,
             int fieldWidth) {
    for (const FieldRow& row : rows) {
        // The label ends 30 before its field. For example, 1080 − 480 − 30 gives a width of 570.
        layout.controls.push_back(label({}, QString::fromUtf8(row.caption), labelLeft, row.top,
                                        fieldLeft - labelLeft - 30, 264, row.field));
        layout.controls.push_back(textField(row.field, {}, fieldLeft, row.top, fieldWidth, 264));
    }
}

void addPrincipalTable(WindowLayout& layout) {
    constexpr const char* kColumns[] = {"stress", "phai", "theta"};
    for (std::size_t c = 0; c < 3; ++c)
        layout.controls.push_back(
            label({}, QString::fromUtf8(kColumns[c]), kPrincipalColumns[c], 240, 732, 240));
    for (const PrincipalRow& row : kPrincipal) {
        // Errors name a cell by its row and column: "s2 theta".
        layout.controls.push_back(
            label({}, QString::fromUtf8(row.caption), 2880, row.top, 330, 264, row.fields[0]));
        for (std::size_t c = 0; c < 3; ++c)
            layout.controls.push_back(
                textField(row.fields[c], {}, kPrincipalColumns[c], row.top, 732, 264)
                    .called(c == 0 ? row.caption : std::string(row.caption) + " " + kColumns[c]));
    }
}

void addAxisTable(WindowLayout& layout) {
    layout.controls.push_back(label({}, QStringLiteral("phai"), 1080, 2400, 852, 240));
    layout.controls.push_back(label({}, QStringLiteral("theta"), 2040, 2400, 852, 240));
    layout.controls.push_back(label({}, QStringLiteral("x-axis"), 480, 2640, 570, 264));
    layout.controls.push_back(label({}, QStringLiteral("y-axis"), 480, 3000, 570, 264));
    // By the help text's conventions, x at phai 0 and theta 90 is horizontal towards E, and y at
    // phai 90 and theta 90 is horizontal towards N. The starting frame is therefore E-N.
    layout.controls.push_back(
        textField("Text17", QStringLiteral("0"), 1080, 2640, 852, 264).called("x-axis phai"));
    layout.controls.push_back(
        textField("Text19", QStringLiteral("90"), 2040, 2640, 852, 264).called("x-axis theta"));
    layout.controls.push_back(
        textField("Text18", QStringLiteral("90"), 1080, 3000, 852, 264).called("y-axis phai"));
    layout.controls.push_back(
        textField("Text20", QStringLiteral("90"), 2040, 3000, 852, 264).called("y-axis theta"));
}

void addPlotControls(WindowLayout& layout) {
    layout.controls.push_back(pictureBox("Picture1", 3480, 1560, 3132, 3132));
    // This user scale is the one stereonet.h expects: top-left (−300, −300) at 4.925588 twips a
    // unit, on white.
    layout.pictures.push_back(
        PictureLayout{"Picture1", UserScale{-300.0f, -300.0f, 4.925588}, QColor(0xFF, 0xFF, 0xFF)});
    layout.controls.push_back(frame("Frame1", {}, 3840, 4800, 2400, 1200).noBorder());
    // Option1 to Option3 sit inside Frame1 and form one group. Option4 and Option5 lie outside it,
    // and Option1 and Option5 start selected.
    layout.controls.push_back(
        option("Option1", QStringLiteral("Write all"), 0, 120, 2280, 255).in("Frame1").on());
    layout.controls.push_back(
        option("Option2", QStringLiteral("Omit stress values"), 0, 480, 2280, 255).in("Frame1"));
    layout.controls.push_back(
        option("Option3", QStringLiteral("Omit all captions"), 0, 840, 2280, 255).in("Frame1"));
    layout.controls.push_back(
        option("Option4", QStringLiteral("Write x and y"), 3840, 6240, 2280, 120));
    layout.controls.push_back(
        option("Option5", QStringLiteral("Write ENWS"), 3840, 6360, 2280, 255).on());
    layout.controls.push_back(
        button("Command3", QStringLiteral("Copy image to clipboard"), 5760, 480, 1092, 612));
    layout.controls.push_back(
        button("Command5", QStringLiteral("Clear plot"), 6960, 480, 1092, 612));
}

WindowLayout sig3mainLayout() {
    WindowLayout layout{"sig3main", QStringLiteral("sig3"), 8505, 7155};
    layout.background = QColor(0xE0, 0xE0, 0xE0);
    addRows(layout, kTensorENV, 480, 1080, 852);
    addPrincipalTable(layout);
    layout.controls.push_back(button("Command7", QStringLiteral("Go!"), 2040, 120, 492, 372));
    layout.controls.push_back(button("Command1", QStringLiteral("Go!"), 2040, 1080, 492, 372));
    layout.controls.push_back(
        button("Command6", QStringLiteral("Clear stress values"), 2040, 1680, 852, 612));
    addAxisTable(layout);
    layout.controls.push_back(button("Command4", QStringLiteral("Go!"), 720, 3360, 492, 492));
    layout.controls.push_back(button("Command8", QStringLiteral("Go!"), 1800, 3360, 492, 492));
    addRows(layout, kTensorXYZ, 480, 1080, 852);
    layout.controls.push_back(
        label({}, QStringLiteral("Principal stresses in E-N plane"), 2040, 3960, 1400, 612));
    addRows(layout, kPlaneEN, 2040, 2640, 732);
    addPlotControls(layout);
    layout.controls.push_back(textField("Text16", {}, 6720, 1320, 1692, 3372).lines());
    layout.controls.push_back(button("Command2", QStringLiteral("Close"), 7320, 5520, 1092, 492));
    // Free space under the help text, right of the plot options.
    layout.controls.push_back(
        button("Command9", QStringLiteral("Save picture…"), 6720, 4800, 1692, 372));
    // Free space under "Close".
    layout.controls.push_back(button("Command10", QStringLiteral("Mohr"), 7320, 6120, 1092, 372));
    layout.controls.push_back(
        button("Command11", QStringLiteral("Stereonet"), 7320, 6600, 1092, 372));
    // Each arrow is drawn as a shaft plus one slanted head stroke.
    layout.lines = {
        {2040, 720, 2520, 720},   {2040, 720, 2280, 600},   // left, towards the tensor
        {2040, 840, 2520, 840},   {2280, 960, 2520, 840},   // right, towards the principal table
        {1440, 3360, 1440, 3840}, {1320, 3600, 1440, 3840}, // down, towards x-y-z
        {1560, 3840, 1560, 3360}, {1680, 3600, 1560, 3360}, // up, towards E-N-V
    };
    layout.mainButton = "Command1";
    layout.results = {"Text16", "Text27", "Text28", "Text29"};
    return layout;
}

// Braced lists run left to right, so the first unreadable field is the one reported.
StressTensorENV readTensorENV(const ToolWindow& w) {
    return {w.readDouble("Text1"), w.readDouble("Text2"), w.readDouble("Text3"),
            w.readDouble("Text4"), w.readDouble("Text5"), w.readDouble("Text6")};
}

StressTensorXYZ readTensorXYZ(const ToolWindow& w) {
    return {w.readDouble("Text21"), w.readDouble("Text22"), w.readDouble("Text23"),
            w.readDouble("Text24"), w.readDouble("Text25"), w.readDouble("Text26")};
}

AxisFrame readAxisFrame(const ToolWindow& w) {
    // Reads phai then theta for x, then for y, so a failure is reported in that order whatever the
    // field numbers.
    const double phaiX = w.readDouble("Text17");
    const double thetaX = w.readDouble("Text19");
    const double phaiY = w.readDouble("Text18");
    const double thetaY = w.readDouble("Text20");
    return buildAxisFrame(phaiX, thetaX, phaiY, thetaY);
}

void show(ToolWindow& w, const char* field, double value) {
    w.setText(field, shell::formatNumber(value, kPattern));
}

void writeTensorENV(ToolWindow& w, const StressTensorENV& t) {
    show(w, "Text1", t.sigE);
    show(w, "Text2", t.sigN);
    show(w, "Text3", t.sigV);
    show(w, "Text4", t.tauEN);
    show(w, "Text5", t.tauNV);
    show(w, "Text6", t.tauVE);
}

void writeTensorXYZ(ToolWindow& w, const StressTensorXYZ& t) {
    show(w, "Text21", t.sigx);
    show(w, "Text22", t.sigy);
    show(w, "Text23", t.sigz);
    show(w, "Text24", t.tauxy);
    show(w, "Text25", t.tauyz);
    show(w, "Text26", t.tauzx);
}

void writePlaneEN(ToolWindow& w, const PlanePrincipalEN& plane) {
    show(w, "Text27", plane.s1);
    show(w, "Text28", plane.s2);
    show(w, "Text29", plane.alpha);
}

void writePrincipal(ToolWindow& w, const PrincipalSet& set) {
    // Pointers let one loop walk s1 to s3 alongside the kPrincipal rows.
    const std::array<const PrincipalStress*, 3> stresses{&set.s1, &set.s2, &set.s3};
    for (std::size_t k = 0; k < 3; ++k) {
        show(w, kPrincipal[k].fields[0], stresses[k]->value);
        show(w, kPrincipal[k].fields[1], stresses[k]->phai);
        show(w, kPrincipal[k].fields[2], stresses[k]->theta);
    }
}

// The principal table as it reads, s1 to s3, each value, phai, theta.
PrincipalSet readPrincipalTable(const ToolWindow& w) {
    PrincipalSet set;
    const std::array<PrincipalStress*, 3> stresses{&set.s1, &set.s2, &set.s3};
    for (std::size_t k = 0; k < 3; ++k)
        *stresses[k] = {w.readDouble(kPrincipal[k].fields[0]),
                        w.readDouble(kPrincipal[k].fields[1]),
                        w.readDouble(kPrincipal[k].fields[2])};
    return set;
}

// The options are read when the plot is drawn; choosing one redraws nothing.
PlotOptions readPlotOptions(const ToolWindow& w) {
    PlotOptions options;
    // Option2 is checked before Option3. When neither is selected, the default WriteAll stands,
    // whether or not Option1 shows as selected.
    if (w.isSelected("Option2"))
        options.captionMode = CaptionMode::OmitStressValues;
    else if (w.isSelected("Option3"))
        options.captionMode = CaptionMode::OmitAllCaptions;
    // Labels are ENWS unless Option4 is selected.
    options.axisLabels = w.isSelected("Option4") ? AxisLabels::XY : AxisLabels::ENWS;
    return options;
}

// The circles of the principal table's values, with the faces of the x-y-z tensor when all
// six of its fields can be read.
void drawMohr(const ToolWindow& w, ToolWindow& chart) {
    // These three reads have no fallback: an unreadable value fails the draw, so the follower
    // keeps its last chart. The x-y-z faces are optional.
    const double s1 = w.readDouble("Text7");
    const double s2 = w.readDouble("Text10");
    const double s3 = w.readDouble("Text13");
    std::optional<StressTensorXYZ> frame;
    try {
        frame = readTensorXYZ(w);
    } catch (const shell::RunTimeError&) {
        // No x-y-z tensor yet: the circles alone.
    }
    drawPrincipalMohr(chart, s1, s2, s3, frame);
}

} // namespace

std::unique_ptr<ToolWindow> buildSig3main(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, sig3mainLayout());
    ToolWindow& w = *window;
    w.onClick("Command1", [&w] {
        // The stereonet is drawn over whatever Picture1 already shows, because drawing never
        // clears. Only "Clear plot" empties the picture.
        const PrincipalSet principal = computePrincipalStresses3D(readTensorENV(w));
        writePrincipal(w, principal);
        drawStereonet(w.picture("Picture1"), principal, readPlotOptions(w));
    });
    w.onClick("Command7", [&w] {
        // All seven inputs are read before the tensor is written: three values plus the axes of s1
        // and s2. Text14 and Text15 are not read here.
        const double s1 = w.readDouble("Text7");
        const double s2 = w.readDouble("Text10");
        const double s3 = w.readDouble("Text13");
        const double phai1 = w.readDouble("Text8");
        const double theta1 = w.readDouble("Text9");
        const double phai2 = w.readDouble("Text11");
        const double theta2 = w.readDouble("Text12");
        writeTensorENV(w, tensorFromPrincipalStresses(s1, s2, s3, phai1, theta1, phai2, theta2));
    });
    // Both conversions work everything out before the warning and the first write, so a
    // failure leaves every field as it was.
    w.onClick("Command4", [&w, &registry] {
        const StressTensorENV env = readTensorENV(w);
        const AxisFrame frame = readAxisFrame(w);
        const StressTensorXYZ xyz = transformToXYZ(env, frame);
        const PlanePrincipalEN plane = computePlanePrincipalEN(env.sigE, env.sigN, env.tauEN);
        // A non-perpendicular frame shows Form2, and the converted values are still written
        // afterwards.
        if (!frame.perpendicular)
            registry.show("Form2");
        writeTensorXYZ(w, xyz);
        writePlaneEN(w, plane);
    });
    w.onClick("Command8", [&w, &registry] {
        const StressTensorXYZ xyz = readTensorXYZ(w);
        const AxisFrame frame = readAxisFrame(w);
        const StressTensorENV env = transformToENV(xyz, frame);
        const PlanePrincipalEN plane = computePlanePrincipalEN(env.sigE, env.sigN, env.tauEN);
        if (!frame.perpendicular) {
            // Beeps before showing Form2; Command4 shows the warning without a beep.
            w.desktop().beep();
            registry.show("Form2");
        }
        writeTensorENV(w, env);
        writePlaneEN(w, plane);
    });
    w.onClick("Command6", [&w] {
        // Empties every tensor, principal and plane result field, but leaves the axis frame
        // (Text17–Text20) and the help text.
        for (const char* field :
             {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
              "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text21",
              "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29"})
            w.setText(field, "");
    });
    w.onClick("Command10",
              [&w] { showFollowing(w, "mohr3", [&w](ToolWindow& chart) { drawMohr(w, chart); }); });
    w.onClick("Command11", [&w] {
        showFollowing(w, "stereonet",
                      [&w](ToolWindow& net) { drawStereonetAxes(net, readPrincipalTable(w)); });
    });
    // Clears only the picture; no field changes.
    w.onClick("Command5", [&w] { w.picture("Picture1").cls(); });
    // handlePictureButtons wires Command3 and Command9 to act on Picture1.
    handlePictureButtons(w, "Picture1", "Command3", "Command9");
    // Unlike `sig2`, closing shows no other window.
    w.onClick("Command2", [&registry] {
        registry.closeAllFiles();
        registry.unload("sig3main");
    });
    return window;
}

void writeSig3mainHelp(WindowRegistry& registry) {
    // Fills the help box of the window the registry holds under "sig3main".
    registry.window("sig3main").setText("Text16", kHelp);
}

} // namespace tobu::stress::ui
