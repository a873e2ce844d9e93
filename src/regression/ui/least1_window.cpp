/*
 * Builds the least1 window, which reads a least-squares data file, solves it, and shows up to six
 * unknowns and their errors in fixed or exponential form. The layout places six rows of x and Err
 * fields, the format options, the buttons, and two multi-line fields: one for messages and one for
 * help. Go! clears the message, reads the file named in FileName, and solves it. It then either
 * empties the result fields and shows why there is no solution, or writes each unknown and error.
 * Close closes the open files and unloads the window.
 */
#include "regression/ui/least1_window.h"

#include "regression/least_squares.h"
#include "regression/least_squares_file.h"
#include "shell/number_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <array>
#include <optional>
#include <string_view>

namespace tobu::regression::ui {

using namespace tobu::ui;

namespace {

// Six lines joined by CR LF, none after the last.
constexpr std::string_view helpText = "これは重みなし最小二乗法を用いて未知数の最確値と"
                                      "誤差（標準偏差）を求めるプログラムです。"
                                      "Data fileを指定してからGo!をクリックして下さい。"
                                      "今のところ最大6カラム、10000行に対応しています。\r\n"
                                      "観測方程式をB=AXとして、"
                                      "データファイルのフォーマットは以下のようです。\r\n"
                                      "1行目：行数(nline)、カラム数(ncol)\r\n"
                                      "2行目：A(1,1),,, A(1,ncol), B(1)\r\n"
                                      "n行目：A(n-1,1),,,A(n-1,ncol), B(n-1)\r\n"
                                      "nline+1行目：A(nline,1),,,A(nline,ncol),B(nline)";

// Field names of the unknown and error rows, in row order; the error fields skip Text11 and Text12
// because those hold the help and the message.
constexpr std::array<const char*, 6> unknownFields = {"Text1", "Text2", "Text3",
                                                      "Text4", "Text5", "Text6"};
constexpr std::array<const char*, 6> errorFields = {"Text7",  "Text8",  "Text9",
                                                    "Text10", "Text13", "Text14"};
// Tops of the six rows, 360 units apart, shared by the labels and fields of each row.
constexpr int rowTops[] = {480, 840, 1200, 1560, 1920, 2280};

WindowLayout least1Layout() {
    WindowLayout layout{"least1", QStringLiteral("least"), 5925, 6435};
    layout.controls.push_back(
        label("Label1", QStringLiteral("FileName"), 120, 120, 810, 264, "FileName"));
    layout.controls.push_back(textField("FileName", {}, 960, 120, 2892, 264));
    layout.controls.push_back(button("Command1", QStringLiteral("..."), 3960, 120, 252, 252));
    constexpr const char* unknownLabels[] = {"Label2", "Label3", "Label4",
                                             "Label5", "Label6", "Label14"};
    constexpr const char* errorLabels[] = {"Label7",  "Label8",  "Label9",
                                           "Label10", "Label11", "Label15"};
    // Row i holds the label xi, its field, the label Erri and its field, all at the top given by
    // rowTops.
    for (std::size_t row = 0; row < 6; ++row) {
        const QString number = QString::number(row + 1);
        const int top = rowTops[row];
        layout.controls.push_back(label(unknownLabels[row], QStringLiteral("x") + number, 480, top,
                                        450, 264, unknownFields[row]));
        layout.controls.push_back(textField(unknownFields[row], {}, 960, top, 1212, 264));
        layout.controls.push_back(label(errorLabels[row], QStringLiteral("Err") + number, 2520, top,
                                        450, 264, errorFields[row]));
        layout.controls.push_back(textField(errorFields[row], {}, 3000, top, 1212, 264));
    }
    layout.controls.push_back(frame("Frame1", QStringLiteral("Format"), 4440, 480, 1452, 1092));
    // Exponential starts selected, so a run made before any choice uses the exponential pattern.
    layout.controls.push_back(
        option("Option2", QStringLiteral("Exponential"), 120, 300, 1212, 252).in("Frame1").on());
    layout.controls.push_back(
        option("Option1", QStringLiteral("Fixed"), 120, 660, 1212, 252).in("Frame1"));
    layout.controls.push_back(button("Command2", QStringLiteral("Go!"), 4680, 1800, 972, 372));
    layout.controls.push_back(button("Command3", QStringLiteral("Close"), 4680, 2280, 972, 372));
    layout.controls.push_back(
        label("Label12", QStringLiteral("Message"), 120, 2880, 1212, 240, "Text12"));
    layout.controls.push_back(textField("Text12", {}, 120, 3120, 4092, 612));
    layout.controls.push_back(
        label("Label13", QStringLiteral("How to..."), 120, 3840, 1212, 240, "Text11"));
    // Text11 is made multi-line so that the help text's CR LF pairs show as separate lines.
    layout.controls.push_back(textField("Text11", {}, 120, 4080, 4092, 2052).lines());
    layout.mainButton = "Command2";
    // The results list names the twelve figure fields, the message field and the help field;
    // Text11 is written by writeLeast1Help, not by Go!.
    layout.results.assign(unknownFields.begin(), unknownFields.end());
    layout.results.insert(layout.results.end(), errorFields.begin(), errorFields.end());
    layout.results.insert(layout.results.end(), {"Text12", "Text11"});
    return layout;
}

// A run without a solution: the message goes into the Err4 field, and every other result
// field is emptied so that no figure of an earlier run stands beside it.
void showNoSolution(ToolWindow& w, const std::string& message) {
    for (const char* field : unknownFields)
        w.setText(field, "");
    for (const char* field : errorFields)
        w.setText(field, "");
    // Text10 is the fourth error field, just emptied above, so the message takes its place.
    w.setText("Text10", message);
}

// Runs the fit of the file in FileName and shows it.
void go(ToolWindow& w) {
    // The message is cleared first, so a message from an earlier run never stays beside new
    // figures.
    w.setText("Text12", "");
    LeastSquaresFile file = readLeastSquaresFile(w.text("FileName"));
    // Each of the four statuses is handled: two stop here, and the other two go on to show the
    // figures.
    const LeastSquaresResult fit = solveLeastSquares(file.A, file.B, file.nline, file.ncol);
    switch (fit.status) {
    case LeastSquaresStatus::TooFewObservations:
        showNoSolution(w, tooFewObservationsMessage());
        return;
    case LeastSquaresStatus::Singular:
        showNoSolution(w, std::string(illConditionedMessage));
        return;
    // The figures are still shown below, with this message beside them; when E holds fewer values,
    // its missing slots show empty.
    case LeastSquaresStatus::NoErrorEstimate:
        w.setText("Text12", std::string(cannotCalculateErrorsMessage));
        break;
    case LeastSquaresStatus::Solved:
        break;
    }
    // The choice is read only now, so switching it does not reformat what is shown.
    const std::string_view pattern = w.isSelected("Option1") ? "####0.00000" : "0.000e+00";
    // Slots beyond ncol were never assigned: they show as the empty text.
    auto slot = [](const std::vector<double>& values, std::size_t i) {
        // With ncol = 3, i = 3, 4 and 5 give no value, so x4 to x6 and Err4 to Err6 show empty.
        return i < values.size() ? std::optional<double>(values[i]) : std::nullopt;
    };
    for (std::size_t i = 0; i < 6; ++i)
        w.setText(unknownFields[i], shell::formatNumber(slot(fit.x, i), pattern));
    for (std::size_t i = 0; i < 6; ++i)
        w.setText(errorFields[i], shell::formatNumber(slot(fit.E, i), pattern));
}

} // namespace

std::unique_ptr<ToolWindow> buildLeast1(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, least1Layout());
    ToolWindow& w = *window;
    // The dialog lists all files, and only a chosen name replaces FileName.
    w.onClick("Command1", [&w] {
        if (const auto name = pickFile(w, "CommonDialog1", kFilterAllFiles, false))
            w.setText("FileName", *name); // a cancel changes nothing
    });
    w.onClick("Command2", [&w] { go(w); });
    // Close first closes the open files, then unloads least1; unlike the quadratic window, it does
    // not show Main afterwards.
    w.onClick("Command3", [&registry] {
        registry.closeAllFiles();
        registry.unload("least1");
    });
    return window;
}

void writeLeast1Help(WindowRegistry& registry) {
    // helpText goes in whole, and its CR LF pairs become the line breaks of the multi-line field.
    registry.window("least1").setText("Text11", std::string(helpText));
}

} // namespace tobu::regression::ui
