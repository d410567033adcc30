/*
 * Drives the inspector through the view model and through its own buttons and fields, then
 * compares what it shows with the core's row texts or with fixed strings. The tests on the main
 * fixture start from demo data with an access point selected, and a fake desktop there answers the
 * launch button. The name-drawing test takes its network from a live scan instead, and the last
 * demo test looks at the inspector inside a whole window. Results that come by timer or through a
 * queued task need the event loop, so those tests process events between the click and the check.
 */
#include "views/inspect/RightInspectorView.hpp"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <atomic>
#include <thread>

#include "core/inspect/InspectorTexts.hpp"
#include "platform/AppBridgeService.hpp"
#include "platform/Workspace.hpp"
#include "views/browser/BrowserFixture.hpp"
#include "views/browser/TablePainter.hpp"
#include "views/common/PillButton.hpp"
#include "views/inspect/InspectFixture.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"
#include "views/shell/ContentView.hpp"

namespace orvanescope {
namespace {

using testing::SignalCounter;

// A desktop where the sibling application is installed or not, whose start is
// reported from a thread of its own, and which records the pages it opened.
class FakeWorkspace final : public Workspace {
public:
    // Looked up afresh in each applicationLocation() call, so a test can install or remove the
    // application between two clicks.
    bool installed = false;
    // The answer given to the completion; it matters once the application has been located, since
    // without a location there is nothing to start.
    bool startSucceeds = true;
    // Grows for as long as the fixture lives and is not cleared between the cases of one test, so
    // a later check also sees the pages opened by earlier cases.
    std::vector<std::string> openedURLs;

    // Answers for the one identifier the bridge service asks about; a lookup under another
    // identifier finds nothing even while installed is true, so a wrong identifier shows up as a
    // missing application.
    std::optional<std::filesystem::path> applicationLocation(std::string_view identifier) const override {
        if (!installed || identifier != AppBridgeService::keelpathBundleID) return std::nullopt;
        return std::filesystem::path("/apps/keelpath.desktop");
    }
    // The completion runs off the main thread, yet join() waits for it, so it has finished before
    // this call returns. Whatever the inspector shows afterwards must therefore have been handed
    // back to the main thread, and no thread outlives the test.
    void openApplication(const std::filesystem::path&, std::function<void(bool)> completion) override {
        std::thread([completion = std::move(completion), ok = startSucceeds] { completion(ok); }).join();
    }
    bool openURL(std::string_view url) override {
        openedURLs.emplace_back(url);
        return true;
    }
};

// Joins label and value as "label=value", so that one list comparison checks the texts, their
// pairing and their order, and a failure prints readable rows.
QStringList rowTexts(const std::vector<InfoRowText>& rows) {
    QStringList texts;
    for (const InfoRowText& row : rows) texts << QString::fromStdString(row.label + "=" + row.value);
    return texts;
}

// Sends one key press per character, so "Lab" makes three separate edits, as typing does and
// setText() would not.
void typeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // The key code stays 0 because a line edit inserts the event's text; the character travels
        // there.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}

// For editing keys such as Backspace and Delete, which act by their key code and carry no text.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
}

class RightInspectorViewTest : public testing::BrowserViewTest {
protected:
    // The workspace is handed over before a test can press the launch button. The width of 260 is
    // the one the inspector has in a real window, so elision and screenshots match it.
    RightInspectorViewTest() {
        inspector.setWorkspace(workspace);
        inspector.resize(260, 760);
        inspector.show();
    }
    // After the layouts settled, as a user would see the inspector.
    void screenshot(const char* name) {
        QCoreApplication::processEvents();
        testing::saveScreenshot(inspector, QString::fromUtf8(name));
    }
    // Returns a copy, so a test can keep it while the model changes. It dereferences the selection
    // and so needs a source with at least one access point.
    WiFiAccessPoint selected() const { return *vm.selectedAccessPoint(); }
    // Finds an access point with the given connected state that is not the selected one. When none
    // matches it falls back to the first of the list, which may be the selected one, so tests
    // depend on the demo data holding a match.
    const WiFiAccessPoint& firstOther(bool connected) const {
        for (const WiFiAccessPoint& ap : vm.currentAccessPoints()) {
            if (ap.isCurrentNetwork == connected && ap.bssid != vm.selectedAccessPoint()->bssid) return ap;
        }
        return vm.currentAccessPoints().front();
    }

