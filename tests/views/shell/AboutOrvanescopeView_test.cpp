/*
 * Checks the dialog's version line, texts, link and closing key through its public interface. The
 * version line is driven by two values on the one application object, its version and its
 * "buildVersion" property, which the fixture saves before each test and puts back after. Tests set
 * these values first, then build or show a dialog and compare the text it reports.
 */
#include "views/shell/AboutOrvanescopeView.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>

#include "support/QtApp.hpp"

namespace orvanescope {
namespace {

// Sets the application's version and build for one test and restores them after.
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the next lines read from the application object, and qApp is null until
        // one exists.
        testing::ensureQtApp();
        savedVersion = QCoreApplication::applicationVersion();
        savedBuild = qApp->property("buildVersion");
    }
    void TearDown() override {
        QCoreApplication::setApplicationVersion(savedVersion);
        // If the property was unset, the saved QVariant is invalid, and setting that removes the
        // dynamic property again.
        qApp->setProperty("buildVersion", savedBuild);
    }
    QString savedVersion;
    QVariant savedBuild;
};

// Each half falls back on its own: an empty version gives 0.0.1 and a build that is no string
// gives 1, so the integer 42 yields "Build 1".
TEST_F(AboutTest, VersionLineFromTheApplicationWithFallbacks) {
    const struct {
        QString version;
        QVariant build;
        const char* line;
    } cases[] = {
        {QStringLiteral("0.1.0"), QStringLiteral("7"), "Version 0.1.0 (Build 7)"},
        {QString(), QVariant(), "Version 0.0.1 (Build 1)"},
        {QStringLiteral("2.0"), QVariant(), "Version 2.0 (Build 1)"},
        {QString(), QStringLiteral("12"), "Version 0.0.1 (Build 12)"},
        {QStringLiteral("2.0"), QVariant(42), "Version 2.0 (Build 1)"},  // not a text: missing
    };
    for (const auto& c : cases) {
        QCoreApplication::setApplicationVersion(c.version);
        qApp->setProperty("buildVersion", c.build);
        AboutOrvanescopeView about;
        EXPECT_EQ(about.versionLine().toStdString(), c.line);
    }
}

TEST_F(AboutTest, ReadsTheVersionAfreshWhenShown) {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    AboutOrvanescopeView about;
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
    about.show();
    EXPECT_EQ(about.versionLine(), QStringLiteral("Version 1.1 (Build 1)"));
}

TEST_F(AboutTest, TextsLinkAndReturnClosesIt) {
    AboutOrvanescopeView about;
    EXPECT_EQ(about.size(), QSize(380, 320));
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Orvanescope")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Wireless RF spectrum analyzer and 802.11 network investigation instrument.")));
    const auto* maker = about.findChild<QLabel*>(QStringLiteral("makerLink"));
    ASSERT_NE(maker, nullptr);
    EXPECT_TRUE(maker->text().contains(QStringLiteral("Tarnwell Software")));
    EXPECT_TRUE(maker->text().contains(AboutOrvanescopeView::makerURL()));
    EXPECT_TRUE(maker->openExternalLinks());

    // open() returns at once where exec() would block, so the test can go on to send the key.
    about.open();
    int accepted = 0;
    QObject::connect(&about, &QDialog::accepted, [&accepted] { ++accepted; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers before it returns, so the results can be checked without running the
    // event loop.
    QCoreApplication::sendEvent(&about, &press);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace orvanescope
