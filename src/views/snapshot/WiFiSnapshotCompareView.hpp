#pragma once
// The compare sheet: a baseline and a comparison snapshot (files, or the
// live scan as the comparison), their diff as counts, an access-point table
// under a filter and the finding changes, and the Markdown report.

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/snapshot/SnapshotComparison.hpp"
#include "views/snapshot/SheetSupport.hpp"

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace orvanescope {

class APDeltaTableView;
class PillButton;

class WiFiSnapshotCompareView : public QDialog {
    Q_OBJECT
public:
    using FilterKind = SnapshotCompareFilter;
    using Side = SnapshotComparison::Side;

    WiFiSnapshotCompareView(WiFiEnvironmentSnapshot currentLiveSnapshot,
                            std::optional<WiFiEnvironmentSnapshot> initialBaseSnapshot, QWidget* parent = nullptr);

    std::optional<WiFiSnapshotDiff> diff() const { return state_.diff(); }
    const SnapshotComparison& state() const { return state_; }
    FilterKind selectedFilter() const { return selectedFilter_; }
    void setSelectedFilter(FilterKind filter);
    bool copiedReport() const { return copiedReport_; }

    // Asks for a snapshot file and loads it into the side; a cancelled choice changes nothing.
    void loadSnapshotFile(Side side);
    void useLiveScan();
    void loadSampleScenario();
    void copyReport();
    // A save that fails says why in the footer, as a failed load does, and leaves any existing file as it was.
    void saveReport();

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void setSampleScenarioPaths(std::filesystem::path before, std::filesystem::path after);
    void setCopyConfirmationMilliseconds(int ms) { copyConfirmationMs_ = ms; }

private:
    struct Card {
        QWidget* summary = nullptr;
        QLabel* capturedAt = nullptr;
        QLabel* detail = nullptr;
        QLabel* none = nullptr;
    };

    QWidget* makeHeader();
    QWidget* makeStrip();
    QWidget* makeCard(Side side, Card& card);
    QWidget* makeEmptyState();
    QWidget* makeResults();
    QWidget* makeFooter();
    QWidget* makeAssessmentsList(const WiFiSnapshotDiff& diff);
    void render();
    void renderCard(Card& card, const std::optional<WiFiEnvironmentSnapshot>& snapshot);

    SnapshotComparison state_;
    FilterKind selectedFilter_ = FilterKind::all;
    bool copiedReport_ = false;
    // The message of the last failed report save, while the footer may still show it.
    std::optional<std::string> saveFailure_;
    int copyConfirmationMs_ = 2000;
    std::filesystem::path sampleBefore_{sampleScenarioBeforePath};
    std::filesystem::path sampleAfter_{sampleScenarioAfterPath};
    FileChooser chooser_ = dialogFileChooser();
    DateFormatter dates_;

    Card baseCard_;
    Card compCard_;
    QStackedWidget* middle_ = nullptr;
    QPushButton* sampleButton_ = nullptr;
    std::vector<PillButton*> counters_;
    SegmentedPicker* filterPicker_ = nullptr;
    QScrollArea* resultsScroll_ = nullptr;
    APDeltaTableView* table_ = nullptr;
    QWidget* assessments_ = nullptr;
    QWidget* resultsContent_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace orvanescope
