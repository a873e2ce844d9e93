/*
 * Builds one window from its layout table and then lets the program reach its controls by name.
 * build makes the client area, either fixed or inside a scroll area fitted to the screen. It then
 * makes frames, then every other control, files each in per-kind maps, and finally chains the tab
 * order. Handlers set with onClick run through runStep, which counts nested steps, turns a
 * RunTimeError or bad_alloc into fail's report and emits stepEnded when the outermost step ends.
 * Text fields keep the exact text last set, which text() returns until the user edits the field.
 */
#include "shell/ui/tool_window.h"

#include "shell/number_text.h"
#include "shell/ui/byte_text.h"
#include "shell/ui/caption_fit.h"
#include "shell/ui/desktop.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/twips.h"
#include "shell/ui/window_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <new>
#include <stdexcept>

namespace tobu::ui {

namespace {

// Each coordinate is converted separately, so a control at left 1440 twips lands at 96 pixels.
void place(QWidget* widget, const ControlEntry& control) {
    widget->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top),
                        twipsToPixels(control.width), twipsToPixels(control.height));
}

// "Text12" sorts after "Text2": the number, not the text, orders fields named Text and a number.
int textNumber(const std::string& name) {
    // Only "Text" followed by digits alone counts: "Text" itself is too short and gives -1,
    // "Text1a" gives -1, and "Text12" gives 12.
    if (name.size() <= 4 || name.compare(0, 4, "Text") != 0)
        return -1;
    int number = 0;
    for (std::size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// Top to bottom, and left to right along a row: controls whose tops lie within half a line
// of the first one of a row belong to that row.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls, const QWidget* client) {
    // Positions are taken relative to the client area, so controls inside a frame compare directly
    // with those on the client.
    const auto at = [client](const QWidget* w) { return w->mapTo(client, QPoint(0, 0)); };
    // The stable sort keeps table order among controls with the same top.
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return at(a).y() < at(b).y(); });
    constexpr int kRowTolerance = 8; // pixels: half a field's height
    std::vector<QWidget*> ordered;
    for (std::size_t start = 0; start < controls.size();) {
        std::size_t end = start + 1;
        // Each control is compared with the row's first control, not with the previous one. Tops
        // of 100, 105, 107 and 109 give one row of three, because 109 is 9 pixels below 100 and
        // starts the next row.
        while (end < controls.size() &&
               at(controls[end]).y() - at(controls[start]).y() < kRowTolerance)
            ++end;
        std::vector<QWidget*> row(controls.begin() + static_cast<std::ptrdiff_t>(start),
                                  controls.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
                         [&](const QWidget* a, const QWidget* b) { return at(a).x() < at(b).x(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        start = end;
    }
    return ordered;
}

// The surface the controls stand on, with the static lines drawn on it.
class ClientArea : public QWidget {
public:
    // The lines are copied, so the painter never reads the layout after construction.
    explicit ClientArea(const WindowLayout& layout) : lines_(layout.lines) {
        setFixedSize(twipsToPixels(layout.clientWidth), twipsToPixels(layout.clientHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (lines_.empty())
            return;
        QPainter painter(this);
        // A pen of width 0 is Qt's cosmetic pen: the lines stay one device pixel wide at any
        // scale.
        painter.setPen(QPen(Qt::black, 0));
        // The division is done in double, so positions keep their fraction: 100 twips draws at
        // about 6.67 pixels.
        for (const auto& line : lines_)
            painter.drawLine(QPointF(line.x1 / kTwipsPerPixel, line.y1 / kTwipsPerPixel),
                             QPointF(line.x2 / kTwipsPerPixel, line.y2 / kTwipsPerPixel));
    }

private:
    std::vector<WindowLine> lines_;
};

} // namespace

// makePicture may be null; the null check is only reached when the table holds a picture box.
ToolWindow::ToolWindow(WindowRegistry& registry, const WindowLayout& layout,
                       PictureMaker makePicture)
    : QWidget(nullptr), registry_(registry), name_(layout.name), makePicture_(makePicture) {
    build(layout);
}

ToolWindow::~ToolWindow() = default;

Desktop& ToolWindow::desktop() const {
    return registry_.desktop();
}

// The order matters: the client area must exist before the controls, frames before what they
// contain, and every control before the tab order.
void ToolWindow::build(const WindowLayout& layout) {
    setObjectName(QString::fromStdString(layout.name));
    setWindowTitle(layout.caption);
    setFont(windowFont());
    // Without a background, the style's window colour is left in place.
    if (layout.background) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *layout.background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    client_ = new ClientArea(layout);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    fixedSize_ = layout.fixedSize;
    // A fixed window is exactly the client's size. Otherwise the maximum is the client's size, so
    // the window never grows past its content and only shrinks, with scroll bars, to fit the
    // screen.
    if (fixedSize_) {
        box->addWidget(client_);
        setFixedSize(client_->size());
    } else {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        // A small window is as small as its client area, not as a scroll area likes to be.
        scroll->setMinimumSize(1, 1);
        // Tab goes from control to control, never to the scroll area around them.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(client_);
        box->addWidget(scroll);
        setMaximumSize(client_->size());
        fitToScreen();
    }
    // Frames first, so the controls inside them find their parent.
    for (const auto& control : layout.controls)
        if (control.kind == ControlKind::Frame)
            makeControl(control, client_, layout);
    for (const auto& control : layout.controls) {
        if (control.kind == ControlKind::Frame)
            continue;
        QWidget* parent = client_;
        // at() throws std::out_of_range when the container names no control of the first pass.
        // Only named frames are entered in controls_ there.
        if (!control.container.empty())
            parent = controls_.at(control.container);
        makeControl(control, parent, layout);
        // A label's caption and a control's errorName both write labels_, and whichever comes
        // later in the table wins for a field.
        if (control.kind == ControlKind::Label && !control.describes.empty())
            labels_[control.describes] = control.text.toStdString();
        if (!control.errorName.empty())
            labels_[control.name] = control.errorName;
    }
    fitCaptions(client_);
    // This runs last because the tab chain links widgets that must all exist.
    arrangeKeyboard(layout);
}

void ToolWindow::arrangeKeyboard(const WindowLayout& layout) {
    std::vector<QWidget*> inputs;
    std::vector<QWidget*> buttons;
    std::vector<QWidget*> results;
    for (const auto& [name, field] : fields_) {
        // Each field holds either a one-line or a multi-line editor, never both.
        QWidget* widget = field.line ? static_cast<QWidget*>(field.line) : field.lines;
        // Results are the fields the layout lists in results; every other field counts as an
        // input.
        const bool result =
            std::find(layout.results.begin(), layout.results.end(), name) != layout.results.end();
        (result ? results : inputs).push_back(widget);
        // In a multi-line field Tab moves on instead of typing a tab, and Enter stays a line
        // break. Only one-line fields press the main button.
        if (field.lines)
            field.lines->setTabChangesFocus(true);
        else if (!layout.mainButton.empty())
            connect(field.line, &QLineEdit::returnPressed, this,
                    [this, button = layout.mainButton] { click(button); });
    }
    // Option buttons and check boxes join the inputs.
    for (const auto& [name, choice] : choices_)
        inputs.push_back(choice);
    for (const auto& [name, button] : buttons_)
        buttons.push_back(button);
    std::vector<QWidget*> chain;
    // Each group is ordered on its own, so a button that sits above a field still comes after it
    // in the chain.
    for (auto* group : {&inputs, &buttons, &results}) {
        const std::vector<QWidget*> ordered = inReadingOrder(*group, client_);
        chain.insert(chain.end(), ordered.begin(), ordered.end());
    }
    // Labels, frames and picture boxes stay out of the chain and keep Qt's default order.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void ToolWindow::fitToScreen() {
    // The room starts at the client's size, and the screen can only shrink it.
    QSize room = client_->size();
    if (const QScreen* shown = screen()) {
        // The title bar and borders the window manager adds, once known, take room too.
        const QSize frame = frameGeometry().size() - geometry().size();
        // For example, a 1200×900 client on an 1280×800 available area with a 30-pixel title bar
        // gives 1200×770.
        room = room.boundedTo(shown->availableGeometry().size() - frame);
    }
    resize(room);
}

QWidget* ToolWindow::makeControl(const ControlEntry& control, QWidget* parent,
                                 const WindowLayout& layout) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(control.text, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A label's box may reach over the field it names: clicks go to the field.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = label;
        break;
    }
    case ControlKind::TextField: {
        Field field;
        // exact holds the table's text, so text() returns it as given until the user edits.
        field.exact = control.text;
        if (control.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->setPlainText(control.text);
            // textChanged also fires for setPlainText, so the settingText guard tells a user's
            // edit apart from the program's own writes.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, name = control.name] {
                auto& entry = fields_.at(name);
                if (!entry.settingText)
                    entry.editedByUser = true;
            });
            field.lines = edit;
            widget = edit;
        } else {
            auto* edit = new QLineEdit(control.text, parent);
            // The cursor goes to 0 so that a text wider than the field shows its start.
            edit->setCursorPosition(0);
            // textEdited fires only for user edits, so this editor needs no guard.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name = control.name] { fields_.at(name).editedByUser = true; });
            field.line = edit;
            widget = edit;
        }
        fields_.emplace(control.name, field);
        break;
    }
    case ControlKind::CommandButton: {
        auto* pushButton = new QPushButton(control.text, parent);
        connect(pushButton, &QPushButton::clicked, this,
                [this, name = control.name] { click(name); });
        buttons_[control.name] = pushButton;
        widget = pushButton;
        break;
    }
    case ControlKind::OptionButton: {
        auto* radio = new QRadioButton(control.text, parent);
        radio->setChecked(control.selected);
        // Option buttons are grouped by their container alone: Qt's automatic grouping would
        // also take in the options of frames inside the same window.
        QButtonGroup*& group = optionGroups_[control.container];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(radio);
        if (control.indicatorOnly) {
            // Only the indicator shows; the label beside it says what it chooses.
            radio->setProperty(kIndicatorOnly, true);
            radio->setAccessibleName(control.text);
        }
        choices_[control.name] = radio;
        widget = radio;
        break;
    }
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(control.text, parent);
        check->setChecked(control.selected);
        choices_[control.name] = check;
        widget = check;
        break;
    }
    case ControlKind::Frame: {
        // A borderless frame is a plain QFrame with no caption; any other frame is a captioned
        // group box.
        if (control.borderless) {
            auto* plain = new QFrame(parent);
            plain->setFrameShape(QFrame::NoFrame);
            widget = plain;
        } else {
            widget = new QGroupBox(control.text, parent);
        }
        break;
    }
    case ControlKind::PictureBox: {
        // A picture box with no entry in layout.pictures gets a default PictureLayout that carries
        // only its name.
        const auto found =
            std::find_if(layout.pictures.begin(), layout.pictures.end(),
                         [&](const PictureLayout& p) { return p.name == control.name; });
        PictureLayout pictureLayout;
        if (found != layout.pictures.end())
            pictureLayout = *found;
        pictureLayout.name = control.name;
        if (!makePicture_)
            throw std::logic_error("window " + name_ + " was built without picture boxes");
        PictureBox* picture = makePicture_(*this, parent, control, pictureLayout);
        pictures_[control.name] = picture;
        widget = picture;
        break;
    }
    }
    // Picture boxes are positioned by their maker, which receives the control entry.
    if (control.kind != ControlKind::PictureBox)
        place(widget, control);
    // Unnamed controls stay out of controls_, so they cannot contain other controls or be enabled
    // by name.
    if (!control.name.empty()) {
        widget->setObjectName(QString::fromStdString(control.name));
        controls_[control.name] = widget;
    }
    // A font size above 0 overrides the inherited font, with the families resolved through
    // familiesToAskFor when the table names any.
    if (control.fontPoints > 0.0) {
        QFont font = widget->font();
        if (!control.fontFamilies.isEmpty())
            font.setFamilies(familiesToAskFor(control.fontFamilies, font.family()));
        font.setPointSizeF(control.fontPoints);
        widget->setFont(font);
    }
    // setFont is called only when captionFont picks other families, so every other widget keeps
    // following its parent's font.
    if (control.fontFamilies.isEmpty()) {
        const QFont font = captionFont(widget->font(), control.text);
        if (font.families() != widget->font().families())
            widget->setFont(font);
    }
    widget->setEnabled(control.enabled);
    return widget;
}

