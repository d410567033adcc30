#pragma once
// The application: its windows, its menus and what happens at launch.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace orvanescope {

class OrvanescopeSettingsView;

class OrvanescopeApp : public QObject {
    Q_OBJECT
public:
    explicit OrvanescopeApp(QStringList arguments, QObject* parent = nullptr);
    ~OrvanescopeApp() override;

    // Opens the first window and, 0.1 s later, brings it to the front.
    void launch();

    // A new main window with its own content and view model (File > New Window).
    QMainWindow* newWindow();
    QList<QMainWindow*> windows() const;

    // Fills a menu bar with the application's menus; every window gets its own bar.
    void buildMenus(QMenuBar* bar, QMainWindow* window);

    // The standalone settings window, working on the shared view model.
    void showSettingsWindow();

    // Brings the first visible main window to the front and gives it focus.
    void bringWindowToFront();

private:
    QStringList arguments_;
    QList<QPointer<QMainWindow>> windows_;
    QPointer<OrvanescopeSettingsView> settingsWindow_;
};

}  // namespace orvanescope
