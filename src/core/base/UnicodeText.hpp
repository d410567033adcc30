#pragma once
// Unicode text operations that need more than ASCII: case mapping, canonical
// normalisation and the locale-aware order people expect in lists of names.
// All inputs are UTF-8; ill-formed sequences are read as U+FFFD.

#include <memory>
#include <string>
#include <string_view>

namespace orvanescope {

// Full Unicode lower-case mapping, independent of the user's locale
// ("İ" becomes "i̇", "ΣΑ" becomes "σα"). ASCII text takes a fast path.
std::string unicodeLowercased(std::string_view text);
// Full Unicode upper-case mapping, independent of the user's locale ("ß" becomes "SS").
std::string unicodeUppercased(std::string_view text);

// Canonical composition (NFC).
std::string nfcNormalized(std::string_view text);

// Plain text order: Unicode scalar values after canonical normalisation, so
// case-sensitive, upper case before lower case, digits before letters and
// independent of any locale. Returns <0, 0 or >0.
int compareNormalizedCodePoints(std::string_view a, std::string_view b);

// The order a file browser lists names in: letter case (and width) ignored,
// runs of digits compared by numeric value, accents and everything else by the
// rules of a locale. Under the C / POSIX locale the language-neutral root rules
// apply, since the POSIX tailoring would sort by character code.
class LocalizedStandardOrder {
public:
    // `localeName` is an ICU / BCP 47 name ("de_DE", "sv"); empty means the
    // process's default locale.
    explicit LocalizedStandardOrder(std::string_view localeName = {});
    ~LocalizedStandardOrder();
    LocalizedStandardOrder(LocalizedStandardOrder&&) noexcept;
    LocalizedStandardOrder& operator=(LocalizedStandardOrder&&) noexcept;

    // Returns <0, 0 or >0; 0 for names the order treats as equal.
    int compare(std::string_view a, std::string_view b) const;
    // A byte string whose plain byte order is this order; cheaper than
    // compare() when one name takes part in many comparisons.
    std::string sortKey(std::string_view text) const;

    // One instance per thread for the process's default locale, made on first use.
    static const LocalizedStandardOrder& userDefault();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orvanescope
