#pragma once
// A window is declared as a table of its controls; one framework function turns the table
// into widgets (ToolWindow). Positions and sizes are in twips from the top-left corner of the
// client area, or of the frame named as container.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace tobu::ui {

enum class ControlKind {
    Label,
    TextField,
    CommandButton,
    OptionButton,
    CheckBox,
    Frame,
    PictureBox
};

struct ControlEntry {
    ControlKind kind = ControlKind::Label;
    std::string name; // the objectName; may be empty for a label nobody refers to
    QString text;     // caption, or a field's default text
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string container; // a frame's name; empty for the window itself
    std::string describes; // for a label: the field it names, so errors can say "sigx"
    std::string errorName; // for a field in a table: how errors name it ("s1 phai")
    bool enabled = true;
    bool multiLine = false;     // text field with several lines and a vertical scroll bar
    bool selected = false;      // option button selected, check box checked
    bool borderless = false;    // frame drawn without border or caption
    bool indicatorOnly = false; // option button whose caption a label beside it shows
    double fontPoints = 0.0;    // 0: the default font
    QStringList fontFamilies;   // first choice first; empty: the default family

    ControlEntry& in(std::string frame) {
        container = std::move(frame);
        return *this;
    }
    ControlEntry& called(std::string name) {
        errorName = std::move(name);
        return *this;
    }
    ControlEntry& disabled() {
        enabled = false;
        return *this;
    }
    ControlEntry& lines() {
        multiLine = true;
        return *this;
    }
    ControlEntry& on() {
        selected = true;
        return *this;
    }
    ControlEntry& besideItsLabel() {
        indicatorOnly = true;
        return *this;
    }
    ControlEntry& noBorder() {
        borderless = true;
        return *this;
    }
    ControlEntry& font(QStringList families, double points) {
        fontFamilies = std::move(families);
        fontPoints = points;
        return *this;
    }
};

inline ControlEntry makeControl(ControlKind kind, std::string name, QString text, int left, int top,
                                int width, int height) {
    ControlEntry layout;
    layout.kind = kind;
    layout.name = std::move(name);
    layout.text = std::move(text);
    layout.left = left;
    layout.top = top;
    layout.width = width;
    layout.height = height;
    return layout;
}

inline ControlEntry label(std::string name, QString caption, int left, int top, int width,
                          int height, std::string describes = {}) {
    ControlEntry layout = makeControl(ControlKind::Label, std::move(name), std::move(caption), left,
                                      top, width, height);
    layout.describes = std::move(describes);
    return layout;
}
inline ControlEntry textField(std::string name, QString text, int left, int top, int width,
                              int height) {
    return makeControl(ControlKind::TextField, std::move(name), std::move(text), left, top, width,
                       height);
}
inline ControlEntry button(std::string name, QString caption, int left, int top, int width,
                           int height) {
    return makeControl(ControlKind::CommandButton, std::move(name), std::move(caption), left, top,
                       width, height);
}
inline ControlEntry option(std::string name, QString caption, int left, int top, int width,
                           int height) {
    return makeControl(ControlKind::OptionButton, std::move(name), std::move(caption), left, top,
                       width, height);
}
inline ControlEntry checkBox(std::string name, QString caption, int left, int top, int width,
                             int height) {
    return makeControl(ControlKind::CheckBox, std::move(name), std::move(caption), left, top, width,
                       height);
}
inline ControlEntry frame(std::string name, QString caption, int left, int top, int width,
                          int height) {
    return makeControl(ControlKind::Frame, std::move(name), std::move(caption), left, top, width,
                       height);
}
inline ControlEntry pictureBox(std::string name, int left, int top, int width, int height) {
    return makeControl(ControlKind::PictureBox, std::move(name), {}, left, top, width, height);
}

// A static line drawn on the window itself (the arrows beside the "Go!" buttons).
struct WindowLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// How a picture box maps its user units to twips: the top-left corner in user units and
// the size of one unit in twips.
struct UserScale {
    float left = 0.0f;
    float top = 0.0f;
    double twipsPerUnit = 15.0;
};

struct PictureLayout {
    std::string name;
    UserScale scale;
    QColor background = Qt::white;
};

struct WindowLayout {
    WindowLayout(std::string windowName, QString windowCaption, int width, int height)
        : name(std::move(windowName)), caption(std::move(windowCaption)), clientWidth(width),
          clientHeight(height) {}

    std::string name;
    QString caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    std::vector<ControlEntry> controls;
    std::vector<WindowLine> lines;
    std::vector<PictureLayout> pictures; // scale and background of each picture box control
    std::optional<QColor> background;
    // The button Enter in a field presses: the one a user presses after typing. Empty: none.
    std::string mainButton;
    // Fields the window writes its results to: Tab reaches them after the inputs and buttons.
    std::vector<std::string> results;
    // A window small enough for any screen, such as the launcher, shows its client area at its
    // size and is not resized: it needs no scroll area around it.
    bool fixedSize = false;
};

} // namespace tobu::ui
