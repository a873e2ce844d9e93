/*
 * Builds the "Stereonet" tool window and redraws its large stereonet whenever the axes or the
 * viewer's choices change. The window keeps the last PrincipalSet handed to it through
 * drawStereonetAxes. Toggling Option2, Check1 or Check2 redraws from that set with the projection,
 * net and great-circle settings currently chosen. Each redraw first clears the picture but keeps a
 * snapshot of it. If drawing throws, the snapshot is put back and the error goes to the desktop's
 * error display.
 */
#include "stress/ui/stereonet_window.h"

#include "shell/run_time_error.h"
#include "shell/ui/desktop.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/picture_buttons.h"
#include "shell/ui/tool_window.h"
#include "stress/large_stereonet.h"

#include <QAbstractButton>
#include <optional>
#include <utility>

namespace tobu::stress::ui {

using namespace tobu::ui;

namespace {

// The small plot's units (±300 around the centre, primitive radius 200) on 7200 twips.
constexpr int kPictureSize = 7200;

WindowLayout stereonetLayout() {
    WindowLayout layout{"stereonet", QStringLiteral("Stereonet"), 9600, 7440};
    layout.controls.push_back(pictureBox("Picture1", 120, 120, kPictureSize, kPictureSize));
    // The 7200-twip box spans 600 user units, 7200 / 600 = 12 twips per unit, so with an origin of
    // −300 the view runs from −300 to +300 on both axes.
    layout.pictures.push_back(PictureLayout{
        "Picture1", UserScale{-300.0f, -300.0f, kPictureSize / 600.0}, QColor(0xFF, 0xFF, 0xFF)});
    layout.controls.push_back(frame("Frame1", QStringLiteral("Projection"), 7560, 120, 1920, 1080));
    layout.controls.push_back(
        option("Option1", QStringLiteral("Equal angle"), 120, 300, 1680, 300).in("Frame1").on());
    layout.controls.push_back(
        option("Option2", QStringLiteral("Equal area"), 120, 660, 1680, 300).in("Frame1"));
    layout.controls.push_back(checkBox("Check1", QStringLiteral("10° net"), 7680, 1440, 1800, 300));
    layout.controls.push_back(
        checkBox("Check2", QStringLiteral("Great circles"), 7680, 1800, 1800, 300));
    layout.controls.push_back(
        button("Command1", QStringLiteral("Save picture…"), 7560, 6480, 1920, 372));
    layout.controls.push_back(button("Command2", QStringLiteral("Copy"), 7560, 6960, 1920, 372));
    return layout;
}

class StereonetWindow : public ToolWindow {
public:
    explicit StereonetWindow(WindowRegistry& registry) : ToolWindow(registry, stereonetLayout()) {
        // The two buttons are given as copy (Command2), then save (Command1).
        handlePictureButtons(*this, "Picture1", "Command2", "Command1");
        for (const char* choice : {"Option2", "Check1", "Check2"})
            connect(findChild<QAbstractButton*>(QString::fromLatin1(choice)),
                    &QAbstractButton::toggled, this, [this] {
                        // A toggle can fire before any axes have arrived; redraw then simply
                        // returns.
                        try {
                            redraw();
                        } catch (const shell::RunTimeError& error) {
                            // Angles only the other projection can take: the picture stays.
                            desktop().showError(this, error);
                        }
                    });
    }

    void drawAxes(const PrincipalSet& principal) {
        principal_ = principal;
        redraw();
    }

private:
    // Before any axes come, the choices have nothing to draw.
    void redraw() {
        if (!principal_)
            return;
        LargeStereonetOptions options;
        // Only Option2 is read: equal area when it is selected, otherwise equal angle, which
        // matches Option1 being on at start.
        options.projection = isSelected("Option2") ? Projection::EqualArea : Projection::EqualAngle;
        options.net = isSelected("Check1");
        options.greatCircles = isSelected("Check2");
        PictureBox& box = picture("Picture1");
        // Drawn whole before it replaces the picture the user has.
        PictureBox::Snapshot before = box.takeAndClear();
        try {
            drawLargeStereonet(box, *principal_, options);
        } catch (...) {
            box.restore(std::move(before));
            // Rethrowing lets the toggle handler report the error while the restored picture stays
            // on screen.
            throw;
        }
    }

    // Empty until drawAxes is first called; once set, every later redraw uses it.
    std::optional<PrincipalSet> principal_;
};

} // namespace

std::unique_ptr<ToolWindow> buildStereonet(WindowRegistry& registry) {
    return std::make_unique<StereonetWindow>(registry);
}

void drawStereonetAxes(ToolWindow& stereonet, const PrincipalSet& principal) {
    // The reference dynamic_cast throws std::bad_cast if the window passed in was not built by
    // buildStereonet.
    dynamic_cast<StereonetWindow&>(stereonet).drawAxes(principal);
}

} // namespace tobu::stress::ui
