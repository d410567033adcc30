#pragma once
// One QApplication for the whole test program, made on first use, with the
// application's interface font. Widget tests call ensureQtApp() in their fixture.

#include <QApplication>

#include "views/common/Fonts.hpp"

namespace orvanescope::testing {

inline QApplication& ensureQtApp() {
    static int argc = 1;
    static char name[] = "orvanescope-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
        auto* made = new QApplication(argc, argv);
        applyInterfaceFont();
        return made;
    }();
    return *app;
}

}  // namespace orvanescope::testing
