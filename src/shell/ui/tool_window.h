#pragma once
// One window of the program, built from its control table. A window reads its fields,
// calls core functions and writes fields; every button handler runs inside one dispatch
// that turns a RunTimeError into the error box, puts the cursor on the failing field and
// keeps the program and every window open.

#include "shell/run_time_error.h"
#include "shell/ui/control_table.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QAbstractButton;
class QButtonGroup;

namespace tobu::ui {

class Desktop;
class PictureBox;
class ToolWindow;
class WindowRegistry;

// Makes the picture box of a picture-box control in its place on parent, and makes it the
// picture the window saves when the window has none yet (picture_control.cpp).
PictureBox* makePictureBox(ToolWindow& window, QWidget* parent, const ControlEntry& control,
                           const PictureLayout& layout);

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    using PictureMaker = PictureBox* (*)(ToolWindow& window, QWidget* parent,
                                         const ControlEntry& control, const PictureLayout& layout);

    ToolWindow(WindowRegistry& registry, const WindowLayout& layout)
        : ToolWindow(registry, layout, &makePictureBox) {}
    // A window whose table has no picture box can be built without the picture boxes' code
    // (makePicture null): the launcher shows its first frame before that code, and the SVG
    // and PDF libraries behind it, are loaded.
    ToolWindow(WindowRegistry& registry, const WindowLayout& layout, PictureMaker makePicture);
    ~ToolWindow() override;

    const std::string& name() const { return name_; }
    // The client area the controls stand on, at its laid-out size; the window shows it whole,
    // or scrolls it where the screen is too small.
    QWidget* clientArea() const { return client_; }
    WindowRegistry& registry() const { return registry_; }
    Desktop& desktop() const;

    // Text fields. text() gives back exactly what was set (line breaks included) until the
    // user edits the field.
    bool hasTextField(const std::string& field) const { return fields_.count(field) != 0; }
    std::string text(const std::string& field) const;
    void setText(const std::string& field, const std::string& text);
    std::vector<std::string> textFieldNames() const;

    // Numbers from fields. A failure is told as a failure of that field, by its label.
    double readDouble(const std::string& field) const;
    float readSingle(const std::string& field) const;
    std::int16_t readInteger(const std::string& field) const;
    std::int32_t readLong(const std::string& field) const;

    // Runs a step on a value read from field, such as a check that the value suits the tool:
    // its failure is told as a failure of that field, by its label, and selects the field.
    template <class Step> auto forField(const std::string& field, Step step) const {
        try {
            return step();
        } catch (const shell::RunTimeError& error) {
            throw error.inField(field, labelOf(field));
        }
    }

    // Option buttons and check boxes.
    bool isSelected(const std::string& name) const;
    void setSelected(const std::string& name, bool on);

    bool hasControl(const std::string& name) const;
    bool isButton(const std::string& name) const { return buttons_.count(name) != 0; }
    bool isChoice(const std::string& name) const { return choices_.count(name) != 0; }
    void setControlEnabled(const std::string& name, bool on);
    bool isControlEnabled(const std::string& name) const;

    PictureBox& picture(const std::string& name) const;
    // The window's drawing surface, or nullptr when it has none.
    PictureBox* firstPicture() const {
        return pictures_.empty() ? nullptr : pictures_.begin()->second;
    }

    // Writes the window's picture (its drawing surface, or a chart the window names) to path
    // as PNG, SVG or PDF by the extension; `tobu press --save-picture` calls it. A window with
    // a drawing surface saves its first one unless it sets another saver.
    void setPictureSaver(std::function<void(const std::string& path)> saver) {
        pictureSaver_ = std::move(saver);
    }
    bool savesPictures() const { return static_cast<bool>(pictureSaver_); }
    void savePicture(const std::string& path) const { pictureSaver_(path); }

    // The file name each open-file dialog of the window remembers between picks.
    QString& rememberedFile(const std::string& dialog) { return remembered_[dialog]; }

    void onClick(const std::string& button, std::function<void()> handler);
    // Clicks the button as the user would: nothing happens when it is disabled. Returns
    // false when the handler failed (the error has been shown).
    bool click(const std::string& button);
    // Whether a click's handler or another step is running: the fields it writes come one by
    // one, and whoever shows them may wait for stepEnded to show them once.
    bool inStep() const { return steps_ > 0; }

    // A field that tells the outcome of the window's runs (a message box of the window): a
    // run that fails writes its failure there too, so that no message of an earlier run
    // (such as "... was created") stands beside the new one.
    void reportFailuresIn(std::string field) { failureField_ = std::move(field); }

    // The label the user reads beside a field, or the field's name when it has none.
    std::string labelOf(const std::string& field) const;

signals:
    // The outermost step has ended, done or failed.
    void stepEnded();

protected:
    // Runs what the user asked for outside a button (a drop, say) as a click runs its handler:
    // a failure is told as the button's would be, and the program goes on. Returns false when
    // it failed.
    bool runStep(const std::string& step, const std::function<void()>& work);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Tells a failed run: in the failure field when the window has one, the failing field
    // selected, and the error shown.
    void fail(const shell::RunTimeError& error);
    struct Field {
        QLineEdit* line = nullptr;
        QPlainTextEdit* lines = nullptr;
        QString exact;
        bool editedByUser = false;
        bool settingText = false;
    };

    void build(const WindowLayout& layout);
    // As large as the client area, or as the screen leaves room for.
    void fitToScreen();
    QWidget* makeControl(const ControlEntry& control, QWidget* parent, const WindowLayout& layout);
    void selectField(const std::string& field);
    // Tab runs through the inputs in reading order, then the buttons, then the results; Enter
    // in a one-line field presses the main button.
    void arrangeKeyboard(const WindowLayout& layout);

    WindowRegistry& registry_;
    std::string name_;
    PictureMaker makePicture_;
    QWidget* client_ = nullptr;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, Field> fields_;
    std::map<std::string, QAbstractButton*> buttons_;
    std::map<std::string, QAbstractButton*> choices_;
    std::map<std::string, PictureBox*> pictures_;
    std::map<std::string, std::string> labels_; // field -> caption of the label naming it
    std::map<std::string, std::function<void()>> handlers_;
    std::string failureField_;
    bool fixedSize_ = false; // shown at its size, without a scroll area
    int steps_ = 0;          // steps running: a step may click another window's button
    std::function<void(const std::string&)> pictureSaver_;
    std::map<std::string, QString> remembered_;
    std::map<std::string, QButtonGroup*> optionGroups_; // by container; "" is the window
};

} // namespace tobu::ui
