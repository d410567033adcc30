/*
 * Keeps a set of key sequences and answers ShortcutOverride events from it for the whole
 * application. addMenus fills the set from a menu bar; eventFilter then sees such an event before
 * the focused widget does and lets claims decide. Events it does not claim go on as usual.
 */
#include "views/shell/MenuShortcutPriority.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace orvanescope {

namespace {
constexpr std::array kEditingKeys{QKeySequence::Copy,      QKeySequence::Paste, QKeySequence::Cut,
                                  QKeySequence::SelectAll, QKeySequence::Undo,  QKeySequence::Redo};

void addActions(MenuShortcutPriority& priority, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        for (const QKeySequence& shortcut : action->shortcuts()) priority.add(shortcut);
        // Submenus are walked to any depth; the set absorbs repeats when several bars bind the
        // same keys.
        if (const QMenu* menu = action->menu()) addActions(priority, menu->actions());
    }
}
}  // namespace

MenuShortcutPriority::MenuShortcutPriority(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

void MenuShortcutPriority::addMenus(const QMenuBar& bar) { addActions(*this, bar.actions()); }

void MenuShortcutPriority::add(const QKeySequence& shortcut) {
    if (!shortcut.isEmpty()) shortcuts_.insert(shortcut);
}

bool MenuShortcutPriority::claims(const QKeyEvent& event) const {
    for (const QKeySequence::StandardKey key : kEditingKeys) {
        // Tested before the set, so an editing key stays with the text field even where a menu
        // binds it too.
        if (event.matches(key)) return false;
    }
    // The keypad and group-switch flags are no part of a menu's sequence.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A single combination is looked up: Ctrl+E carrying the keypad flag is reduced to Ctrl+E and
    // found, while a stored sequence of two strokes does not match.
    return shortcuts_.contains(QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key()))));
}

bool MenuShortcutPriority::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && claims(*static_cast<QKeyEvent*>(event))) {
        // Unaccepted and kept from the widget: the shortcut map is asked next.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvanescope
