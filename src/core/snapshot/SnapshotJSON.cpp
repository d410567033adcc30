// The snapshot file: writing with sorted keys and no nulls, reading strictly
// with a path-qualified description of the first failure.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/base/Dates.hpp"
#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

namespace {

using json = nlohmann::json;
using Snapshot = WiFiEnvironmentSnapshot;
using RowSnapshot = WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot;
using FindingSnapshot = WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot;
using TopKey = Snapshot::CodingKeys;
using RowKey = RowSnapshot::CodingKeys;
using FindingKey = FindingSnapshot::CodingKeys;

// Far beyond the three levels of a snapshot; keeps a file of nothing but
// brackets from costing gigabytes of nodes.
constexpr std::size_t maximumNesting = 256;

template <typename Key>
std::string key(Key k) {
    return std::string(rawValue(k));
}

// ---- Writing ----

json encodeRow(const RowSnapshot& row) {
    json object = json::object();
    object[key(RowKey::ssid)] = row.ssid;
    object[key(RowKey::bssid)] = row.bssid;
    object[key(RowKey::vendor)] = row.vendor;
    object[key(RowKey::channel)] = row.channel;
    object[key(RowKey::band)] = row.band;
    object[key(RowKey::width)] = row.width;
    object[key(RowKey::signal)] = row.signal;
    object[key(RowKey::noise)] = row.noise;
    object[key(RowKey::snr)] = row.snr;
    object[key(RowKey::security)] = row.security;
    object[key(RowKey::standard)] = row.standard;
    object[key(RowKey::isAssociated)] = row.isAssociated;
    object[key(RowKey::notes)] = row.notes;
    return object;
}

json encodeFinding(const FindingSnapshot& finding) {
    json object = json::object();
    object[key(FindingKey::severity)] = finding.severity;
    object[key(FindingKey::title)] = finding.title;
    object[key(FindingKey::message)] = finding.message;
    return object;
}

template <typename T>
void putIfPresent(json& object, TopKey k, const std::optional<T>& value) {
    if (value) object[key(k)] = *value;
}

// ---- Reading ----

struct DecodeFailure {
    std::string description;
};

[[noreturn]] void fail(const std::string& path, std::string_view what) {
    throw DecodeFailure{path.empty() ? std::string(what) : path + ": " + std::string(what)};
}

std::string memberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

std::string elementPath(const std::string& parent, std::size_t index) {
    return parent + "[" + formatInt(static_cast<long long>(index)) + "]";
}

// The member, or nullptr when it is missing or null (an absent optional).
const json* optionalMember(const json& object, std::string_view name) {
    const auto it = object.find(std::string(name));
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const json& requiredMember(const json& object, std::string_view name, const std::string& path) {
    const auto it = object.find(std::string(name));
    if (it == object.end()) fail(path, "missing member");
    return *it;
}

std::string readString(const json& value, const std::string& path) {
    if (!value.is_string()) fail(path, "expected a string");
    return value.get_ref<const std::string&>();
}

std::int64_t readInteger(const json& value, const std::string& path) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            fail(path, "integer out of range");
        }
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // The JSON reader keeps an integer token beyond 64 bits as a float.
        const double d = value.get<double>();
        if (!std::isfinite(d) || (d == std::trunc(d) && std::fabs(d) >= 9.2233720368547758e18)) {
            fail(path, "integer out of range");
        }
    }
    fail(path, "expected an integer");
}

double readNumber(const json& value, const std::string& path) {
    if (!value.is_number()) fail(path, "expected a number");
    const double d = value.get<double>();
    if (!std::isfinite(d)) fail(path, "number out of range");
    return d;
}

bool readBoolean(const json& value, const std::string& path) {
    if (!value.is_boolean()) fail(path, "expected true or false");
    return value.get<bool>();
}

TimePoint readDate(const json& value, const std::string& path) {
    const std::string text = readString(value, path);
    const auto date = parseInternetDateTime(text);
    if (!date) fail(path, "expected an ISO 8601 date-time such as 2026-03-01T14:05:09Z");
    return *date;
}

template <typename Key>
std::string requiredString(const json& object, Key k, const std::string& parent) {
    const std::string path = memberPath(parent, rawValue(k));
    return readString(requiredMember(object, rawValue(k), path), path);
}

