/*
 * Runs the application shell with two open windows and checks what menu items, shortcuts and
 * window activation do to the windows, their view models and the one scanner they share. The
 * fixture builds a fresh app for each test, and its helpers turn a window index into the content
 * view and the model behind it. Commands start either by triggering an action found by its title
 * or by a simulated key press, which takes Qt's shortcut route and so depends on the active window
 * and the focused widget. Work that Qt defers, such as activation and deletion, needs a wait or a
 * flush before it is checked.
 */
#include "views/shell/OrvanescopeApp.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

#include "app/OrvanescopeViewModel.hpp"
#include "support/CoreApplication.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/browser/TableFilterBar.hpp"
#include "views/shell/AboutOrvanescopeView.hpp"
#include "views/shell/ShellFixture.hpp"

namespace orvanescope {
namespace {

// The item whose title, with Qt's "&&" read back as "&", is `title`, in any menu of the bar.
QAction* findItem(QMenuBar* bar, const QString& title) {
    // findChildren searches recursively, so the items of the "Select View" submenu are found as
    // well as those of the top-level menus.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            QString shown = action->text();
            shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
            // An action that opens a submenu is passed over: "Select View" itself is never
            // returned, though "Network Details" inside it is. The first match wins.
            if (shown == title && !action->menu()) return action;
        }
    }
    return nullptr;
}

// Titles come back raw, with their mnemonic markers, so the File menu reads "&File".
QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* action : bar->actions()) titles << action->text();
    return titles;
}

// Separators appear as "-", which lets one list comparison check the grouping along with the
// order.
QStringList itemTitles(QMenu* menu) {
    QStringList titles;
    for (QAction* action : menu->actions()) titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return titles;
}

// Claims every key through the shortcut override of the object it watches. Under X11's key
// bindings a line edit claims Ctrl+E ("end of line") and Ctrl+U this way; the offscreen platform's
// bindings claim none of the menus' keys, so the tests put this on the search field.
class ClaimEveryKey : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Accepting a ShortcutOverride tells Qt to deliver the key as ordinary input instead of
        // matching it against shortcuts. Returning true keeps the event from the watched object,
        // whose own answer would otherwise replace this one.
        if (event->type() != QEvent::ShortcutOverride) return false;
        event->accept();
        return true;
    }
};

// Counts the shortcut events that reach the action it watches, and keeps them from it.
class ShortcutCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        ++count;
        return true;
    }
};

// Sends only the first key combination of the sequence, so the sequence must not be empty and a
// multi-chord shortcut would be cut short.
void pressShortcut(QWidget* target, const QKeySequence& shortcut) {
    QTest::keyClick(target, shortcut[0].key(), shortcut[0].keyboardModifiers());
}

class OrvanescopeAppTest : public testing::ShellTest {
protected:
    void SetUp() override {
        // The base fixture comes first, and the export panel is replaced before environment() is
        // handed to the app. The plain QDialog stands in for the real export sheet, so the tests
        // can check that a sheet exists without depending on its contents.
        ShellTest::SetUp();
        panels.exportSheet = [](OrvanescopeViewModel&, QWidget* parent) { return new QDialog(parent); };
        app = std::make_unique<OrvanescopeApp>(environment());
        app->launch();
        app->newWindow();
        // Tests index windows 0 and 1 freely. A fatal failure here makes gtest skip the test body.
        ASSERT_EQ(app->windows().size(), 2);
    }
    // Destroys the app while the scanner and preferences of the base fixture still exist.
    void TearDown() override { app.reset(); }

    // Indexes follow the app's current window list, so closing window 0 moves the former window 1
    // to index 0. References taken earlier must not be used once their window is gone.
    ContentView& content(int index) const { return *OrvanescopeApp::content(app->windows().at(index)); }
    OrvanescopeViewModel& vm(int index) const { return content(index).viewModel(); }
    void trigger(const QString& title, int window = 0) const {
        QAction* item = findItem(app->windows().at(window)->menuBar(), title);
        // A fatal assertion leaves only this helper, not the calling test, so a missing title is
        // reported and the test then carries on without the command.
        ASSERT_NE(item, nullptr) << title.toStdString();
        item->trigger();
    }

