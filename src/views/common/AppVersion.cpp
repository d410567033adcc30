#include "views/common/AppVersion.hpp"

#include <QCoreApplication>
#include <QVariant>

#include <optional>

#include "core/browser/AppVersionText.hpp"

namespace orvanescope {

std::string applicationVersionText() {
    std::optional<std::string> shortVersion;
    std::optional<std::string> build;
    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty()) shortVersion = version.toStdString();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Only a text counts, like a bundle entry of the wrong type.
        const QVariant value = app->property("buildVersion");
        if (value.typeId() == QMetaType::QString) build = value.toString().toStdString();
    }
    return appVersionText(shortVersion, build);
}

}  // namespace orvanescope
