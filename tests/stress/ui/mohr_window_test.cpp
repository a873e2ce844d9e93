// The Mohr charts keep their legend under the axes, clear of every circle and point, and show
// whole circles at equal scales.
#include "shell/ui/chart_view.h"
#include "support/window_fixture.h"

#include <qcustomplot.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tobu::test {
namespace {

struct MohrCase {
    const char* name;
    const char* window;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> buttons;
    const char* chart;
    double radius; // of the largest circle
};

const MohrCase kCases[] = {
    // The README's plane example: a circle of radius √50 about 5, taller than the axes are
    // wide once the legend takes its band.
    {"Sig2",
     "sig2",
     {{"Text1", "10"}, {"Text2", "0"}, {"Text3", "5"}, {"Text7", "30"}},
     {"Command5"},
     "mohr2",
     7.0710678},
    // The README's 3D example with its x-y-z faces (E-N-V itself).
    {"Sig3main",
     "sig3main",
     {{"Text1", "10"},
      {"Text2", "20"},
      {"Text3", "30"},
      {"Text4", "5"},
      {"Text5", "3"},
      {"Text6", "-2"}},
     {"Command1", "Command4", "Command10"},
     "mohr3",
     11.665},
};

void PrintTo(const MohrCase& c, std::ostream* out) {
    *out << c.name;
}

class MohrLegend : public WindowTest, public ::testing::WithParamInterface<MohrCase> {};

TEST_P(MohrLegend, StandsUnderTheAxesAndTheCirclesShowWholeAtEqualScales) {
    const MohrCase& c = GetParam();
    ui::ToolWindow& w = open(c.window);
    for (const auto& [field, text] : c.fields)
        w.setText(field, text);
    for (const std::string& button : c.buttons)
        ASSERT_TRUE(w.click(button));
    ui::ToolWindow* chartWindow = registry.loaded(c.chart);
    ASSERT_NE(chartWindow, nullptr);
    QCustomPlot& plot = chartWindow->findChild<ui::ChartView*>("Chart1")->plot();
    plot.replot(QCustomPlot::rpImmediateRefresh);
    ASSERT_TRUE(plot.legend->visible());
    ASSERT_GE(plot.legend->itemCount(), 4);
    const QRect axes = plot.axisRect()->outerRect();
    const QRect legend = plot.legend->outerRect();
    EXPECT_FALSE(legend.intersects(axes));
    EXPECT_GE(legend.top(), axes.bottom());
    // Every entry of the legend lies inside it, and inside the chart.
    for (int i = 0; i < plot.legend->itemCount(); ++i)
        EXPECT_TRUE(legend.contains(plot.legend->item(i)->outerRect())) << i;
    EXPECT_TRUE(plot.rect().contains(legend));
    // A unit is as long across as up, and the largest circle fits both ways.
    const double across = plot.axisRect()->width() / plot.xAxis->range().size();
    const double up = plot.axisRect()->height() / plot.yAxis->range().size();
    EXPECT_NEAR(across / up, 1.0, 0.01);
    EXPECT_GE(plot.yAxis->range().upper, c.radius);
    EXPECT_LE(plot.yAxis->range().lower, -c.radius);
    EXPECT_GE(plot.xAxis->range().size(), 2 * c.radius);
}

INSTANTIATE_TEST_SUITE_P(BothStressWindows, MohrLegend, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A chart or net that cannot be drawn is not left loaded behind the error: hidden, it would
// keep the program running after every window the user can see is closed.
struct FailedFollower {
    const char* name;
    const char* window;
    const char* emptied; // a field the drawing reads
    const char* button;
    const char* follower;
};

const FailedFollower kFailedFollowers[] = {
    {"Mohr2", "sig2", "Text1", "Command5", "mohr2"},
    {"Mohr3", "sig3main", "Text7", "Command10", "mohr3"},
    {"Stereonet", "sig3main", "Text15", "Command11", "stereonet"},
};

void PrintTo(const FailedFollower& c, std::ostream* out) {
    *out << c.name;
}

class FailedDrawing : public WindowTest, public ::testing::WithParamInterface<FailedFollower> {};

TEST_P(FailedDrawing, LeavesNoWindowLoaded) {
    const FailedFollower& c = GetParam();
    ui::ToolWindow& w = open(c.window);
    w.setText(c.emptied, "");
    EXPECT_FALSE(w.click(c.button));
    EXPECT_EQ(registry.loaded(c.follower), nullptr);
    ASSERT_FALSE(desktop.events().empty());
    EXPECT_EQ(desktop.events().back().rfind("!error ", 0), 0u) << desktop.events().back();
}

INSTANTIATE_TEST_SUITE_P(StressWindows, FailedDrawing, ::testing::ValuesIn(kFailedFollowers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tobu::test