template <typename Key>
std::int64_t requiredInteger(const json& object, Key k, const std::string& parent) {
    const std::string path = memberPath(parent, rawValue(k));
    return readInteger(requiredMember(object, rawValue(k), path), path);
}

std::optional<std::string> optionalString(const json& object, TopKey k) {
    const json* value = optionalMember(object, rawValue(k));
    if (!value) return std::nullopt;
    return readString(*value, key(k));
}

std::optional<std::int64_t> optionalInteger(const json& object, TopKey k) {
    const json* value = optionalMember(object, rawValue(k));
    if (!value) return std::nullopt;
    return readInteger(*value, key(k));
}

const json& requiredArray(const json& object, TopKey k) {
    const std::string path = key(k);
    const json& value = requiredMember(object, rawValue(k), path);
    if (!value.is_array()) fail(path, "expected an array");
    return value;
}

RowSnapshot decodeRow(const json& value, const std::string& path) {
    if (!value.is_object()) fail(path, "expected an object");
    RowSnapshot row;
    row.ssid = requiredString(value, RowKey::ssid, path);
    row.bssid = requiredString(value, RowKey::bssid, path);
    row.vendor = requiredString(value, RowKey::vendor, path);
    row.channel = requiredInteger(value, RowKey::channel, path);
    row.band = requiredString(value, RowKey::band, path);
    row.width = requiredString(value, RowKey::width, path);
    row.signal = requiredInteger(value, RowKey::signal, path);
    row.noise = requiredInteger(value, RowKey::noise, path);
    row.snr = requiredInteger(value, RowKey::snr, path);
    row.security = requiredString(value, RowKey::security, path);
    row.standard = requiredString(value, RowKey::standard, path);
    const std::string associatedPath = memberPath(path, rawValue(RowKey::isAssociated));
    row.isAssociated =
        readBoolean(requiredMember(value, rawValue(RowKey::isAssociated), associatedPath), associatedPath);
    row.notes = requiredString(value, RowKey::notes, path);
    return row;
}

FindingSnapshot decodeFinding(const json& value, const std::string& path) {
    if (!value.is_object()) fail(path, "expected an object");
    FindingSnapshot finding;
    finding.severity = requiredString(value, FindingKey::severity, path);
    finding.title = requiredString(value, FindingKey::title, path);
    finding.message = requiredString(value, FindingKey::message, path);
    return finding;
}

Snapshot decodeSnapshot(const json& root) {
    if (!root.is_object()) fail("", "expected a JSON object at the top level");
    Snapshot snapshot;
    const std::string timestampPath = key(TopKey::timestamp);
    snapshot.timestamp = readDate(requiredMember(root, timestampPath, timestampPath), timestampPath);
    snapshot.interfaceName = requiredString(root, TopKey::interfaceName, "");
    snapshot.scanCycles = requiredInteger(root, TopKey::scanCycles, "");
    snapshot.associatedSSID = optionalString(root, TopKey::associatedSSID);
    snapshot.associatedBSSID = optionalString(root, TopKey::associatedBSSID);
    snapshot.currentChannel = optionalInteger(root, TopKey::currentChannel);
    snapshot.currentBand = optionalString(root, TopKey::currentBand);
    snapshot.currentWidth = optionalString(root, TopKey::currentWidth);
    snapshot.currentSignal = optionalInteger(root, TopKey::currentSignal);
    if (const json* rate = optionalMember(root, rawValue(TopKey::currentTxRate))) {
        snapshot.currentTxRate = readNumber(*rate, key(TopKey::currentTxRate));
    }
    snapshot.currentStandard = optionalString(root, TopKey::currentStandard);

    const json& rows = requiredArray(root, TopKey::accessPoints);
    snapshot.accessPoints.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        snapshot.accessPoints.push_back(decodeRow(rows[i], elementPath(key(TopKey::accessPoints), i)));
    }
    const json& findings = requiredArray(root, TopKey::issues);
    snapshot.issues.reserve(findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        snapshot.issues.push_back(decodeFinding(findings[i], elementPath(key(TopKey::issues), i)));
    }
    return snapshot;
}

