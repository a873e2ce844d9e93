// `tobu chart` run as a user runs it, where no display is, and the chart window driven by
// `tobu press`. The pictures of constructed tests are read back as SVG: the curves, marks,
// modulus lines and the shaded range are counted by their colours, not compared as pixels.

#include "support/fixture_path.h"
#include "support/press_run.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// The chart's colours: curves, the hydrostatic stretch and bridge, the lines of the three
// moduli (the average's is the shaded range's), the peak and the Instron's switch to stroke.
const QString axial = QStringLiteral("#143ca0");
const QString lateral = QStringLiteral("#be2828");
const QString volumetric = QStringLiteral("#1e823c");
const QString stretch = QStringLiteral("#96aad2");
const QString range = QStringLiteral("#286edc");
const QString tangent = QStringLiteral("#8c288c");
const QString secant = QStringLiteral("#5a5a5a");
const QString peak = QStringLiteral("#000000");
const QString stroke = QStringLiteral("#e67800");

// What an SVG picture holds, by colour: polylines of more than two points (curves), of two
// (straight lines; the legend's samples are such lines too), filled circles by fill and
// hollow ones by outline, and translucent fills (shaded areas).
struct SvgCount {
    std::map<QString, int> curves;
    std::map<QString, int> lines;
    std::map<QString, int> dots;
    std::map<QString, int> rings;
    std::map<QString, int> shades;
};

SvgCount countSvg(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&file);
    SvgCount count;
    QString fill;
    QString outline;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QStringLiteral("g")) {
            fill = attributes.value(QStringLiteral("fill")).toString();
            outline = attributes.value(QStringLiteral("stroke")).toString();
            const QString opacity = attributes.value(QStringLiteral("fill-opacity")).toString();
            if (fill != QStringLiteral("none") && !opacity.isEmpty() && opacity.toDouble() < 1.0)
                ++count.shades[fill];
        } else if (xml.name() == QStringLiteral("polyline")) {
            const auto points = attributes.value(QStringLiteral("points"))
                                    .toString()
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ++(points.size() > 2 ? count.curves : count.lines)[outline];
        } else if (xml.name() == QStringLiteral("circle")) {
            ++(fill == QStringLiteral("#ffffff") ? count.rings[outline] : count.dots[fill]);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return count;
}

std::string row(double time, double ea, double er, double s, double last) {
    char line[100];
    std::snprintf(line, sizeof line, "%-14.2f%-14.7f%-14.7f%-14.2f%.8f\r\n", time, ea, er, s, last);
    return line;
}

// An Instron plot file: σ = E0·ε·(1 − ε/(2·εp)) to a peak of 150 MPa at 0.5 %, then softening;
// lateral strain −ε/4.
std::string instronPlot() {
    std::string text = "This plt file was converted from raw file.\r\n"
                       "Diamater and length are     30.00         60.00\r\n"
                       "Time (s), eA, eC, sA (MPa), Stroke (mm)\r\n";
    constexpr double peakStrain = 0.005;
    constexpr double e0 = 2 * 150.0 / peakStrain;
    for (int k = 0; k <= 70; ++k) {
        const double e = peakStrain * k / 50.0;
        const double s = k <= 50 ? e0 * e * (1 - e / (2 * peakStrain)) : 150.0 - 2.0 * (k - 50);
        text += row(0.5 * k, e, -e / 4, s, 60 * e);
    }
    return text;
}

// A triaxial plot file: a hydrostatic ramp to 20 MPa, a bridge of three records, deviatoric
// loading at 40 GPa with ν = 0.25 to 100 MPa above the pressure, and a softening tail.
std::string triaxialPlot() {
    std::string text =
        "Triaxial plt file created by tobu.\r\nTime (s), eA, eR, sA(MPa), pC(MPa)\r\n";
    int t = 0;
    for (int k = 1; k <= 10; ++k)
        text += row(t++, 1e-4 * k, 1e-4 * k, 2.0 * k, 2.0 * k);
    for (const double s : {20.2, 20.5, 20.8})
        text += row(t++, 0.0011, 0.00105, s, 20.0);
    for (int i = 1; i <= 40; ++i) {
        const double d = 100.0 * i / 40;
        text += row(t++, 0.0012 + d / 40000, 0.00105 - 0.25 * d / 40000, 20 + d, 20.0);
    }
    for (int i = 1; i <= 5; ++i)
        text += row(t++, 0.0037 + 0.0002 * i, 0.0004 - 0.0002 * i, 120.0 - 8 * i, 20.0);
    return text;
}

class ChartCommand : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string at(const char* name) const { return (folder.path() / name).string(); }
};

TEST_F(ChartCommand, InstronChartHoldsItsCurvesMarksLinesAndRange) {
    const std::string plot = folder.write("ucs.plt", instronPlot());
    const auto outcome = runCommand({"chart", plot, "--out=" + at("ucs.svg")});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    ASSERT_EQ(outcome.lines.size(), 3u);
    EXPECT_EQ(outcome.lines[0].rfind("tangent\t", 0), 0u);
    EXPECT_EQ(outcome.lines[1].rfind("secant\t", 0), 0u);
    EXPECT_EQ(outcome.lines[2].rfind("average\t", 0), 0u);

    SvgCount svg = countSvg(at("ucs.svg"));
    // One curve each; every series also has its sample in the legend.
    EXPECT_EQ(svg.curves[axial], 1);
    EXPECT_EQ(svg.curves[lateral], 1);
    EXPECT_EQ(svg.curves[volumetric], 1);
    EXPECT_EQ(svg.curves[stretch], 0);
    EXPECT_EQ(svg.lines[stretch], 0);
    for (const QString& line : {range, tangent, secant})
        EXPECT_EQ(svg.lines[line], 2) << line.toStdString();
    EXPECT_EQ(svg.dots[peak], 2);
    EXPECT_EQ(svg.rings[stroke], 2);
    EXPECT_EQ(svg.shades[range], 1);
}

