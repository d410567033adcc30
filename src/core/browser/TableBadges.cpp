/*
 * Maps raw readings to the colours, texts and bar widths of the table's indicator cells. The
 * colour functions test their thresholds in order and the badge functions build on them, so a
 * limit is changed in one place. Bar widths are clamped, which keeps extreme readings inside the
 * track and weak ones visible.
 */
#include "core/browser/TableBadges.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/NumberText.hpp"
#include "core/base/UnicodeText.hpp"
#include "core/browser/CellText.hpp"

namespace orvanescope {

Tint vendorColor(std::string_view vendor) {
    static constexpr std::array<std::pair<std::string_view, NamedColor>, 10> kVendorColors{{
        {"eero", NamedColor::blue},
        {"apple", NamedColor::gray},
        {"tp-link", NamedColor::teal},
        {"wnc", NamedColor::cyan},
        {"google", NamedColor::red},
        {"arcadyan", NamedColor::green},
        {"netgear", NamedColor::orange},
        {"ubiquiti", NamedColor::indigo},
        {"vantiva", NamedColor::purple},
        {"belkin", NamedColor::mint},
    }};
    // The keys are lower case and must match the whole name: "TP-Link" finds teal, while "TP-Link
    // Systems" falls through to the secondary colour.
    const std::string lowered = unicodeLowercased(vendor);
    for (const auto& [key, color] : kVendorColors) {
        if (lowered == key) return {color};
    }
    return {NamedColor::secondary};
}

VendorBadge vendorBadge(std::string_view vendor) { return {vendorColor(vendor), oneLineText(vendor)}; }

NamedColor signalColor(int signal) {
    if (signal >= -55) return NamedColor::green;
    if (signal >= -68) return NamedColor::orange;
    if (signal >= -80) return NamedColor::yellow;
    return NamedColor::red;
}

// A signal column of 120 leaves a bar of 58; at 80 the difference would be 18, so the minimum of
// 26 applies.
double signalBarWidth(const TableColumnLayout& layout) { return std::max(layout.signalWidth - 62, 26.0); }

SignalPill signalPill(int signal, double barWidth) {
    // Maps -100 dBm to 0 and -30 dBm to 1, then holds the result between 0.1 and 1. At -65 dBm the
    // fraction is 0.5, so a track of 58 is filled to 29; at -100 dBm it is still filled to 5.8.
    double fraction = (static_cast<double>(signal) + 100) / 70;
    fraction = fraction < 0.1 ? 0.1 : std::min(fraction, 1.0);
    SignalPill pill;
    pill.text = formatInt(signal) + " dBm";
    pill.trackWidth = barWidth;
    pill.fillColor = {signalColor(signal)};
    pill.fillWidth = std::max(barWidth * fraction, 2.0);
    return pill;
}

NamedColor snrColor(int snr) {
    if (snr >= 25) return NamedColor::green;
    if (snr >= 15) return NamedColor::orange;
    return NamedColor::red;
}

SNRBadge snrBadge(int snr) { return {formatInt(snr) + " dB", {snrColor(snr)}}; }

NamedColor utilizationColor(int utilization) {
    if (utilization >= 70) return NamedColor::red;
    if (utilization >= 40) return NamedColor::orange;
    return NamedColor::green;
}

UtilizationBadge utilizationBadge(std::optional<int> utilization) {
    UtilizationBadge badge;
    if (!utilization) {
        badge.text = kEmDash;
        badge.textColor = {NamedColor::secondary};
        badge.tooltip = "This access point doesn't broadcast a BSS Load element";
        return badge;
    }
    const int value = *utilization;
    const double fraction = static_cast<double>(value) / 100;
    badge.hasValue = true;
    badge.text = formatInt(value) + "%";
    badge.textColor = {utilizationColor(value)};
    badge.fillColor = badge.textColor;
    // 50 % fills 11 of the 22 units. 5 % would fill 1.1 and is raised to 2, as is 0 %, and values
    // of 100 or more fill the bar exactly.
    badge.fillWidth = fraction < 1 ? std::max(fraction * UtilizationBadge::kBarWidth, 2.0) : UtilizationBadge::kBarWidth;
    return badge;
}

}  // namespace orvanescope