    // Declared before the inspector that is given it: members are destroyed in reverse order, so
    // the workspace outlives its user.
    FakeWorkspace workspace;
    RightInspectorView inspector{vm, nullptr};
};

TEST_F(RightInspectorViewTest, SummaryOfTheConnectedAccessPoint) {
    ASSERT_FALSE(inspector.isShowingOverview());
    const WiFiAccessPoint ap = selected();
    ASSERT_TRUE(ap.isCurrentNetwork);  // the demo selects the connected network first
    EXPECT_EQ(inspector.nameLabel()->text(), QString::fromStdString(ap.displaySSID()));
    EXPECT_EQ(inspector.bssidLabel()->text(), QString::fromStdString(ap.bssid));
    EXPECT_EQ(inspector.qualityDot()->content().dotColor, color(ap.signalQuality()));
    EXPECT_FALSE(inspector.connectedBadge()->isHidden());
    EXPECT_EQ(inspector.connectedBadge()->plainText(), QStringLiteral("CONNECTED"));

    // The value label holds the bare number without a unit, hence the comparison with a plain
    // number string.
    EXPECT_EQ(inspector.signalValue()->value(), QString::number(ap.signal));
    // Both figures are negative levels, so the ratio is their difference: -60 over a noise of -92
    // would read 32.
    EXPECT_EQ(inspector.snrValue()->value(), QString::number(ap.signal - ap.noise));
    EXPECT_EQ(inspector.qualityWord()->text(), QString::fromUtf8(rawValue(ap.signalQuality()).data()));
    // The expected rows come from the same core functions that word them, so this pins which
    // groups the summary tab shows and in what order, not the wording.
    EXPECT_EQ(inspector.visibleRows(), rowTexts(radioChannelRows(ap, vm.currentAccessPoints())) +
                                           rowTexts(protocolIdentityRows(ap)));
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents;
    // isVisible() would also depend on the tab and the window around it.
    EXPECT_FALSE(inspector.diagnoseRouteButton()->isHidden());
    EXPECT_EQ(inspector.diagnoseRouteButton()->text(), QStringLiteral("Diagnose Route in KPT\u2026"));
    EXPECT_EQ(inspector.copyBSSIDButton()->content().symbol->name, "doc.on.doc");
    EXPECT_EQ(inspector.copyBSSIDButton()->toolTip(), QStringLiteral("Copy BSSID"));
    screenshot("inspector-summary");

    // Another access point: no badge and no launch button.
    const WiFiAccessPoint other = firstOther(false);
    // The other access point was copied out of the list first, so the checks below compare with it
    // even if selecting rebuilds the list.
    vm.selectAccessPoint(other);
    EXPECT_TRUE(inspector.connectedBadge()->isHidden());
    EXPECT_TRUE(inspector.diagnoseRouteButton()->isHidden());
    EXPECT_EQ(inspector.bssidLabel()->text(), QString::fromStdString(other.bssid));
}

TEST_F(RightInspectorViewTest, SelectionFallsBackAndIgnoresFilters) {
    // Noted before the selection is spoiled: the unknown id below must resolve to this same access
    // point rather than to the empty overview.
    const std::string fallback = selected().bssid;
    vm.setSelectedAPId(std::string("00:00:00:00:00:00"));
    EXPECT_EQ(inspector.bssidLabel()->text(), QString::fromStdString(fallback));
    // Filters that hide everything keep the access-point layout.
    vm.setSearchText("no network is called like this");
    // Makes sure the filter really hides the whole list; otherwise the two checks after it would
    // pass without proving anything.
    ASSERT_TRUE(vm.filteredAccessPoints().empty());
    EXPECT_FALSE(inspector.isShowingOverview());
    EXPECT_EQ(inspector.bssidLabel()->text(), QString::fromStdString(fallback));
}

TEST_F(RightInspectorViewTest, TabBarWritesTheInspectorTab) {
    // Counts the change signals, which shows the difference between a write that changed the tab
    // and one that left it alone.
    SignalCounter changes(vm, &OrvanescopeViewModel::inspectorTabChanged);
    const auto tabs = allCases<InspectorTab>();
    ASSERT_EQ(inspector.tabButtons().size(), tabs.size());
    // Must be in the order of allCases<InspectorTab>(), because the loop pairs name, button and
    // tab by index.
    const QStringList names{QStringLiteral("Summary"), QStringLiteral("Telemetry"), QStringLiteral("Notes")};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(inspector.tabButtons()[i]->plainText(), names[static_cast<int>(i)]);
        EXPECT_EQ(inspector.tabButtons()[i]->content().symbol->name, icon(tabs[i]));
    }
    // The selected tab again: nothing changes.
    inspector.tabButtons()[0]->click();
    // A signal for an unchanged tab would make listeners refresh for nothing, so the count has to
    // stay at 0.
    EXPECT_EQ(changes.count, 0);

