/*
 * Finds the vendor name for a BSSID by its longest matching hex prefix. The table starts with a
 * few built-in entries, and the first usable registry file among the candidate paths is laid over
 * them; after that an index of longer prefixes is built, which lookups use to skip needless
 * searches. The shared registry is built once, on first use, from the paths configured by then, so
 * configureShared has to run before the first lookup. Lookups themselves only read and take no
 * lock.
 */
#include "core/wifi/OUIRegistry.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <mutex>
#include <system_error>

#include "core/base/Ascii.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Guards the configured candidates. Being a function-local static, it is created on first use and
// so is ready even for calls made during static initialisation.
std::mutex& configurationMutex() {
    static std::mutex mutex;
    return mutex;
}

// Empty until configureShared() is called: then the default candidates are used.
std::optional<std::vector<std::filesystem::path>>& configuredCandidates() {
    static std::optional<std::vector<std::filesystem::path>> candidates;
    return candidates;
}

// The first six characters as a hex number, or no value when one of them is not a hex digit.
std::optional<std::uint32_t> hexPrefixValue(std::string_view text) {
    std::uint32_t value = 0;
    for (const char c : text.substr(0, 6)) {
        if (!isAsciiHexDigit(c)) return std::nullopt;
        // Letters are raised to upper case first, so 'e' and 'E' both give 14.
        const int digit = isAsciiDigit(c) ? c - '0' : asciiUpper(c) - 'A' + 10;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The accepted lengths must match those tried in vendorName: a key of another length would be
// stored but never found.
bool isRegistryKey(std::string_view key) {
    if (key.size() != 6 && key.size() != 7 && key.size() != 9) return false;
    for (char c : key) {
        if (!isAsciiHexDigit(c)) return false;
    }
    return true;
}

// Length of the line terminator starting at text[at], or 0 when there is none. Recognises LF, VT, FF, CR,
// CR LF, and U+0085, U+2028 and U+2029 in UTF-8.
std::size_t terminatorLength(std::string_view text, std::size_t at) {
    // Plain char may be signed, and then bytes such as 0xC2 would compare as negative numbers and
    // never match.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(at);
    if (c == '\r') return (at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
    if (c == '\n' || c == '\v' || c == '\f') return 1;
    if (c == 0xC2 && at + 1 < text.size() && byte(at + 1) == 0x85) return 2;
    if (c == 0xE2 && at + 2 < text.size() && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9)) {
        return 3;
    }
    return 0;
}

// The whole file, or no value when it cannot be read or grows past the size limit while being read.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    std::array<char, 64 * 1024> buffer{};
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and sets the fail state, but gcount still tells how
        // many bytes arrived, so the tail is appended before the loop ends.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (text.size() + got > OUIRegistry::maximumFileSize) return std::nullopt;
        text.append(buffer.data(), got);
    }
    // Reaching the end of the file is normal; only a real read error discards the text.
    if (in.bad()) return std::nullopt;
    return text;
}

bool isUsableLocation(const std::filesystem::path& path) {
    // A relative path would make the result depend on the working directory.
    if (!path.is_absolute()) return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error) return false;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size <= OUIRegistry::maximumFileSize;
}

}  // namespace

const OUIRegistry& OUIRegistry::shared() {
    // The language runs this initialiser once, even when several threads arrive together; the
    // others wait until the registry is complete.
    static const OUIRegistry registry = [] {
        std::vector<std::filesystem::path> candidates;
        {
            const std::lock_guard lock(configurationMutex());
            // A configured but empty list counts as configured: no file is looked for and the
            // built-ins stand alone.
            if (configuredCandidates()) candidates = *configuredCandidates();
            else candidates = defaultCandidates();
        }
        return OUIRegistry(candidates);
    }();
    return registry;
}

// Stores the list for the first call of shared(). Once the registry exists, a new list no longer
// affects it.
void OUIRegistry::configureShared(std::vector<std::filesystem::path> candidates) {
    const std::lock_guard lock(configurationMutex());
    configuredCandidates() = std::move(candidates);
}

OUIRegistry::OUIRegistry() {
    loadCommonVendors();
    indexLongerKeys();
}

// The order matters: file entries must come after the built-ins to replace them, and the index
// must be built from the finished table.
OUIRegistry::OUIRegistry(const std::vector<std::filesystem::path>& candidates) {
    loadCommonVendors();
    loadFullRegistry(candidates);
    indexLongerKeys();
}

void OUIRegistry::indexLongerKeys() {
    longerKeyPrefixes_.clear();
    for (const auto& [key, name] : registry_) {
        if (key.size() <= 6) continue;
        // Keys 70B3D51 and 70B3D5123 both contribute 70B3D5, which is kept once after the sort and
        // unique below. The binary search in vendorName relies on that sorted order.
        if (const auto parent = hexPrefixValue(key)) longerKeyPrefixes_.push_back(*parent);
    }
    std::sort(longerKeyPrefixes_.begin(), longerKeyPrefixes_.end());
    longerKeyPrefixes_.erase(std::unique(longerKeyPrefixes_.begin(), longerKeyPrefixes_.end()),
                             longerKeyPrefixes_.end());
}

