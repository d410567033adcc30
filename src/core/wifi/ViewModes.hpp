#pragma once
// What the table, the lower pane and the inspector are set to show.

#include <array>
#include <string_view>

#include "core/base/EnumText.hpp"

namespace orvanescope {

enum class NetworkOrganizationMode { byName, flat, byVendor, byAccessPoint };
enum class BottomDetailViewMode { networkDetails, signalStrength, spectrum245, spectrum6, advancedDetails };
enum class InspectorTab { summary, telemetry, notes };

template <> struct EnumTraits<NetworkOrganizationMode> {
    static constexpr std::array cases{NetworkOrganizationMode::byName, NetworkOrganizationMode::flat,
                                      NetworkOrganizationMode::byVendor, NetworkOrganizationMode::byAccessPoint};
};
template <> struct EnumTraits<BottomDetailViewMode> {
    static constexpr std::array cases{BottomDetailViewMode::networkDetails, BottomDetailViewMode::signalStrength,
                                      BottomDetailViewMode::spectrum245, BottomDetailViewMode::spectrum6,
                                      BottomDetailViewMode::advancedDetails};
};
template <> struct EnumTraits<InspectorTab> {
    static constexpr std::array cases{InspectorTab::summary, InspectorTab::telemetry, InspectorTab::notes};
};

std::string_view rawValue(NetworkOrganizationMode mode);
std::string_view rawValue(BottomDetailViewMode mode);
std::string_view rawValue(InspectorTab tab);
// Symbol name of the tab's icon.
std::string_view icon(InspectorTab tab);
// The tab's longer title, e.g. "Access Point Summary".
std::string_view title(InspectorTab tab);

}  // namespace orvanescope