    inspector.tabButtons()[1]->click();
    EXPECT_EQ(vm.inspectorTab(), InspectorTab::telemetry);
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(inspector.tabPage(InspectorTab::summary)->isHidden());
    EXPECT_FALSE(inspector.tabPage(InspectorTab::telemetry)->isHidden());
    EXPECT_EQ(inspector.tabButtons()[1]->content().segments[0].look.weight, FontWeight::semibold);
    EXPECT_EQ(inspector.tabButtons()[0]->content().segments[0].look.weight, FontWeight::regular);

    // The tab is the window's: it stays when another access point is chosen.
    vm.selectAccessPoint(firstOther(false));
    EXPECT_EQ(vm.inspectorTab(), InspectorTab::telemetry);
    EXPECT_FALSE(inspector.tabPage(InspectorTab::telemetry)->isHidden());

    // The model's own writes reach the bar too.
    vm.setInspectorTab(InspectorTab::notes);
    EXPECT_FALSE(inspector.tabPage(InspectorTab::notes)->isHidden());
    // The chosen pill has a light accent tint, while the others have no background at all rather
    // than a transparent one, so the optional itself is checked.
    EXPECT_EQ(inspector.tabButtons()[2]->pillStyle().background, (Tint{NamedColor::accent, 0.15}));
    EXPECT_FALSE(inspector.tabButtons()[0]->pillStyle().background.has_value());
}

TEST_F(RightInspectorViewTest, TelemetryShowsStatisticsAndEveryElement) {
    vm.setInspectorTab(InspectorTab::telemetry);
    const WiFiAccessPoint ap = selected();
    ASSERT_FALSE(ap.history.empty());
    ASSERT_FALSE(ap.informationElements.empty());
    // Timeline rows come first, capability rows after them; the summary's rows must be gone, since
    // visibleRows() now covers the telemetry tab.
    EXPECT_EQ(inspector.visibleRows(),
              rowTexts(observedTimelineRows(ap, DateFormatter())) + rowTexts(advertisedCapabilityRows(ap)));
    // One row per element, repeated IDs included, in list order.
    const QList<QWidget*> rows = inspector.elementList()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The direct children are the rows; a recursive search would count their labels too. The sizes
    // must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(ap.informationElements.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QList<ElidedLabel*> parts = rows[i]->findChildren<ElidedLabel*>();
        // A row is made of id, title and details, in that order of creation, which is the order
        // findChildren() returns them in.
        ASSERT_EQ(parts.size(), 3);
        const InformationElement& element = ap.informationElements[static_cast<std::size_t>(i)];
        EXPECT_EQ(parts[0]->text(), QString::fromStdString(elementIdLabel(element.id)));
        EXPECT_EQ(parts[1]->text(), QString::fromStdString(element.title.str()));
        EXPECT_EQ(parts[2]->text(), QString::fromStdString(element.details.str()));
    }
    // Long details stay on their one line, inside the inspector's width.
    for (const QWidget* row : rows) EXPECT_LE(row->width(), inspector.width());
    screenshot("inspector-telemetry");
}