std::string ToolWindow::text(const std::string& field) const {
    const Field& entry = fields_.at(field);
    // The widget's own text is read only after a user edit. at() throws for a field that does not
    // exist.
    if (!entry.editedByUser)
        return bytesFromText(entry.exact);
    return bytesFromText(entry.line ? entry.line->text() : entry.lines->toPlainText());
}

void ToolWindow::setText(const std::string& field, const std::string& text) {
    Field& entry = fields_.at(field);
    // Storing exact and clearing editedByUser makes text() return exactly these bytes again.
    entry.exact = textFromBytes(text);
    entry.editedByUser = false;
    // settingText stays raised for the whole write, so the multi-line textChanged handler does not
    // mark the change as the user's.
    entry.settingText = true;
    // A figure wider than its field shows its sign and leading digits: the cursor goes to
    // the start, which is where a field scrolls to.
    if (entry.line) {
        entry.line->setText(entry.exact);
        entry.line->setCursorPosition(0);
    } else {
        entry.lines->setPlainText(entry.exact);
        entry.lines->moveCursor(QTextCursor::Start);
    }
    entry.settingText = false;
}

std::vector<std::string> ToolWindow::textFieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, field] : fields_)
        names.push_back(name);
    // Numbered Text fields come first in number order, then the others by name. {"Total",
    // "Text12", "Text2", "Name"} sorts to Text2, Text12, Name, Total.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int na = textNumber(a);
        const int nb = textNumber(b);
        if ((na >= 0) != (nb >= 0))
            return na >= 0;
        if (na >= 0)
            return na < nb;
        return a < b;
    });
    return names;
}

