#include "app/SystemWiFiClient.hpp"

#include <string>
#include <utility>

#include "app/NetworkManagerScanRequester.hpp"
#include "platform/linux/Nl80211WiFiClient.hpp"

namespace orvanescope {

std::shared_ptr<const WiFiClient> makeSystemWiFiClient() {
    Nl80211ClientOptions options;
    options.requestScan = [requester = NetworkManagerScanRequester()](const std::string& interfaceName) {
        // A refusal (too soon after the last scan, say) leaves the cache as it is; the next tick asks again.
        requester.requestScan(interfaceName);
    };
    return std::make_shared<Nl80211WiFiClient>(std::move(options));
}

}  // namespace orvanescope
