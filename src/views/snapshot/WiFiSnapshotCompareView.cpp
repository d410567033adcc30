/*
 * Shows two Wi-Fi snapshots side by side and the differences between them, in a dialog that can
 * also copy or save a report. The two snapshots and the current error message live in state_; user
 * actions change it, or a member such as the filter, and then call render, which brings the
 * widgets into line. The widgets are built once in the constructor, except the assessment list,
 * which is rebuilt on each render that shows it. File choices answer through callbacks that may
 * arrive after the dialog is gone, so they hold a guarded pointer to it.
 */
#include "views/snapshot/WiFiSnapshotCompareView.hpp"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "views/common/ColumnScrollArea.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/Symbols.hpp"
#include "views/snapshot/APDeltaTableView.hpp"

namespace orvanescope {

namespace {

void fillBackground(QWidget* widget, Tint tint) {
    // A plain child widget does not paint its own background unless this is on. The tint is
    // resolved against the palette once, here, and does not follow later palette changes.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qColor(tint, palette));
    widget->setPalette(palette);
}

QLabel* symbolLabel(std::string_view symbol, double size, Tint color, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Rounded up so that a fractional extent does not cut the symbol's edge; 17.5 would give a
    // pixmap of 18 by 18.
    const int extent = static_cast<int>(std::ceil(symbolExtent(size)));
    label->setPixmap(symbolIcon(symbol, size, qColor(color)).pixmap(extent, extent));
    return label;
}

QPushButton* smallButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(literalText(text), parent);
    button->setAutoDefault(false);
    button->setFont(systemFont(11));
    return button;
}

PillContent metricContent(const MetricCounter& counter) {
    // Two segments in one pill: the count, bold and in the counter's colour, then its label in the
    // secondary colour. Used both when the pills are built and on each render, so the two cannot
    // drift apart.
    PillContent content;
    content.segments.push_back({counter.count, makeLook(11, FontWeight::bold, counter.color, true)});
    content.segments.push_back(
        {counter.label, makeLook(textStyle::caption2, FontWeight::regular, {NamedColor::secondary})});
    return content;
}

PillStyle metricStyle(Tint color) {
    PillStyle style;
    // The background is a faint form of the counter's own colour, which is why render must set the
    // style as well as the content.
    style.background = color.opacityScaled(0.12);
    style.horizontalMargin = 8;
    style.verticalMargin = 4;
    style.capsule = true;
    return style;
}

}  // namespace

WiFiSnapshotCompareView::WiFiSnapshotCompareView(WiFiEnvironmentSnapshot currentLiveSnapshot,
                                                 std::optional<WiFiEnvironmentSnapshot> initialBaseSnapshot,
                                                 QWidget* parent)
    : QDialog(parent), state_(std::move(currentLiveSnapshot), std::move(initialBaseSnapshot)) {
    setWindowTitle(QStringLiteral("Compare Snapshots"));
    ensureFocusRing();
    setMinimumSize(920, 640);
    fillBackground(this, {NamedColor::windowBackground});

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(makeHeader());
    stack->addWidget(makeHorizontalDivider(this));
    stack->addWidget(makeStrip());
    stack->addWidget(makeHorizontalDivider(this));
    // The page order matters: render picks index 0 for the empty state and 1 for the results.
    middle_ = new QStackedWidget(this);
    middle_->addWidget(makeEmptyState());
    middle_->addWidget(makeResults());
    stack->addWidget(middle_, 1);
    stack->addWidget(makeHorizontalDivider(this));
    stack->addWidget(makeFooter());

    // Must come after all the make functions, since render uses the cards, pages, table, picker
    // and buttons they store in members. It also fills the cards from the snapshots the dialog was
    // opened with.
    render();
}

QWidget* WiFiSnapshotCompareView::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 16, 20, 12);
    row->addWidget(symbolLabel("clock.arrow.2.circlepath", 28, {NamedColor::blue}, header));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(makePlainLabel(QStringLiteral("Wi-Fi Environment Snapshot Comparison"),
                                     systemFont(textStyle::title3, FontWeight::bold), {NamedColor::primary}, header));
    titles->addWidget(makePlainLabel(QStringLiteral("Compare access points, channel occupancy, signal shifts, and "
                                                    "diagnostic issues across two timeframes."),
                                     systemFont(textStyle::caption), {NamedColor::secondary}, header));
    row->addLayout(titles);
    row->addStretch(1);
    auto* done = new QPushButton(literalText("Done"), header);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setAutoDefault(false);
    // Escape closes the sheet through the dialog's own reject.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(done);
    return header;
}

