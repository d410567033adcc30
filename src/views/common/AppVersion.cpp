/*
 * Reads the short version and the build number from the running application and joins them into
 * one text, passing nullopt for whichever is missing.
 */
#include "views/common/AppVersion.hpp"

#include <QCoreApplication>
#include <QVariant>

#include <optional>

#include "core/browser/AppVersionText.hpp"

namespace orvanescope {

std::optional<std::string> applicationShortVersion() {
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) return std::nullopt;
    return version.toStdString();
}

std::optional<std::string> applicationBuildVersion() {
    QCoreApplication* app = QCoreApplication::instance();
    // The property needs a live application object, while applicationVersion() above is static and
    // can be asked without one.
    if (app == nullptr) return std::nullopt;
    // Only a text counts, like a bundle entry of the wrong type.
    const QVariant value = app->property("buildVersion");
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().toStdString();
}

std::string applicationVersionText() { return appVersionText(applicationShortVersion(), applicationBuildVersion()); }

}  // namespace orvanescope
