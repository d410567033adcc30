#pragma once
// The four indicator cells of the network table: the vendor dot, the signal
// pill, the SNR dot and the channel utilization bar. Each is a pure function of
// the plain values it is given.

#include <optional>
#include <string>
#include <string_view>

#include "core/browser/TableColumnLayout.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

// The dot colour of a vendor: the whole lower-cased name equal to one of ten
// known vendors, else the secondary colour.
Tint vendorColor(std::string_view vendor);

struct VendorBadge {
    static constexpr double kDotDiameter = 6;
    static constexpr double kSpacing = 4;
    Tint dotColor;
    std::string name;  // as given, letter case kept
};
VendorBadge vendorBadge(std::string_view vendor);

// Green from -55 dBm, orange from -68, yellow from -80, red below.
NamedColor signalColor(int signal);

// The bar width the rows give the signal pill: max(signalWidth - 62, 26).
double signalBarWidth(const TableColumnLayout& layout);

struct SignalPill {
    static constexpr double kValueWidth = 52;  // the text is right-aligned in it
    static constexpr double kSpacing = 4;
    static constexpr double kBarHeight = 8;
    static constexpr double kCornerRadius = 2;
    std::string text;                                  // "-67 dBm"
    Tint trackColor{NamedColor::secondary, 0.25};
    double trackWidth = 0;
    Tint fillColor;
    double fillWidth = 0;
};
SignalPill signalPill(int signal, double barWidth);

// Green from 25 dB, orange from 15, red below.
NamedColor snrColor(int snr);

struct SNRBadge {
    static constexpr double kDotDiameter = 5;
    static constexpr double kSpacing = 3;
    std::string text;  // "32 dB"
    Tint color;        // dot and text
};
SNRBadge snrBadge(int snr);

// Green up to 39 %, orange from 40, red from 70.
NamedColor utilizationColor(int utilization);

struct UtilizationBadge {
    static constexpr double kBarWidth = 22;
    static constexpr double kBarHeight = 6;
    static constexpr double kCornerRadius = 1.5;
    static constexpr double kSpacing = 4;
    static constexpr double kFontSize = 10;
    // Without a value the badge is only a dimmed dash with a tooltip.
    bool hasValue = false;
    std::string text;     // "50%", or "—"
    Tint textColor;       // the utilization colour, or dimmed for the dash
    Tint trackColor{NamedColor::secondary, 0.20};
    Tint fillColor;
    double fillWidth = 0;
    std::string tooltip;  // only without a value
};
UtilizationBadge utilizationBadge(std::optional<int> utilization);

}  // namespace orvanescope
