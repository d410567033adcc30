#pragma once
// The content of every main window: it builds the window's one view model and
// lays out the toolbar, the row of sidebar, centre and inspector, and the
// status bar; it presents the About, settings, export and compare sheets when
// their commands are posted.

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/NotificationCenter.hpp"
#include "core/state/MainWindowLayout.hpp"
#include "views/shell/ContentPanels.hpp"

class QFrame;
class QHBoxLayout;
class QSplitter;
class QVariantAnimation;

namespace orvanescope {

class LocationPermissionService;
class NetworkTableView;
class OrvanescopeViewModel;
class PreferenceStore;
class SidebarFilterView;
class StatusBarView;
class TableFilterBar;
class ToolbarView;
class WiFiScannerService;

// What a window's view model is built from. Empty members mean the
// application's own: the shared scanner and location service, the user's
// settings, the process's arguments.
struct ContentEnvironment {
    WiFiScannerService* scanner = nullptr;
    LocationPermissionService* location = nullptr;
    std::shared_ptr<PreferenceStore> preferences;
    std::optional<std::vector<std::string>> arguments;
    ContentPanels panels = defaultContentPanels();
};

class ContentView : public QWidget {
    Q_OBJECT
public:
    static constexpr int tablePaneMinimumHeight = 180;
    static constexpr int tablePaneIdealHeight = 320;
    static constexpr int detailPaneMinimumHeight = 220;
    static constexpr int detailPaneIdealHeight = 340;

    explicit ContentView(QWidget* parent = nullptr);
    explicit ContentView(ContentEnvironment environment, QWidget* parent = nullptr);
    ~ContentView() override;

    OrvanescopeViewModel& viewModel() const { return *vm_; }

    // The row's widths for the current width and panel flags, once no panel is sliding.
    MainRowWidths rowWidths() const;

    ToolbarView* toolbar() const { return toolbar_; }
    StatusBarView* statusBar() const { return statusBar_; }
    // Null while hidden: a hidden panel is not built.
    SidebarFilterView* sidebar() const { return sidebar_; }
    // The inspector's content; null while hidden or until an inspector is provided.
    QWidget* inspector() const { return inspector_; }
    // A panel with its divider, clipped to its sliding width; null while hidden. A panel
    // sliding out is still built until its slide ends.
    QWidget* sidebarColumn() const { return sidebarPanel_.column; }
    QWidget* inspectorColumn() const { return inspectorPanel_.column; }
    // What slides a panel in or out after a toolbar toggle; stopped while the panel is still.
    QVariantAnimation* sidebarSlide() const { return sidebarPanel_.slide; }
    QVariantAnimation* inspectorSlide() const { return inspectorPanel_.slide; }
    QSplitter* centre() const { return centre_; }
    TableFilterBar* filterBar() const { return filterBar_; }
    NetworkTableView* table() const { return table_; }
    // The lower pane's content; null until a detail view is provided.
    QWidget* bottomDetail() const { return bottomDetail_; }

    // The sheet each command shows, while it is shown.
    QDialog* aboutSheet() const { return about_; }
    QDialog* settingsSheet() const { return settings_; }
    QDialog* exportSheet() const { return export_; }
    QDialog* compareSheet() const { return compare_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void registerReceivers();
    // A panel's column clips its content: the content keeps its full width while the column slides.
    struct SlidingPanel {
        QWidget* column = nullptr;
        QWidget* content = nullptr;
        QVariantAnimation* slide = nullptr;
        PanelSlide path;
    };

    void syncPanels();
    void syncPanel(SlidingPanel& panel, bool shown);
    QHBoxLayout* newPanelRow(SlidingPanel& panel);
    void buildSidebar();
    void buildInspector();
    void dropPanel(SlidingPanel& panel);
    void endSlide(SlidingPanel& panel);
    double shownFraction(const SlidingPanel& panel) const;
    void layoutMainRow();
    void orderTabs();
    // Opens `build()`'s sheet window-modally unless `sheet` is shown already.
    void present(QPointer<QDialog>& sheet, const std::function<QDialog*()>& build);

    ContentPanels panels_;
    std::unique_ptr<OrvanescopeViewModel> vm_;
    std::vector<NotificationCenter::Token> receivers_;

    ToolbarView* toolbar_ = nullptr;
    QWidget* mainRow_ = nullptr;
    StatusBarView* statusBar_ = nullptr;
    SlidingPanel sidebarPanel_;
    SidebarFilterView* sidebar_ = nullptr;
    QSplitter* centre_ = nullptr;
    TableFilterBar* filterBar_ = nullptr;
    NetworkTableView* table_ = nullptr;
    QWidget* bottomDetail_ = nullptr;
    SlidingPanel inspectorPanel_;
    QWidget* inspector_ = nullptr;
    // Set while the toolbar flips a panel flag: that change slides.
    bool animatingChange_ = false;

    QPointer<QDialog> about_;
    QPointer<QDialog> settings_;
    QPointer<QDialog> export_;
    QPointer<QDialog> compare_;
};

}  // namespace orvanescope
