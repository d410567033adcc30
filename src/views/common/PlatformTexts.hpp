#pragma once
// Texts that name keyboard shortcuts or the Wi-Fi interface, in their Linux
// form: shortcuts as Qt writes them natively ("Ctrl+D"), the scanning
// interface as nl80211. Everything the views show with a shortcut in it comes
// from this one table.

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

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

// For a painted view with tips of its own: answers a tool-tip event with the
// text `tipAt` gives for its position in `owner`, or hides the tip. False for
// any other event.
bool answerToolTip(QEvent* event, QWidget* owner, const std::function<std::optional<QString>(const QPoint&)>& tipAt);

}  // namespace orvanescope
