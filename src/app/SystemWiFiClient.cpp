#include "app/SystemWiFiClient.hpp"

#include <QLoggingCategory>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "app/NetworkManagerScanRequester.hpp"
#include "app/WiFiScannerService.hpp"
#include "platform/linux/Nl80211WiFiClient.hpp"

namespace orvanescope {
namespace {
// Off unless asked for, with QT_LOGGING_RULES="orvanescope.nl80211.debug=true".
Q_LOGGING_CATEGORY(nl80211Log, "orvanescope.nl80211", QtInfoMsg)
}  // namespace

std::shared_ptr<const WiFiClient> makeSystemWiFiClient() {
    Nl80211ClientOptions options;
    // A refusal leaves the cache as it is and the status bar says so; the next tick asks again.
    options.requestScan = [requester = NetworkManagerScanRequester()](const std::string& interfaceName) {
        return requester.requestScan(interfaceName);
    };
    options.maximumResultAge = std::chrono::duration_cast<std::chrono::milliseconds>(WiFiScannerService::graceInterval);
    options.debugLog = [](const std::string& line) { qCDebug(nl80211Log, "%s", line.c_str()); };
    options.warning = [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stderr);
        std::fflush(stderr);
    };
    return std::make_shared<Nl80211WiFiClient>(std::move(options));
}

}  // namespace orvanescope
