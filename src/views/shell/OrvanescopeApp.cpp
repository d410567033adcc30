/*
 * Opens and tracks the main windows, gives each its own menu bar and keeps at most one settings
 * window. Menu items act in one of two ways: some post a notification by name through the default
 * center, others call this object, the scanner or the window that owns the bar. Windows have no
 * parent and delete themselves on close, so they are held through QPointers that turn null, and
 * the destructor deletes those still open.
 */
#include "views/shell/OrvanescopeApp.hpp"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <any>
#include <functional>

#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/wifi/ViewModes.hpp"
#include "views/common/QtText.hpp"
#include "views/shell/MenuShortcutPriority.hpp"
#include "views/shell/OrvanescopeSettingsView.hpp"

namespace orvanescope {

namespace {

QAction* addItem(QMenu* menu, std::string_view title, const char* shortcut, std::function<void()> action) {
    QAction* item = menu->addAction(literalText(title));
    if (shortcut != nullptr) item->setShortcut(QKeySequence(QString::fromLatin1(shortcut), QKeySequence::PortableText));
    // The item is also the connection's context, so the stored action goes away with the menu it
    // belongs to.
    QObject::connect(item, &QAction::triggered, item, [action = std::move(action)] { action(); });
    return item;
}

std::function<void()> poster(std::string_view name, std::any object = {}) {
    // The closure owns a string made from the name and runs later, at each trigger; without an
    // object the notification carries an empty std::any.
    return [name = std::string(name), object = std::move(object)] {
        NotificationCenter::defaultCenter().post(name, object);
    };
}

}  // namespace

OrvanescopeApp::OrvanescopeApp(ContentEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)), shortcutPriority_(new MenuShortcutPriority(this)) {}

OrvanescopeApp::~OrvanescopeApp() {
    // Runs before the members are destroyed, so environment_ is still there while the windows go
    // down. A closed window has left a null pointer, and deleting null does nothing.
    delete settingsWindow_.data();
    for (const QPointer<QMainWindow>& window : windows_) delete window.data();
}

WiFiScannerService& OrvanescopeApp::scanner() const {
    return environment_.scanner ? *environment_.scanner : WiFiScannerService::shared();
}

void OrvanescopeApp::launch() {
    newWindow();
    // With this object as context, the call is dropped if the application object is gone before
    // the delay ends.
    QTimer::singleShot(frontWindowDelayMs, this, &OrvanescopeApp::bringWindowToFront);
}

QMainWindow* OrvanescopeApp::newWindow() {
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Orvanescope"));
    window->setCentralWidget(new ContentView(environment_, window));
    buildMenus(window->menuBar(), window);
    window->resize(kDefaultWindowWidth, kDefaultWindowHeight);
    // Drops the entries of closed windows but keeps the order: with the second of three closed,
    // [first, null, third] becomes [first, third] before the new one is appended. windows() and
    // bringWindowToFront rely on that order.
    windows_.removeAll(nullptr);
    windows_.append(window);
    window->show();
    return window;
}

QList<QMainWindow*> OrvanescopeApp::windows() const {
    QList<QMainWindow*> open;
    for (const QPointer<QMainWindow>& window : windows_) {
        if (window) open.append(window.data());
    }
    return open;
}

ContentView* OrvanescopeApp::content(QMainWindow* window) {
    // Null both for a null window and for one whose central widget is of another type, so callers
    // test the result.
    return window ? qobject_cast<ContentView*>(window->centralWidget()) : nullptr;
}

void OrvanescopeApp::bringWindowToFront() {
    for (QMainWindow* window : windows()) {
        if (!window->isVisible()) continue;
        window->raise();
        window->activateWindow();
        return;
    }
}

void OrvanescopeApp::showSettingsWindow() {
    // The pointer turns null once the closed window is deleted, and the next call builds a new
    // form that reads the current values again. While one is open, it is just raised.
    if (!settingsWindow_) {
        settingsWindow_ = new OrvanescopeSettingsView(nullptr, nullptr, environment_.preferences.get());
        settingsWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

// Called once for each window. The lambdas capture this object, which is sound because the
// destructor deletes the windows, and their menus with them, first.
void OrvanescopeApp::buildMenus(QMenuBar* bar, QMainWindow* window) {
    QMenu* app = bar->addMenu(QStringLiteral("&Orvanescope"));
    addItem(app, "About Orvanescope", nullptr, poster(NotificationName::orvanescopeShowAbout));
    app->addSeparator();
    addItem(app, "Settings…", "Ctrl+,", [this] { showSettingsWindow(); });
    addItem(app, "Demo Mode (Sample Environment)", "Ctrl+D", poster(NotificationName::orvanescopeToggleDemoMode));
    app->addSeparator();
    QAction* quit = addItem(app, "Quit", "Ctrl+Q", [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    quit->setMenuRole(QAction::QuitRole);

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    addItem(file, "New Window", "Ctrl+N", [this] { newWindow(); });
    file->addSeparator();
    addItem(file, "Export Spectrum & RF Snapshot…", "Ctrl+E", poster(NotificationName::orvanescopeExportSnapshot));
    addItem(file, "Compare Environment Snapshots…", "Ctrl+Alt+C", poster(NotificationName::orvanescopeCompareSnapshots));
    file->addSeparator();
    QPointer<QMainWindow> own(window);
    // close() on a window with WA_DeleteOnClose defers the deletion to the event loop, so the item
    // whose action is running survives the call.
    addItem(file, "Close Window", "Ctrl+W", [own] {
        if (own) own->close();
    });

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    addItem(view, "Organize Networks By Name", "Ctrl+Alt+1", poster(NotificationName::orvanescopeOrganizeByName));
    addItem(view, "Flat List (BSSID)", "Ctrl+Alt+2", poster(NotificationName::orvanescopeOrganizeFlat));
    addItem(view, "Organize Networks By Vendor", "Ctrl+Alt+3", poster(NotificationName::orvanescopeOrganizeByVendor));
    view->addSeparator();
    QMenu* selectView = view->addMenu(QStringLiteral("Select View"));
    for (const BottomDetailViewMode mode : allCases<BottomDetailViewMode>()) {
        // The mode travels inside the std::any, so a receiver has to cast it back to exactly
        // BottomDetailViewMode.
        addItem(selectView, rawValue(mode), nullptr, poster(NotificationName::orvanescopeSelectView, mode));
    }
    view->addSeparator();
    addItem(view, "Apply Coloring Rules", "Ctrl+Shift+R", poster(NotificationName::orvanescopeToggleColoringRules));
    view->addSeparator();
    // The window's own sidebar, as a desktop's standard sidebar command does.
    addItem(view, "Toggle Sidebar", "F9", [own] {
        if (ContentView* content = OrvanescopeApp::content(own.data())) {
            OrvanescopeViewModel& vm = content->viewModel();
            vm.setSidebarVisible(!vm.isSidebarVisible());
        }
    });

    // The scanner itself, not any window's model.
    QMenu* scan = bar->addMenu(QStringLiteral("&Spectrum Analysis"));
    // The scanner is looked up at each trigger, and windows opened by this object all drive the
    // same one.
    addItem(scan, "Start / Pause Scan", "Ctrl+S", [this] { scanner().toggleScanning(); });
    addItem(scan, "Scan Now", "Ctrl+R", [this] { scanner().performScan(); });

    // Whatever has focus in the window, these keys reach the menus.
    shortcutPriority_->addMenus(*bar);
}

}  // namespace orvanescope