std::string ToolWindow::labelOf(const std::string& field) const {
    const auto found = labels_.find(field);
    return found != labels_.end() ? found->second : field;
}

double ToolWindow::readDouble(const std::string& field) const {
    // Parsing inside forField turns a conversion error into an error of this field, named by its
    // label.
    return forField(field, [&] { return shell::textToDouble(text(field)); });
}
float ToolWindow::readSingle(const std::string& field) const {
    return forField(field, [&] { return shell::textToSingle(text(field)); });
}
std::int16_t ToolWindow::readInteger(const std::string& field) const {
    return forField(field, [&] { return shell::textToInteger(text(field)); });
}
std::int32_t ToolWindow::readLong(const std::string& field) const {
    return forField(field, [&] { return shell::textToLong(text(field)); });
}

bool ToolWindow::isSelected(const std::string& name) const {
    return choices_.at(name)->isChecked();
}

void ToolWindow::setSelected(const std::string& name, bool on) {
    QAbstractButton* choice = choices_.at(name);
    // Clearing an option button of a group needs the group's exclusivity lifted for a moment.
    QButtonGroup* group = choice->group();
    // Check boxes belong to no group, so only clearing an option button lifts the exclusivity.
    if (group && !on)
        group->setExclusive(false);
    choice->setChecked(on);
    // The groups made in makeControl start exclusive, so exclusivity is restored whenever a group
    // exists.
    if (group)
        group->setExclusive(true);
}

