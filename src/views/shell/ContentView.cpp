#include "views/shell/ContentView.hpp"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/SettingsPreferenceStore.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/NotificationNames.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/browser/SidebarFilterView.hpp"
#include "views/browser/StatusBarView.hpp"
#include "views/browser/TableFilterBar.hpp"
#include "views/browser/ToolbarView.hpp"
#include "views/common/FocusRing.hpp"
#include "views/shell/AboutOrvanescopeView.hpp"
#include "views/shell/OrvanescopeSettingsView.hpp"

namespace orvanescope {

namespace {

QFrame* divider(Qt::Orientation orientation, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setForegroundRole(QPalette::Mid);
    if (orientation == Qt::Horizontal) {
        line->setFixedHeight(1);
    } else {
        line->setFixedWidth(1);
    }
    return line;
}

// The usual ease-in-out timing: slow start, slow finish, symmetric about the middle.
QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

std::unique_ptr<OrvanescopeViewModel> makeViewModel(const ContentEnvironment& environment, QObject* parent) {
    // The scanner first: its first use starts scanning, and it builds the location service before it.
    WiFiScannerService& scanner = environment.scanner ? *environment.scanner : WiFiScannerService::shared();
    LocationPermissionService& location =
        environment.location ? *environment.location : LocationPermissionService::shared();
    if (!environment.preferences && !environment.arguments) {
        return std::make_unique<OrvanescopeViewModel>(scanner, location, parent);
    }
    std::vector<std::string> arguments;
    if (environment.arguments) {
        arguments = *environment.arguments;
    } else {
        for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
    }
    return std::make_unique<OrvanescopeViewModel>(
        scanner, location, environment.preferences ? environment.preferences : userPreferenceStore(),
        std::move(arguments), parent);
}

}  // namespace

ContentView::ContentView(QWidget* parent) : ContentView(ContentEnvironment{}, parent) {}

ContentView::ContentView(ContentEnvironment environment, QWidget* parent)
    : QWidget(parent), panels_(std::move(environment.panels)), vm_(makeViewModel(environment, nullptr)) {
    setMinimumSize(kMinimumContentWidth, kMinimumContentHeight);
    ensureFocusRing();
    build();
    registerReceivers();
}

ContentView::~ContentView() {
    for (const NotificationCenter::Token token : receivers_) NotificationCenter::defaultCenter().removeObserver(token);
    sidebarPanel_.slide->stop();
    inspectorPanel_.slide->stop();
    // Open sheets and panels refer to the model: they go before it.
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) delete child;
}

void ContentView::build() {
    for (SlidingPanel* panel : {&sidebarPanel_, &inspectorPanel_}) {
        panel->slide = new QVariantAnimation(this);
        panel->slide->setStartValue(0.0);
        panel->slide->setEndValue(1.0);
        panel->slide->setEasingCurve(easeInOut());
        connect(panel->slide, &QVariantAnimation::valueChanged, this, &ContentView::layoutMainRow);
        connect(panel->slide, &QAbstractAnimation::finished, this, [this, panel] { endSlide(*panel); });
    }
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    toolbar_ = new ToolbarView(*vm_, this);
    stack->addWidget(toolbar_);
    stack->addWidget(divider(Qt::Horizontal, this));

    // Placed by hand: the row's widths follow the window's width, not the panels' size hints.
    mainRow_ = new QWidget(this);
    mainRow_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mainRow_->installEventFilter(this);
    stack->addWidget(mainRow_, 1);

    stack->addWidget(divider(Qt::Horizontal, this));
    statusBar_ = new StatusBarView(*vm_, this);
    stack->addWidget(statusBar_);

    centre_ = new QSplitter(Qt::Vertical, mainRow_);
    centre_->setChildrenCollapsible(false);
    centre_->setHandleWidth(5);
    auto* tablePane = new QWidget(centre_);
    auto* tableStack = new QVBoxLayout(tablePane);
    tableStack->setContentsMargins(0, 0, 0, 0);
    tableStack->setSpacing(0);
    filterBar_ = new TableFilterBar(*vm_, tablePane);
    tableStack->addWidget(filterBar_);
    tableStack->addWidget(divider(Qt::Horizontal, tablePane));
    table_ = new NetworkTableView(*vm_, tablePane);
    tableStack->addWidget(table_, 1);
    tablePane->setMinimumHeight(tablePaneMinimumHeight);
    centre_->addWidget(tablePane);

    auto* detailPane = new QWidget(centre_);
    auto* detailStack = new QVBoxLayout(detailPane);
    detailStack->setContentsMargins(0, 0, 0, 0);
    detailStack->setSpacing(0);
    if (panels_.bottomDetail) {
        bottomDetail_ = panels_.bottomDetail(*vm_, detailPane);
        if (bottomDetail_ != nullptr) detailStack->addWidget(bottomDetail_);
    }
    detailPane->setMinimumHeight(detailPaneMinimumHeight);
    centre_->addWidget(detailPane);
    centre_->setSizes({tablePaneIdealHeight, detailPaneIdealHeight});

    connect(toolbar_, &ToolbarView::animatedPanelChangeBegan, this, [this] { animatingChange_ = true; });
    connect(toolbar_, &ToolbarView::animatedPanelChangeEnded, this, [this] { animatingChange_ = false; });
    // The lower pane builds the new mode's view first (it connected first); its controls then take their place.
    connect(vm_.get(), &OrvanescopeViewModel::bottomDetailModeChanged, this, &ContentView::orderTabs);
    connect(vm_.get(), &OrvanescopeViewModel::isSidebarVisibleChanged, this, &ContentView::syncPanels);
    connect(vm_.get(), &OrvanescopeViewModel::isInspectorVisibleChanged, this, &ContentView::syncPanels);
    syncPanels();

    // The window opens with the table in focus. Left to itself, Qt would give
    // focus to the first field in the tab order, the filter bar's search
    // field, which would then take keys meant for the window.
    table_->setFocus(Qt::OtherFocusReason);
}

