/*
 * Turns the radio classifications and finding severities into texts, numbers and tints, and grades
 * a signal reading. The functions keep no state, and the text ones return views of string
 * literals, which stay valid for the whole run. Each switch names every enumerator of its type, so
 * the return after it serves only a value outside the enumeration, such as one cast from an
 * integer.
 */
#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

std::string_view rawValue(WiFiBand band) {
    switch (band) {
        case WiFiBand::all: return "All";
        case WiFiBand::twoPointFour: return "2.4 GHz";
        case WiFiBand::five: return "5 GHz";
        case WiFiBand::six: return "6 GHz";
    }
    // The fallback is the widest choice, so an out-of-range band reads like WiFiBand::all.
    return "All";
}

std::string_view rawValue(ChannelWidth width) {
    switch (width) {
        case ChannelWidth::twenty: return "20 MHz";
        case ChannelWidth::forty: return "40 MHz";
        case ChannelWidth::eighty: return "80 MHz";
        case ChannelWidth::oneSixty: return "160 MHz";
        case ChannelWidth::threeTwenty: return "320 MHz";
    }
    return "20 MHz";
}

// Must stay in step with the text of the same width: oneSixty gives 160 here and "160 MHz" in
// rawValue. Both fall back to 20 MHz.
int widthMHz(ChannelWidth width) {
    switch (width) {
        case ChannelWidth::twenty: return 20;
        case ChannelWidth::forty: return 40;
        case ChannelWidth::eighty: return 80;
        case ChannelWidth::oneSixty: return 160;
        case ChannelWidth::threeTwenty: return 320;
    }
    return 20;
}

std::string_view rawValue(WiFiGeneration generation) {
    switch (generation) {
        case WiFiGeneration::unknown: return "Unknown";
        case WiFiGeneration::wifi4: return "4";
        case WiFiGeneration::wifi5: return "5";
        case WiFiGeneration::wifi6: return "6";
        case WiFiGeneration::wifi6e: return "6E";
        case WiFiGeneration::wifi7: return "7";
    }
    return "Unknown";
}

// Differs from rawValue in more than length: unknown reads "Not reported" here but "Unknown"
// there, so the two texts can't stand in for each other.
std::string_view displayName(WiFiGeneration generation) {
    switch (generation) {
        case WiFiGeneration::unknown: return "Not reported";
        case WiFiGeneration::wifi4: return "Wi-Fi 4 (802.11n)";
        case WiFiGeneration::wifi5: return "Wi-Fi 5 (802.11ac)";
        case WiFiGeneration::wifi6: return "Wi-Fi 6 (802.11ax)";
        case WiFiGeneration::wifi6e: return "Wi-Fi 6E (802.11ax 6GHz)";
        case WiFiGeneration::wifi7: return "Wi-Fi 7 (802.11be)";
    }
    return "Not reported";
}

// The unknown class reads "Not reported", not "Unknown" as for WiFiGeneration. Enterprise is one
// class for WPA2 and WPA3, so its text names both.
std::string_view rawValue(WiFiSecurity security) {
    switch (security) {
        case WiFiSecurity::open: return "Open";
        case WiFiSecurity::wpa2Personal: return "WPA2 (PSK)";
        case WiFiSecurity::wpa3Personal: return "WPA3 (SAE)";
        case WiFiSecurity::wpa2wpa3Mixed: return "WPA2/WPA3";
        case WiFiSecurity::enterprise: return "WPA2/WPA3 Enterprise";
        case WiFiSecurity::wpaPersonal: return "WPA (PSK)";
        case WiFiSecurity::wep: return "WEP";
        case WiFiSecurity::owe: return "Enhanced Open (OWE)";
        case WiFiSecurity::unknown: return "Not reported";
    }
    return "Not reported";
}

// Tests by exclusion, so a class added to the enumeration counts as secure unless it is named
// here. OWE passes although its text contains "Open".
bool isSecure(WiFiSecurity security) {
    return security != WiFiSecurity::open && security != WiFiSecurity::unknown;
}

// Tests by inclusion, unlike isSecure. The two overlap: WEP and WPA (PSK) are both secure and
// legacy, so callers can't treat the answers as opposites.
bool isLegacy(WiFiSecurity security) {
    return security == WiFiSecurity::wpaPersonal || security == WiFiSecurity::wep;
}

std::string_view rawValue(SignalQuality quality) {
    switch (quality) {
        case SignalQuality::excellent: return "Excellent";
        case SignalQuality::good: return "Good";
        case SignalQuality::fair: return "Fair";
        case SignalQuality::poor: return "Poor";
    }
    return "Poor";
}

Tint color(SignalQuality quality) {
    switch (quality) {
        case SignalQuality::excellent: return {NamedColor::green};
        case SignalQuality::good: return {NamedColor::cyan};
        case SignalQuality::fair: return {NamedColor::yellow};
        case SignalQuality::poor: return {NamedColor::red};
    }
    return {NamedColor::red};
}

// The tests run from strongest to weakest and the first match wins, so their order matters. For
// example, -55 is excellent, -56 good, -69 fair and -81 poor.
SignalQuality signalQualityOf(int signalDbm) {
    if (signalDbm >= -55) return SignalQuality::excellent;
    if (signalDbm >= -68) return SignalQuality::good;
    if (signalDbm >= -80) return SignalQuality::fair;
    return SignalQuality::poor;
}

// The error severity reads "Critical", so its text can't be derived from the enumerator's name.
std::string_view rawValue(AssessmentSeverity severity) {
    switch (severity) {
        case AssessmentSeverity::info: return "Info";
        case AssessmentSeverity::warning: return "Warning";
        case AssessmentSeverity::error: return "Critical";
    }
    return "Info";
}

std::string_view icon(AssessmentSeverity severity) {
    switch (severity) {
        case AssessmentSeverity::info: return "checkmark.seal.fill";
        case AssessmentSeverity::warning: return "exclamationmark.triangle.fill";
        case AssessmentSeverity::error: return "xmark.octagon.fill";
    }
    return "checkmark.seal.fill";
}

Tint color(AssessmentSeverity severity) {
    switch (severity) {
        case AssessmentSeverity::info: return {NamedColor::green};
        case AssessmentSeverity::warning: return {NamedColor::orange};
        case AssessmentSeverity::error: return {NamedColor::red};
    }
    return {NamedColor::green};
}

// Uses the hue that color() gives the same severity, with a second value that rises from 0.10 to
// 0.14. A changed hue has to be changed in both functions.
Tint backgroundColor(AssessmentSeverity severity) {
    switch (severity) {
        case AssessmentSeverity::info: return {NamedColor::green, 0.10};
        case AssessmentSeverity::warning: return {NamedColor::orange, 0.12};
        case AssessmentSeverity::error: return {NamedColor::red, 0.14};
    }
    return {NamedColor::green, 0.10};
}

}  // namespace orvanescope