TEST_F(RightInspectorViewTest, CopyPutsTheBSSIDOnTheClipboardAndMarksItForAWhile) {
    // Thirty milliseconds instead of the normal duration, so that the wait for the reset below
    // stays short.
    inspector.setCopiedMarkDuration(30);
    const std::string bssid = selected().bssid;
    inspector.copyBSSIDButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(bssid));
    EXPECT_TRUE(inspector.copiedBSSID());
    EXPECT_EQ(inspector.copyBSSIDButton()->content().symbol->name, "checkmark");

    // The mark is the inspector's: another access point shows it until the reset.
    vm.selectAccessPoint(firstOther(false));
    EXPECT_EQ(inspector.copyBSSIDButton()->content().symbol->name, "checkmark");
    // The reset needs a running event loop; sleeping here would leave the mark in place.
    ASSERT_TRUE(testing::processEventsUntil([&] { return !inspector.copiedBSSID(); }));
    EXPECT_EQ(inspector.copyBSSIDButton()->content().symbol->name, "doc.on.doc");
    // The reset takes back the mark alone: the clipboard keeps the first address although another
    // access point is selected by now.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(bssid));
}

TEST_F(RightInspectorViewTest, EachCopyClearsTheMarkOnItsOwnSchedule) {
    // A second press does not push the first press's reset back.
    inspector.setCopiedMarkDuration(400);
    QElapsedTimer clock;
    clock.start();
    inspector.copyBSSIDButton()->click();
    testing::processEventsFor(std::chrono::milliseconds(150));
    // Guards the timing: the first press's mark must still be standing when the second press
    // comes, or the test would measure a single press.
    ASSERT_TRUE(inspector.copiedBSSID());
    // Read before the second click, so that a reset started by that click would be due no earlier
    // than about this time plus 400.
    const qint64 second = clock.elapsed();
    inspector.copyBSSIDButton()->click();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !inspector.copiedBSSID(); }));
    // With presses at about 0 and 150 ms, the first press's reset is due near 400 ms. Had the
    // second press restarted the wait, the mark would last until about 550 ms and this would fail.
    EXPECT_LT(clock.elapsed(), second + 400);
    EXPECT_EQ(inspector.copyBSSIDButton()->content().symbol->name, "doc.on.doc");
}

TEST_F(RightInspectorViewTest, NotesWriteEveryEditThroughTheModel) {
    inspector.tabButtons()[2]->click();
    const std::string bssid = selected().bssid;
    QLineEdit* field = inspector.annotationField();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Add custom location / hardware tag\u2026"));
    field->setFocus();
    field->selectAll();
    sendKey(field, Qt::Key_Backspace);
    // The demo may bring a note of its own, so the field is emptied through key presses, and an
    // empty note must reach the model as well.
    EXPECT_EQ(selected().annotations, "");

    // Created after the clearing above, whose write would otherwise be counted with the three
    // keystrokes.
    SignalCounter writes(vm, &OrvanescopeViewModel::currentAccessPointsChanged);
    typeText(field, QStringLiteral("Lab"));
    EXPECT_EQ(writes.count, 3);  // one write per keystroke
    EXPECT_EQ(selected().annotations, "Lab");
    EXPECT_EQ(field->text(), QStringLiteral("Lab"));
    // Each write makes the model report a change while the user is still typing; refreshing the
    // field from it must not move the cursor, or the next letter would land in the wrong place.
    EXPECT_EQ(field->cursorPosition(), 3);

    // Quick tags append to the note as shown.
    for (const auto& [tag, expected] : {std::pair{0, "Lab \u00B7 Office"}, std::pair{3, "Lab \u00B7 Office \u00B7 Mesh Node"},
                                        std::pair{3, "Lab \u00B7 Office \u00B7 Mesh Node \u00B7 Mesh Node"}}) {
        // Tag 3 is pressed twice on purpose: a tag already in the note is appended again, not
        // dropped as a duplicate.
        inspector.quickTagButtons()[static_cast<std::size_t>(tag)]->click();
        EXPECT_EQ(selected().annotations, expected);
        EXPECT_EQ(field->text().toStdString(), expected);
    }
    QStringList tags;
    for (const PillButton* button : inspector.quickTagButtons()) tags << button->plainText();
    EXPECT_EQ(tags, (QStringList{"Office", "Living Room", "Ceiling AP", "Mesh Node"}));
    screenshot("inspector-notes");

    field->selectAll();
    sendKey(field, Qt::Key_Delete);
    EXPECT_EQ(selected().annotations, "");
    inspector.quickTagButtons()[1]->click();
    // On an empty note the tag stands alone, without the separator that joins it to existing text.
    EXPECT_EQ(selected().annotations, "Living Room");
    // The note stays with its access point.
    vm.selectAccessPoint(firstOther(false));
    // The field must follow the selection at once; text left over from the previous access point
    // would be saved to the wrong one by the next edit.
    EXPECT_NE(field->text(), QStringLiteral("Living Room"));
    vm.setSelectedAPId(bssid);
    EXPECT_EQ(field->text(), QStringLiteral("Living Room"));
}

