// A figure wider than its field must show its sign and leading digits: whatever the program
// writes into a field is shown from its start.
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tobu::test {
namespace {

class FieldStart : public WindowTest {
protected:
    // The line field shows its first character when its cursor sits at the left edge.
    static void expectStartShown(const ui::ToolWindow& w, const std::string& field) {
        const QString name = QString::fromStdString(field);
        // The field is looked up as a line edit first and then as a plain text edit; a name that
        // matches neither fails the test.
        if (const auto* line = w.findChild<QLineEdit*>(name)) {
            EXPECT_EQ(line->cursorPosition(), 0) << w.name() << ' ' << field;
            // A cursor at 0 does not prove the view scrolled back, so the cursor rectangle must
            // also start within 8 pixels of the left edge.
            EXPECT_LT(line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8)
                << w.name() << ' ' << field;
        } else {
            const auto* lines = w.findChild<QPlainTextEdit*>(name);
            ASSERT_NE(lines, nullptr) << w.name() << ' ' << field;
            // For a multi-line field, only the cursor position is checked.
            EXPECT_EQ(lines->textCursor().position(), 0) << w.name() << ' ' << field;
        }
    }
};

TEST_F(FieldStart, EveryFieldOfEveryWindowShowsTheStartOfItsDefaultAndOfWhatIsWritten) {
    // The text is longer than any field and starts with a minus sign, so a field left scrolled to
    // its end would hide the sign.
    const std::string wide = "-123456789.123456789E+30 and more text than any field can show";
    for (const auto& entry : app::windowCatalog()) {
        ui::ToolWindow& w = registry.window(entry.name);
        w.show();
        for (const auto& field : w.textFieldNames()) {
            // Each field is checked with its default text and again after the program writes into
            // it.
            expectStartShown(w, field);
            w.setText(field, wide);
            expectStartShown(w, field);
        }
    }
}

TEST_F(FieldStart, AResultWiderThanItsFieldShowsItsSign) {
    ui::ToolWindow& w = open("sig2");
    w.setText("Text1", "123456.7");
    w.setText("Text2", "-98765.4");
    w.setText("Text3", "54321");
    ASSERT_TRUE(w.click("Command1"));
    // Both results are wider than their fields, and the negative one must still show its minus
    // sign.
    EXPECT_EQ(w.text("Text4"), "136024.413");
    EXPECT_EQ(w.text("Text5"), "-111333.113");
    expectStartShown(w, "Text4");
    expectStartShown(w, "Text5");
}

TEST_F(FieldStart, AFailingFieldIsSelectedFromItsStart) {
    ui::ToolWindow& w = open("sig2");
    w.setText("Text1", "1");
    w.setText("Text2", "this is a long and unreadable text for a number");
    w.setText("Text3", "0");
    // A click that fails on unreadable input returns false, and the failing field's whole text is
    // then selected and shown from its start.
    EXPECT_FALSE(w.click("Command1"));
    const auto* line = w.findChild<QLineEdit*>("Text2");
    EXPECT_EQ(line->selectedText(), QString::fromStdString(w.text("Text2")));
    expectStartShown(w, "Text2");
}

} // namespace
} // namespace tobu::test
