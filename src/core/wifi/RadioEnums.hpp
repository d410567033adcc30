#pragma once
// The radio classifications of an access point and the severities of a finding.
// Each enumeration's text (rawValue) is also its display text.

#include <array>
#include <string_view>

#include "core/base/EnumText.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

enum class WiFiBand { all, twoPointFour, five, six };
enum class ChannelWidth { twenty, forty, eighty, oneSixty, threeTwenty };
enum class WiFiGeneration { unknown, wifi4, wifi5, wifi6, wifi6e, wifi7 };
enum class WiFiSecurity { open, wpa2Personal, wpa3Personal, wpa2wpa3Mixed, enterprise, wpaPersonal, wep, owe, unknown };
enum class SignalQuality { excellent, good, fair, poor };
enum class AssessmentSeverity { info, warning, error };

template <> struct EnumTraits<WiFiBand> {
    static constexpr std::array cases{WiFiBand::all, WiFiBand::twoPointFour, WiFiBand::five, WiFiBand::six};
};
template <> struct EnumTraits<ChannelWidth> {
    static constexpr std::array cases{ChannelWidth::twenty, ChannelWidth::forty, ChannelWidth::eighty,
                                      ChannelWidth::oneSixty, ChannelWidth::threeTwenty};
};
template <> struct EnumTraits<WiFiGeneration> {
    static constexpr std::array cases{WiFiGeneration::unknown, WiFiGeneration::wifi4, WiFiGeneration::wifi5,
                                      WiFiGeneration::wifi6, WiFiGeneration::wifi6e, WiFiGeneration::wifi7};
};
template <> struct EnumTraits<WiFiSecurity> {
    static constexpr std::array cases{WiFiSecurity::open, WiFiSecurity::wpa2Personal, WiFiSecurity::wpa3Personal,
                                      WiFiSecurity::wpa2wpa3Mixed, WiFiSecurity::enterprise, WiFiSecurity::wpaPersonal,
                                      WiFiSecurity::wep, WiFiSecurity::owe, WiFiSecurity::unknown};
};
template <> struct EnumTraits<SignalQuality> {
    static constexpr std::array cases{SignalQuality::excellent, SignalQuality::good, SignalQuality::fair,
                                      SignalQuality::poor};
    static constexpr bool listsCases = false;  // parsed from text, never offered as a list
};
template <> struct EnumTraits<AssessmentSeverity> {
    static constexpr std::array cases{AssessmentSeverity::info, AssessmentSeverity::warning,
                                      AssessmentSeverity::error};
};

// "All", "2.4 GHz", "5 GHz", "6 GHz".
std::string_view rawValue(WiFiBand band);
inline std::string_view title(WiFiBand band) { return rawValue(band); }

// "20 MHz" ... "320 MHz".
std::string_view rawValue(ChannelWidth width);
int widthMHz(ChannelWidth width);

// "Unknown", "4", "5", "6", "6E", "7".
std::string_view rawValue(WiFiGeneration generation);
// "Not reported", "Wi-Fi 4 (802.11n)", ... "Wi-Fi 7 (802.11be)".
std::string_view displayName(WiFiGeneration generation);

std::string_view rawValue(WiFiSecurity security);
// Every class but open and unknown (WEP counts as secure).
bool isSecure(WiFiSecurity security);
// WPA (PSK) and WEP.
bool isLegacy(WiFiSecurity security);

std::string_view rawValue(SignalQuality quality);
Tint color(SignalQuality quality);
// Excellent from -55 dBm, good from -68, fair from -80, poor below.
SignalQuality signalQualityOf(int signalDbm);

// "Info", "Warning", "Critical".
std::string_view rawValue(AssessmentSeverity severity);
std::string_view icon(AssessmentSeverity severity);
Tint color(AssessmentSeverity severity);
Tint backgroundColor(AssessmentSeverity severity);

}  // namespace orvanescope
