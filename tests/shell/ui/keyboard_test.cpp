// Enter in a field presses the window's main button; Tab runs through the inputs in reading
// order, then the buttons, then the results.
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tobu::test {
namespace {

class Keyboard : public WindowTest {
protected:
    // The window's controls in the order Tab reaches them, from its first one.
    static std::vector<std::string> tabOrder(const ui::ToolWindow& w) {
        std::vector<std::string> names;
        QWidget* first = w.clientArea();
        for (QWidget* at = first->nextInFocusChain(); at != first; at = at->nextInFocusChain()) {
            if (at->window() != &w || at->objectName().isEmpty() ||
                at->focusPolicy() == Qt::NoFocus)
                continue;
            names.push_back(at->objectName().toStdString());
        }
        return names;
    }

    static void pressEnter(QWidget* field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
    }
};

TEST_F(Keyboard, EnterInAnyOneLineFieldPressesTheMainButton) {
    const std::pair<const char*, const char*> mains[] = {
        {"sig2", "Command1"},     {"sig3main", "Command1"},     {"least1", "Command2"},
        {"rma", "Command1"},      {"quadratic", "Command1"},    {"tobumain", "Command3"},
        {"triaxial", "Command3"}, {"permeability", "Command1"}, {"cfai", "Command1"},
        {"fav", "Command3"},
    };
    for (const auto& [window, main] : mains) {
        ui::ToolWindow& w = open(window);
        w.setControlEnabled(main, true);
        int pressed = 0;
        w.onClick(main, [&pressed] { ++pressed; });
        int fields = 0;
        for (QLineEdit* field : w.findChildren<QLineEdit*>()) {
            if (!field->isEnabled() || field->objectName().isEmpty())
                continue;
            pressEnter(field);
            EXPECT_EQ(pressed, ++fields) << window << " " << field->objectName().toStdString();
        }
        EXPECT_GT(fields, 0) << window;
    }
}

TEST_F(Keyboard, SigTwoTabsThroughItsInputsThenItsButtonsThenItsResults) {
    EXPECT_EQ(tabOrder(open("sig2")),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Text7", "Command1", "Command3",
                                        "Command5", "Command4", "Command2", "Text4", "Text5",
                                        "Text6", "Text8", "Text9", "Text10"}));
}

TEST_F(Keyboard, InstronTabsThroughNamesSizesAndLoadUnitBeforeGo) {
    // Diameter and Length stand on one row; the load options below it, kN above N; "Chart"
    // under "Go!" after "Close".
    EXPECT_EQ(tabOrder(open("tobumain")),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Option1", "Option2",
                                        "Command1", "Command3", "Command4", "Command5", "Text5",
                                        "Text6", "Text7", "Text8", "Text9", "Text10"}));
}

TEST_F(Keyboard, TabLeavesAMultiLineFieldInsteadOfTypingATab) {
    ui::ToolWindow& w = open("tobumain");
    EXPECT_TRUE(w.findChild<QPlainTextEdit*>("Text10")->tabChangesFocus());
}

} // namespace
} // namespace tobu::test
