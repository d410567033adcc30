// Registry file text from anywhere: the parser must accept every byte sequence, and what it keeps must be
// a well-formed entry.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/base/Ascii.hpp"
#include "core/wifi/OUIRegistry.hpp"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkEntry(std::string_view key, std::string_view name, bool fromText) {
    require(key.size() == 6 || key.size() == 7 || key.size() == 9);
    for (char c : key) require(orvanescope::isAsciiDigit(c) || (c >= 'A' && c <= 'F'));
    require(!name.empty());
    require(!orvanescope::isBlankOrTab(name.front()) && !orvanescope::isBlankOrTab(name.back()));
    if (fromText) require(name.find_first_of("\r\n\v\f") == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const auto& [key, name] : orvanescope::OUIRegistry::parseText(text)) checkEntry(key, name, true);
    // The whole input as one line, terminators and all.
    if (const auto entry = orvanescope::OUIRegistry::parseLine(text)) checkEntry(entry->first, entry->second, false);

    // The same bytes as a BSSID: a lookup never fails.
    static const orvanescope::OUIRegistry builtIns;
    if (const auto vendor = builtIns.vendor(text)) require(!vendor->empty());
    return 0;
}