TEST_F(ChartCommand, TriaxialChartShowsStretchAndBridgeAndNoStrokeMark) {
    const std::string plot = folder.write("tri.plt", triaxialPlot());
    const auto outcome = runCommand({"chart", plot, "--out=" + at("tri.svg")});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // A straight deviatoric curve: the three moduli agree.
    EXPECT_EQ(outcome.lines,
              (Lines{"tangent\t40.00\t0.250", "secant\t40.00\t0.250", "average\t40.00\t0.250"}));
    SvgCount svg = countSvg(at("tri.svg"));
    EXPECT_EQ(svg.curves[axial], 1);
    EXPECT_EQ(svg.curves[stretch], 2); // the stretch and the bridge
    EXPECT_EQ(svg.lines[stretch], 2);  // their legend samples
    EXPECT_EQ(svg.dots[peak], 2);
    EXPECT_EQ(svg.rings[stroke], 0);
}

TEST_F(ChartCommand, RangeOptionMovesTheAverage) {
    const std::string plot = folder.write("ucs.plt", instronPlot());
    const auto standard = runCommand({"chart", plot, "--out=" + at("a.png")});
    const auto low = runCommand({"chart", plot, "--out=" + at("b.png"), "--range=10,30"});
    ASSERT_EQ(low.exitStatus, 0) << low.errorText;
    EXPECT_EQ(low.lines[0], standard.lines[0]);
    EXPECT_NE(low.lines[2], standard.lines[2]);
}

TEST_F(ChartCommand, PicturesInThreeFormats) {
    const std::string plot = folder.write("ucs.plt", instronPlot());
    const struct {
        const char* name;
        std::string start;
    } pictures[] = {{"c.png", "\x89PNG"}, {"c.PDF", "%PDF"}, {"c.svg", "<?xml"}};
    for (const auto& p : pictures) {
        const auto outcome = runCommand({"chart", plot, std::string("--out=") + at(p.name)});
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
        EXPECT_EQ(ScratchFolder::read(at(p.name)).substr(0, p.start.size()), p.start) << p.name;
    }
}

TEST_F(ChartCommand, UsageErrorsAndFailures) {
    const std::string plot = folder.write("ucs.plt", instronPlot());
    const std::string raw = folder.write("s.raw", "0 -0.01 -0.001 0.0002 -1.5\r\n");
    const struct {
        Lines arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"chart"}, 2, "no plot file named"},
        {{"chart", plot}, 2, "--out=FILE"},
        {{"chart", plot, plot, "--out=x.png"}, 2, "one plot file at a time"},
        {{"chart", plot, "--out=x.png", "--wide"}, 2, "unknown option --wide"},
        {{"chart", plot, "--out=x.png", "--range=40"}, 2, "LOW,HIGH"},
        {{"chart", plot, "--out=x.png", "--range=60,40"}, 2, "--range: "},
        {{"chart", plot, "--out=x.png", "--range=a,60"}, 2, "--range: "},
        {{"chart", at("none.plt"), "--out=" + at("x.png")}, 1, "none.plt"},
        {{"chart", raw, "--out=" + at("x.png")}, 1, "neither lab tool"},
        {{"chart", plot, "--out=" + at("x.jpg")}, 1, ".png, .svg or .pdf"},
    };
    for (const auto& c : cases) {
        const auto outcome = runCommand(c.arguments);
        EXPECT_EQ(outcome.exitStatus, c.status) << c.says;
        EXPECT_NE(outcome.errorText.find(c.says), std::string::npos) << outcome.errorText;
        EXPECT_TRUE(outcome.lines.empty()) << c.says;
    }
    EXPECT_FALSE(std::filesystem::exists(at("x.png")));
    EXPECT_FALSE(std::filesystem::exists(at("x.jpg")));
    const auto help = runCommand({"chart", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.lines.front().rfind("usage: tobu chart PLOTFILE", 0), 0u);
}

// The window through `tobu press`: a run, "Chart", and the chart window on its own with a plot
// file, its range fields and its picture.
TEST_F(ChartCommand, PressReachesTheChartWindow) {
    const auto run =
        runPress({"tobumain", "Text1=" + fixturePath("../examples/synthetic_granite.raw"),
                  "Text2=" + at("s.plt"), "Command3", "Command5"});
    ASSERT_EQ(run.exitStatus, 0) << run.errorText;
    EXPECT_EQ(run.lines.back(), "!show curve");

    const auto curve = runPress({"curve", "--pick=" + at("s.plt"), "Command1", "Text7=20",
                                 "Text8=50", "--save-picture=" + at("s.svg"), "Command2"});
    ASSERT_EQ(curve.exitStatus, 0) << curve.errorText;
    const std::string six = std::find_if(run.lines.begin(), run.lines.end(), [](const auto& l) {
                                return l.rfind("Text6\t", 0) == 0;
                            })->substr(6);
    EXPECT_NE(std::find(curve.lines.begin(), curve.lines.end(), "Text5\t" + six),
              curve.lines.end());
    EXPECT_NE(std::find(curve.lines.begin(), curve.lines.end(), "Text9\t" + at("s.plt")),
              curve.lines.end());
    EXPECT_EQ(countSvg(at("s.svg")).curves[axial], 1);
}

} // namespace
} // namespace tobu::test
