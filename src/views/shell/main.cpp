// The orvanescope executable: one QApplication, the system's Wi-Fi client
// behind the shared scanner, and the first main window.

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

#include <csignal>
#include <cstdio>
#include <memory>

#include "app/SystemWiFiClient.hpp"
#include "app/WiFiScannerService.hpp"
#include "views/common/Fonts.hpp"
#include "views/shell/FirstPaintProbe.hpp"
#include "views/shell/OrvanescopeApp.hpp"
#include "views/shell/StartupGuard.hpp"

#ifndef ORVANESCOPE_VERSION
#define ORVANESCOPE_VERSION ""
#endif
#ifndef ORVANESCOPE_BUILD_NUMBER
#define ORVANESCOPE_BUILD_NUMBER ""
#endif

static void initResources() { Q_INIT_RESOURCE(resources); }

int main(int argc, char** argv) {
    // A write past the user's file size limit then fails and is reported like a full disk, rather than
    // ending the program with everything it had not saved.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto message = orvanescope::missingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }

    std::unique_ptr<QApplication> application;
    {
        orvanescope::PlatformStartGuard guard;
        application = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("Orvanescope"));
    QApplication::setDesktopFileName(QStringLiteral("orvanescope"));
    // Empty texts count as missing: the version displays then show their fallbacks.
    if (const QString version = QStringLiteral(ORVANESCOPE_VERSION); !version.isEmpty())
        QApplication::setApplicationVersion(version);
    if (const QString build = QStringLiteral(ORVANESCOPE_BUILD_NUMBER); !build.isEmpty())
        application->setProperty("buildVersion", build);
    initResources();
    orvanescope::applyInterfaceFont();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvanescope/orvanescope.svg")));

    orvanescope::WiFiScannerService::setDefaultClientFactory(orvanescope::makeSystemWiFiClient);

    int status = 0;
    {
        orvanescope::OrvanescopeApp app;
        app.launch();
        if (auto* probe = orvanescope::FirstPaintProbe::fromEnvironment(&app)) probe->watch(app.windows().value(0));
        status = QApplication::exec();
    }
    application.reset();
    return status;
}