TEST_F(RightInspectorViewTest, EnvironmentOverviewWhenTheSourceIsEmpty) {
    vm.setInspectorTab(InspectorTab::telemetry);
    vm.setDemoMode(false);  // the live scanner has not scanned yet
    ASSERT_TRUE(vm.currentAccessPoints().empty());
    ASSERT_TRUE(inspector.isShowingOverview());
    EXPECT_EQ(inspector.overviewCount()->plainText(), QStringLiteral("0 APs"));
    QStringList tiles;
    for (const QLabel* count : inspector.bandTileCounts()) tiles << count->text();
    EXPECT_EQ(tiles, (QStringList{"0", "0", "0"}));
    EXPECT_EQ(inspector.assessmentHeading()->text(), QStringLiteral("QUALIFIED ASSESSMENTS (0)"));
    QStringList texts;
    // Searches the overview at every depth, so the two sentences are found wherever the layout
    // places them.
    for (const QLabel* label : inspector.environmentOverview()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("No RF anomalies detected in current scan.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Select an Access Point to inspect detailed telemetry")));
    screenshot("inspector-overview");

    // Back to a source with access points: the layout and the tab return.
    vm.setDemoMode(true);
    EXPECT_FALSE(inspector.isShowingOverview());
    // The tab was chosen before the overview replaced the layout, so this shows that passing
    // through the empty state does not reset it.
    EXPECT_EQ(vm.inspectorTab(), InspectorTab::telemetry);
    EXPECT_FALSE(inspector.tabPage(InspectorTab::telemetry)->isHidden());
}

TEST_F(RightInspectorViewTest, MissingSiblingApplicationOffersTheDownloadPage) {
    struct Case {
        bool installed;
        bool startSucceeds;
        bool alert;
    };
    // In order: not installed, installed but failing to start, and started. The first two must end
    // in the same alert, the third in none.
    for (const Case c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        workspace.installed = c.installed;
        workspace.startSucceeds = c.startSucceeds;
        inspector.diagnoseRouteButton()->click();
        // The result comes back through a task queued to the main thread.
        EXPECT_FALSE(inspector.showingBridgeAlert());
        QCoreApplication::processEvents();
        EXPECT_EQ(inspector.showingBridgeAlert(), c.alert) << c.installed << c.startSucceeds;
        if (!c.alert) {
            EXPECT_EQ(inspector.bridgeAlert(), nullptr);
            continue;
        }
        QMessageBox* alert = inspector.bridgeAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), QStringLiteral("Keelpath Not Found"));
        EXPECT_EQ(alert->informativeText().toStdString(), bridgeAlertMessage(AppBridgeService::downloadURL()));
        QStringList buttons;
        for (const QAbstractButton* button : alert->buttons()) buttons << button->text();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Visit Tarnwell")));
        EXPECT_TRUE(buttons.contains(QStringLiteral("OK")));
        if (c.installed) testing::saveScreenshot(*alert, QStringLiteral("inspector-bridge-alert"));

        // "OK" opens nothing; "Visit Tarnwell" opens the download page.
        const QString choice = c.installed ? QStringLiteral("Visit Tarnwell") : QStringLiteral("OK");
        for (QAbstractButton* button : alert->buttons()) {
            if (button->text() == choice) button->click();
        }
        EXPECT_FALSE(inspector.showingBridgeAlert());
        if (c.installed) {
            // The list is shared by the cases: the first left it empty, so exactly one entry here
            // proves that "OK" opened nothing and this button opened the page once.
            EXPECT_EQ(workspace.openedURLs, std::vector<std::string>{AppBridgeService::downloadURL()});
        } else {
            EXPECT_TRUE(workspace.openedURLs.empty());
        }
        // Lets events left over from closing the alert run before the next case starts with its
        // own click.
        QCoreApplication::processEvents();
    }
}

