#pragma once
// The browser views' test bed: one window's view model over the demo
// environment, a scanner that scans only when asked, a location authority
// that has authorized, and helpers that click, scroll and photograph widgets
// as the user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "support/CoreApplication.hpp"
#include "support/QtApp.hpp"
#include "views/shell/ContentView.hpp"

namespace orvanescope::testing {

// Counts the emissions of one view-model signal.
struct SignalCounter {
    int count = 0;
    template <typename Signal>
    SignalCounter(OrvanescopeViewModel& model, Signal signal) {
        QObject::connect(&model, signal, &model, [this] { ++count; });
    }
};

inline void sendClick(QWidget* target, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// One notch of a vertical wheel (positive: away from the user).
inline void sendWheel(QWidget* target, QPointF at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

// Saves the widget as <build>/screenshots/<name>.png.
inline void saveScreenshot(QWidget& widget, const QString& name) {
    const QDir dir(QStringLiteral(ORVANESCOPE_SCREENSHOT_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(widget.grab().save(dir.filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

class BrowserViewTest : public ::testing::Test {
protected:
    QApplication& app = ensureQtApp();  // first: the members below are Qt objects
    std::shared_ptr<InMemoryWiFiClient> client = std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{});
    std::shared_ptr<InMemoryLocationAuthority> authority = std::make_shared<InMemoryLocationAuthority>();
    LocationPermissionService location{authority};
    WiFiScannerService scanner{client, location, {}, false};
    std::shared_ptr<InMemoryPreferenceStore> store = std::make_shared<InMemoryPreferenceStore>();
    OrvanescopeViewModel vm{scanner, location, store, {"orvanescope", "--demo"}};

    // A whole window over this fixture's scanner and location service, in demo mode.
    ContentEnvironment demoWindowEnvironment() {
        ContentEnvironment environment;
        environment.scanner = &scanner;
        environment.location = &location;
        environment.preferences = std::make_shared<InMemoryPreferenceStore>();
        environment.arguments = std::vector<std::string>{"orvanescope", "--demo"};
        return environment;
    }
};

}  // namespace orvanescope::testing
