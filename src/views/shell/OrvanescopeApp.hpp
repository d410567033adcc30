#pragma once
// The application: its windows, its menus and what happens at launch.

#include <QList>
#include <QObject>
#include <QPointer>

#include "views/shell/ContentView.hpp"
#include "views/shell/OrvanescopeSettingsView.hpp"

class QMainWindow;
class QMenuBar;

namespace orvanescope {

class MenuShortcutPriority;
class WiFiScannerService;

class OrvanescopeApp : public QObject {
    Q_OBJECT
public:
    static constexpr int frontWindowDelayMs = 100;

    // Every window's content is built from `environment`; its scanner (the
    // shared one when none is named) is what the scan commands drive.
    explicit OrvanescopeApp(ContentEnvironment environment = {}, QObject* parent = nullptr);
    // Closes what is still open: the windows' models go before the services they use.
    ~OrvanescopeApp() override;

    // Opens the first window and, 0.1 s later, brings it to the front.
    void launch();

    // A new main window with its own content and view model (File > New Window).
    QMainWindow* newWindow();
    // The open main windows, oldest first.
    QList<QMainWindow*> windows() const;
    static ContentView* content(QMainWindow* window);

    // The standalone settings window, without a model of its own: it works on the shared view model.
    void showSettingsWindow();
    OrvanescopeSettingsView* settingsWindow() const { return settingsWindow_; }

    // Brings the first open main window to the front and gives it focus.
    void bringWindowToFront();

    WiFiScannerService& scanner() const;

private:
    void buildMenus(QMenuBar* bar, QMainWindow* window);

    ContentEnvironment environment_;
    QList<QPointer<QMainWindow>> windows_;
    QPointer<OrvanescopeSettingsView> settingsWindow_;
    MenuShortcutPriority* shortcutPriority_ = nullptr;  // a child
};

}  // namespace orvanescope
