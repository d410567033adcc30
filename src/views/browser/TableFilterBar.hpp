#pragma once
// The strip above the table: column preset and organisation menus, band and
// security chips, the count chips that appear as the bar widens, and the
// search field. Every control writes one view-model property; none saves a
// preference.

#include <QWidget>

#include <vector>

class QHBoxLayout;
class QLineEdit;

namespace orvanescope {

class OrvanescopeViewModel;
class PillButton;

class TableFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit TableFilterBar(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    // The width the count chips follow: 1200 until the bar is first laid out.
    double barWidth() const { return barWidth_; }

    PillButton* columnPresetButton() const { return presetButton_; }
    PillButton* organizationButton() const { return organizationButton_; }
    const std::vector<PillButton*>& bandChips() const { return bandChips_; }
    const std::vector<PillButton*>& securityChips() const { return securityChips_; }
    // The shown count chips, left to right (none while the group is hidden).
    QList<PillButton*> telemetryChips() const;
    QWidget* telemetryGroup() const { return telemetryGroup_; }
    QLineEdit* searchField() const { return search_; }
    PillButton* clearSearchButton() const { return clearSearch_; }

    // Chooses a column preset or organisation item as the menus would.
    void choosePreset(std::size_t item);
    void chooseOrganization(std::size_t item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshMenus();
    void refreshChips();
    void refreshTelemetry();
    void refreshSearch();
    void placeSearch(int width);

    OrvanescopeViewModel& vm_;
    double barWidth_ = 1200;
    PillButton* presetButton_ = nullptr;
    PillButton* organizationButton_ = nullptr;
    std::vector<PillButton*> bandChips_;
    std::vector<PillButton*> securityChips_;
    QWidget* telemetryGroup_ = nullptr;
    QWidget* telemetryRow_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* searchBox_ = nullptr;
    QHBoxLayout* firstLine_ = nullptr;
    QHBoxLayout* secondLine_ = nullptr;
    PillButton* clearSearch_ = nullptr;
};

}  // namespace orvanescope
