// The layout check: every window of the application, with the demo
// environment, at the minimum, two laptop sizes and a large window size. It walks
// the visible widgets and fails when a fixed text (label, button, group title,
// segment, chip, menu item, header title) does not fit its frame, when a
// mnemonic widget would swallow an "&", or when two sibling widgets overlap.
// Painted views tell every text they cut; only text from outside may be cut.
// The pictures it takes stay in <build>/screenshots/layout/.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

#include "app/OrvanescopeViewModel.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/wifi/ViewModes.hpp"
#include "support/ElisionRecorder.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/TextFit.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"
#include "views/inspect/NetworkDetailsView.hpp"
#include "views/shell/OrvanescopeApp.hpp"
#include "views/shell/ShellFixture.hpp"
#include "views/snapshot/WiFiSnapshotCompareView.hpp"

namespace orvanescope {
namespace {

// Where a widget sits, for the messages: its class and name up to the window.
std::string pathOf(const QWidget* widget) {
    std::string path;
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        std::string part = w->metaObject()->className();
        if (!w->objectName().isEmpty()) part += "#" + w->objectName().toStdString();
        path = path.empty() ? part : part + " > " + path;
    }
    return path;
}

std::string quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// A mnemonic widget shows a lone "&" as an underline under the next letter.
bool losesAmpersand(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

QString shownText(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

double widestLine(const QFontMetricsF& metrics, const QString& text) {
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

class LayoutAudit {
public:

    // Paints `window` as it stands, keeps the picture as `name` and notes its faults.
    void check(QWidget& window, const std::string& name) {
        settle();
        painted_.cuts.clear();
        const QPixmap picture = window.grab();
        const QDir dir(QStringLiteral(ORVANESCOPE_SCREENSHOT_DIR "/layout"));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        EXPECT_TRUE(picture.save(dir.filePath(QString::fromStdString(name) + QStringLiteral(".png"))));

        for (const ElidedText& cut : painted_.cuts) {
            if (cut.source != TextSource::fixed || cut.widget == nullptr) continue;
            fault(name, cut.widget, "painted text cut: " + quoted(cut.text));
        }
        checkTree(window, name);
    }

    // The items of every menu: the menu bar's and those that buttons open. The menu bar's
    // own titles keep their mnemonics ("&File").
    void checkMenus(QWidget& window, const std::string& name) {
        QList<QAction*> titles;
        for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) titles += bar->actions();
        for (const QMenu* menu : window.findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || titles.contains(action)) continue;
                if (losesAmpersand(action->text())) {
                    faults_.push_back(name + ": menu item loses its \"&\": " + quoted(action->text()));
                }
            }
        }
    }

    const std::vector<std::string>& faults() const { return faults_; }

    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

private:
    void fault(const std::string& scene, const QWidget* widget, const std::string& what) {
        const std::string line = scene + ": " + pathOf(widget) + ": " + what;
        // One report for a widget that shows one fault in many cells.
        if (seen_.emplace(line, true).second) faults_.push_back(line);
    }

    void checkTree(QWidget& window, const std::string& scene) {
        std::vector<QWidget*> shown{&window};
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isWindow() && widget->isVisibleTo(&window)) shown.push_back(widget);
        }
        for (QWidget* widget : shown) {
            checkText(*widget, scene);
            checkSiblings(*widget, scene);
        }
    }

    void checkText(QWidget& widget, const std::string& scene) {
        if (auto* label = qobject_cast<QLabel*>(&widget)) return checkLabel(*label, scene);
        if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
            if (losesAmpersand(box->title())) fault(scene, box, "group title loses its \"&\": " + quoted(box->title()));
            const double need = QFontMetricsF(box->font()).horizontalAdvance(shownText(box->title())) + 16;
            if (need > box->width()) fault(scene, box, "group title cut: " + quoted(box->title()));
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            if (QFontMetricsF(combo->font()).horizontalAdvance(combo->currentText()) > field.width() + 0.5) {
                fault(scene, combo, "choice cut: " + quoted(combo->currentText()));
            }
            return;
        }
        if (auto* table = qobject_cast<NetworkTableView*>(&widget)) return checkTable(*table, scene);
        if (auto* details = qobject_cast<NetworkDetailsView*>(&widget)) return checkDetails(*details, scene);
        if (qobject_cast<PillButton*>(&widget) != nullptr) return;  // painted: tells its own cuts
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            if (button->text().isEmpty()) return;
            if (losesAmpersand(button->text())) {
                fault(scene, button, "button loses its \"&\": " + quoted(button->text()));
            }
            const bool indicator = qobject_cast<QCheckBox*>(button) != nullptr;
            // Check boxes and radio buttons size to their indicator and text; push and tool
            // buttons leave their text some padding inside the bevel.
            const int need = indicator ? button->sizeHint().width()
                                       : static_cast<int>(std::ceil(QFontMetricsF(button->font())
                                                                        .horizontalAdvance(shownText(button->text())))) +
                                             (button->icon().isNull() ? 0 : button->iconSize().width() + 4) + 8;
            if (need > button->width()) {
                fault(scene, button,
                      "button text cut: " + quoted(button->text()) + " needs " + std::to_string(need) + ", has " +
                          std::to_string(button->width()));
            }
            return;
        }
        if (auto* elided = qobject_cast<ElidedLabel*>(&widget)) {
            // An outside text that is cut shows whole in its tooltip.
            const bool cut = QFontMetricsF(elided->font()).horizontalAdvance(elided->text()) > elided->width() + 0.5;
            if (cut && elided->toolTip().isEmpty()) fault(scene, elided, "cut without a tooltip: " + quoted(elided->text()));
        }
    }

    // The columns fill the table's viewport: none reaches under its edge unless even their
    // minimum widths are wider than the window.
    void checkTable(NetworkTableView& table, const std::string& scene) {
        const TableColumnLayout& layout = table.columnLayout();
        const double margins = layout.paddedWidth() - layout.totalWidth;
        const double view = table.viewport()->width();
        if (layout.minimumWidth() + margins > view) return;
        if (table.contentWidth() > view + 0.5 || table.horizontalScrollBar()->isVisible()) {
            fault(scene, &table,
                  "last column under the scroll area's edge: the rows take " +
                      std::to_string(static_cast<int>(std::ceil(table.contentWidth()))) + " of " +
                      std::to_string(static_cast<int>(view)));
        }
    }

    // What a surveyor reads most is never cut: the grid flows into fewer columns first.
    void checkDetails(NetworkDetailsView& details, const std::string& scene) {
        if (details.isShowingEmptyState()) return;
        for (const ElidedLabel* value : details.rowValues()) {
            if (QFontMetricsF(value->font()).horizontalAdvance(value->text()) > value->width() + 0.5) {
                fault(scene, value,
                      "Network Details value cut in " + std::to_string(details.gridColumnCount()) +
                          " columns: " + quoted(value->text()));
            }
        }
    }

    void checkLabel(QLabel& label, const std::string& scene) {
        if (label.text().isEmpty()) return;
        const QRect frame = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        if (label.wordWrap()) {
            const int need = label.heightForWidth(label.width());
            if (need > label.height() + 1) {
                fault(scene, &label,
                      "wrapped text cut: " + quoted(label.text()) + " needs height " + std::to_string(need) +
                          ", has " + std::to_string(label.height()));
            }
            return;
        }
        if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
            if (label.sizeHint().width() > label.width()) fault(scene, &label, "rich text cut: " + quoted(label.text()));
            return;
        }
        const QFontMetricsF metrics(label.font());
        const double need = widestLine(metrics, label.text());
        if (need > frame.width() + 0.5) {
            fault(scene, &label,
                  "text cut: " + quoted(label.text()) + " needs " + std::to_string(static_cast<int>(std::ceil(need))) +
                      ", has " + std::to_string(frame.width()));
        }
        const double lines = static_cast<double>(label.text().count(QLatin1Char('\n')) + 1);
        if (lines * metrics.height() > frame.height() + 2) {
            fault(scene, &label, "text cut below: " + quoted(label.text()));
        }
    }

    // Children of one parent never lie on each other.
    void checkSiblings(QWidget& parent, const std::string& scene) {
        std::vector<QWidget*> children;
        for (QObject* child : parent.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr || widget->isWindow() || widget->isHidden() || widget->geometry().isEmpty()) continue;
            children.push_back(widget);
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const QRect overlap = children[i]->geometry() & children[j]->geometry();
                if (overlap.isEmpty()) continue;
                fault(scene, children[i], "overlaps " + pathOf(children[j]));
            }
        }
    }

    testing::ElisionRecorder painted_;
    std::vector<std::string> faults_;
    std::map<std::string, bool> seen_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// A picture's name from a display text: "Network Details" gives "network-details".
