#pragma once
// The vendor registry: names the maker of an access point from the leading hex digits of its BSSID
// (an IEEE MA-L, MA-M or MA-S / IAB assignment prefix of 6, 7 or 9 digits).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvanescope {

class OUIRegistry {
public:
    // Hashes and compares std::string and std::string_view alike, so lookups need no allocation.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    // Files larger than this are not read: the full IEEE list is a few MiB.
    static constexpr std::uintmax_t maximumFileSize = 32u * 1024u * 1024u;
    // The full IEEE list holds about this many prefixes; the file's table is sized for it up front.
    static constexpr std::size_t expectedFileEntries = 40000;

    // The process-wide registry, built once and thread-safely on first use: the built-in rows, then the
    // first registry file found among the configured candidates. Read-only afterwards.
    static const OUIRegistry& shared();

    // Replaces the candidate files that shared() will try (default: defaultCandidates()). Only has an effect
    // before the first call of shared(); tests call it with {} to see the built-in rows only.
    static void configureShared(std::vector<std::filesystem::path> candidates);

    // Where an installed or a freshly built program finds its registry file, in order:
    // <exe dir>/../share/orvanescope/oui-registry.tsv, <exe dir>/oui-registry.tsv and, in developer builds,
    // the source tree's resources/oui-registry.tsv.
    static std::vector<std::filesystem::path> defaultCandidates();

    // The built-in rows only.
    OUIRegistry();
    // The built-in rows, then the entries of the first candidate that is an absolute path to a regular file of
    // at most maximumFileSize bytes. Any failure to read it, or text that is not UTF-8, is silent and leaves
    // the built-in rows alone.
    explicit OUIRegistry(const std::vector<std::filesystem::path>& candidates);

    // The vendor of the longest matching prefix (9, then 7, then 6 characters) of the BSSID with ":", "-" and
    // "." removed and upper-cased; no value when fewer than 6 characters remain or nothing matches.
    std::optional<std::string> vendor(std::string_view bssid) const;
    // The same, as a view of the registry's own name: valid as long as the registry, and no copy is made.
    std::optional<std::string_view> vendorName(std::string_view bssid) const;

    std::size_t size() const { return registry_.size(); }
    const Table& entries() const { return registry_; }

    // One line of a registry file: a key of 6, 7 or 9 hex digits and a non-empty vendor name, separated by a
    // TAB run. Comment lines ("#" as the very first character), blank lines and malformed lines give no value.
    static std::optional<std::pair<std::string, std::string>> parseLine(std::string_view line);

    // Every entry of a registry file's text (a leading UTF-8 byte-order mark is ignored); a later line with
    // the same key wins. Any byte sequence is accepted: malformed lines are skipped one by one.
    static Table parseText(std::string_view text);

private:
    void loadCommonVendors();
    void loadFullRegistry(const std::vector<std::filesystem::path>& candidates);
    void merge(Table&& source);
    void indexLongerKeys();

    Table registry_;
    // The 6-digit prefixes (as numbers, sorted) under which 7- or 9-digit keys exist: only a BSSID under one
    // of these needs the longer lookups, which miss the cache of a table this size.
    std::vector<std::uint32_t> longerKeyPrefixes_;
};

// The vendor name of a BSSID from the shared registry, or "Unknown".
struct VendorDatabaseService {
    static std::string vendor(std::string_view bssid);
    // The same, as a view of the shared registry's name or of "Unknown", which live until the process ends.
    static std::string_view vendorName(std::string_view bssid);
};

}  // namespace orvanescope