QWidget* WiFiSnapshotCompareView::makeStrip() {
    auto* strip = new QWidget(this);
    fillBackground(strip, {NamedColor::controlBackground, 0.5});
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(24);
    // Captures by reference, which is fine only because it is called within this function. Both
    // columns are added with stretch 1 and so share the width beside the arrow equally.
    const auto column = [&](const QString& title, Side side, Card& card) {
        auto* box = new QVBoxLayout;
        box->setSpacing(4);
        // The row is as tall as the taller card; the other card grows to it, so that both titles
        // stay at the top, level, whichever side holds a snapshot.
        auto* label = makePlainLabel(title, systemFont(10, FontWeight::bold), {NamedColor::secondary}, strip);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        box->addWidget(label);
        QWidget* panel = makeCard(side, card);
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        box->addWidget(panel);
        row->addLayout(box, 1);
    };
    column(QStringLiteral("BASELINE (BEFORE)"), Side::base, baseCard_);
    auto* arrow = new QVBoxLayout;
    // The extra 14 pixels on top lower the arrow's centre by 7, towards the middle of the cards,
    // which stand below their titles.
    arrow->setContentsMargins(0, 14, 0, 0);
    arrow->addWidget(symbolLabel("arrow.right", textStyle::title3, {NamedColor::tertiary}, strip));
    row->addLayout(arrow);
    column(QStringLiteral("COMPARISON (AFTER)"), Side::comparison, compCard_);
    return strip;
}

