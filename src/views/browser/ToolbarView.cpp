/*
 * Builds a row of pill buttons once, in the constructor, and afterwards only changes their
 * content. A click goes to the view model, its scanner or the notification centre, and the
 * handlers leave the buttons as they are. The change signals of the view model and the scanner
 * then lead to refreshScanState, refreshTelemetry or refreshFlags, which read the current state
 * afresh. State changed from elsewhere thus reaches the strip by the same path as a click.
 */
#include "views/browser/ToolbarView.hpp"

#include <QHBoxLayout>
#include <QPainter>

#include <utility>
#include <vector>

#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/browser/StatusBarModel.hpp"
#include "core/browser/ToolbarModel.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/RoundedPanel.hpp"

namespace orvanescope {

namespace {
PillContent symbolContent(std::string name, double size, Tint color) {
    PillContent content;
    content.symbol = Symbol{std::move(name), size, color};
    return content;
}

// The button belongs to `parent` through Qt's ownership, so callers keep a plain pointer and never
// delete it. The tooltip is set apart from the content, which is why later setContent calls need
// not pass it again.
PillButton* symbolButton(std::string name, double size, Tint color, const QString& tooltip, QWidget* parent) {
    auto* button = new PillButton(symbolContent(std::move(name), size, color), PillStyle{}, parent);
    button->setToolTip(tooltip);
    return button;
}

PillContent textContent(std::string text, TextLook look) {
    PillContent content;
    content.segments.push_back({std::move(text), look});
    return content;
}
}  // namespace

ToolbarView::ToolbarView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);

    // Unlike the inspector toggle at the other end, this button keeps the symbol and colour given
    // here: refreshFlags does not touch it.
    sidebarToggle_ = symbolButton("sidebar.leading", 14, {NamedColor::primary}, QStringLiteral("Hide or show sidebar"), this);
    connect(sidebarToggle_, &QAbstractButton::clicked, this, [this] {
        flipAnimated(&OrvanescopeViewModel::setSidebarVisible, &OrvanescopeViewModel::isSidebarVisible);
    });
    row->addWidget(sidebarToggle_);

    auto* scanControls = new RoundedPanel(Tint{NamedColor::controlBackground, 0.8}, 6, this);
    auto* scanRow = new QHBoxLayout(scanControls);
    scanRow->setContentsMargins(6, 3, 6, 3);
    scanRow->setSpacing(4);
    // Made without content; the refreshScanState call at the end of the constructor gives it its
    // first symbol and tooltip.
    playPause_ = new PillButton(scanControls);
    connect(playPause_, &QAbstractButton::clicked, this, [this] {
        WiFiScannerService& scanner = vm_.scanner();
        // The state is asked for at the moment of the click, not remembered from the last refresh,
        // so the click acts on what the scanner is doing now. The symbol changes when
        // isScanningChanged comes back.
        if (scanner.isScanning()) {
            scanner.stopScanTimer();
        } else {
            // Scan at once rather than one interval later.
            scanner.startScanTimer();
            scanner.performScan();
        }
    });
    scanRow->addWidget(playPause_);
    scanNow_ = symbolButton("arrow.clockwise", 12, {NamedColor::primary}, QStringLiteral("Scan Nearby Now"), scanControls);
    connect(scanNow_, &QAbstractButton::clicked, this, [this] { vm_.scanner().performScan(); });
    scanRow->addWidget(scanNow_);
    row->addWidget(scanControls);

    scanState_ = new PillButton(this);
    scanState_->setInteractive(false);
    row->addWidget(scanState_);

    PillContent demo = textContent("DEMO MODE", makeLook(11, FontWeight::semibold, {NamedColor::white}));
    demo.symbol = Symbol{"camera.fill", 9, {NamedColor::white}};
    demoBadge_ = new PillButton(demo, PillStyle{Tint{NamedColor::blue}, std::nullopt, 8, 3, 0, true, false}, this);
    demoBadge_->setToolTip(platformText(PlatformText::toolbarDemoBadgeTooltip));
    connect(demoBadge_, &QAbstractButton::clicked, this, [this] { vm_.toggleDemoMode(); });
    row->addWidget(demoBadge_);

    // This stretch and the equal one after the telemetry pill share the spare width, so the pill
    // sits midway between the left and right groups. That is the middle of the strip only when
    // both groups are equally wide.
    row->addStretch(1);
    auto* telemetryPill = new RoundedPanel(Tint{NamedColor::black, 0.35}, 0, this);
    telemetryPill->setCapsule(true);
    telemetryPill->setOutline(Tint{NamedColor::white, 0.1});
    auto* pillRow = new QHBoxLayout(telemetryPill);
    pillRow->setContentsMargins(10, 3, 10, 3);
    pillRow->setSpacing(8);
    link_ = new PillButton(telemetryPill);
    link_->setInteractive(false);
    pillRow->addWidget(link_);
    // The badges get a container of their own, apart from the link text, because telemetryBadges()
    // takes each pill directly inside it for a badge.
    badgeRow_ = new QWidget(telemetryPill);
    auto* badges = new QHBoxLayout(badgeRow_);
    badges->setContentsMargins(0, 0, 0, 0);
    badges->setSpacing(4);
    pillRow->addWidget(badgeRow_);
    row->addWidget(telemetryPill);
    row->addStretch(1);

    coloring_ = symbolButton("wand.and.stars", 14, {NamedColor::secondary}, QStringLiteral("Apply Coloring Rules"), this);
    connect(coloring_, &QAbstractButton::clicked, this,
            [this] { vm_.setColoringRulesActive(!vm_.isColoringRulesActive()); });
    row->addWidget(coloring_);
    export_ = symbolButton("square.and.arrow.up", 13, {NamedColor::primary},
                           platformText(PlatformText::exportButtonTooltip), this);
    // Only a name is posted, with no call into the view model. `this` is the connection's context,
    // although the handler captures nothing.
    connect(export_, &QAbstractButton::clicked, this, [] {
        NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeExportSnapshot));
    });
    row->addWidget(export_);
    compare_ = symbolButton("clock.arrow.2.circlepath", 13, {NamedColor::primary},
                            platformText(PlatformText::compareButtonTooltip), this);
    connect(compare_, &QAbstractButton::clicked, this, [] {
        NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeCompareSnapshots));
    });
    row->addWidget(compare_);
    inspectorToggle_ = symbolButton("sidebar.trailing", 14, {NamedColor::primary},
                                    QStringLiteral("Hide or show the Inspectors"), this);
    connect(inspectorToggle_, &QAbstractButton::clicked, this,
            [this] {
                flipAnimated(&OrvanescopeViewModel::setInspectorVisible, &OrvanescopeViewModel::isInspectorVisible);
            });
    row->addWidget(inspectorToggle_);

    connect(&vm_.scanner(), &WiFiScannerService::isScanningChanged, this, &ToolbarView::refreshScanState);
    connect(&vm_, &OrvanescopeViewModel::currentTelemetryChanged, this, &ToolbarView::refreshTelemetry);
    // One loop can connect all four because the signals have the same member pointer type; a
    // signal with other parameters would not fit in this list.
    for (auto signal : {&OrvanescopeViewModel::isDemoModeChanged, &OrvanescopeViewModel::hideDemoBadgesChanged,
                        &OrvanescopeViewModel::isColoringRulesActiveChanged,
                        &OrvanescopeViewModel::isInspectorVisibleChanged}) {
        connect(&vm_, signal, this, &ToolbarView::refreshFlags);
    }
    // The signals report only later changes, so the present state is read once here. This must
    // come after the widgets are made, since the refresh methods use their pointers unchecked.
    refreshScanState();
    refreshTelemetry();
    refreshFlags();
}

