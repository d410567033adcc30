#pragma once
// The right-hand inspector of a main window: the selected access point's
// header, a bar of three tabs (Summary, Telemetry, Notes) and the current
// tab's content, or an overview of the environment when the current source
// holds no access point. Its only writes are the view model's inspector tab
// and the access points' annotations; it repaints on the model's signals.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/ViewModes.hpp"

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace orvanescope {

class ElidedLabel;
class InfoRow;
class OrvanescopeViewModel;
class PillButton;
class ValueUnitLabel;
class Workspace;

class RightInspectorView : public QWidget {
    Q_OBJECT
public:
    explicit RightInspectorView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    // The titled card every section of the tabs is made of: the title in
    // capitals over a rounded card whose column `content` fills.
    static QWidget* inspectorSection(std::string_view title, const std::function<void(QVBoxLayout&)>& content,
                                     QWidget* parent);
    static InfoRow* infoRow(std::string_view label, std::string_view value, QWidget* parent);

    // Where the sibling application is looked up and the download page opened;
    // the desktop's own workspace unless a test gives another. Must outlive the view.
    void setWorkspace(Workspace& workspace) { workspace_ = &workspace; }
    // How long the copy button shows its checkmark.
    void setCopiedMarkDuration(int milliseconds) { copiedMarkMs_ = milliseconds; }

    bool copiedBSSID() const { return copiedBSSID_; }
    bool showingBridgeAlert() const { return showingBridgeAlert_; }

    // For tests and the screenshot review.
    bool isShowingOverview() const;
    QWidget* accessPointLayout() const { return accessPointPage_; }
    QWidget* environmentOverview() const { return overviewPage_; }
    PillButton* qualityDot() const { return dot_; }
    ElidedLabel* nameLabel() const { return name_; }
    ElidedLabel* bssidLabel() const { return headerBSSID_; }
    PillButton* connectedBadge() const { return connected_; }
    const std::vector<PillButton*>& tabButtons() const { return tabButtons_; }
    QWidget* tabPage(InspectorTab tab) const;
    PillButton* overviewCount() const { return overviewCount_; }
    const std::vector<QLabel*>& bandTileCounts() const { return tileCounts_; }
    QLabel* assessmentHeading() const { return assessmentHeading_; }
    ValueUnitLabel* signalValue() const { return signalValue_; }
    ValueUnitLabel* snrValue() const { return snrValue_; }
    ElidedLabel* qualityWord() const { return qualityWord_; }
    PillButton* copyBSSIDButton() const { return copyButton_; }
    QPushButton* diagnoseRouteButton() const { return diagnoseButton_; }
    QLineEdit* annotationField() const { return annotationField_; }
    const std::vector<PillButton*>& quickTagButtons() const { return quickTagButtons_; }
    QWidget* elementList() const { return elementList_; }
    QMessageBox* bridgeAlert() const { return bridgeAlert_; }
    // Every info row of the current tab in order, as "label=value".
    QStringList visibleRows() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void refreshHeader(const WiFiAccessPoint& ap);
    void refreshTabBar();
    void refreshOverview();
    void refreshSummary(const WiFiAccessPoint& ap);
    void refreshTelemetry(const WiFiAccessPoint& ap);
    void refreshNotes(const WiFiAccessPoint& ap);

    QWidget* buildAccessPointLayout();
    QWidget* selectedAPHeader();
    QWidget* tabSwitcherBar();
    QWidget* environmentOverviewView();
    QWidget* bandCountTile(std::string_view title, Tint color, QWidget* parent);
    QWidget* summaryTab();
    QWidget* observationsTab();
    QWidget* notesTab();
    PillButton* quickTagButton(std::string_view tag, QWidget* parent);

    void copyBSSID();
    void diagnoseRoute();
    void setShowingBridgeAlert(bool showing);

    OrvanescopeViewModel& vm_;
    Workspace* workspace_ = nullptr;
    DateFormatter timeFormatter_;
    int copiedMarkMs_;
    bool copiedBSSID_ = false;
    bool showingBridgeAlert_ = false;
    // What the last render showed, for the actions that start from it.
    std::string shownBSSID_;
    std::string shownAnnotation_;

    QStackedLayout* pages_ = nullptr;
    QWidget* accessPointPage_ = nullptr;
    QWidget* overviewPage_ = nullptr;

    PillButton* dot_ = nullptr;
    ElidedLabel* name_ = nullptr;
    ElidedLabel* headerBSSID_ = nullptr;
    PillButton* connected_ = nullptr;
    std::vector<PillButton*> tabButtons_;
    std::vector<QWidget*> tabPages_;

    PillButton* overviewCount_ = nullptr;
    std::vector<QLabel*> tileCounts_;
    QLabel* assessmentHeading_ = nullptr;

    ValueUnitLabel* signalValue_ = nullptr;
    ValueUnitLabel* snrValue_ = nullptr;
    ElidedLabel* qualityWord_ = nullptr;
    std::vector<InfoRow*> radioRows_;
    std::vector<InfoRow*> protocolRows_;
    ElidedLabel* summaryBSSID_ = nullptr;
    PillButton* copyButton_ = nullptr;
    QPushButton* diagnoseButton_ = nullptr;

    std::vector<InfoRow*> timelineRows_;
    std::vector<InfoRow*> capabilityRows_;
    QWidget* elementList_ = nullptr;
    QVBoxLayout* elementRows_ = nullptr;
    QWidget* noElements_ = nullptr;

    QLineEdit* annotationField_ = nullptr;
    std::vector<PillButton*> quickTagButtons_;

    QMessageBox* bridgeAlert_ = nullptr;
};

}  // namespace orvanescope