// Whether brackets outside strings nest deeper than `limit`. A plain walk
// over the text costs far less than a callback on every event of the JSON
// reader; for text that is not JSON the answer does not matter, since the
// reader refuses it anyway.
bool nestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Line and column (both from 1, the column in bytes) of the byte at which the
// JSON reader stopped.
std::string syntaxErrorDescription(std::string_view text, std::size_t byte) {
    const std::size_t index = std::min(byte == 0 ? 0 : byte - 1, text.size());
    const std::string_view before = text.substr(0, index);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::size_t column = index - lineStart + 1;
    return "not valid JSON (line " + formatInt(static_cast<long long>(line)) + ", column " +
           formatInt(static_cast<long long>(column)) + ")";
}

// The path of the first text below `value` that is not UTF-8, in the order
// the file would have held it.
std::optional<std::string> firstTextNotUtf8(const json& value, const std::string& path) {
    if (value.is_string()) {
        if (isValidUtf8(value.get_ref<const std::string&>())) return std::nullopt;
        return path;
    }
    if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (auto found = firstTextNotUtf8(value[index], elementPath(path, index))) return found;
        }
    } else if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if (auto found = firstTextNotUtf8(member, memberPath(path, name))) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

SnapshotEncodeResult Snapshot::exportJSON() const {
    try {
        if (currentTxRate && !std::isfinite(*currentTxRate)) {
            return {std::nullopt, key(TopKey::currentTxRate) + ": not a finite number"};
        }
        json root = json::object();
        json rows = json::array();
        for (const RowSnapshot& row : accessPoints) rows.push_back(encodeRow(row));
        json findings = json::array();
        for (const FindingSnapshot& finding : issues) findings.push_back(encodeFinding(finding));

        root[key(TopKey::timestamp)] = formatInternetDateTime(timestamp);
        root[key(TopKey::interfaceName)] = interfaceName;
        root[key(TopKey::scanCycles)] = scanCycles;
        putIfPresent(root, TopKey::associatedSSID, associatedSSID);
        putIfPresent(root, TopKey::associatedBSSID, associatedBSSID);
        putIfPresent(root, TopKey::currentChannel, currentChannel);
        putIfPresent(root, TopKey::currentBand, currentBand);
        putIfPresent(root, TopKey::currentWidth, currentWidth);
        putIfPresent(root, TopKey::currentSignal, currentSignal);
        putIfPresent(root, TopKey::currentTxRate, currentTxRate);
        putIfPresent(root, TopKey::currentStandard, currentStandard);
        root[key(TopKey::accessPoints)] = std::move(rows);
        root[key(TopKey::issues)] = std::move(findings);
        try {
            // Strict UTF-8: the writer throws on the first text that is not UTF-8.
            return {root.dump(2), {}};
        } catch (const json::type_error&) {
            // Looked for only now, so that a valid record is checked once, by the writer.
            const std::optional<std::string> path = firstTextNotUtf8(root, "");
            return {std::nullopt, path.value_or("a text") + ": not valid UTF-8"};
        }
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "not enough memory to write the snapshot"};
    } catch (...) {
        return {std::nullopt, "the snapshot could not be written"};
    }
}

SnapshotReadResult Snapshot::decode(std::string_view text) {
    try {
        if (text.empty()) return {std::nullopt, "file is empty"};
        if (nestsDeeperThan(text, maximumNesting)) {
            return {std::nullopt, "nesting deeper than " + formatInt(static_cast<long long>(maximumNesting)) + " levels"};
        }
        json root;
        try {
            root = json::parse(text.begin(), text.end());
        } catch (const json::parse_error& error) {
            return {std::nullopt, syntaxErrorDescription(text, error.byte)};
        } catch (const json::out_of_range&) {
            // The reader's one other complaint: a number beyond the range of a double.
            return {std::nullopt, "not valid JSON (a number is out of range)"};
        }
        return {decodeSnapshot(root), {}};
    } catch (const DecodeFailure& failure) {
        return {std::nullopt, failure.description};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "not enough memory to read the snapshot"};
    } catch (...) {
        return {std::nullopt, "the snapshot could not be read"};
    }
}

}  // namespace orvanescope
