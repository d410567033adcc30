#pragma once
// One QApplication for the whole test program, made on first use. Widget
// tests call ensureQtApp() in their fixture.

#include <QApplication>

namespace orvanescope::testing {

inline QApplication& ensureQtApp() {
    static int argc = 1;
    static char name[] = "orvanescope-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace orvanescope::testing