bool ToolWindow::hasControl(const std::string& name) const {
    return controls_.count(name) != 0;
}

void ToolWindow::setControlEnabled(const std::string& name, bool on) {
    controls_.at(name)->setEnabled(on);
}

bool ToolWindow::isControlEnabled(const std::string& name) const {
    return controls_.at(name)->isEnabled();
}

PictureBox& ToolWindow::picture(const std::string& name) const {
    return *pictures_.at(name);
}

void ToolWindow::onClick(const std::string& button, std::function<void()> handler) {
    // A handler can be set only for an existing button; a second call replaces the first handler.
    if (buttons_.count(button) == 0)
        throw std::logic_error("no button " + button + " on " + name_);
    handlers_[button] = std::move(handler);
}

bool ToolWindow::click(const std::string& button) {
    QAbstractButton* target = buttons_.at(button);
    const auto handler = handlers_.find(button);
    // A disabled button or one without a handler counts as done: true means only that nothing
    // failed.
    if (!target->isEnabled() || handler == handlers_.end())
        return true;
    return runStep(button, handler->second);
}

bool ToolWindow::runStep(const std::string& step, const std::function<void()>& work) {
    // steps_ counts nesting, because a handler may click another button and so start a step inside
    // a step.
    ++steps_;
    bool done = false;
    try {
        work();
        done = true;
    } catch (const shell::RunTimeError& error) {
        fail(error);
    } catch (const std::bad_alloc&) {
        // A file far larger than the tool can hold, or a memory limit: the step fails like any
        // other, and the memory it took is already given back by the unwinding.
        fail(shell::RunTimeError(shell::ErrorKind::OutOfMemory,
                                 "the step " + step +
                                     " needed more memory than the system could give"));
    }
    // Only the outermost step emits, so a listener sees one stepEnded per user action.
    if (--steps_ == 0)
        emit stepEnded();
    return done;
}

void ToolWindow::fail(const shell::RunTimeError& error) {
    // The failure field is written first, so the message of an earlier run is gone before the
    // error box appears.
    if (!failureField_.empty())
        setText(failureField_, error.sentence());
    // An error that names a field of another window selects nothing here.
    if (!error.field().empty() && fields_.count(error.field()) != 0)
        selectField(error.field());
    desktop().showError(this, error);
}

void ToolWindow::selectField(const std::string& field) {
    const Field& entry = fields_.at(field);
    if (entry.line) {
        entry.line->setFocus(Qt::OtherFocusReason);
        // Selected from the end back to the start, so the field shows where the text begins.
        entry.line->setSelection(static_cast<int>(entry.line->text().size()),
                                 -static_cast<int>(entry.line->text().size()));
    } else {
        entry.lines->setFocus(Qt::OtherFocusReason);
        entry.lines->selectAll();
    }
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    // The title-bar box only unloads the window: no file is closed, no launcher shown.
    event->accept();
    // The registry hides the window and deletes it later, after this event has been handled.
    registry_.unload(name_);
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Fitting runs again here because the screen and the window manager's frame are known once the
    // window is shown.
    if (!fixedSize_)
        fitToScreen();
}

} // namespace tobu::ui
