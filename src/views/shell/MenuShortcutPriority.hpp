#pragma once
// The menus' shortcuts before the focused widget's own key bindings.
//
// A focused widget may claim a key for itself through its shortcut override:
// a line edit under X11's key bindings takes Ctrl+E ("end of line") and
// Ctrl+U that way, so while a text field had focus those menu items never
// fired. This application-wide filter refuses the override for every key
// sequence the menus bind, except the editing keys a text field needs (copy,
// paste, cut, select all, undo, redo). A refused override only lets the menus
// look first: where no item of the focused window answers the key (another
// window, a dialog's own field), the field still receives it as a key press.

#include <QKeySequence>
#include <QObject>
#include <QSet>

class QKeyEvent;
class QMenuBar;

namespace orvanescope {

class MenuShortcutPriority : public QObject {
    Q_OBJECT
public:
    // Watches the running application's events, when there is one.
    explicit MenuShortcutPriority(QObject* parent = nullptr);

    // The shortcuts of every item in the bar's menus, submenus included.
    void addMenus(const QMenuBar& bar);
    void add(const QKeySequence& shortcut);

    // Whether the key goes to the menus rather than to the focused widget.
    bool claims(const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QKeySequence> shortcuts_;
};

}  // namespace orvanescope