TEST_F(RightInspectorViewTest, EveryWindowShowsThisInspectorAtItsFixedWidth) {
    ContentView window(demoWindowEnvironment());
    window.resize(1440, 900);
    window.show();
    QCoreApplication::processEvents();
    const QList<RightInspectorView*> inspectors = window.findChildren<RightInspectorView*>();
    // Searches the whole window, so a second inspector left in another pane would be noticed too.
    ASSERT_EQ(inspectors.size(), 1);
    EXPECT_EQ(inspectors.front()->width(), 260);
    EXPECT_FALSE(inspectors.front()->isShowingOverview());
    testing::saveScreenshot(window, QStringLiteral("inspector-in-window"));
}

class RightInspectorHeaderTest : public testing::InspectViewTest {};

// The header draws a name from outside as the network table draws it in a cell, in its own
// direction: a right-to-left name in parentheses and with a figure at its end reads as it is written.
TEST_F(RightInspectorHeaderTest, ARightToLeftNameReadsAsTheTableDrawsIt) {
    // (مقهى) الحي 2
    const std::string name = "(\xD9\x85\xD9\x82\xD9\x87\xD9\x89) \xD8\xA7\xD9\x84\xD8\xAD\xD9\x8A 2";
    // Comes before the selection because showLiveScan() ends by clearing it.
    showLiveScan({liveNetwork(name, "00:11:32:4a:8c:90", {6, 1, 1})});
    vm.setSelectedAPId(std::string("00:11:32:4a:8c:90"));
    RightInspectorView inspector{vm, nullptr};
    inspector.resize(260, 760);
    inspector.show();
    QCoreApplication::processEvents();
    ElidedLabel* shown = nullptr;
    for (ElidedLabel* label : inspector.findChildren<ElidedLabel*>()) {
        if (label->text() == QString::fromStdString(name)) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    const auto blank = [&] {
        // Sized like the label and filled with white, so both drawings start from identical
        // pixels.
        QImage image(shown->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    };
    QImage drawn = blank();
    // Drawn without the window-background flag, so the white fill stays behind the text; with a
    // background the comparison would fail on colour alone.
    shown->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage expected = blank();
    {
        // The painter's scope ends before the comparison, so that it has finished with the image
        // by then.
        QPainter painter(&expected);
        painter.setLayoutDirection(Qt::LeftToRight);
        FontCache fonts;
        TablePainter(shown->palette(), fonts)
            .drawTextLine(painter, name, makeLook(13, FontWeight::bold, {NamedColor::primary}), QRectF(shown->rect()),
                          Qt::AlignLeft, TextSource::outside);
    }
    // Compares the pictures exactly. Size, weight and colour given to the table painter must
    // therefore equal the header's own, and a different order of parentheses or figure shows as a
    // difference.
    EXPECT_EQ(drawn, expected);
    testing::saveScreenshot(inspector, QStringLiteral("inspector-right-to-left"));
}

}  // namespace
}  // namespace orvanescope