// Builds one card and stores its changing labels in `card` for renderCard. The summary and the "No
// snapshot selected" text are both created here, in the same row; renderCard then shows exactly
// one of them.
QWidget* WiFiSnapshotCompareView::makeCard(Side side, Card& card) {
    auto* panel = new RoundedPanel(Tint{NamedColor::controlBackground}, 6, this);
    panel->setObjectName(side == Side::base ? QStringLiteral("baselineCard") : QStringLiteral("comparisonCard"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);

    card.summary = new QWidget(panel);
    auto* lines = new QVBoxLayout(card.summary);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    card.capturedAt = makePlainLabel(QString(), systemFont(textStyle::subheadline, FontWeight::semibold),
                                     {NamedColor::primary}, card.summary);
    // Both cards use the same object names for their inner widgets, so a lookup by name has to
    // start from baselineCard or comparisonCard, not from the dialog.
    card.capturedAt->setObjectName(QStringLiteral("capturedAt"));
    card.detail = makePlainLabel(QString(), systemFont(textStyle::caption2), {NamedColor::secondary}, card.summary);
    card.detail->setObjectName(QStringLiteral("detail"));
    lines->addWidget(card.capturedAt);
    lines->addWidget(card.detail);
    row->addWidget(card.summary);
    card.none = makePlainLabel(QStringLiteral("No snapshot selected"), systemFont(textStyle::subheadline),
                               {NamedColor::secondary}, panel);
    card.none->setObjectName(QStringLiteral("noSnapshot"));
    row->addWidget(card.none);
    row->addStretch(1);

    // Only the comparison side can be set back to the live scan; the baseline comes from a file,
    // the sample scenario or the constructor.
    if (side == Side::comparison) {
        auto* live = smallButton(QStringLiteral("Use Live Scan"), panel);
        live->setObjectName(QStringLiteral("useLiveScanButton"));
        connect(live, &QPushButton::clicked, this, &WiFiSnapshotCompareView::useLiveScan);
        row->addWidget(live);
    }
    auto* open = smallButton(QStringLiteral("Open File\u2026"), panel);
    open->setObjectName(QStringLiteral("openFileButton"));
    // The side is captured by value because the connection outlives this call.
    connect(open, &QPushButton::clicked, this, [this, side] { loadSnapshotFile(side); });
    row->addWidget(open);
    return panel;
}

QWidget* WiFiSnapshotCompareView::makeEmptyState() {
    auto* page = new QWidget(this);
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(40, 40, 40, 40);
    stack->setSpacing(16);
    stack->addStretch(1);
    auto* icon = symbolLabel("doc.badge.gearshape", 48, {NamedColor::secondary}, page);
    stack->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = makePlainLabel(QStringLiteral("Select Snapshots to Compare"),
                                 systemFont(textStyle::title3, FontWeight::semibold), {NamedColor::primary}, page);
    stack->addWidget(title, 0, Qt::AlignHCenter);
    auto* explanation = makePlainLabel(
        QStringLiteral("Select a baseline snapshot file (A) above and compare it with either a second snapshot file "
                       "(B) or your current live Wi-Fi scan."),
        systemFont(textStyle::callout), {NamedColor::secondary}, page);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignHCenter);
    // This width and the one given to heightForWidth must stay equal, or the fixed height would
    // not fit the wrapped lines. Font and word wrap have to be set before the height is asked for.
    explanation->setFixedWidth(480);
    // Placed by alignment, the label is not asked its height for its width: it is given the height it needs.
    explanation->setFixedHeight(explanation->heightForWidth(480));
    stack->addWidget(explanation, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    auto* load = makeSymbolButton({}, QStringLiteral("Load Baseline Snapshot File\u2026"), true, page);
    load->setObjectName(QStringLiteral("loadBaselineButton"));
    connect(load, &QPushButton::clicked, this, [this] { loadSnapshotFile(Side::base); });
    buttons->addWidget(load);
    // Kept in a member because render decides whether it shows: only while there is no comparison
    // and the sample scenario is available.
    sampleButton_ = new QPushButton(literalText("Load Sample Scenario"), page);
    sampleButton_->setObjectName(QStringLiteral("sampleScenarioButton"));
    sampleButton_->setAutoDefault(false);
    connect(sampleButton_, &QPushButton::clicked, this, &WiFiSnapshotCompareView::loadSampleScenario);
    buttons->addWidget(sampleButton_);
    buttons->addStretch(1);
    stack->addLayout(buttons);
    stack->addStretch(1);
    return page;
}

QWidget* WiFiSnapshotCompareView::makeResults() {
    auto* region = new QWidget(this);
    auto* stack = new QVBoxLayout(region);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* bar = new QWidget(region);
    bar->setObjectName(QStringLiteral("metricsBar"));
    fillBackground(bar, {NamedColor::controlBackground, 0.3});
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(12);
    // The live snapshot compared with itself, made only to learn the counters' number, labels and
    // colours so that the pills can be built before there is a comparison. Render fills in the
    // real counts later.
    const WiFiSnapshotDiff nothing(state_.currentLiveSnapshot, state_.currentLiveSnapshot);
    const auto counters = metricCounters(nothing);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (i == metricCountersBeforeDivider) row->addWidget(makeVerticalDivider(20, bar));
        auto* pill = new PillButton(metricContent(counters[i]), metricStyle(counters[i].color), bar);
        pill->setInteractive(false);
        pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Stored in the order metricCounters gives them; render relies on that order to match
        // pills and counters by index.
        counters_.push_back(pill);
        row->addWidget(pill);
    }
    row->addStretch(1);
    row->addWidget(makePlainLabel(QStringLiteral("Filter"), systemFont(textStyle::callout), {NamedColor::primary}, bar));
    QStringList titles;
    // The segments follow the order of allCases, which turns a pressed index back into a filter.
    // Render goes the other way by casting the filter to int, so the enum's values must equal the
    // positions in allCases.
    for (FilterKind kind : allCases<FilterKind>()) titles << toQString(rawValue(kind));
    filterPicker_ = new SegmentedPicker(titles, bar);
    filterPicker_->setObjectName(QStringLiteral("filterPicker"));
    // 380 wide, the label standing before it; on a narrow sheet it gives way before the counters
    // do, down to the width of its titles.
    filterPicker_->setFont(systemFont(textStyle::caption));
    // If the titles need 410 pixels, the maximum becomes 410 rather than 380, so it is never below
    // the picker's minimum.
    filterPicker_->setMaximumWidth(std::max(380, filterPicker_->minimumSizeHint().width()));
    connect(filterPicker_, &SegmentedPicker::activated, this, [this](int index) {
        setSelectedFilter(allCases<FilterKind>()[static_cast<std::size_t>(index)]);
    });
    row->addWidget(filterPicker_);
    stack->addWidget(bar);
    stack->addWidget(makeHorizontalDivider(region));

    resultsScroll_ = new QScrollArea(region);
    resultsScroll_->setFrameShape(QFrame::NoFrame);
    resultsScroll_->setWidgetResizable(true);
    // With the bar always present, the content keeps its width when a filter makes it longer or
    // shorter than the viewport, and the columns do not jump.
    resultsScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabStopWhileScrollable(resultsScroll_);
    resultsContent_ = new QWidget(resultsScroll_);
    auto* content = new QVBoxLayout(resultsContent_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    table_ = new APDeltaTableView(resultsContent_);
    table_->setObjectName(QStringLiteral("apDeltaTable"));
    content->addWidget(table_);
    // The layout holds the table at index 0 and this stretch at index 1. Render inserts the
    // assessment list at 1, between them, so another item added before the stretch would need that
    // index looked at again.
    content->addStretch(1);
    resultsScroll_->setWidget(resultsContent_);
    stack->addWidget(resultsScroll_, 1);
    return region;
}

// Builds a new list from the comparison each time, parented to resultsContent_ but not placed in
// its layout; render inserts it and deletes it before the next one is made.
QWidget* WiFiSnapshotCompareView::makeAssessmentsList(const WiFiSnapshotDiff& diff) {
    auto* list = new QWidget(resultsContent_);
    list->setObjectName(QStringLiteral("assessmentsList"));
    auto* stack = new QVBoxLayout(list);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);
    // Without differences the list is a single centred line, returned early; the widget is still a
    // valid list for render to insert.
    if (diff.assessmentDeltas().empty()) {
        auto* none = makePlainLabel(QStringLiteral("No assessment differences found between the two snapshots."),
                                    systemFont(textStyle::callout), {NamedColor::secondary}, list);
        none->setObjectName(QStringLiteral("noAssessmentChanges"));
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(0, 40, 0, 40);
        stack->addWidget(none);
        return list;
    }
    for (const auto& delta : diff.assessmentDeltas()) {
        const Tint kind = kindColor(delta.kind);
        auto* card = new RoundedPanel(Tint{NamedColor::controlBackground}, 8, list);
        card->setObjectName(QStringLiteral("assessmentCard"));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        auto* icon = symbolLabel(systemImage(delta.kind), textStyle::title3, kind, card);
        // A fixed width makes the text columns of all cards start at the same x, whatever the
        // width of their symbols.
        icon->setFixedWidth(24);
        icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        row->addWidget(icon, 0, Qt::AlignTop);

        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* heading = new QHBoxLayout;
        heading->setSpacing(8);
        PillContent tagContent;
        // The kind's colour is used for the tag's text, its fainter background and the symbol
        // beside it.
        tagContent.segments.push_back({tagText(delta.kind), makeLook(9, FontWeight::bold, kind)});
        PillStyle tagStyle;
        tagStyle.background = kind.opacityScaled(0.15);
        tagStyle.horizontalMargin = 6;
        tagStyle.verticalMargin = 2;
        tagStyle.capsule = true;
        auto* tag = new PillButton(std::move(tagContent), tagStyle, card);
        tag->setObjectName(QStringLiteral("assessmentTag"));
        tag->setInteractive(false);
        tag->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        heading->addWidget(tag);
        auto* title = makePlainLabel(toQString(delta.title), systemFont(textStyle::subheadline, FontWeight::semibold),
                                     {NamedColor::primary}, card);
        title->setObjectName(QStringLiteral("assessmentTitle"));
        title->setWordWrap(true);
        // The stretch gives the title the free width, which pushes the severity to the right edge
        // and lets a long title wrap between the tag and the severity.
        heading->addWidget(title, 1);
        auto* severity = makePlainLabel(toQString(delta.severity), systemFont(textStyle::caption2, FontWeight::bold),
                                        {NamedColor::secondary}, card);
        severity->setObjectName(QStringLiteral("assessmentSeverity"));
        heading->addWidget(severity);
        column->addLayout(heading);
        auto* message = makePlainLabel(toQString(delta.message), systemFont(textStyle::caption),
                                       {NamedColor::secondary}, card);
        message->setWordWrap(true);
        column->addWidget(message);
        row->addLayout(column, 1);
        stack->addWidget(card);
    }
    return list;
}