    // Makes the window the active one, as the user's first click or the launch does.
    QMainWindow* activate(int index) const {
        QMainWindow* window = app->windows().at(index);
        window->activateWindow();
        // Activation may arrive later through the event loop, so this waits up to two seconds. A
        // timeout is recorded as a failure, but the window is still returned.
        EXPECT_TRUE(testing::processEventsUntil([window] { return QApplication::activeWindow() == window; },
                                                std::chrono::seconds(2)));
        return window;
    }

    std::unique_ptr<OrvanescopeApp> app;
};

TEST_F(OrvanescopeAppTest, WindowsAreTitledSizedAndHaveTheirOwnModels) {
    for (QMainWindow* window : app->windows()) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvanescope"));
        EXPECT_EQ(window->size(), QSize(1440, 860));
        EXPECT_EQ(OrvanescopeApp::content(window)->minimumSize(), QSize(1000, 680));
    }
    EXPECT_NE(&vm(0), &vm(1));
    // The models differ per window while the scanner behind them is the same object. shared()
    // answers with the model created last, here that of the second window.
    EXPECT_EQ(&vm(0).scanner(), &vm(1).scanner());
    EXPECT_EQ(OrvanescopeViewModel::shared(), &vm(1));
}

TEST_F(OrvanescopeAppTest, MenusInTheirOrderWithTheirShortcuts) {
    QMenuBar* bar = app->windows().at(0)->menuBar();
    EXPECT_EQ(menuTitles(bar), (QStringList{"&Orvanescope", "&File", "&View", "&Spectrum Analysis"}));
    const struct {
        const char* title;
        const char* shortcut;
    } items[] = {
        {"About Orvanescope", ""},
        {"Settings…", "Ctrl+,"},
        {"Demo Mode (Sample Environment)", "Ctrl+D"},
        {"Quit", "Ctrl+Q"},
        {"New Window", "Ctrl+N"},
        {"Export Spectrum & RF Snapshot…", "Ctrl+E"},
        {"Compare Environment Snapshots…", "Ctrl+Alt+C"},
        {"Close Window", "Ctrl+W"},
        {"Organize Networks By Name", "Ctrl+Alt+1"},
        {"Flat List (BSSID)", "Ctrl+Alt+2"},
        {"Organize Networks By Vendor", "Ctrl+Alt+3"},
        {"Apply Coloring Rules", "Ctrl+Shift+R"},
        {"Toggle Sidebar", "F9"},
        {"Start / Pause Scan", "Ctrl+S"},
        {"Scan Now", "Ctrl+R"},
    };
    for (const auto& item : items) {
        QAction* action = findItem(bar, QString::fromUtf8(item.title));
        ASSERT_NE(action, nullptr) << item.title;
        // Portable text keeps the comparison independent of the platform's own key names. An empty
        // string in the table means that the item has no shortcut.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(item.shortcut))
            << item.title;
    }
    // The "&" of the export title is a literal one, not a mnemonic marker.
    EXPECT_EQ(findItem(bar, QStringLiteral("Export Spectrum & RF Snapshot…"))->text(),
              QStringLiteral("Export Spectrum && RF Snapshot…"));

    auto* view = bar->actions().at(2)->menu();
    EXPECT_EQ(itemTitles(view), (QStringList{"Organize Networks By Name", "Flat List (BSSID)",
                                             "Organize Networks By Vendor", "-", "Select View", "-",
                                             "Apply Coloring Rules", "-", "Toggle Sidebar"}));
    // Index 4 is "Select View": three organization items take 0 to 2 and a separator takes 3.
    EXPECT_EQ(itemTitles(view->actions().at(4)->menu()),
              (QStringList{"Network Details", "Signal Strength", "Spectrum 2.4 / 5 GHz", "Spectrum 6 GHz",
                           "Advanced Details"}));
}