void ContentView::registerReceivers() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const auto receive = [&](std::string_view name, auto handler) {
        receivers_.push_back(center.addObserver(std::string(name), [handler](const Notification&) { handler(); }));
    };
    receive(NotificationName::orvanescopeShowAbout, [this] {
        present(about_, [this] { return new AboutOrvanescopeView(this); });
    });
    receive(NotificationName::orvanescopeShowSettings, [this] {
        present(settings_, [this] { return new OrvanescopeSettingsView(vm_.get(), this); });
    });
    receive(NotificationName::orvanescopeExportSnapshot, [this] {
        if (!panels_.exportSheet) return;
        present(export_, [this] { return panels_.exportSheet(*vm_, this); });
    });
    receive(NotificationName::orvanescopeCompareSnapshots, [this] {
        if (!panels_.compareSheet) return;
        present(compare_, [this] { return panels_.compareSheet(*vm_, this); });
    });
}

void ContentView::present(QPointer<QDialog>& sheet, const std::function<QDialog*()>& build) {
    if (sheet) return;
    QDialog* dialog = build();
    if (dialog == nullptr) return;
    sheet = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open(), not exec(): a nested event loop would hold back the other windows' receivers until it returned.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

void ContentView::syncPanels() {
    syncPanel(sidebarPanel_, vm_->isSidebarVisible());
    syncPanel(inspectorPanel_, vm_->isInspectorVisible());
    layoutMainRow();
    orderTabs();
}

void ContentView::orderTabs() {
    // Tab reads the window as the eye does: the toolbar, the sidebar, the filter bar, the table, the lower
    // pane, the inspector, the status bar. The panels are built after the centre, so their controls would
    // otherwise come last.
    const std::vector<QWidget*> regions{toolbar_, sidebarPanel_.column, filterBar_, table_,
                                        bottomDetail_, inspectorPanel_.column, statusBar_};
    std::vector<QWidget*> stops;
    for (QWidget* region : regions) {
        if (region == nullptr) continue;
        // Within a region, the order of its widget tree: each view lays out its children in the order it
        // makes them, which is their reading order, and a pane made later takes its place in the tree.
        if (region->focusPolicy() & Qt::TabFocus) stops.push_back(region);
        for (QWidget* widget : region->findChildren<QWidget*>()) {
            // Menus and alerts are windows of their own, with their own order. A scroll area takes its place
            // even while it has no stop, which it gains once its content scrolls.
            const bool stop = (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractScrollArea*>(widget);
            if (stop && widget->window() == window()) stops.push_back(widget);
        }
    }
    // The chain is set with every stop taking Tab for the moment: Qt orders only widgets that do.
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> resting;
    for (QWidget* stop : stops) {
        if (stop->focusPolicy() & Qt::TabFocus) continue;
        resting.emplace_back(stop, stop->focusPolicy());
        stop->setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
    for (const auto& [stop, policy] : resting) stop->setFocusPolicy(policy);
}

void ContentView::syncPanel(SlidingPanel& panel, bool shown) {
    const bool sliding = panel.slide->state() == QAbstractAnimation::Running;
    const bool heading = sliding ? panel.path.to > 0 : panel.column != nullptr;
    if (heading == shown) return;
    const double from = shownFraction(panel);
    // stop() short of the end does not finish the slide, so a panel sliding out is not dropped here.
    panel.slide->stop();
    if (shown && panel.column == nullptr) {
        if (&panel == &sidebarPanel_) {
            buildSidebar();
        } else {
            buildInspector();
        }
    }
    if (!animatingChange_) {
        if (!shown) dropPanel(panel);
        return;
    }
    panel.path = slideToward(from, shown);
    panel.slide->setDuration(slideMilliseconds(panel.path));
    panel.slide->start();
}

QHBoxLayout* ContentView::newPanelRow(SlidingPanel& panel) {
    panel.column = new QWidget(mainRow_);
    panel.content = new QWidget(panel.column);
    auto* row = new QHBoxLayout(panel.content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

void ContentView::buildSidebar() {
    QHBoxLayout* row = newPanelRow(sidebarPanel_);
    sidebar_ = new SidebarFilterView(*vm_, sidebarPanel_.content);
    row->addWidget(sidebar_, 1);
    row->addWidget(divider(Qt::Vertical, sidebarPanel_.content));
    sidebarPanel_.column->show();
}

void ContentView::buildInspector() {
    QHBoxLayout* row = newPanelRow(inspectorPanel_);
    row->addWidget(divider(Qt::Vertical, inspectorPanel_.content));
    if (panels_.inspector) inspector_ = panels_.inspector(*vm_, inspectorPanel_.content);
    if (inspector_ != nullptr) {
        row->addWidget(inspector_, 1);
    } else {
        row->addStretch(1);
    }
    inspectorPanel_.column->show();
}

void ContentView::dropPanel(SlidingPanel& panel) {
    delete panel.column;
    panel.column = nullptr;
    panel.content = nullptr;
    if (&panel == &sidebarPanel_) {
        sidebar_ = nullptr;
    } else {
        inspector_ = nullptr;
    }
}

void ContentView::endSlide(SlidingPanel& panel) {
    if (panel.path.to == 0 && panel.column != nullptr) dropPanel(panel);
    layoutMainRow();
}

double ContentView::shownFraction(const SlidingPanel& panel) const {
    if (panel.slide->state() != QAbstractAnimation::Running) return panel.column != nullptr ? 1 : 0;
    // From the clock, not the last value sent: a slide just started has sent none yet.
    const double elapsed = static_cast<double>(panel.slide->currentTime()) / panel.slide->duration();
    return slideFraction(panel.path, panel.slide->easingCurve().valueForProgress(elapsed));
}

MainRowWidths ContentView::rowWidths() const {
    return mainRowWidths(width(), vm_->isSidebarVisible(), vm_->isInspectorVisible());
}

void ContentView::layoutMainRow() {
    const MainRowWidths full = mainRowWidths(width(), true, true);
    const MainRowWidths widths =
        slidingRowWidths(width(), shownFraction(sidebarPanel_), shownFraction(inspectorPanel_));
    const int height = mainRow_->height();
    const int sidebar = static_cast<int>(widths.sidebar);
    const int inspector = static_cast<int>(widths.inspector);
    // The panels keep their exact widths; the centre gives up the dividers' pixels so the row fits the window.
    // A sliding panel's content keeps its full width and is clipped, the divider staying at the centre's edge.
    int x = 0;
    if (sidebarPanel_.column != nullptr) {
        const int fullWidth = static_cast<int>(full.sidebar) + 1;
        sidebarPanel_.column->setGeometry(0, 0, sidebar + 1, height);
        sidebarPanel_.content->setGeometry(sidebar + 1 - fullWidth, 0, fullWidth, height);
        x = sidebar + 1;
    }
    const int dividers = (sidebarPanel_.column != nullptr ? 1 : 0) + (inspectorPanel_.column != nullptr ? 1 : 0);
    const int centre = static_cast<int>(widths.centre) - dividers;
    centre_->setGeometry(x, 0, centre, height);
    x += centre;
    if (inspectorPanel_.column != nullptr) {
        inspectorPanel_.column->setGeometry(x, 0, inspector + 1, height);
        inspectorPanel_.content->setGeometry(0, 0, static_cast<int>(full.inspector) + 1, height);
    }
}

bool ContentView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainRow_ && event->type() == QEvent::Resize) layoutMainRow();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanescope
