/*
 * Composes the tooltips that name a shortcut or the scanning interface, and shows tips for views
 * that paint their own content. Shortcuts are written in portable form and turned into native
 * wording whenever a text is built. The tip helpers stand apart from that table: one makes a
 * string harmless as markup, the other answers the event.
 */
#include "views/common/PlatformTexts.hpp"

#include <QHelpEvent>
#include <QKeySequence>
#include <QToolTip>
#include <QWidget>

#include "core/browser/StatusBarModel.hpp"

namespace orvanescope {

QString shortcutText(const char* portable) {
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

QString platformText(PlatformText text) {
    const QString framework = QString::fromUtf8(kWiFiFrameworkName.data(), static_cast<qsizetype>(kWiFiFrameworkName.size()));
    switch (text) {
        case PlatformText::statusDemoBadgeTooltip:
            // The two-argument arg fills both places in one pass, so a "%2" inside the first value
            // would not be replaced.
            return QStringLiteral("Demo Mode is active (%1). Click to toggle live %2 scanning.")
                .arg(shortcutText("Ctrl+D"), framework);
        case PlatformText::sidebarDemoBadgeTooltip:
            return QStringLiteral("Demo Mode is active (%1). Click to turn off.").arg(shortcutText("Ctrl+D"));
        case PlatformText::toolbarDemoBadgeTooltip:
            return QStringLiteral(
                       "Demo Mode is showing a fictitious sample environment (%1). Click to return to live %2 "
                       "scanning.")
                .arg(shortcutText("Ctrl+D"), framework);
        case PlatformText::exportButtonTooltip:
            return QStringLiteral("Export Spectrum & RF Snapshot (%1)").arg(shortcutText("Ctrl+E"));
        case PlatformText::compareButtonTooltip:
            return QStringLiteral("Compare Environment Snapshots (%1)").arg(shortcutText("Ctrl+Alt+C"));
    }
    return {};
}

QString plainToolTip(const QString& text) {
    // Wrapped in markup, an empty text would no longer be empty, and Qt takes an empty tooltip as
    // none.
    if (text.isEmpty()) return text;
    // Escaping turns "<b>" into "&lt;b&gt;"; white-space:pre keeps line breaks and runs of spaces
    // and stops wrapping.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

bool answerToolTip(QEvent* event, QWidget* owner, const std::function<std::optional<QString>(const QPoint&)>& tipAt) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    if (const auto tip = tipAt(help->pos())) {
        QToolTip::showText(help->globalPos(), *tip, owner);
    } else {
        QToolTip::hideText();
        // An ignored help event goes on to the parent widget, though the caller still gets true.
        event->ignore();
    }
    return true;
}

}  // namespace orvanescope
