// The small secondary texts of the Settings and About windows against their background.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include <functional>
#include <memory>
#include <utility>

#include "support/Palettes.hpp"
#include "views/browser/BrowserFixture.hpp"
#include "views/shell/AboutOrvanescopeView.hpp"
#include "views/shell/OrvanescopeSettingsView.hpp"
#include "views/shell/ShellFixture.hpp"

namespace orvanescope {
namespace {

// Adds nothing to the shared fixture, whose preferences the settings window needs; it only gives
// the suite its own name.
class CaptionsTest : public testing::ShellTest {};

// Runs each caption of both windows under both palettes, eight checks in all, and holds its
// contrast between a lower and an upper bound.
TEST_F(CaptionsTest, SecondaryCaptionsReadAsSmallTextInLightAndDarkPalettes) {
    const auto startsWith = [](const char* text) {
        return [text](const QString& shown) { return shown.startsWith(QString::fromUtf8(text)); };
    };
    struct Window {
        const char* name;
        // A factory rather than a finished widget, so that each window is built after the palette
        // under test is in place.
        std::function<std::unique_ptr<QWidget>()> make;
        std::vector<std::function<bool(const QString&)>> captions;
    };
    const Window windows[] = {
        {"settings",
         [this] { return std::make_unique<OrvanescopeSettingsView>(nullptr, nullptr, preferences.get()); },
         {startsWith("Shows a fictitious multi-band environment"), startsWith("Keyboard shortcut:")}},
        {"about", [] { return std::make_unique<AboutOrvanescopeView>(); },
         {startsWith("Version "), startsWith("Wireless RF spectrum analyzer")}},
    };
    for (const auto& [name, palette] : {std::pair{"light", testing::lightPalette()},
                                        std::pair{"dark", testing::darkPalette()}}) {
        SCOPED_TRACE(name);
        // Declared outside the window loop, so it outlives each window shown under this palette.
        const testing::ScopedApplicationPalette scoped(palette);
        for (const Window& window : windows) {
            SCOPED_TRACE(window.name);
            const std::unique_ptr<QWidget> shown = window.make();
            shown->show();
            // Lets the pending show and layout events run before the labels are measured.
            QCoreApplication::processEvents();
            const QList<QLabel*> labels = shown->findChildren<QLabel*>();
            for (const auto& caption : window.captions) {
                const auto found = std::find_if(labels.begin(), labels.end(),
                                                [&](const QLabel* label) { return caption(label->text()); });
                // Ends the whole test when no label matches, since the end iterator must not be
                // dereferenced below.
                ASSERT_NE(found, labels.end());
                SCOPED_TRACE((*found)->text().left(24).toStdString());
                const testing::DrawnText drawn = testing::drawnText(**found);
                EXPECT_GE(drawn.contrast, testing::kSmallTextContrast);
                // Still secondary: well short of the primary text on the same background.
                const double primary = contrastRatio(testing::colorOf(palette.color(QPalette::WindowText)),
                                                     testing::colorOf(drawn.background));
                // With a primary contrast of 15, for example, the caption must stay below 13.
                EXPECT_LT(drawn.contrast, primary - 2);
            }
            // The window and palette names together keep the four pictures apart, as in
            // "settings-light" and "about-dark".
            testing::saveScreenshot(*shown,
                                    QStringLiteral("%1-%2").arg(QLatin1String(window.name), QLatin1String(name)));
        }
    }
}

}  // namespace
}  // namespace orvanescope