QWidget* WiFiSnapshotCompareView::makeFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(20, 12, 20, 12);
    // Starts empty; render sets its text and hides it while there is no error.
    errorLabel_ = makePlainLabel(QString(), systemFont(textStyle::caption), {NamedColor::red}, footer);
    errorLabel_->setObjectName(QStringLiteral("errorMessage"));
    // A long message wraps beside the buttons rather than widening the sheet.
    errorLabel_->setWordWrap(true);
    row->addWidget(errorLabel_, 1);
    row->addStretch(0);
    copyButton_ = makeSymbolButton("doc.on.doc", QStringLiteral("Copy Markdown Diff Report"), false, footer);
    copyButton_->setObjectName(QStringLiteral("copyReportButton"));
    connect(copyButton_, &QPushButton::clicked, this, &WiFiSnapshotCompareView::copyReport);
    row->addWidget(copyButton_);
    saveButton_ = makeSymbolButton("arrow.down.doc", QStringLiteral("Save Diff Report\u2026"), true, footer);
    saveButton_->setObjectName(QStringLiteral("saveReportButton"));
    connect(saveButton_, &QPushButton::clicked, this, &WiFiSnapshotCompareView::saveReport);
    row->addWidget(saveButton_);
    // These labels repeat the two that render switches between. If one changes there, it must
    // change here too, or the fixed width may no longer fit it. The resting label stands first
    // because that is the one left on the button.
    fixSymbolButtonWidth(copyButton_, {{"doc.on.doc", QStringLiteral("Copy Markdown Diff Report")},
                                       {"checkmark", QStringLiteral("Report Copied!")}});
    // The footer keeps its height while its buttons come and go.
    footer->setMinimumHeight(footer->sizeHint().height());
    return footer;
}

