// Feeds arbitrary bytes to the element parser and every derivation rule over
// its output, and checks what those rules promise whatever the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/base/EnumText.hpp"
#include "core/base/Utf8.hpp"
#include "core/wifi/AnnouncedChannel.hpp"
#include "core/wifi/DerivationRules.hpp"
#include "core/wifi/InformationElementParser.hpp"

namespace {

using namespace orvanescope;

// Aborts in builds where assert would vanish under NDEBUG; libFuzzer records the input behind an
// abort as a crash.
void require(bool holds) {
    if (!holds) std::abort();
}

void checkElements(const std::vector<InformationElement>& elements, std::size_t size) {
    std::size_t consumed = 0;
    for (const InformationElement& e : elements) {
        require(e.id >= 0 && e.id <= 255 && e.length >= 0 && e.length <= 255);
        // An id byte and a length byte precede each body, so bodies of 3 and 0 bytes account for 5
        // + 2 = 7 bytes of input. The sum may stay below the input size, as trailing bytes need
        // not form an element, but it may not exceed it.
        consumed += 2 + static_cast<std::size_t>(e.length);
        require(!e.title.empty() && !e.details.empty());
        // The views draw these texts as they are.
        require(isValidUtf8(e.title) && isValidUtf8(e.details));
    }
    require(consumed <= size);
}

bool hasRSN(const std::vector<InformationElement>& elements) {
    for (const InformationElement& e : elements) {
        // 48 is the id of the RSN element in 802.11.
        if (e.id == 48) return true;
    }
    return false;
}

// Any channel number, the absurd ones included.
int channelFrom(const std::uint8_t* data, std::size_t size) {
    // Short inputs use channel 6. Longer ones read bytes 1 to 4 as little-endian: 01 00 00 00
    // gives 1, and four FF bytes give -1.
    if (size < 5) return 6;
    const std::uint32_t raw = data[1] | (std::uint32_t{data[2]} << 8) | (std::uint32_t{data[3]} << 16) |
                              (std::uint32_t{data[4]} << 24);
    return static_cast<int>(raw);
}

void runRules(const std::vector<InformationElement>& elements, const std::uint8_t* data, std::size_t size) {
    using namespace orvanescope::derivation;
    const bool rsn = hasRSN(elements);
    // The low six bits become the six flags in order, so 5 (binary 101) sets the first and the
    // third. An empty input leaves them all unset.
    const std::uint8_t flagBits = size > 0 ? data[0] : 0;
    const SecurityFlags flags{(flagBits & 1) != 0,  (flagBits & 2) != 0,  (flagBits & 4) != 0,
                              (flagBits & 8) != 0,  (flagBits & 16) != 0, (flagBits & 32) != 0};

    for (const WiFiBand band : allCases<WiFiBand>()) {
        const WiFiGeneration generation = detectGeneration(elements, band);
        const std::string mode = modeString(elements, band);
        require(mode.empty() || mode.starts_with("802.11"));
        (void)centerFrequency(channelFrom(data, size), band);
        for (const ChannelWidth width : allCases<ChannelWidth>()) {
            const double rate = calculateMaxRate(generation, width, !elements.empty());
            require(rate >= 0 && rate <= 5764);
            // The raw bytes walked once more, for where the channel block lies:
            // on 6 at 40 MHz the secondary channel is 2 or 10.
            const auto center = announcedCenterChannel(std::span<const std::uint8_t>(data, size), band, 6, width);
            // The centre lies midway between the two channels: 6 with 2 gives 4, 6 with 10 gives
            // 8.
            if (center && band == WiFiBand::twoPointFour) require(*center == 4 || *center == 8);
        }
    }

    const WiFiSecurity security = detectSecurity(elements, flags);
    // An RSN element rules out open and WEP, whatever the random flags claim.
    if (!elements.empty() && rsn) require(security != WiFiSecurity::open && security != WiFiSecurity::wep);
    for (const WiFiSecurity each : allCases<WiFiSecurity>()) {
        // Tried with each security value, not just the detected one, so elements and security may
        // contradict each other.
        const std::string cipher = encryption(elements, each);
        if (each == WiFiSecurity::open) require(cipher == "None");
    }

    const BSSLoad load = parseBSSLoad(elements);
    if (load.utilization) require(*load.utilization >= 0 && *load.utilization <= 100);
    if (load.stations) require(*load.stations >= 0 && *load.stations <= 65535);

    require(countryCode(elements, std::nullopt).size() <= 2);
    (void)countryCode(elements, std::string(" XX "));
    (void)hasLegacyDSSSRates(elements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::vector<InformationElement> elements = InformationElementParser::parse(bytes);
    // Runs before the rules, so a malformed element is reported here and not as the failure of a
    // rule built on it.
    checkElements(elements, size);
    runRules(elements, data, size);
    return 0;
}