// Each command is triggered from window 0 only, and both models must then show its effect. The
// rows run in order on the same models, so each starts from the state the previous one left: by
// name comes after flat and by vendor, which makes it a real change.
TEST_F(OrvanescopeAppTest, EveryCommandReachesEveryWindowsModel) {
    const struct {
        const char* title;
        std::function<bool(const OrvanescopeViewModel&)> done;
    } commands[] = {
        {"Flat List (BSSID)", [](const auto& m) { return m.organizationMode() == NetworkOrganizationMode::flat; }},
        {"Organize Networks By Vendor",
         [](const auto& m) { return m.organizationMode() == NetworkOrganizationMode::byVendor; }},
        {"Organize Networks By Name",
         [](const auto& m) { return m.organizationMode() == NetworkOrganizationMode::byName; }},
        {"Network Details", [](const auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::networkDetails; }},
        {"Signal Strength", [](const auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::signalStrength; }},
        {"Spectrum 6 GHz", [](const auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::spectrum6; }},
        {"Advanced Details",
         [](const auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::advancedDetails; }},
        {"Spectrum 2.4 / 5 GHz", [](const auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::spectrum245; }},
        {"Apply Coloring Rules", [](const auto& m) { return !m.isColoringRulesActive(); }},
        {"Demo Mode (Sample Environment)", [](const auto& m) { return m.isDemoMode(); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.title);
        trigger(QString::fromUtf8(command.title));
        EXPECT_TRUE(command.done(vm(0)));
        EXPECT_TRUE(command.done(vm(1)));
    }
    // The last detail command in the table was "Spectrum 2.4 / 5 GHz", so that is the stored
    // value. Reordering the rows can change this expectation.
    EXPECT_EQ(preferences->text(preference_keys::detailMode), "Spectrum 2.4 / 5 GHz");

    // Triggered from window 1 this time, and the sheets must still open on window 0 as well.
    trigger(QStringLiteral("About Orvanescope"), 1);
    trigger(QStringLiteral("Export Spectrum & RF Snapshot…"), 1);
    for (int index : {0, 1}) {
        EXPECT_NE(qobject_cast<AboutOrvanescopeView*>(content(index).aboutSheet()), nullptr);
        EXPECT_NE(content(index).exportSheet(), nullptr);
    }
}

TEST_F(OrvanescopeAppTest, WindowCommandsActOnTheirOwnWindow) {
    trigger(QStringLiteral("Toggle Sidebar"), 1);
    EXPECT_TRUE(vm(0).isSidebarVisible());
    EXPECT_FALSE(vm(1).isSidebarVisible());

    // QPointer turns null when its object is destroyed, which shows that closing the window also
    // destroys its model.
    QPointer<OrvanescopeViewModel> closing(&vm(0));
    trigger(QStringLiteral("Close Window"), 0);
    // Deferred deletions wait for an event loop that the test body does not run, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    ASSERT_EQ(app->windows().size(), 1);

    // Index 0 is now the window that used to be 1. The new window takes index 1, and its model
    // becomes the shared one.
    trigger(QStringLiteral("New Window"), 0);
    ASSERT_EQ(app->windows().size(), 2);
    EXPECT_EQ(OrvanescopeViewModel::shared(), &vm(1));
}

TEST_F(OrvanescopeAppTest, ScanCommandsDriveTheScannerItself) {
    // The command is a toggle, so the expectations below hold only if scanning starts out off.
    ASSERT_FALSE(scanner.isScanning());
    trigger(QStringLiteral("Start / Pause Scan"));
    EXPECT_TRUE(scanner.isScanning());
    EXPECT_TRUE(scanner.hasScanTimer());
    // Starting scans at once.
    EXPECT_TRUE(testing::processEventsUntil([this] { return scanner.scanCount() == 1; }));
    trigger(QStringLiteral("Start / Pause Scan"));
    EXPECT_FALSE(scanner.isScanning());
    EXPECT_FALSE(scanner.hasScanTimer());
    // A single scan raises the count from 1 to 2 and leaves continuous scanning off.
    trigger(QStringLiteral("Scan Now"));
    EXPECT_TRUE(testing::processEventsUntil([this] { return scanner.scanCount() == 2; }));
    EXPECT_FALSE(scanner.isScanning());
}

TEST_F(OrvanescopeAppTest, TheSettingsWindowWorksOnTheSharedModel) {
    trigger(QStringLiteral("Settings…"));
    OrvanescopeSettingsView* settings = app->settingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Settings"));
    // The command came from window 0, yet the settings act on the shared model, which belongs to
    // window 1.
    EXPECT_EQ(settings->target(), &vm(1));
    trigger(QStringLiteral("Settings…"), 1);
    EXPECT_EQ(app->settingsWindow(), settings);  // one settings window
}

TEST_F(OrvanescopeAppTest, TheFirstWindowComesToTheFrontAfterLaunch) {
    app->windows().at(1)->activateWindow();
    ASSERT_TRUE(testing::processEventsUntil(
        [this] { return QApplication::activeWindow() == app->windows().at(1); }, std::chrono::seconds(2)));
    // Nothing in the test activates window 0 after window 1 was seen active. The wait succeeds
    // only if the app brings its first window forward by itself.
    EXPECT_TRUE(testing::processEventsUntil(
        [this] { return QApplication::activeWindow() == app->windows().at(0); }, std::chrono::seconds(2)));
}

TEST_F(OrvanescopeAppTest, NoTextFieldHasFocusAtLaunchAndCtrlEExportsWhileTheSearchIsTyped) {
    activate(0);
    // The window opens with its table in focus, not the search field.
    for (int index : {0, 1}) EXPECT_EQ(app->windows().at(index)->focusWidget(), content(index).table());
    // QMainWindow::focusWidget() answers for each window, active or not, while
    // QApplication::focusWidget() needs an active window. That is why window 0 was activated
    // first.
    ASSERT_EQ(QApplication::focusWidget(), content(0).table());
    QLineEdit* search = content(0).filterBar()->searchField();
    ClaimEveryKey claim;
    search->installEventFilter(&claim);

    pressShortcut(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+E")));
    // The command reaches every window, as the menu item does.
    for (int index : {0, 1}) {
        // Both sheets are closed and their deletion flushed, so the second Ctrl+E below cannot
        // pass on a sheet left over from the first.
        ASSERT_NE(content(index).exportSheet(), nullptr);
        content(index).exportSheet()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(content(0).exportSheet(), nullptr);

    QTest::mouseClick(search, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), search);
    QTest::keyClicks(search, QStringLiteral("Tarn"));
    EXPECT_EQ(vm(0).searchText(), "Tarn");
    pressShortcut(search, QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_NE(content(0).exportSheet(), nullptr);
    // The search text is unchanged, so the key press ran the command without also editing the
    // field.
    EXPECT_EQ(vm(0).searchText(), "Tarn");
}

TEST_F(OrvanescopeAppTest, EveryMenuShortcutReachesItsItemWhileTheSearchFieldHasFocus) {
    QMainWindow* window = activate(0);
    QLineEdit* search = content(0).filterBar()->searchField();
    ClaimEveryKey claim;
    search->installEventFilter(&claim);
    search->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), search);

    int items = 0;
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            // Separators and items without a shortcut, such as "About Orvanescope", are skipped.
            if (action->shortcut().isEmpty()) continue;
            SCOPED_TRACE(action->shortcut().toString().toStdString());
            ++items;
            ShortcutCounter counter;
            // The counter swallows the shortcut event before the action runs. Without it Ctrl+Q or
            // Ctrl+W would quit or close the window in the middle of the loop.
            action->installEventFilter(&counter);
            pressShortcut(search, action->shortcut());
            EXPECT_EQ(counter.count, 1);
            action->removeEventFilter(&counter);
        }
    }
    // Matches the menu table above: 15 items, of which only the About item has no shortcut. The
    // count also keeps the loop from passing when it finds nothing.
    EXPECT_EQ(items, 14);
    EXPECT_EQ(QApplication::focusWidget(), search);
}

}  // namespace
}  // namespace orvanescope