void WiFiSnapshotCompareView::setSelectedFilter(FilterKind filter) {
    // Choosing the current filter again does nothing, which spares rebuilding the assessment list.
    if (selectedFilter_ == filter) return;
    selectedFilter_ = filter;
    render();
}

void WiFiSnapshotCompareView::loadSnapshotFile(Side side) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::open;
    choice.acceptLabel = QStringLiteral("Select Snapshot");
    choice.nameFilters = {QStringLiteral("JSON (*.json)")};
    choice.modal = true;
    // The chooser need not answer before it returns, so the dialog may have been destroyed by the
    // time a path arrives; the guarded pointer is then null and the callback stops.
    QPointer<WiFiSnapshotCompareView> self(this);
    chooser_(this, choice, [self, side](const QString& path) {
        if (!self) return;
        // No result is checked here: render shows whatever the load left in state_, be it a
        // snapshot or an error message.
        self->state_.load(side, std::filesystem::path(QFile::encodeName(path).toStdString()));
        self->render();
    });
}

void WiFiSnapshotCompareView::useLiveScan() {
    state_.useLiveScan();
    render();
}

void WiFiSnapshotCompareView::loadSampleScenario() {
    state_.loadSampleScenario(sampleBefore_, sampleAfter_);
    render();
}

void WiFiSnapshotCompareView::setSampleScenarioPaths(std::filesystem::path before, std::filesystem::path after) {
    sampleBefore_ = std::move(before);
    sampleAfter_ = std::move(after);
    // The visibility of the sample button depends on the path just set, so it has to be worked out
    // again.
    render();
}

void WiFiSnapshotCompareView::copyReport() {
    const auto current = diff();
    // Without a comparison there is nothing to report. The button is hidden then, but a direct
    // call ends up here as well.
    if (!current) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQString(current->exportMarkdownReport()));
    // Only the flag is set; render chooses the button's label from it, so any other render during
    // the confirmation keeps showing "Report Copied!".
    copiedReport_ = true;
    render();
    // Every press schedules its own reset; the first one due ends the feedback.
    QTimer::singleShot(copyConfirmationMs_, this, [this] {
        // The dialog is the timer's context object, so a reset still pending when the dialog is
        // destroyed is dropped instead of running on a dead object.
        copiedReport_ = false;
        render();
    });
}

