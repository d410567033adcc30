/*
 * Builds the bottom strip's widgets once, then only changes what they show. The constructor
 * connects view-model and location-service signals to refresh(), which reads all the state again
 * and sets contents and visibility, so no handler has to know what changed. The two buttons write
 * in the other direction: one toggles demo mode, the other asks for location access, and the strip
 * itself changes only when a signal comes back.
 */
#include "views/browser/StatusBarView.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "core/browser/StatusBarModel.hpp"
#include "views/common/AppVersion.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"

namespace orvanescope {

namespace {
PillContent textContent(std::string text, TextLook look) {
    PillContent content;
    content.segments.push_back({std::move(text), look});
    return content;
}

// The dot has its own colour, while the text keeps the secondary look whatever the state.
PillContent dotContent(Tint dot, std::string text) {
    PillContent content = textContent(std::move(text), makeLook(10, FontWeight::regular, {NamedColor::secondary}));
    content.dotDiameter = 6;
    content.dotColor = dot;
    return content;
}
}  // namespace

StatusBarView::StatusBarView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);

    version_ = new PillButton(
        textContent(applicationVersionText(), makeLook(10, FontWeight::semibold, {NamedColor::secondary}, true)),
        PillStyle{Tint{NamedColor::secondary, 0.15}, std::nullopt, 5, 1.5, 4, false, false}, this);
    version_->setInteractive(false);
    row->addWidget(version_);

    PillContent demo = textContent("DEMO", makeLook(9, FontWeight::bold, {NamedColor::blue}));
    demo.symbol = Symbol{"camera.fill", 8, {NamedColor::blue}};
    demo.spacing = 3;
    demoBadge_ = new PillButton(demo, PillStyle{Tint{NamedColor::blue, 0.18}, std::nullopt, 5, 1.5, 4, false, false},
                                this);
    demoBadge_->setToolTip(platformText(PlatformText::statusDemoBadgeTooltip));
    connect(demoBadge_, &QAbstractButton::clicked, this, [this] { vm_.toggleDemoMode(); });
    row->addWidget(demoBadge_);

    row->addWidget(makeVerticalDivider(10, this));

    counts_ = new PillButton(this);
    counts_->setInteractive(false);
    row->addWidget(counts_);
    // The stretch keeps the version, badge and counts at the left and pushes everything added
    // after it to the right edge.
    row->addStretch(1);

    demoNote_ = new PillButton(dotContent({NamedColor::blue}, std::string(kDemoNoteText)), PillStyle{}, this);
    demoNote_->setInteractive(false);
    row->addWidget(demoNote_);
    live_ = new PillButton(this);
    live_->setInteractive(false);
    row->addWidget(live_);

    // One container holds the prompt's text and its button, so refresh() shows or hides both with
    // a single call.
    prompt_ = new QWidget(this);
    auto* promptRow = new QHBoxLayout(prompt_);
    promptRow->setContentsMargins(0, 0, 0, 0);
    promptRow->setSpacing(6);
    PillContent promptContent =
        textContent(std::string(kLocationPromptText), makeLook(11, FontWeight::regular, {NamedColor::orange}));
    promptContent.symbol = Symbol{"location.slash.fill", 10, {NamedColor::orange}};
    promptContent.spacing = 6;
    auto* promptText = new PillButton(promptContent, PillStyle{}, prompt_);
    promptText->setInteractive(false);
    promptRow->addWidget(promptText);
    auto* grant = new QPushButton(literalText(kGrantAccessTitle), prompt_);
    grant->setFont(systemFont(10));
    // Without this a click or the Tab key could move the keyboard focus onto the button.
    grant->setFocusPolicy(Qt::NoFocus);
    connect(grant, &QPushButton::clicked, this, [this] { vm_.location().requestAuthorization(); });
    promptRow->addWidget(grant);
    grant_ = grant;
    row->addWidget(prompt_);

    // A braced list deduces one element type, so these signals must all have the same signature. A
    // signal with other parameters needs a connect call of its own.
    for (auto signal : {&OrvanescopeViewModel::isDemoModeChanged, &OrvanescopeViewModel::hideDemoBadgesChanged,
                        &OrvanescopeViewModel::currentAccessPointsChanged,
                        &OrvanescopeViewModel::filteredAccessPointsChanged,
                        &OrvanescopeViewModel::selectedAPIdChanged, &OrvanescopeViewModel::currentTelemetryChanged}) {
        connect(&vm_, signal, this, &StatusBarView::refresh);
    }
    connect(&vm_.location(), &LocationPermissionService::authorizationStatusChanged, this, &StatusBarView::refresh);
    // The connections only report later changes; until this call the counts and live pills have no
    // content.
    refresh();
}

void StatusBarView::refresh() {
    version_->setContent(
        textContent(applicationVersionText(), makeLook(10, FontWeight::semibold, {NamedColor::secondary}, true)));
    demoBadge_->setVisible(showsDemoBadge(vm_.isDemoMode(), vm_.hideDemoBadges()));
    counts_->setContent(textContent(
        countsLineText(vm_.currentAccessPoints().size(), vm_.filteredAccessPoints().size(), vm_.selectedAPId().has_value()),
        makeLook(11, FontWeight::regular, {NamedColor::secondary})));
    // One state drives all three widgets on the right, so at most one of them shows at a time.
    const StatusRightState state =
        statusRightState(vm_.isDemoMode(), vm_.hideDemoBadges(), vm_.location().authorizationStatus());
    demoNote_->setVisible(state == StatusRightState::demoNote);
    live_->setVisible(state == StatusRightState::liveIndicator);
    prompt_->setVisible(state == StatusRightState::locationPrompt);
    if (state == StatusRightState::liveIndicator) {
        // The qualified name reaches the free function; inside the class, liveIndicator alone
        // names the accessor for the pill.
        LiveIndicator indicator =
            orvanescope::liveIndicator(vm_.currentTelemetry().interfaceName, vm_.currentLiveScanStatus(),
                                       vm_.currentLiveScanError());
        // Only the text is moved out of the indicator, so its tooltip can still be read below.
        live_->setContent(dotContent(indicator.dot, std::move(indicator.text)));
        // A paragraph, so the long advice wraps.
        live_->setToolTip(indicator.toolTip.empty() ? QString()
                                                    : QStringLiteral("<p>") + toQString(indicator.toolTip).toHtmlEscaped() +
                                                          QStringLiteral("</p>"));
    }
}

void StatusBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(NamedColor::controlBackground, palette()));
}

}  // namespace orvanescope
