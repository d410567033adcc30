#pragma once
// Texts that name keyboard shortcuts or the Wi-Fi interface, in their Linux
// form: shortcuts as Qt writes them natively ("Ctrl+D"), the scanning
// interface as nl80211. Everything the views show with a shortcut in it comes
// from this one table.

#include <QString>

namespace orvanescope {

enum class PlatformText {
    statusDemoBadgeTooltip,   // status bar DEMO badge
    sidebarDemoBadgeTooltip,  // sidebar DEMO badge
    toolbarDemoBadgeTooltip,  // toolbar DEMO MODE badge
    exportButtonTooltip,
    compareButtonTooltip,
};

QString platformText(PlatformText text);

// A portable key sequence ("Ctrl+Alt+C") in the platform's native wording.
QString shortcutText(const char* portable);

// Text from outside as a tooltip that Qt never reads as rich text.
QString plainToolTip(const QString& text);

}  // namespace orvanescope
