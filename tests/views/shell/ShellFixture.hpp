#pragma once
// What the shell's tests build windows from: a scanner that never scans by
// itself over an interface-less client, an authorized location service and
// in-memory preferences, so no test touches the user's settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LocationPermissionService.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "support/QtApp.hpp"
#include "views/shell/ContentView.hpp"

namespace orvanescope::testing {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { ensureQtApp(); }

    ContentEnvironment environment(std::vector<std::string> arguments = {"orvanescope"}) {
        ContentEnvironment env;
        env.scanner = &scanner;
        env.location = &location;
        env.preferences = preferences;
        env.arguments = std::move(arguments);
        env.panels = panels;
        return env;
    }

    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    WiFiScannerService scanner{std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{}), location, {}, false};
    std::shared_ptr<InMemoryPreferenceStore> preferences = std::make_shared<InMemoryPreferenceStore>();
    ContentPanels panels;
};

}  // namespace orvanescope::testing