void WiFiSnapshotCompareView::saveReport() {
    // Not const, because the comparison is moved into the callback below.
    auto current = diff();
    if (!current) return;
    FileChoice choice;
    choice.mode = FileChoice::Mode::save;
    choice.title = QStringLiteral("Save Wi-Fi Environment Comparison Report");
    choice.proposedName = toQString(diffReportFileName(Clock::now()));
    choice.nameFilters = {QStringLiteral("Plain Text (*.md *.txt)")};
    choice.modal = true;
    QPointer<WiFiSnapshotCompareView> self(this);
    // The callback owns the comparison as it was when the button was pressed. Loading another
    // snapshot or changing the filter before the path arrives does not change what is saved.
    chooser_(this, choice, [self, report = std::move(*current)](const QString& path) {
        const auto failure = saveTextFile(path, report.exportMarkdownReport());
        // The file is written before this check, so a chosen path is honoured even if the dialog
        // has gone; only the feedback needs the dialog.
        if (!self) return;
        // A failed save is told where a failed load is; the next save that succeeds takes its own message away.
        if (failure) {
            // Remembered apart from the shown message, so that a later successful save can tell
            // whether the message on display is its own.
            self->saveFailure_ = failure->toStdString();
            self->state_.errorMessage = self->saveFailure_;
        } else if (self->saveFailure_ && self->state_.errorMessage == self->saveFailure_) {
            // Reached only while the shown text is still the one the failed save left. If a failed
            // load has replaced it since, the texts differ and the load's message stays.
            self->state_.errorMessage.reset();
        }
        self->render();
    });
}

// The labels are written only when there is a snapshot. Without one they keep their old text,
// which does not show because the whole summary is hidden.
void WiFiSnapshotCompareView::renderCard(Card& card, const std::optional<WiFiEnvironmentSnapshot>& snapshot) {
    if (snapshot) {
        const SnapshotCardSummary summary = snapshotCardSummary(*snapshot, dates_);
        card.capturedAt->setText(toQString(summary.capturedAt));
        card.detail->setText(toQString(summary.detail));
    }
    card.summary->setVisible(snapshot.has_value());
    card.none->setVisible(!snapshot.has_value());
}

// Brings every changing widget into line with state_, the filter and the copied flag. It can be
// called at any time after construction and as often as needed, so a method that changes one of
// these only has to call it afterwards.
void WiFiSnapshotCompareView::render() {
    renderCard(baseCard_, state_.baseSnapshot);
    renderCard(compCard_, state_.compSnapshot);

    // Taken once and used for the whole pass, so that page, counters, rows and buttons all
    // describe the same comparison.
    const auto current = diff();
    middle_->setCurrentIndex(current ? 1 : 0);
    sampleButton_->setVisible(!current && sampleScenarioAvailable(sampleBefore_));
    if (current) {
        const auto counters = metricCounters(*current);
        // Bounded by both lists, so a difference in length leaves some pills unchanged instead of
        // reading past the end.
        for (std::size_t i = 0; i < counters.size() && i < counters_.size(); ++i) {
            counters_[i]->setContent(metricContent(counters[i]));
            counters_[i]->setPillStyle(metricStyle(counters[i].color));
        }
        filterPicker_->setCurrentIndex(static_cast<int>(selectedFilter_));
        // Deleting the widget also takes it out of the layout at once, which frees index 1 for the
        // new list. The pointer is cleared because the next render deletes it again, and deleting
        // null does nothing.
        delete assessments_;
        assessments_ = nullptr;
        const bool listAssessments = selectedFilter_ == FilterKind::assessments;
        // The table and the assessment list take turns in the same scroll area; the hidden table
        // takes up no space in the layout.
        table_->setVisible(!listAssessments);
        if (listAssessments) {
            assessments_ = makeAssessmentsList(*current);
            static_cast<QVBoxLayout*>(resultsContent_->layout())->insertWidget(1, assessments_);
            // A child created after its parent became visible does not appear at once by itself.
            assessments_->show();
        } else {
            // The table gets rows only while it is shown. During the assessments filter it keeps
            // its old ones, and changing back to another filter passes through here and replaces
            // them.
            table_->setDeltas(shownAPDeltas(*current, selectedFilter_));
        }
    }

    // Outside the block above, so that a failed load is told on the empty page too, when there is
    // no comparison yet.
    errorLabel_->setText(state_.errorMessage ? toQString(*state_.errorMessage) : QString());
    errorLabel_->setVisible(state_.errorMessage.has_value());
    // Copying and saving both need a comparison, so the two buttons come and go with it.
    copyButton_->setVisible(current.has_value());
    saveButton_->setVisible(current.has_value());
    if (copiedReport_) {
        // The longer of the two labels already set the button's fixed width, so this exchange does
        // not move the save button.
        setSymbolButton(copyButton_, "checkmark", QStringLiteral("Report Copied!"));
    } else {
        setSymbolButton(copyButton_, "doc.on.doc", QStringLiteral("Copy Markdown Diff Report"));
    }
}

}  // namespace orvanescope