std::string slug(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (word) out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        else if (!out.empty() && out.back() != '-') out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

void post(std::string_view name) { NotificationCenter::defaultCenter().post(std::string(name)); }

class LayoutCheck : public testing::ShellTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(LayoutCheck, EveryTextFitsAndNoControlOverlapsAnother) {
    const QSize size = GetParam();
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    panels = defaultContentPanels();
    OrvanescopeApp app(environment({"orvanescope", "--demo"}));
    QMainWindow* window = app.newWindow();
    window->resize(size);
    window->show();
    ContentView* content = OrvanescopeApp::content(window);
    ASSERT_NE(content, nullptr);
    OrvanescopeViewModel& vm = content->viewModel();
    ASSERT_TRUE(vm.isDemoMode());
    LayoutAudit audit;
    audit.checkMenus(*window, tag + "-menus");

    for (BottomDetailViewMode mode : allCases<BottomDetailViewMode>()) {
        vm.setBottomDetailMode(mode);
        audit.check(*window, tag + "-" + slug(rawValue(mode)));
    }
    for (InspectorTab tab : allCases<InspectorTab>()) {
        vm.setInspectorTab(tab);
        audit.check(*window, tag + "-inspector-" + slug(rawValue(tab)));
    }
    // Without the side panels the table has the whole width.
    vm.setSidebarVisible(false);
    vm.setInspectorVisible(false);
    audit.check(*window, tag + "-no-panels");
    vm.setSidebarVisible(true);
    vm.setInspectorVisible(true);
    // Live, over a computer without a Wi-Fi interface: nothing is found and every pane shows its empty state.
    vm.setDemoMode(false);
    for (BottomDetailViewMode mode : allCases<BottomDetailViewMode>()) {
        vm.setBottomDetailMode(mode);
        audit.check(*window, tag + "-empty-" + slug(rawValue(mode)));
    }
    vm.setDemoMode(true);

    app.showSettingsWindow();
    ASSERT_NE(app.settingsWindow(), nullptr);
    audit.check(*app.settingsWindow(), tag + "-settings-window");
    app.settingsWindow()->close();

    post(NotificationName::orvanescopeShowAbout);
    ASSERT_NE(content->aboutSheet(), nullptr);
    audit.check(*content->aboutSheet(), tag + "-about");
    content->aboutSheet()->close();

    post(NotificationName::orvanescopeExportSnapshot);
    QDialog* exportSheet = content->exportSheet();
    ASSERT_NE(exportSheet, nullptr);
    audit.check(*exportSheet, tag + "-export");
    audit.checkMenus(*exportSheet, tag + "-export");
    // A confirmation ("Copied!", "Report Copied!") changes a button's text, never where the controls stand.
    const auto copyMovesNothing = [&](QWidget& sheet, const QString& button, const std::string& scene) {
        std::vector<QRect> before;
        const QList<QWidget*> controls = sheet.findChildren<QWidget*>();
        for (const QWidget* control : controls) before.push_back(control->geometry());
        auto* copy = sheet.findChild<QPushButton*>(button);
        ASSERT_NE(copy, nullptr);
        copy->click();
        audit.check(sheet, scene);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            EXPECT_EQ(controls[i]->geometry(), before[static_cast<std::size_t>(i)]) << scene << ": " << pathOf(controls[i]);
        }
    };
    copyMovesNothing(*exportSheet, QStringLiteral("copyButton"), tag + "-export-copied");
    exportSheet->close();

    post(NotificationName::orvanescopeCompareSnapshots);
    ASSERT_NE(content->compareSheet(), nullptr);
    audit.check(*content->compareSheet(), tag + "-compare-empty");
    const QSize compareSize = content->compareSheet()->size();
    content->compareSheet()->close();

    // The results: a baseline that lacks one network and has another's signal changed.
    const WiFiEnvironmentSnapshot live = vm.createEnvironmentSnapshot();
    WiFiEnvironmentSnapshot base = live;
    base.accessPoints.pop_back();
    base.accessPoints.front().signal -= 12;
    WiFiSnapshotCompareView results(live, base, content);
    results.resize(compareSize);
    results.show();
    audit.check(results, tag + "-compare-results");
    copyMovesNothing(results, QStringLiteral("copyReportButton"), tag + "-compare-results-copied");

    EXPECT_TRUE(audit.faults().empty()) << audit.faults().size() << " faults:" << joined(audit.faults());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutCheck,
                         ::testing::Values(QSize(1000, 680), QSize(1366, 768), QSize(1440, 860), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

}  // namespace
}  // namespace orvanescope
