/*
 * Drives the snapshot export sheet and the snapshot compare sheet as real widgets: the tests click
 * their buttons, answer their file requests and read back the labels, the clipboard and the files
 * on disk. Snapshots come from the browser fixture's model or are built by hand so that the
 * expected difference is known in advance. Paths go through a scripted chooser, whose queue has to
 * be filled before the click that asks, and which can also confirm a request later, after the
 * sheet has changed. Failures are produced for real, with a size limit, a locked folder, a missing
 * folder or bytes that are not UTF-8, and the earlier file must survive them. Further tests
 * measure drawn pixels for contrast and build both sheets through the window's panel factories.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <deque>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "core/snapshot/SnapshotFixtures.hpp"
#include "core/wifi/Color.hpp"
#include "support/DarkPalette.hpp"
#include "support/TempFolder.hpp"
#include "support/WriteFaults.hpp"
#include "views/browser/BrowserFixture.hpp"
#include "views/common/PillButton.hpp"
#include "views/shell/ContentPanels.hpp"
#include "views/snapshot/APDeltaTableView.hpp"
#include "views/snapshot/WiFiSnapshotCompareView.hpp"
#include "views/snapshot/WiFiSnapshotExportView.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;
using Format = WiFiSnapshotExportView::ExportFormat;
using Filter = WiFiSnapshotCompareView::FilterKind;
using Side = WiFiSnapshotCompareView::Side;

// Stands in for the file dialog: answers each request with the next queued
// path, or cancels when none is queued; what was asked is kept.
struct ScriptedChooser {
    // Used from the front, one per request. A path left over from an earlier step would answer the
    // next request, so each step queues exactly what it uses.
    std::deque<QString> answers;
    // Grows with every request, cancelled ones included, so the index counts requests: after one
    // cancelled save, the next save is at index 1.
    std::vector<FileChoice> asked;
    std::function<void(const QString&)> pending;  // the last request's answer, for late confirmation

    // The returned function captures this object by pointer, so the ScriptedChooser has to outlive
    // the sheet that holds it. The tests meet this by keeping it in the fixture and the sheet in
    // the test body.
    FileChooser chooser() {
        return [this](QWidget*, const FileChoice& choice, std::function<void(const QString&)> chosen) {
            asked.push_back(choice);
            // Stored before the queue is looked at. A request that finds no answer therefore looks
            // cancelled, yet can still be confirmed by calling pending, as a panel left open would
            // be.
            pending = chosen;
            if (answers.empty()) return;
            // Copied and removed before the callback runs, so a callback that opened another
            // request would meet the next answer, not this one again.
            const QString path = answers.front();
            answers.pop_front();
            chosen(path);
        };
    }
};

// Clicks the middle of the segment, so the choice travels through the picker's own mouse handling
// and not through a setter on the sheet. The index counts segments from 0.
void choose(SegmentedPicker& picker, int index) {
    testing::sendClick(&picker, picker.segmentRect(index).center());
}

std::string readFile(const fs::path& path) { return testing::TempFolder::read(path); }

// How many lines of the preview wrap; every line fits the view and nothing scrolls sideways.
int wrappedLines(const QPlainTextEdit& preview) {
    // EXPECT is used here because the function returns a value: a fatal ASSERT returns without one
    // and compiles only in functions returning void.
    EXPECT_EQ(preview.horizontalScrollBar()->maximum(), 0);
    // The document keeps its margin on the left and on the right, so text has the viewport's width
    // less twice that margin.
    const double room = preview.viewport()->width() - 2 * preview.document()->documentMargin();
    int wrapped = 0;
    for (QTextBlock block = preview.document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            // Half a pixel of slack absorbs fractional text widths.
            EXPECT_LE(layout->lineAt(i).naturalTextWidth(), room + 0.5) << block.text().toStdString();
        }
        // A block laid out on three lines counts as two wraps, one on a single line as none. The
        // max keeps a block with no laid-out lines from counting as -1 and hiding a wrap
        // elsewhere.
        wrapped += std::max(0, layout->lineCount() - 1);
    }
    return wrapped;
}

// googletest builds a new fixture object for each test, so the folder, the queued answers and the
// recorded requests start afresh every time. The model vm comes from the base class.
class SnapshotSheetTest : public testing::BrowserViewTest {
protected:

    fs::path write(const std::string& name, const std::string& contents) { return folder_.write(name, contents); }
    // The choosers answer with QString while the tests compute with filesystem paths; this is the
    // bridge between them.
    static QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

    testing::TempFolder folder_{"sheets"};
    // Being a fixture member, it is destroyed after the sheets local to a test body, which hold a
    // function pointing at it.
    ScriptedChooser files_;
};

// Checks the opening state first, then walks through all four pairs of format and redaction,
// comparing the preview with the exporter's own output for the same pair.
TEST_F(SnapshotSheetTest, ExportPreviewFollowsFormatAndRedaction) {
    const WiFiEnvironmentSnapshot snapshot = vm.createEnvironmentSnapshot();
    // With no access points, the loop that looks for leaked BSSIDs would have nothing to check and
    // would pass.
    ASSERT_FALSE(snapshot.accessPoints.empty());
    WiFiSnapshotExportView sheet(snapshot);
    sheet.show();

    // A fresh sheet shows the masked text report.
    EXPECT_TRUE(sheet.isRedacted());
    EXPECT_EQ(sheet.exportFormat(), Format::text);
    const std::string first = sheet.previewText().toStdString();
    EXPECT_NE(first.find("[REDACTED_SSID]"), std::string::npos);
    EXPECT_NE(first.find("XX:XX:XX:XX:XX:XX"), std::string::npos);
    for (const auto& row : snapshot.accessPoints) EXPECT_EQ(first.find(row.bssid), std::string::npos) << row.bssid;

    // Both controls are found by type alone, which relies on the sheet having one picker and one
    // checkbox; a second of either would need an object name here.
    auto* picker = sheet.findChild<SegmentedPicker*>();
    auto* redact = sheet.findChild<QCheckBox*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(redact, nullptr);
    EXPECT_EQ(picker->title(0), QStringLiteral("Plain Text (.txt)"));
    EXPECT_EQ(picker->title(1), QStringLiteral("JSON Data (.json)"));

    struct Case {
        Format format;
        bool redacted;
        const char* shot;
    };
    // Each case differs from the one before in a single setting. From masked text the sheet goes
    // to masked JSON, plain JSON, plain text and back to masked text, so the format and the
    // checkbox are each changed in both directions, one at a time.
    for (const Case& c : {Case{Format::json, true, "export-json-redacted"}, Case{Format::json, false, "export-json"},
                          Case{Format::text, false, "export-text"}, Case{Format::text, true, "export-text-redacted"}}) {
        // Segment 0 is text and segment 1 is JSON, the order checked through the titles above.
        choose(*picker, c.format == Format::json ? 1 : 0);
        // A click toggles the box, so it is pressed only when its state differs from the wanted
        // one; an unconditional click would unmask and mask by turns.
        if (redact->isChecked() != c.redacted) redact->click();
        // Taking value() makes the test fail with an exception if the export has no text, where
        // comparing two empty results would pass.
        const std::string expected = snapshotExportContent(snapshot, c.redacted, c.format).text.value();
        EXPECT_EQ(sheet.previewText().toStdString(), expected) << c.shot;
        EXPECT_EQ(sheet.exportContent().text, expected) << c.shot;
        testing::saveScreenshot(sheet, QString::fromUtf8(c.shot));
        // The finding lines of the text report are longer than the view: they wrap at its edge.
        const int wrapped = wrappedLines(*sheet.findChild<QPlainTextEdit*>(QStringLiteral("preview")));
        // Wrapping is required of the text report alone. For JSON the helper still checks that
        // each line fits the view.
        if (c.format == Format::text) {
            EXPECT_GT(wrapped, 0) << c.shot;
        }
    }
}

// Follows the copy button through its labels: the normal one, the confirmation, and the normal one
// again once the timer has run.
TEST_F(SnapshotSheetTest, ExportCopyShowsItsConfirmationUntilTheFirstResetIsDue) {
    const WiFiEnvironmentSnapshot snapshot = vm.createEnvironmentSnapshot();
    WiFiSnapshotExportView sheet(snapshot);
    // Shortened so the test need not sit through the sheet's usual time; it is still long enough
    // for the checks right after the click to see the confirmation.
    sheet.setCopyConfirmationMilliseconds(150);
    sheet.setExportFormat(Format::json);
    sheet.setRedacted(false);
    auto* copy = sheet.findChild<QPushButton*>(QStringLiteral("copyButton"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("Copy to Clipboard"));

    copy->click();
    // The sheet was set to unredacted JSON, so the clipboard has to match the snapshot's own
    // export without masking.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), snapshot.exportJSON().text.value());
    EXPECT_TRUE(sheet.copied());
    EXPECT_EQ(copy->text(), QStringLiteral("Copied!"));
    testing::saveScreenshot(sheet, QStringLiteral("export-copied"));

    // A second press does not extend the first press's confirmation.
    testing::processEventsFor(std::chrono::milliseconds(50));
    // Pressed about 50 ms into the 150 ms confirmation, while the first reset is still due.
    copy->click();
    // Runs the event loop so the timer can fire, and returns as soon as the confirmation is gone.
    // The five seconds are a ceiling for slow machines, not the expected wait.
    EXPECT_TRUE(testing::processEventsUntil([&] { return !sheet.copied(); }, std::chrono::seconds(5)));
    EXPECT_EQ(copy->text(), QStringLiteral("Copy to Clipboard"));
}

// Separates the moment a save is asked for from the moment it is confirmed: the proposed name
// belongs to the first, the written content to the second.
TEST_F(SnapshotSheetTest, ExportSaveWritesTheStateAtConfirmation) {
    const WiFiEnvironmentSnapshot snapshot = vm.createEnvironmentSnapshot();
    WiFiSnapshotExportView sheet(snapshot);
    sheet.setFileChooser(files_.chooser());
    const fs::path target = folder_ / "out.txt";

    // Cancelled: nothing is written.
    sheet.saveToFile();
    // Fatal, because the checks below index into this vector and would read past its end if no
    // request had been made.
    ASSERT_EQ(files_.asked.size(), 1u);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(files_.asked[0].mode, FileChoice::Mode::save);
    // Not modal, so the sheet stays usable while the panel is open. That is what makes the change
    // of format between request and confirmation possible.
    EXPECT_FALSE(files_.asked[0].modal);
    EXPECT_TRUE(files_.asked[0].proposedName.startsWith(QStringLiteral("wifi-spectrum-snapshot-")));
    EXPECT_TRUE(files_.asked[0].proposedName.endsWith(QStringLiteral(".txt")));

    // The panel stays open while the format changes: the name keeps ".txt", the file gets JSON.
    sheet.saveToFile();
    sheet.setExportFormat(Format::json);
    // The queue was empty, so the request just made is still unanswered; calling its stored
    // callback now plays the user confirming after the format changed.
    files_.pending(q(target));
    // Redaction has not been touched yet, so the file holds the masked JSON.
    EXPECT_EQ(readFile(target), snapshot.redacted().exportJSON().text.value());
    EXPECT_TRUE(files_.asked[1].proposedName.endsWith(QStringLiteral(".txt")));

    // A second save replaces the file.
    sheet.setRedacted(false);
    files_.answers.push_back(q(target));
    sheet.saveToFile();
    // The format was already JSON when this third request was made, so the proposed name follows
    // it, unlike in the second request.
    EXPECT_TRUE(files_.asked[2].proposedName.endsWith(QStringLiteral(".json")));
    EXPECT_EQ(readFile(target), snapshot.exportJSON().text.value());

    // A write that cannot happen (a folder stands there) says so and leaves the folder alone.
    files_.answers.push_back(q(folder_.path()));
    sheet.saveToFile();
    EXPECT_TRUE(fs::is_directory(folder_.path()));
    EXPECT_TRUE(sheet.findChild<QLabel*>(QStringLiteral("saveFailure"))->text().endsWith(": is a folder, not a file"));
}

// Uses a snapshot that the text report can show but JSON cannot carry, and checks each way out of
// the sheet: preview, late confirmation, buttons and a direct copy call.
TEST_F(SnapshotSheetTest, ExportThatCannotBeEncodedShowsWhyAndNeitherCopiesNorWrites) {
    WiFiEnvironmentSnapshot snapshot = vm.createEnvironmentSnapshot();
    // The byte 0xFF occurs in no valid UTF-8 text. The literal is split because a hex escape takes
    // every hex digit that follows: unsplit, the "a" of "an0" would be read as part of the escape.
    snapshot.interfaceName = "wl\xFF" "an0";
    WiFiSnapshotExportView sheet(snapshot);
    sheet.setFileChooser(files_.chooser());
    auto* copy = sheet.findChild<QPushButton*>(QStringLiteral("copyButton"));
    auto* save = sheet.findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(save, nullptr);
    const fs::path target = write("kept.json", "the user's earlier snapshot\n");
    // The clipboard belongs to the application, not to the sheet, so a known text is put there
    // first; otherwise an unchanged clipboard could not be told from an overwritten one.
    QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard before"));

    // The panel was opened on the text report, which encodes; the format changes before confirming.
    sheet.saveToFile();
    sheet.setExportFormat(Format::json);
    const QString message = QStringLiteral("Could not encode the snapshot: interfaceName: not valid UTF-8");
    EXPECT_EQ(sheet.previewText(), message);
    // Confirms the panel opened while the sheet still showed text. The content is now JSON that
    // cannot be encoded, so the existing file must stay as it was.
    files_.pending(q(target));
    EXPECT_EQ(readFile(target), "the user's earlier snapshot\n");
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    // Called directly because the disabled button would ignore a click; the method itself has to
    // refuse as well.
    sheet.copyToClipboard();
    EXPECT_FALSE(sheet.copied());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard before"));
    testing::saveScreenshot(sheet, QStringLiteral("export-cannot-encode"));

    // Masking keeps the interface name; the text report still copies.
    sheet.setRedacted(false);
    EXPECT_EQ(sheet.previewText(), message);
    // Going back to text must enable the buttons again: the block belongs to the current format,
    // not to the sheet for good.
    sheet.setExportFormat(Format::text);
    EXPECT_TRUE(copy->isEnabled());
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sheet.previewText());
}

// Takes one sheet through three different failures and then a success, so the message has to be
// replaced each time and finally removed.
TEST_F(SnapshotSheetTest, ExportSaveThatFailsSaysWhyAndKeepsTheOldFile) {
    const WiFiEnvironmentSnapshot snapshot = vm.createEnvironmentSnapshot();
    WiFiSnapshotExportView sheet(snapshot);
    sheet.setFileChooser(files_.chooser());
    sheet.setExportFormat(Format::json);
    sheet.show();
    auto* save = sheet.findChild<QPushButton*>(QStringLiteral("saveButton"));
    auto* failure = sheet.findChild<QLabel*>(QStringLiteral("saveFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_FALSE(failure->isVisible());
    const std::string old = "{\"the user's\": \"earlier snapshot\"}\n";
    const fs::path target = write("kept.json", old);
    // Guards the case below: a snapshot whose JSON fitted in 2048 bytes would not run into the
    // limit, and no failure would be tested.
    ASSERT_GT(snapshot.exportJSON().text.value().size(), 2048u);

    {  // As on a full disk: the write stops part way.
        // Kept to its own block so that the limit ends before the screenshot and the later saves,
        // which need room to write.
        testing::FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.active());
        files_.answers.push_back(q(target));
        save->click();
    }
    // The whole earlier content is still there, neither shortened nor mixed with new bytes,
    // although the write stopped part way.
    EXPECT_EQ(readFile(target), old);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), QStringLiteral("Could not save \"kept.json\": File too large"));
    // The button stays enabled so the user can try again, which the last step of this test does.
    EXPECT_TRUE(save->isEnabled());
    testing::saveScreenshot(sheet, QStringLiteral("export-save-failed"));

    {  // A folder the user may not write, as root too.
        const fs::path locked = folder_ / "locked";
        fs::create_directories(locked);
        // Mode 0555 lets everyone list and enter the folder but nobody create files in it.
        // Entering is still needed so that the exists check below can look inside.
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
        // Root passes over the mode bits, so without this the save would succeed when the tests
        // run as root. Taken after the folder is prepared and dropped at the end of the block.
        testing::WithoutPermissionOverride asAnyUser;
        ASSERT_TRUE(asAnyUser.active());
        files_.answers.push_back(q(locked / "new.json"));
        save->click();
        EXPECT_EQ(failure->text(), QStringLiteral("Could not save \"new.json\": Permission denied"));
        EXPECT_FALSE(fs::exists(locked / "new.json"));
    }

    // A very long name is cut in its middle; the reason stays whole.
    files_.answers.push_back(q(folder_ / "missing" / (std::string(150, 'x') + ".json")));
    save->click();
    // The 155-character name, 150 letters and ".json", is shown in 60: the first 30, one ellipsis,
    // and the last 29, which are 24 letters and the extension.
    EXPECT_EQ(failure->text(), QStringLiteral("Could not save \"%1\u2026%2.json\": No such file or directory")
                                   .arg(QString(30, QLatin1Char('x')), QString(24, QLatin1Char('x'))));

    // Pressed again with room: saved, and the message goes.
    files_.answers.push_back(q(target));
    save->click();
    EXPECT_EQ(readFile(target), snapshot.redacted().exportJSON().text.value());
    EXPECT_FALSE(failure->isVisible());
}

// Goes from a sheet with one side set, through a sample file that is refused, to a sheet with both
// sides set and a diff to show.
TEST_F(SnapshotSheetTest, CompareStartsWithTheLiveScanAndTheEmptyState) {
    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    // The first argument fills the comparison side and the second the baseline, here left out, so
    // there is nothing to compare yet.
    WiFiSnapshotCompareView sheet(live, std::nullopt);
    // Neither file exists at this point, which is why the sample button is expected to be hidden
    // below.
    sheet.setSampleScenarioPaths(folder_ / "before.json", folder_ / "after.json");
    sheet.resize(1000, 700);
    sheet.show();

    auto* baseCard = sheet.findChild<QWidget*>(QStringLiteral("baselineCard"));
    auto* compCard = sheet.findChild<QWidget*>(QStringLiteral("comparisonCard"));
    ASSERT_NE(baseCard, nullptr);
    ASSERT_NE(compCard, nullptr);
    EXPECT_TRUE(baseCard->findChild<QLabel*>(QStringLiteral("noSnapshot"))->isVisible());
    EXPECT_FALSE(compCard->findChild<QLabel*>(QStringLiteral("noSnapshot"))->isVisible());
    EXPECT_EQ(compCard->findChild<QLabel*>(QStringLiteral("detail"))->text().toStdString(),
              std::to_string(live.accessPoints.size()) + " APs \u00B7 " + live.interfaceName);
    EXPECT_FALSE(sheet.diff().has_value());
    EXPECT_FALSE(sheet.findChild<QPushButton*>(QStringLiteral("copyReportButton"))->isVisible());
    EXPECT_FALSE(sheet.findChild<QPushButton*>(QStringLiteral("saveReportButton"))->isVisible());
    EXPECT_FALSE(sheet.findChild<QLabel*>(QStringLiteral("errorMessage"))->isVisible());
    EXPECT_TRUE(sheet.findChild<QPushButton*>(QStringLiteral("loadBaselineButton"))->isVisible());
    EXPECT_FALSE(sheet.findChild<QPushButton*>(QStringLiteral("sampleScenarioButton"))->isVisible());
    testing::saveScreenshot(sheet, QStringLiteral("compare-empty"));
    // The two titles stand level over cards of one height, whether a side is set or not.
    const auto expectLevel = [&] {
        // Lets pending layout work run first; the geometry read below could otherwise be that of
        // the previous state.
        QCoreApplication::processEvents();
        QLabel* titles[2] = {};
        for (QLabel* label : sheet.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("BASELINE (BEFORE)")) titles[0] = label;
            if (label->text() == QStringLiteral("COMPARISON (AFTER)")) titles[1] = label;
        }
        // Stops a missing title from being dereferenced below. Inside the lambda a fatal failure
        // leaves the lambda, not the test.
        ASSERT_TRUE(titles[0] && titles[1]);
        // A label's own position is relative to its parent, so both are mapped to the sheet before
        // their heights are compared.
        EXPECT_EQ(titles[0]->mapTo(&sheet, QPoint()).y(), titles[1]->mapTo(&sheet, QPoint()).y());
        EXPECT_EQ(baseCard->geometry().top(), compCard->geometry().top());
        EXPECT_EQ(baseCard->height(), compCard->height());
    };
    expectLevel();

    // The sample scenario is offered once its before file exists, and sets only the baseline without an after file.
    WiFiEnvironmentSnapshot before = live;
    // Dropping the first access point from the baseline makes that one appear as new in the live
    // scan, which gives the added count of 1 checked below.
    before.accessPoints.erase(before.accessPoints.begin());
    const fs::path beforeFile = write("before.json", before.exportJSON().text.value());
    // The same paths are given again now that the before file exists, so that the button can be
    // offered.
    sheet.setSampleScenarioPaths(folder_ / "before.json", folder_ / "after.json");
    auto* sample = sheet.findChild<QPushButton*>(QStringLiteral("sampleScenarioButton"));
    ASSERT_TRUE(sample->isVisible());

    // Made writable by others after it was offered: absent at the click, so the button goes, without a word.
    ASSERT_EQ(::chmod(beforeFile.c_str(), 0666), 0);
    sample->click();
    EXPECT_FALSE(sample->isVisible());
    EXPECT_FALSE(sheet.findChild<QLabel*>(QStringLiteral("errorMessage"))->isVisible());
    EXPECT_FALSE(sheet.state().baseSnapshot.has_value());
    ASSERT_EQ(::chmod(beforeFile.c_str(), 0644), 0);
    // The refused click hid the button, so the paths are set once more to bring it back.
    sheet.setSampleScenarioPaths(folder_ / "before.json", folder_ / "after.json");
    ASSERT_TRUE(sample->isVisible());
    sample->click();
    ASSERT_TRUE(sheet.diff().has_value());
    // The file keeps whole seconds of the capture time; compare what it carries.
    EXPECT_EQ(sheet.state().baseSnapshot->exportJSON().text, before.exportJSON().text.value());
    // No after file was written, so the comparison side still holds the live scan it started with.
    EXPECT_EQ(sheet.state().compSnapshot, live);
    EXPECT_EQ(sheet.diff()->addedCount(), 1);
    EXPECT_TRUE(sheet.findChild<QPushButton*>(QStringLiteral("copyReportButton"))->isVisible());
    expectLevel();
}

// Loads both sides from files made to give one result of each kind, then checks the counters,
// every filter and the return to the live scan.
TEST_F(SnapshotSheetTest, CompareTwoFilesWithTheFilterAndTheLiveScan) {
    using testing::row;
    WiFiEnvironmentSnapshot before = testing::emptySnapshot();
    // The last digit of the BSSID tells the roles apart: 02 is in this snapshot alone and
    // disappears, 03 goes from -60 to -56 and from channel 36 to 40 and so is changed, 04 is the
    // same in both and steady. 01, in the later snapshot alone, is new.
    before.accessPoints = {row("AA:00:00:00:00:02", -70, 6, "2.4 GHz"), row("AA:00:00:00:00:03", -60, 36),
                           row("AA:00:00:00:00:04", -50, 44)};
    // The congestion entry is missing from the later snapshot and so counts as resolved, the
    // legacy rates entry is in both and persists, and the open network entry exists only later and
    // is a new warning.
    before.issues = {{"WARNING", "Co-channel congestion", "Three networks share channel 36."},
                     {"INFO", "Legacy rates", "Basic rates below 12 Mbps are enabled."}};
    WiFiEnvironmentSnapshot after = testing::emptySnapshot();
    after.interfaceName = "wlan1";
    after.accessPoints = {row("AA:00:00:00:00:01", -40, 149, "5 GHz", "WPA3 (SAE)", "A very long network name that "
                                                                                     "cannot fit its column"),
                          row("AA:00:00:00:00:03", -56, 40), row("AA:00:00:00:00:04", -50, 44)};
    after.issues = {{"INFO", "Legacy rates", "Basic rates below 12 Mbps are enabled."},
                    {"critical", "Open network nearby", "An unencrypted network shares the channel."}};
    // Queued in the order of the two clicks below: the baseline asks first and gets the before
    // file. Swapped, new and disappeared would change places.
    files_.answers = {q(write("before.json", before.exportJSON().text.value())), q(write("after.json", after.exportJSON().text.value()))};

    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    WiFiSnapshotCompareView sheet(live, std::nullopt);
    sheet.setFileChooser(files_.chooser());
    sheet.resize(1100, 700);
    sheet.show();
    sheet.findChild<QPushButton*>(QStringLiteral("loadBaselineButton"))->click();
    // The search starts from the comparison card, so the button found is the one that belongs to
    // that side.
    sheet.findChild<QWidget*>(QStringLiteral("comparisonCard"))
        ->findChild<QPushButton*>(QStringLiteral("openFileButton"))
        ->click();
    ASSERT_EQ(files_.asked.size(), 2u);
    EXPECT_EQ(files_.asked[0].mode, FileChoice::Mode::open);
    EXPECT_EQ(files_.asked[0].acceptLabel, QStringLiteral("Select Snapshot"));
    ASSERT_TRUE(sheet.diff().has_value());
    EXPECT_EQ(sheet.state().compSnapshot, after);
    EXPECT_EQ(sheet.findChild<QWidget*>(QStringLiteral("comparisonCard"))
                  ->findChild<QLabel*>(QStringLiteral("detail"))
                  ->text(),
              QStringLiteral("3 APs \u00B7 wlan1"));

    QStringList counters;
    for (auto* pill : sheet.findChild<QWidget*>(QStringLiteral("metricsBar"))->findChildren<PillButton*>()) {
        counters << pill->plainText();
    }
    // Each counter follows from the lists above: one access point per kind, one added issue and
    // one resolved. The persistent issue appears in no counter.
    EXPECT_EQ(counters, (QStringList{"+1 New APs", "-1 Disappeared", "1 Changed", "1 Steady", "+1 New Warnings",
                                     "-1 Resolved Issues"}));

    auto* table = sheet.findChild<APDeltaTableView*>();
    auto* picker = sheet.findChild<SegmentedPicker*>(QStringLiteral("filterPicker"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(picker, nullptr);
    // Four distinct BSSIDs across the two files give four rows: one new, one gone, one changed and
    // one steady.
    EXPECT_EQ(table->deltas().size(), 4u);
    testing::saveScreenshot(sheet, QStringLiteral("compare-all"));

    struct Case {
        Filter filter;
        std::size_t rows;
        const char* shot;
    };
    for (const Case& c : {Case{Filter::newOnly, 1, "compare-new"}, Case{Filter::disappeared, 1, "compare-disappeared"},
                          Case{Filter::changed, 1, "compare-changed"}}) {
        // The filter's enum value doubles as the segment index, so the order of the enum has to
        // match the order of the picker's segments.
        choose(*picker, static_cast<int>(c.filter));
        EXPECT_EQ(sheet.selectedFilter(), c.filter);
        EXPECT_TRUE(table->isVisible());
        EXPECT_EQ(table->deltas().size(), c.rows) << c.shot;
        testing::saveScreenshot(sheet, QString::fromUtf8(c.shot));
    }

    choose(*picker, static_cast<int>(Filter::assessments));
    EXPECT_FALSE(table->isVisible());
    QStringList tags, severities;
    for (auto* tag : sheet.findChildren<PillButton*>(QStringLiteral("assessmentTag"))) tags << tag->plainText();
    for (auto* s : sheet.findChildren<QLabel*>(QStringLiteral("assessmentSeverity"))) severities << s->text();
    // New warnings come first, then resolved, then persistent, and the severities below follow the
    // same order.
    EXPECT_EQ(tags, (QStringList{"NEW WARNING", "RESOLVED", "PERSISTENT"}));
    // The severity is shown as the snapshot spells it, so "critical" stays in lower case beside
    // "WARNING".
    EXPECT_EQ(severities, (QStringList{"critical", "WARNING", "INFO"}));
    testing::saveScreenshot(sheet, QStringLiteral("compare-assessments"));

    // The filter stays when a side changes; the live scan returns as the comparison.
    sheet.findChild<QPushButton*>(QStringLiteral("useLiveScanButton"))->click();
    EXPECT_EQ(sheet.state().compSnapshot, live);
    EXPECT_EQ(sheet.selectedFilter(), Filter::assessments);
    choose(*picker, static_cast<int>(Filter::all));
    // Both sides have changed since the fixed rows were counted, so the expected number is taken
    // from the current diff.
    EXPECT_EQ(table->deltas().size(), sheet.diff()->apDeltas().size());
}

// Asks the table for its tip at chosen points, without showing it or moving a mouse: a cut cell
// answers with the full text, while a cell that fits and the header answer with nothing.
TEST_F(SnapshotSheetTest, CompareTableShowsACutNameOrVendorWholeInItsTip) {
    APDeltaTableView table;
    WiFiSnapshotDiff::APDelta delta;
    delta.bssid = "aa:bb:cc:00:11:22";
    delta.ssid = "Conference Centre Hall B Visitors 5 GHz";
    delta.vendor = "Hewlett Packard Enterprise Aruba Networking Division";
    table.setDeltas({delta});
    table.resize(1000, table.sizeHint().height());
    // A point near the middle of the first row, just below the header. The x values used with it,
    // 130, 300 and 830, fall in the name, BSSID and vendor columns at a width of 1000.
    const int y = table.headerHeight() + table.rowHeight() / 2 + 1;
    // Columns: delta 16-106, name 118-278, BSSID 290-430, ..., vendor 818-984.
    const auto ssidTip = table.toolTipAt(QPoint(130, y));
    ASSERT_TRUE(ssidTip);
    EXPECT_TRUE(ssidTip->contains(QString::fromStdString(delta.ssid)));
    EXPECT_FALSE(table.toolTipAt(QPoint(300, y))) << "the BSSID fits";
    const auto vendorTip = table.toolTipAt(QPoint(830, y));
    ASSERT_TRUE(vendorTip);
    EXPECT_TRUE(vendorTip->contains(QString::fromStdString(delta.vendor)));
    EXPECT_FALSE(table.toolTipAt(QPoint(830, table.headerHeight() / 2))) << "header";
    table.resize(1400, table.height());
    EXPECT_FALSE(table.toolTipAt(QPoint(830, y))) << "the vendor fits a wide table";
}

// A file that cannot be read as a snapshot must leave the side as it was and say why, and the
// message must last until a load succeeds.
TEST_F(SnapshotSheetTest, CompareReportsABadFileAndKeepsTheSide) {
    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    // Both sides start filled, so a side wrongly cleared by the failed load would show.
    WiFiSnapshotCompareView sheet(live, live);
    sheet.setFileChooser(files_.chooser());
    sheet.resize(1000, 700);
    sheet.show();
    auto* error = sheet.findChild<QLabel*>(QStringLiteral("errorMessage"));

    files_.answers = {q(write("notes.json", "these are not JSON"))};
    sheet.loadSnapshotFile(Side::comparison);
    EXPECT_EQ(sheet.state().compSnapshot, live);
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->text().startsWith(QStringLiteral("Failed to load snapshot: ")));
    // There has to be a reason after the prefix, but its wording is left open.
    EXPECT_GT(error->text().size(), QStringLiteral("Failed to load snapshot: ").size());
    const QString message = error->text();
    testing::saveScreenshot(sheet, QStringLiteral("compare-bad-file"));

    // Cancelling and the live scan leave the message; the next good load clears it.
    sheet.loadSnapshotFile(Side::base);
    sheet.useLiveScan();
    EXPECT_EQ(error->text(), message);
    files_.answers = {q(write("good.json", live.exportJSON().text.value()))};
    sheet.loadSnapshotFile(Side::base);
    EXPECT_FALSE(error->isVisible());
}

// Sends the same report to its two destinations and looks for the table header in each, so the
// test does not depend on the full wording of the report.
TEST_F(SnapshotSheetTest, CompareCopiesAndSavesTheMarkdownReport) {
    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    WiFiEnvironmentSnapshot before = live;
    // The baseline lacks the last live access point, so the diff has a row to report.
    before.accessPoints.pop_back();
    WiFiSnapshotCompareView sheet(live, before);
    sheet.setFileChooser(files_.chooser());
    sheet.setCopyConfirmationMilliseconds(100);
    auto* copy = sheet.findChild<QPushButton*>(QStringLiteral("copyReportButton"));

    copy->click();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(copied.find("| BSSID |"), std::string::npos) << copied.substr(0, 200);
    EXPECT_EQ(copy->text(), QStringLiteral("Report Copied!"));
    EXPECT_TRUE(testing::processEventsUntil([&] { return !sheet.copiedReport(); }, std::chrono::seconds(5)));
    EXPECT_EQ(copy->text(), QStringLiteral("Copy Markdown Diff Report"));

    const fs::path target = folder_ / "diff.md";
    files_.answers = {q(target)};
    sheet.findChild<QPushButton*>(QStringLiteral("saveReportButton"))->click();
    // Copying asks for no file, so the save makes the first and so far only request.
    ASSERT_EQ(files_.asked.size(), 1u);
    EXPECT_EQ(files_.asked[0].title, QStringLiteral("Save Wi-Fi Environment Comparison Report"));
    EXPECT_TRUE(files_.asked[0].proposedName.startsWith(QStringLiteral("wifi-diff-")));
    EXPECT_TRUE(files_.asked[0].proposedName.endsWith(QStringLiteral(".md")));
    EXPECT_NE(readFile(target).find("| BSSID |"), std::string::npos);
}

// The drawn fill (just inside the top edge, midway) and the drawn colour that stands out most from it;
// the rounded corners, left transparent, do not count.
struct DrawnButton {
    // The colour of a single sampled pixel, used as the background that every other pixel is
    // measured against.
    QColor fill;
    // Any contrast ratio is at least 1, so 0 remains only when the image has no fully opaque
    // pixel.
    double textContrast = 0;
};
// Measures what is really painted instead of trusting the palette. Text edges are blended with the
// fill and contrast less than the strokes themselves, so the largest ratio over the image stands
// for the text.
DrawnButton drawn(QPushButton& button) {
    const QImage image = button.grab().toImage();
    DrawnButton result;
    // Row 3 lies inside the border and above the text; a sample taken in the middle of the button
    // could land on a letter.
    result.fill = image.pixelColor(image.width() / 2, 3);
    const auto color = [](const QColor& c) { return Color{c.redF(), c.greenF(), c.blueF()}; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() < 255) continue;
            result.textContrast =
                std::max(result.textContrast, contrastRatio(color(image.pixelColor(x, y)), color(result.fill)));
        }
    }
    return result;
}

// Every prominent button is measured in both palettes, first enabled and then disabled, on the
// state of the sheet in which it is visible.
TEST_F(SnapshotSheetTest, ProminentButtonsReachAAContrastInLightAndDarkPalettes) {
    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    WiFiEnvironmentSnapshot before = live;
    before.accessPoints.pop_back();
    for (const auto& [name, palette] : {std::pair{"light", QApplication::style()->standardPalette()},
                                        std::pair{"dark", testing::darkPalette()}}) {
        SCOPED_TRACE(name);
        WiFiSnapshotExportView exporter(live);
        WiFiSnapshotCompareView empty(live, std::nullopt);
        // A third sheet is needed because the compare sheet shows its load button without a
        // baseline and its save button once there is a diff.
        WiFiSnapshotCompareView results(live, before);
        struct Shown {
            // A reference, since dialogs cannot be copied; the three sheets are declared outside
            // the loop and so outlive it.
            QDialog& sheet;
            const char* button;
            const char* shot;
        };
        for (const Shown& shown : {Shown{exporter, "saveButton", "export"}, Shown{empty, "loadBaselineButton", "compare-empty"},
                                   Shown{results, "saveReportButton", "compare-results"}}) {
            SCOPED_TRACE(shown.button);
            shown.sheet.setPalette(palette);
            shown.sheet.resize(shown.sheet.sizeHint().expandedTo(QSize(920, 640)));
            shown.sheet.show();
            // Lets the new palette, size and visibility take effect before the button is drawn and
            // measured.
            QCoreApplication::processEvents();
            auto* button = shown.sheet.findChild<QPushButton*>(QString::fromLatin1(shown.button));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            const DrawnButton on = drawn(*button);
            // 4.5 to 1 is the WCAG AA minimum for text of normal size.
            EXPECT_GE(on.textContrast, 4.5) << on.fill.name().toStdString();
            // The fill is the accent's own hue, not the window's grey.
            EXPECT_GT(on.fill.blue() - on.fill.red(), 40) << on.fill.name().toStdString();
            testing::saveScreenshot(shown.sheet, QStringLiteral("%1-%2").arg(QLatin1String(shown.shot), QLatin1String(name)));

            // Disabled, it fades: the fill comes near the window and its text stands out less.
            button->setEnabled(false);
            const DrawnButton off = drawn(*button);
            const QColor window = palette.color(QPalette::Window);
            // Sums the differences of the three channels: (10, 20, 30) and (20, 20, 0) are 10 + 0
            // + 30 = 40 apart.
            const auto distance = [](const QColor& a, const QColor& b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            };
            // The disabled fill has to lie less than half as far from the window colour as the
            // enabled one, so a barely visible fade does not pass.
            EXPECT_LT(distance(off.fill, window), distance(on.fill, window) / 2) << off.fill.name().toStdString();
            EXPECT_LT(off.textContrast, on.textContrast);
            button->setEnabled(true);
        }
    }
}

// Saving and loading share one message label here, so besides the failed saves the test checks
// which success may clear which message.
TEST_F(SnapshotSheetTest, CompareReportSaveThatFailsSaysWhyInTheFooter) {
    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    WiFiEnvironmentSnapshot before = live;
    before.accessPoints.pop_back();
    WiFiSnapshotCompareView sheet(live, before);
    sheet.setFileChooser(files_.chooser());
    sheet.resize(1000, 700);
    sheet.show();
    auto* save = sheet.findChild<QPushButton*>(QStringLiteral("saveReportButton"));
    auto* error = sheet.findChild<QLabel*>(QStringLiteral("errorMessage"));
    // Longer than the 1024-byte limit below, so an old file that had been cut to the limit would
    // be noticed when it is read back.
    const std::string old(3000, 'r');
    const fs::path target = write("diff.md", old);
    // A report within the limit would be saved without error, and the failure below would not
    // happen.
    ASSERT_GT(sheet.diff()->exportMarkdownReport().size(), 1024u);

    {
        testing::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        files_.answers.push_back(q(target));
        save->click();
    }
    EXPECT_EQ(readFile(target), old);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("Could not save \"diff.md\": File too large"));
    EXPECT_TRUE(save->isVisible());
    testing::saveScreenshot(sheet, QStringLiteral("compare-save-failed"));

    // A long message wraps beside the buttons: the sheet keeps its width.
    files_.answers.push_back(q(folder_ / "missing" / (std::string(150, 'x') + ".md")));
    save->click();
    EXPECT_TRUE(error->text().endsWith(QStringLiteral(".md\": No such file or directory")));
    // The sheet was given a width of 1000; a message that refused to wrap would raise the minimum
    // width above that.
    EXPECT_LE(sheet.minimumSizeHint().width(), 1000);

    // A save that succeeds takes its message away; a failed load's message is not a save's to clear.
    files_.answers.push_back(q(target));
    save->click();
    EXPECT_NE(readFile(target).find("| BSSID |"), std::string::npos);
    EXPECT_FALSE(error->isVisible());
    files_.answers = {q(write("notes.json", "these are not JSON"))};
    sheet.loadSnapshotFile(Side::comparison);
    const QString loadFailure = error->text();
    EXPECT_TRUE(loadFailure.startsWith(QStringLiteral("Failed to load snapshot: ")));
    files_.answers.push_back(q(target));
    // This save succeeds, yet the label still carries the load failure, since the file that could
    // not be loaded remains the user's concern.
    save->click();
    EXPECT_EQ(error->text(), loadFailure);
}

// Goes through the factories that the window uses instead of the constructors, so it covers what
// the sheets are given from the model.
TEST_F(SnapshotSheetTest, TheWindowBuildsBothSheetsFromTheModelOfTheMoment) {
    const ContentPanels panels = defaultContentPanels();
    // The factories are called below, and calling an empty std::function would throw, so both have
    // to be set.
    ASSERT_TRUE(panels.exportSheet);
    ASSERT_TRUE(panels.compareSheet);
    // Made without a parent, so no other widget will delete the dialog and the unique_ptr has to
    // own it.
    std::unique_ptr<QDialog> exportSheet(panels.exportSheet(vm, nullptr));
    auto* exporter = dynamic_cast<WiFiSnapshotExportView*>(exportSheet.get());
    ASSERT_NE(exporter, nullptr);
    EXPECT_NE(exporter->previewText().indexOf(QStringLiteral("[REDACTED_SSID]")), -1);

    std::unique_ptr<QDialog> compareSheet(panels.compareSheet(vm, nullptr));
    auto* comparer = dynamic_cast<WiFiSnapshotCompareView*>(compareSheet.get());
    ASSERT_NE(comparer, nullptr);
    EXPECT_FALSE(comparer->state().baseSnapshot.has_value());
    ASSERT_TRUE(comparer->state().compSnapshot.has_value());
    // The snapshot holds as many access points as the model's filter lets through at this moment.
    EXPECT_EQ(comparer->state().compSnapshot->accessPoints.size(), vm.filteredAccessPoints().size());

    // Return closes the export sheet through its Done button, Escape the compare sheet.
    const auto press = [](QWidget* target, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    };
    exporter->show();
    // QDialog turns Return into a click on its default button, so the sheet closes only if that
    // button is one that closes it.
    press(exporter, Qt::Key_Return);
    EXPECT_FALSE(exporter->isVisible());
    comparer->show();
    // QDialog rejects and hides itself on Escape; the compare sheet must not keep the key for
    // itself.
    press(comparer, Qt::Key_Escape);
    EXPECT_FALSE(comparer->isVisible());
}

}  // namespace
}  // namespace orvanescope
