#include "views/shell/MenuShortcutPriority.hpp"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>

#include "support/QtApp.hpp"

namespace orvanescope {
namespace {

// A field that claims every key through its shortcut override, as a line edit under X11's key
// bindings claims Ctrl+E and Ctrl+U.
class GreedyField : public QLineEdit {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
};

TEST(MenuShortcutPriorityTest, TheMenusKeysGoToTheMenusAndTheEditingKeysStayWithTheField) {
    testing::ensureQtApp();
    MenuShortcutPriority priority;
    for (const char* shortcut : {"Ctrl+E", "Ctrl+Shift+R", "Ctrl+Alt+1", "F9", "Ctrl+,", "Ctrl+C", "Ctrl+A", "Ctrl+Z"}) {
        priority.add(QKeySequence(QString::fromLatin1(shortcut), QKeySequence::PortableText));
    }
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool claimed;
    } cases[] = {
        {Qt::Key_E, Qt::ControlModifier, true},
        {Qt::Key_E, Qt::NoModifier, false},  // typing an "e"
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::Key_R, Qt::ControlModifier, false},
        {Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, true},
        {Qt::Key_1, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, true},
        {Qt::Key_F9, Qt::NoModifier, true},
        {Qt::Key_Comma, Qt::ControlModifier, true},
        // Editing keys stay with the field even when a menu binds them.
        {Qt::Key_C, Qt::ControlModifier, false},
        {Qt::Key_A, Qt::ControlModifier, false},
        {Qt::Key_Z, Qt::ControlModifier, false},
    };
    GreedyField field;
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString());
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(priority.claims(press), c.claimed);
        // The application-wide filter keeps a claimed key's override from the field.
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.modifiers);
        QCoreApplication::sendEvent(&field, &override);
        EXPECT_EQ(override.isAccepted(), !c.claimed);
    }
}

}  // namespace
}  // namespace orvanescope