void OUIRegistry::loadCommonVendors() {
    // These keys have to be in upper case, since lookups search with upper-case text.
    merge(Table{
        {"00000C", "Cisco"},   {"000C29", "VMware"},  {"001A2B", "Ayecom"},  {"001C42", "Parallels"},
        {"002500", "Apple"},   {"002608", "Apple"},   {"005056", "VMware"},  {"18E829", "Ubiquiti"},
        {"2C3033", "Netgear"}, {"3C286D", "Google"},  {"546009", "Google"},  {"AC393D", "eero"},
        {"AC396F", "eero"},    {"F4F26D", "TP-Link"},
    });
}

void OUIRegistry::loadFullRegistry(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        if (!isUsableLocation(path)) continue;
        // The first usable location is the registry file; when it cannot be read, the built-ins stay alone.
        const auto text = readFile(path);
        // One invalid byte sequence rejects the whole file, so the table never holds part of a
        // damaged one.
        if (!text || !isValidUtf8(*text)) return;
        merge(parseText(*text));
        return;
    }
}

void OUIRegistry::merge(Table&& source) {
    if (registry_.empty()) {
        registry_ = std::move(source);
        return;
    }
    // The newcomer wins: a file entry for 000C29 replaces the built-in name.
    for (auto& [key, name] : source) registry_.insert_or_assign(key, std::move(name));
}

std::optional<std::string> OUIRegistry::vendor(std::string_view bssid) const {
    if (const auto name = vendorName(bssid)) return std::string(*name);
    return std::nullopt;
}

// The returned view points into the table, so it is valid only as long as this registry lives.
// Callers that need to keep the name use vendor(), which copies it.
std::optional<std::string_view> OUIRegistry::vendorName(std::string_view bssid) const {
    // Only the first 9 normalised characters can ever matter.
    std::array<char, 9> prefix{};
    std::size_t count = 0;
    for (char c : bssid) {
        // Separators are dropped wherever they stand, so "18:e8:29:ab:cd:ef" and "18E829ABCDEF"
        // both become "18E829ABC".
        if (c == ':' || c == '-' || c == '.') continue;
        prefix[count++] = asciiUpper(c);
        if (count == prefix.size()) break;
    }
    if (count < 6) return std::nullopt;
    const std::string_view normalised(prefix.data(), count);
    // Every key is hex, so a BSSID that does not start with six hex digits matches none.
    const auto parent = hexPrefixValue(normalised);
    if (!parent) return std::nullopt;
    const bool longer = std::binary_search(longerKeyPrefixes_.begin(), longerKeyPrefixes_.end(), *parent);
    // Longest first, so that the holder of a small block wins over the holder of the six-digit
    // block around it. Lengths beyond the digits at hand are skipped, as are 9 and 7 when no
    // longer key shares the six-digit prefix.
    for (std::size_t length : {std::size_t{9}, std::size_t{7}, std::size_t{6}}) {
        if (count < length || (length > 6 && !longer)) continue;
        if (const auto hit = registry_.find(normalised.substr(0, length)); hit != registry_.end()) return hit->second;
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> OUIRegistry::parseLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return std::nullopt;
    // Leading tabs are skipped, so "\t18e829\tUbiquiti" yields the key 18E829 and the name
    // Ubiquiti.
    const auto start = line.find_first_not_of('\t');
    if (start == std::string_view::npos) return std::nullopt;
    line.remove_prefix(start);
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos || tab + 1 == line.size()) return std::nullopt;
    const auto key = trimBlanks(line.substr(0, tab));
    const auto name = trimBlanks(line.substr(tab + 1));
    if (name.empty() || !isRegistryKey(key)) return std::nullopt;
    return std::pair{asciiUppercased(key), std::string(name)};
}

OUIRegistry::Table OUIRegistry::parseText(std::string_view text) {
    Table table;
    // The shortest entry line has 8 bytes, so a small text never needs the full list's table.
    table.reserve(std::min(expectedFileEntries, text.size() / 8 + 1));
    // Left in place, the mark would become part of the first line's key and that entry would be
    // lost.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::size_t lineStart = 0;
    std::size_t at = 0;
    // The end of the text acts as a terminator of length 1, so a last line without a line break is
    // still parsed; the step past the end then stops the loop.
    while (at <= text.size()) {
        const std::size_t terminator = at < text.size() ? terminatorLength(text, at) : 1;
        if (terminator == 0) {
            ++at;
            continue;
        }
        if (auto entry = parseLine(text.substr(lineStart, at - lineStart))) {
            // For a key listed twice, the later line wins.
            table.insert_or_assign(std::move(entry->first), std::move(entry->second));
        }
        at += terminator;
        lineStart = at;
    }
    return table;
}

std::string VendorDatabaseService::vendor(std::string_view bssid) { return std::string(vendorName(bssid)); }

std::string_view VendorDatabaseService::vendorName(std::string_view bssid) {
    // The first call may read the registry file and take correspondingly longer.
    return OUIRegistry::shared().vendorName(bssid).value_or("Unknown");
}

}  // namespace orvanescope