// Children are listed in the order they were added, which matches the layout because new badges
// are appended to both. Calling raise() or lower() on a badge would change that order.
QList<PillButton*> ToolbarView::telemetryBadges() const {
    return badgeRow_->findChildren<PillButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void ToolbarView::refreshScanState() {
    const bool scanning = vm_.scanner().isScanning();
    // The namespace is spelled out because the class has a member of the same name, which would
    // hide the free function. The same holds for scanStatePill below and linkText in
    // refreshTelemetry.
    const ToolbarButtonLook button = orvanescope::playPauseButton(scanning);
    PillContent content;
    content.symbol = button.symbol;
    playPause_->setContent(content);
    playPause_->setToolTip(QString::fromStdString(button.tooltip));

    const ScanStatePill pill = orvanescope::scanStatePill(scanning);
    PillContent state = textContent(pill.text, makeLook(11, FontWeight::medium, {NamedColor::secondary}));
    state.dotDiameter = 7;
    state.dotColor = pill.dot;
    state.spacing = 5;
    scanState_->setContent(state);
    scanState_->setPillStyle(PillStyle{Tint{NamedColor::controlBackground, 0.8}, std::nullopt, 8, 3, 0, true, false});
}

void ToolbarView::refreshTelemetry() {
    const HardwareTelemetry& telemetry = vm_.currentTelemetry();
    // The interface and network names are the system's and the air's: on a narrow strip they give
    // way before the badges do.
    PillContent link = textContent(orvanescope::linkText(telemetry), makeLook(12, FontWeight::semibold, {NamedColor::primary}));
    link.source = TextSource::outside;
    link_->setContent(std::move(link));
    // The badges of the previous telemetry are kept and given the new texts: a tick that changes none of them
    // lays out and repaints nothing.
    std::vector<std::pair<PillContent, PillStyle>> wanted;
    for (const std::string& text : telemetryBadgeTexts(telemetry)) {
        wanted.emplace_back(textContent(text, makeLook(10, FontWeight::medium, {NamedColor::primary}, true)),
                            PillStyle{Tint{NamedColor::controlBackground}, std::nullopt, 5, 1.5, 3, false, false});
    }
    // The chip needs both a known generation and the consent of showsGenerationChip. It is added
    // last, so it stands to the right of the telemetry badges.
    if (const auto generation = generationChipText(telemetry.standard); generation && showsGenerationChip(telemetry)) {
        wanted.emplace_back(textContent(*generation, makeLook(10, FontWeight::bold, {NamedColor::white})),
                            PillStyle{Tint{NamedColor::blue}, std::nullopt, 6, 1.5, 0, true, false});
    }
    const QList<PillButton*> existing = telemetryBadges();
    // With 4 badges and 2 wanted, those at 2 and 3 go. They are deleted at once, so
    // telemetryBadges() no longer finds them. `existing` still holds their old pointers, but the
    // loop below stays under wanted.size() and never reaches them.
    for (qsizetype i = static_cast<qsizetype>(wanted.size()); i < existing.size(); ++i) delete existing[i];
    // The cast is unchecked: it relies on the constructor having given badgeRow_ a QHBoxLayout.
    auto* badges = static_cast<QHBoxLayout*>(badgeRow_->layout());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        auto& [content, style] = wanted[i];
        if (const auto index = static_cast<qsizetype>(i); index < existing.size()) {
            // The style is set along with the text because a position can change its role: when
            // the count of texts shifts, what was a telemetry badge may become the generation
            // chip, or the reverse.
            existing[index]->setPillStyle(style);
            existing[index]->setContent(std::move(content));
            continue;
        }
        // With 2 badges and 4 wanted, 0 and 1 are reused above and 2 and 3 are made here. Having
        // badgeRow_ as parent is what lets the next refresh find them.
        auto* badge = new PillButton(std::move(content), style, badgeRow_);
        badge->setInteractive(false);
        badges->addWidget(badge);
    }
}

void ToolbarView::flipAnimated(void (OrvanescopeViewModel::*setter)(bool),
                               bool (OrvanescopeViewModel::*getter)() const) {
    // The setter must run between the two signals: whatever it changes, and any signal it emits
    // directly, then falls inside the bracket. Both are sent for either direction of the flip.
    emit animatedPanelChangeBegan();
    (vm_.*setter)(!(vm_.*getter)());
    emit animatedPanelChangeEnded();
}

void ToolbarView::refreshFlags() {
    demoBadge_->setVisible(showsDemoBadge(vm_.isDemoMode(), vm_.hideDemoBadges()));
    // The whole content is replaced to change one colour, so the symbol name and size are repeated
    // from the constructor and must be kept the same in both places.
    coloring_->setContent(symbolContent("wand.and.stars", 14, coloringRulesColor(vm_.isColoringRulesActive())));
    inspectorToggle_->setContent(symbolContent("sidebar.trailing", 14, inspectorToggleColor(vm_.isInspectorVisible())));
}

// The palette is looked up on each paint, so a changed palette shows from the next paint on.
void ToolbarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(NamedColor::windowBackground, palette()));
}

}  // namespace orvanescope
