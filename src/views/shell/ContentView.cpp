#include "views/shell/ContentView.hpp"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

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
    build();
    registerReceivers();
}

ContentView::~ContentView() {
    for (const NotificationCenter::Token token : receivers_) NotificationCenter::defaultCenter().removeObserver(token);
    // Open sheets and panels refer to the model: they go before it.
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) delete child;
}

void ContentView::build() {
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

    connect(vm_.get(), &OrvanescopeViewModel::isSidebarVisibleChanged, this, &ContentView::syncPanels);
    connect(vm_.get(), &OrvanescopeViewModel::isInspectorVisibleChanged, this, &ContentView::syncPanels);
    syncPanels();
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
    if (vm_->isSidebarVisible() && sidebarColumn_ == nullptr) {
        sidebarColumn_ = new QWidget(mainRow_);
        auto* row = new QHBoxLayout(sidebarColumn_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        sidebar_ = new SidebarFilterView(*vm_, sidebarColumn_);
        row->addWidget(sidebar_, 1);
        row->addWidget(divider(Qt::Vertical, sidebarColumn_));
        sidebarColumn_->show();
    } else if (!vm_->isSidebarVisible() && sidebarColumn_ != nullptr) {
        delete sidebarColumn_;
        sidebarColumn_ = nullptr;
        sidebar_ = nullptr;
    }

    if (vm_->isInspectorVisible() && inspectorColumn_ == nullptr) {
        inspectorColumn_ = new QWidget(mainRow_);
        auto* row = new QHBoxLayout(inspectorColumn_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(divider(Qt::Vertical, inspectorColumn_));
        if (panels_.inspector) inspector_ = panels_.inspector(*vm_, inspectorColumn_);
        if (inspector_ != nullptr) {
            row->addWidget(inspector_, 1);
        } else {
            row->addStretch(1);
        }
        inspectorColumn_->show();
    } else if (!vm_->isInspectorVisible() && inspectorColumn_ != nullptr) {
        delete inspectorColumn_;
        inspectorColumn_ = nullptr;
        inspector_ = nullptr;
    }
    layoutMainRow();
}

MainRowWidths ContentView::rowWidths() const {
    return mainRowWidths(width(), vm_->isSidebarVisible(), vm_->isInspectorVisible());
}

void ContentView::layoutMainRow() {
    const MainRowWidths widths = rowWidths();
    const int height = mainRow_->height();
    const int sidebar = static_cast<int>(widths.sidebar);
    const int inspector = static_cast<int>(widths.inspector);
    // The panels keep their exact widths; the centre gives up the dividers' pixels so the row fits the window.
    int x = 0;
    if (sidebarColumn_ != nullptr) {
        sidebarColumn_->setGeometry(0, 0, sidebar + 1, height);
        x = sidebar + 1;
    }
    const int dividers = (sidebarColumn_ != nullptr ? 1 : 0) + (inspectorColumn_ != nullptr ? 1 : 0);
    const int centre = static_cast<int>(widths.centre) - dividers;
    centre_->setGeometry(x, 0, centre, height);
    x += centre;
    if (inspectorColumn_ != nullptr) inspectorColumn_->setGeometry(x, 0, inspector + 1, height);
}

bool ContentView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainRow_ && event->type() == QEvent::Resize) layoutMainRow();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanescope
