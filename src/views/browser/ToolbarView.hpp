#pragma once
// The control strip across the top of the window: panel toggles, scan
// controls and state, the demo badge, the computer's own link, coloring
// rules, export and compare.

#include <QWidget>

namespace orvanescope {

class OrvanescopeViewModel;
class PillButton;

class ToolbarView : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    PillButton* sidebarToggle() const { return sidebarToggle_; }
    PillButton* playPauseButton() const { return playPause_; }
    PillButton* scanNowButton() const { return scanNow_; }
    PillButton* scanStatePill() const { return scanState_; }
    PillButton* demoBadge() const { return demoBadge_; }
    PillButton* linkText() const { return link_; }
    // The telemetry badges and the generation chip, left to right.
    QList<PillButton*> telemetryBadges() const;
    PillButton* coloringRulesButton() const { return coloring_; }
    PillButton* exportButton() const { return export_; }
    PillButton* compareButton() const { return compare_; }
    PillButton* inspectorToggle() const { return inspectorToggle_; }

signals:
    // Bracket a panel toggle's flip of its flag, so the window slides the panel rather than
    // switching it; flips from anywhere else stay immediate.
    void animatedPanelChangeBegan();
    void animatedPanelChangeEnded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshScanState();
    void refreshTelemetry();
    void refreshFlags();
    void flipAnimated(void (OrvanescopeViewModel::*setter)(bool), bool (OrvanescopeViewModel::*getter)() const);

    OrvanescopeViewModel& vm_;
    PillButton* sidebarToggle_ = nullptr;
    PillButton* playPause_ = nullptr;
    PillButton* scanNow_ = nullptr;
    PillButton* scanState_ = nullptr;
    PillButton* demoBadge_ = nullptr;
    PillButton* link_ = nullptr;
    QWidget* badgeRow_ = nullptr;
    PillButton* coloring_ = nullptr;
    PillButton* export_ = nullptr;
    PillButton* compare_ = nullptr;
    PillButton* inspectorToggle_ = nullptr;
};

}  // namespace orvanescope
