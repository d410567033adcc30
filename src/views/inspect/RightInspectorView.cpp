/*
 * Fills the inspector pane, a stack of two pages: one for the selected access point, with a
 * header, a tab bar and three tab pages, and an overview for when nothing is selected. The
 * constructor builds the widgets first, because refresh() writes straight through the pointers the
 * builders store. From then on four view model signals lead to refresh(), which picks the page and
 * fills the header and the open tab. Input goes the other way: the tab buttons, the note field and
 * the quick labels call the view model instead of changing the page themselves. shownBSSID_ and
 * shownAnnotation_ carry the selection from the last refresh() to those handlers, and both are
 * empty when there is none.
 */
#include "views/inspect/RightInspectorView.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/OrvanescopeViewModel.hpp"
#include "core/inspect/InspectorTexts.hpp"
#include "core/wifi/RadioEnums.hpp"
#include "platform/AppBridgeService.hpp"
#include "platform/linux/XdgWorkspace.hpp"
#include "views/common/ColumnScrollArea.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/Symbols.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"

namespace orvanescope {

namespace {
constexpr double kCaption2 = 10;  // the caption-2 text style

// Wraps one run of text in a single look. The text is copied into the segment, so the view passed
// in need not outlive the call.
PillContent textContent(std::string_view text, TextLook look) {
    PillContent content;
    content.segments.push_back({std::string(text), look});
    return content;
}

// Puts the content in an area that scrolls vertically only. The content is resized with the
// viewport and has no horizontal bar, so its text has to wrap or shorten to fit. Pass content
// whose layout is already installed, as both callers do: a layout added after setWidget() may
// leave it unseen. The scroll area then owns the content.
QScrollArea* verticalScrollArea(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    // Tab reaches the controls inside, and the area scrolls to show them; a stop of its own only while
    // there is something to scroll with the keys.
    tabStopWhileScrollable(scroll);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    return scroll;
}

// A column with the inspector's content padding and spacing.
QVBoxLayout* contentColumn(QWidget* owner) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(14);
    return column;
}

// A tab's blocks, 12 apart.
QVBoxLayout* tabColumn(QWidget* tab) {
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    return column;
}

// Matches rows and texts by index alone and leaves the labels as they were built. The function
// that made the texts for addRows() must therefore give the same rows in the same order for every
// access point. If one list is shorter, the surplus is ignored and rows without a text keep their
// old value.
void setRowValues(const std::vector<InfoRow*>& rows, const std::vector<InfoRowText>& texts) {
    for (std::size_t i = 0; i < rows.size() && i < texts.size(); ++i) rows[i]->setValue(texts[i].value);
}

// Creates one row per text and returns them in that order, which setRowValues() later relies on.
// Adding a row to the column hands it over to the widget that holds the column, so the returned
// pointers don't own anything.
std::vector<InfoRow*> addRows(QVBoxLayout& column, const std::vector<InfoRowText>& texts, QWidget* parent) {
    std::vector<InfoRow*> rows;
    for (const InfoRowText& text : texts) {
        rows.push_back(RightInspectorView::infoRow(text.label, text.value, parent));
        column.addWidget(rows.back());
    }
    return rows;
}

// Symbol and title share one colour, so they change together when the tab is selected.
PillContent tabButtonContent(InspectorTab tab, bool selected) {
    const Tint color = selected ? Tint{NamedColor::blue} : Tint{NamedColor::secondary};
    PillContent content =
        textContent(rawValue(tab), makeLook(11, selected ? FontWeight::semibold : FontWeight::regular, color));
    content.symbol = Symbol{std::string(icon(tab)), 11, color};
    return content;
}

// Only the background depends on the selection. The margin and corner radius stay equal, so a
// button keeps its height when it is selected.
PillStyle tabButtonStyle(bool selected) {
    PillStyle style;
    if (selected) style.background = Tint{NamedColor::accent, 0.15};
    style.verticalMargin = 5;
    style.cornerRadius = 5;
    return style;
}
}  // namespace

// The view model is held by reference and has to outlive the view.
RightInspectorView::RightInspectorView(OrvanescopeViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), workspace_(&XdgWorkspace::system()), copiedMarkMs_(kCopiedBSSIDMarkMs) {
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    accessPointPage_ = buildAccessPointLayout();
    overviewPage_ = verticalScrollArea(environmentOverviewView(), this);
    pages_->addWidget(accessPointPage_);
    pages_->addWidget(overviewPage_);

    // All four signals lead to the same full refresh(), so no handler has to work out what
    // changed. The list compiles only while the signals have the same signature.
    for (auto signal : {&OrvanescopeViewModel::selectedAccessPointChanged,
                        &OrvanescopeViewModel::currentAccessPointsChanged, &OrvanescopeViewModel::inspectorTabChanged,
                        &OrvanescopeViewModel::assessmentIssuesChanged}) {
        connect(&vm_, signal, this, &RightInspectorView::refresh);
    }
    // Fills the pane from the current state at once, since no signal may come until something
    // changes.
    refresh();
}

// Stacks a title over a rounded card and lets the callback fill the card's column. The callback
// runs before this returns, so callers may capture their locals by reference. Widgets it creates
// under another parent move to the card when they are added to the column. An empty callback gives
// an empty card.
QWidget* RightInspectorView::inspectorSection(std::string_view title, const std::function<void(QVBoxLayout&)>& content,
                                              QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(makePlainLabel(inspectorSectionTitle(title), systemFont(9, FontWeight::bold),
                                {NamedColor::secondary}, section));
    auto* card = new RoundedPanel(Tint{NamedColor::controlBackground}, 6, section);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(2);
    // Runs after the default margins and spacing are set, so a callback can override them, as
    // notesTab() does with a spacing of 8.
    if (content) content(*column);
    stack->addWidget(card);
    return section;
}

InfoRow* RightInspectorView::infoRow(std::string_view label, std::string_view value, QWidget* parent) {
    return new InfoRow(label, value, parent);
}

// --- Layout --------------------------------------------------------------------

QWidget* RightInspectorView::buildAccessPointLayout() {
    // The header and the tab bar sit outside the scroll area and stay in place while the tab's
    // content scrolls beneath them.
    auto* page = new QWidget(this);
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(selectedAPHeader());
    stack->addWidget(makeHorizontalDivider(page));
    stack->addWidget(tabSwitcherBar());
    stack->addWidget(makeHorizontalDivider(page));

    auto* content = new QWidget;
    auto* column = contentColumn(content);
    // The order here must be that of the InspectorTab values, because tabPage() uses the enum's
    // number as the index. All three pages share one column, and refresh() hides the two that are
    // not current, so they take no room.
    tabPages_ = {summaryTab(), observationsTab(), notesTab()};
    for (QWidget* tabPage : tabPages_) {
        tabPage->setParent(content);
        column->addWidget(tabPage);
    }
    // Takes up the spare height, so a short tab stays at the top instead of being spread over the
    // viewport.
    column->addStretch(1);
    stack->addWidget(verticalScrollArea(content, page), 1);
    return page;
}

// Builds the header with empty labels, which refreshHeader() fills. It has no parent yet; adding
// it to the page's layout gives it one.
QWidget* RightInspectorView::selectedAPHeader() {
    auto* header = new RoundedPanel(Tint{NamedColor::controlBackground}, 0);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    PillContent dot;
    dot.dotDiameter = 9;
    dot_ = new PillButton(dot, PillStyle{}, header);
    dot_->setInteractive(false);
    row->addWidget(dot_, 0, Qt::AlignVCenter);

    auto* identity = new QVBoxLayout;
    identity->setSpacing(2);
    name_ = new ElidedLabel({}, systemFont(13, FontWeight::bold), {NamedColor::primary}, header);
    headerBSSID_ = new ElidedLabel({}, systemFont(10, FontWeight::regular, true), {NamedColor::secondary}, header);
    identity->addWidget(name_);
    identity->addWidget(headerBSSID_);
    // The name and BSSID get all the stretch, so the dot and the badge keep to their own widths at
    // either end.
    row->addLayout(identity, 1);

    connected_ = new PillButton(textContent(kConnectedBadge, makeLook(8, FontWeight::bold, {NamedColor::blue})),
                                PillStyle{Tint{NamedColor::blue, 0.15}, std::nullopt, 5, 2, 0, true, false}, header);
    connected_->setInteractive(false);
    row->addWidget(connected_, 0, Qt::AlignVCenter);
    return header;
}

QWidget* RightInspectorView::tabSwitcherBar() {
    auto* bar = new RoundedPanel(Tint{NamedColor::windowBackground}, 0);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(2);
    // Buttons are stored in allCases order, and refreshTabBar() pairs them with the same list by
    // index. They all start unselected until the first refresh of the bar.
    for (const InspectorTab tab : allCases<InspectorTab>()) {
        auto* button = new PillButton(tabButtonContent(tab, false), tabButtonStyle(false), bar);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        // A click only tells the view model. The page and the button's look follow when
        // inspectorTabChanged leads back to refresh(). The tab is captured by value because the
        // loop variable is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, tab] { vm_.setInspectorTab(tab); });
        row->addWidget(button, 1);
        tabButtons_.push_back(button);
    }
    return bar;
}

// Only the count badge, the numbers in the tiles and the assessment heading are kept as members
// for refreshOverview(); the rest is set once here.
QWidget* RightInspectorView::environmentOverviewView() {
    auto* overview = new QWidget;
    auto* column = contentColumn(overview);

    auto* header = new QHBoxLayout;
    PillContent title = textContent(kOverviewTitle, makeLook(12, FontWeight::bold, {NamedColor::blue}));
    title.symbol = Symbol{"antenna.radiowaves.left.and.right", 12, {NamedColor::blue}, true};
    auto* titlePill = new PillButton(title, PillStyle{}, overview);
    titlePill->setInteractive(false);
    header->addWidget(titlePill);
    header->addStretch(1);
    overviewCount_ = new PillButton(PillContent{}, PillStyle{Tint{NamedColor::secondary, 0.15}, std::nullopt, 6, 1.5,
                                                             0, true, false},
                                    overview);
    overviewCount_->setInteractive(false);
    header->addWidget(overviewCount_);
    column->addLayout(header);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(8);
    // The order of these three calls fixes the order of tileCounts_, and refreshOverview() lists
    // its counts to match: 2.4, 5, then 6 GHz.
    tiles->addWidget(bandCountTile(rawValue(WiFiBand::twoPointFour), {NamedColor::orange}, overview), 1);
    tiles->addWidget(bandCountTile(rawValue(WiFiBand::five), {NamedColor::blue}, overview), 1);
    tiles->addWidget(bandCountTile(rawValue(WiFiBand::six), {NamedColor::purple}, overview), 1);
    column->addLayout(tiles);

    auto* assessment = new QVBoxLayout;
    assessment->setSpacing(8);
    assessmentHeading_ = makePlainLabel(QString(), systemFont(9, FontWeight::bold), {NamedColor::secondary}, overview);
    assessment->addWidget(assessmentHeading_);
    auto* placeholder = new RoundedPanel(Tint{NamedColor::controlBackground}, 6, overview);
    auto* placeholderRow = new QHBoxLayout(placeholder);
    placeholderRow->setContentsMargins(10, 10, 10, 10);
    placeholderRow->setSpacing(6);
    auto* shield = new PillButton(PillContent{std::nullopt, {}, Symbol{"checkmark.shield", kCaption2, {NamedColor::green}},
                                              {}, std::nullopt, 0},
                                  PillStyle{}, placeholder);
    shield->setInteractive(false);
    placeholderRow->addWidget(shield, 0, Qt::AlignVCenter);
    placeholderRow->addWidget(
        makeWrappedLabel(kOverviewPlaceholder, systemFont(kCaption2), {NamedColor::secondary}, Qt::AlignLeft, placeholder),
        1);
    assessment->addWidget(placeholder);
    column->addLayout(assessment);

    QWidget* hint =
        makeWrappedLabel(kOverviewHint, systemFont(kCaption2), {NamedColor::tertiary}, Qt::AlignHCenter, overview);
    hint->setContentsMargins(0, 16, 0, 0);
    column->addWidget(hint);
    column->addStretch(1);
    return overview;
}

// Adds its number label to tileCounts_ as a side effect, so each call claims the next index. A
// further tile needs a further count in the array that refreshOverview() reads.
QWidget* RightInspectorView::bandCountTile(std::string_view title, Tint color, QWidget* parent) {
    auto* tile = new RoundedPanel(Tint{NamedColor::controlBackground}, 6, parent);
    auto* stack = new QVBoxLayout(tile);
    stack->setContentsMargins(0, 8, 0, 8);
    stack->setSpacing(2);
    QLabel* count = makePlainLabel(QStringLiteral("0"), systemFont(15, FontWeight::bold, true), color, tile);
    count->setAlignment(Qt::AlignHCenter);
    QLabel* name = makePlainLabel(title, systemFont(9), {NamedColor::secondary}, tile);
    name->setAlignment(Qt::AlignHCenter);
    stack->addWidget(count);
    stack->addWidget(name);
    tileCounts_.push_back(count);
    return tile;
}

QWidget* RightInspectorView::summaryTab() {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab);

    auto* metrics = new RoundedPanel(Tint{NamedColor::controlBackground}, 8, tab);
    auto* row = new QHBoxLayout(metrics);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    // Adds a heading over its value to the end of the row, so the calls below run from left to
    // right, with the divider and the stretch placed between them.
    auto metricColumn = [&](std::string_view label, QWidget* value, Qt::Alignment alignment) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(2);
        stack->addWidget(makePlainLabel(label, systemFont(9, FontWeight::bold), {NamedColor::secondary}, metrics),
                         0, alignment);
        stack->addWidget(value, 0, alignment);
        row->addLayout(stack);
    };
    signalValue_ = new ValueUnitLabel(QStringLiteral("dBm"), metrics);
    snrValue_ = new ValueUnitLabel(QStringLiteral("dB"), metrics);
    qualityWord_ = new ElidedLabel({}, systemFont(11, FontWeight::semibold), {NamedColor::green}, metrics,
                                   TextSource::fixed);
    metricColumn("SIGNAL", signalValue_, Qt::AlignLeft);
    row->addWidget(makeVerticalDivider(28, metrics), 0, Qt::AlignVCenter);
    metricColumn("SNR", snrValue_, Qt::AlignLeft);
    // Pushes the quality column to the right edge while signal and SNR stay together on the left.
    row->addStretch(1);
    metricColumn("QUALITY", qualityWord_, Qt::AlignRight);
    column->addWidget(metrics);

    // A default access point supplies the row labels before anything is selected. Its values are
    // replaced by refreshSummary() before the page is first brought to the front.
    const WiFiAccessPoint none;
    column->addWidget(inspectorSection(kRadioSectionTitle, [&](QVBoxLayout& card) {
        radioRows_ = addRows(card, radioChannelRows(none, {}), tab);
    }, tab));
    column->addWidget(inspectorSection(kProtocolSectionTitle, [&](QVBoxLayout& card) {
        protocolRows_ = addRows(card, protocolIdentityRows(none), tab);
        // The BSSID has a row of its own, not an InfoRow, because it carries a button. It is
        // therefore neither in protocolRows_, where it would upset the matching by index, nor in
        // what visibleRows() returns.
        auto* bssidRow = new QWidget(tab);
        auto* line = new QHBoxLayout(bssidRow);
        line->setContentsMargins(0, 2, 0, 2);
        line->addWidget(new ElidedLabel(QStringLiteral("BSSID"), systemFont(11), {NamedColor::secondary}, bssidRow,
                                        TextSource::fixed));
        line->addStretch(1);
        summaryBSSID_ = new ElidedLabel({}, systemFont(10, FontWeight::medium, true), {NamedColor::primary}, bssidRow);
        line->addWidget(summaryBSSID_);
        // Has no symbol yet; refreshSummary() sets it according to copiedBSSID_.
        copyButton_ = new PillButton(bssidRow);
        copyButton_->setToolTip(toQString(kCopyBSSIDHelp));
        copyButton_->setCursor(Qt::PointingHandCursor);
        connect(copyButton_, &QAbstractButton::clicked, this, &RightInspectorView::copyBSSID);
        line->addWidget(copyButton_);
        card.addWidget(bssidRow);

        diagnoseButton_ = new QPushButton(toQString(kDiagnoseRouteTitle), tab);
        diagnoseButton_->setFont(systemFont(10.5));
        diagnoseButton_->setIcon(symbolIcon("arrow.up.forward.app", 10.5, qColor(NamedColor::primary, palette())));
        // Tab reaches it; a click leaves the focus where it was.
        diagnoseButton_->setFocusPolicy(Qt::TabFocus);
        connect(diagnoseButton_, &QPushButton::clicked, this, &RightInspectorView::diagnoseRoute);
        card.addSpacing(4);
        card.addWidget(diagnoseButton_, 0, Qt::AlignLeft);
    }, tab));
    return tab;
}

QWidget* RightInspectorView::observationsTab() {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab);
    const WiFiAccessPoint none;
    column->addWidget(inspectorSection(kTimelineSectionTitle, [&](QVBoxLayout& card) {
        timelineRows_ = addRows(card, observedTimelineRows(none, timeFormatter_), tab);
    }, tab));
    column->addWidget(inspectorSection(kCapabilitiesSectionTitle, [&](QVBoxLayout& card) {
        capabilityRows_ = addRows(card, advertisedCapabilityRows(none), tab);
    }, tab));
    column->addWidget(inspectorSection(kElementsSectionTitle, [&](QVBoxLayout& card) {
        // The element rows have a container to themselves, so refreshTelemetry() can empty its
        // layout or hide it without touching the text for an empty list beside it.
        elementList_ = new QWidget(tab);
        elementRows_ = new QVBoxLayout(elementList_);
        elementRows_->setContentsMargins(0, 0, 0, 0);
        elementRows_->setSpacing(4);
        card.addWidget(elementList_);
        noElements_ = makeWrappedLabel(kNoElementsText, systemFont(kCaption2), {NamedColor::tertiary}, Qt::AlignLeft, tab);
        noElements_->setContentsMargins(0, 4, 0, 4);
        card.addWidget(noElements_);
    }, tab));
    return tab;
}

QWidget* RightInspectorView::notesTab() {
    auto* tab = new QWidget;
    QVBoxLayout* column = tabColumn(tab);
    column->addWidget(inspectorSection(kNotesSectionTitle, [&](QVBoxLayout& card) {
        card.setSpacing(8);
        annotationField_ = new QLineEdit(tab);
        annotationField_->setPlaceholderText(toQString(kNotesPlaceholder));
        annotationField_->setFont(systemFont(11));
        // Every edit, each keystroke included, is the whole new note.
        connect(annotationField_, &QLineEdit::textEdited, this, [this](const QString& text) {
            // The signal is textEdited, which setText() does not emit, so filling the field in
            // refreshNotes() never writes a note back. Without a selection shownBSSID_ is empty
            // and the edit is dropped.
            if (!shownBSSID_.empty()) vm_.updateAnnotation(shownBSSID_, toStdString(text));
        });
        card.addWidget(annotationField_);
        card.addWidget(makeWrappedLabel(kNotesDisclaimer, systemFont(9.5), {NamedColor::secondary}, Qt::AlignLeft, tab));
        QLabel* heading = makePlainLabel(kQuickLabelsHeading, systemFont(8.5, FontWeight::bold), {NamedColor::tertiary}, tab);
        heading->setContentsMargins(0, 4, 0, 0);
        card.addWidget(heading);
        auto* tags = new FlowRow(6, tab);
        // The buttons are created as children of the flow row and also kept in quickTagButtons_,
        // in the order of kQuickTags.
        for (const std::string_view tag : kQuickTags) {
            quickTagButtons_.push_back(quickTagButton(tag, tags));
            tags->addWidget(quickTagButtons_.back());
        }
        card.addWidget(tags);
    }, tab));
    return tab;
}

// The click handler keeps the tag as a string view, which does not copy the characters, so the
// tag's text must live as long as the button.
PillButton* RightInspectorView::quickTagButton(std::string_view tag, QWidget* parent) {
    auto* button = new PillButton(textContent(tag, makeLook(9.5, FontWeight::regular, {NamedColor::primary})),
                                  PillStyle{Tint{NamedColor::controlBackground}, Tint{NamedColor::primary, 0.1}, 6, 2,
                                            0, true, false},
                                  parent);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QAbstractButton::clicked, this, [this, tag] {
        // Builds the new note from the note refresh() last read, not from the text in the field.
        // With no access point shown the press does nothing.
        if (!shownBSSID_.empty()) vm_.updateAnnotation(shownBSSID_, annotationWithTag(shownAnnotation_, tag));
    });
    return button;
}

// --- Rendering -----------------------------------------------------------------

void RightInspectorView::refresh() {
    // The access point is copied out once, and everything below works on that copy, so header and
    // tab describe the same state.
    const std::optional<WiFiAccessPoint> selected = vm_.selectedAccessPoint();
    if (!selected) {
        // Clearing these turns the note field's and quick labels' handlers into no-ops, so nothing
        // can be written to the access point shown before.
        shownBSSID_.clear();
        shownAnnotation_.clear();
        refreshOverview();
        pages_->setCurrentWidget(overviewPage_);
        return;
    }
    const WiFiAccessPoint& ap = *selected;
    shownBSSID_ = ap.bssid;
    shownAnnotation_ = ap.annotations;
    refreshHeader(ap);
    refreshTabBar();
    const InspectorTab current = vm_.inspectorTab();
    for (const InspectorTab tab : allCases<InspectorTab>()) tabPage(tab)->setVisible(tab == current);
    // Only the open tab is filled; the other two keep older values while hidden. With notes open,
    // for example, a new signal reading updates the header's dot but not the summary. Switching
    // tabs brings inspectorTabChanged and so a refresh of the newly opened one.
    switch (current) {
        case InspectorTab::summary: refreshSummary(ap); break;
        case InspectorTab::telemetry: refreshTelemetry(ap); break;
        case InspectorTab::notes: refreshNotes(ap); break;
    }
    pages_->setCurrentWidget(accessPointPage_);
}

void RightInspectorView::refreshHeader(const WiFiAccessPoint& ap) {
    // Starts from the dot's present content and replaces only the colour, so the diameter given in
    // selectedAPHeader() is kept.
    PillContent dot = dot_->content();
    dot.dotColor = color(ap.signalQuality());
    dot_->setContent(dot);
    name_->setText(toQString(ap.displaySSID()));
    headerBSSID_->setText(toQString(ap.bssid));
    connected_->setVisible(ap.isCurrentNetwork);
}

void RightInspectorView::refreshTabBar() {
    // Same list as in tabSwitcherBar(), so button i stands for tabs[i]. Every button is restyled,
    // which also clears the one selected before.
    const auto tabs = allCases<InspectorTab>();
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
        const bool selected = tabs[i] == vm_.inspectorTab();
        tabButtons_[i]->setContent(tabButtonContent(tabs[i], selected));
        tabButtons_[i]->setPillStyle(tabButtonStyle(selected));
    }
}

void RightInspectorView::refreshOverview() {
    const BandCounts counts = bandCounts(vm_.currentAccessPoints());
    overviewCount_->setContent(
        textContent(accessPointCountText(counts.total), makeLook(10, FontWeight::bold, {NamedColor::primary})));
    // In the order the tiles were built. With 5, 3 and 0 access points on the three bands the
    // tiles read "5", "3" and "0"; the badge above takes its figure from counts.total.
    const int tiles[] = {counts.twoPointFour, counts.five, counts.six};
    for (std::size_t i = 0; i < tileCounts_.size(); ++i) tileCounts_[i]->setText(QString::number(tiles[i]));
    assessmentHeading_->setText(toQString(assessmentHeadingText(vm_.assessmentIssues().size())));
}

void RightInspectorView::refreshSummary(const WiFiAccessPoint& ap) {
    const SummaryMetrics metrics = summaryMetrics(ap);
    signalValue_->setValue(toQString(metrics.signal));
    snrValue_->setValue(toQString(metrics.snr));
    qualityWord_->setText(toQString(metrics.quality));
    qualityWord_->setColor(metrics.qualityColor);
    // These rows depend on the other access points too, not just the selected one, so they can
    // change when the list does while the selection stays the same.
    setRowValues(radioRows_, radioChannelRows(ap, vm_.currentAccessPoints()));
    setRowValues(protocolRows_, protocolIdentityRows(ap));
    summaryBSSID_->setText(toQString(ap.bssid));
    PillContent copy;
    // The symbol is chosen anew on each refresh, which is why copyBSSID() and its timer change the
    // flag and then call refresh().
    copy.symbol = Symbol{copiedBSSID_ ? "checkmark" : "doc.on.doc", 9, {NamedColor::primary}};
    copyButton_->setContent(copy);
    // The route action is offered only for the network in use.
    diagnoseButton_->setVisible(ap.isCurrentNetwork);
}

// The timeline and capability rows are fixed and only get new values. The number of information
// elements varies, so their rows are thrown away and built again each time.
void RightInspectorView::refreshTelemetry(const WiFiAccessPoint& ap) {
    setRowValues(timelineRows_, observedTimelineRows(ap, timeFormatter_));
    setRowValues(capabilityRows_, advertisedCapabilityRows(ap));

    // takeAt(0) removes the first item and returns null once the layout is empty: three rows take
    // three passes, and the fourth call ends the loop. It gives back only the layout item, while
    // the row stays a child of elementList_, so both are deleted, the widget first because it is
    // reached through the item.
    while (QLayoutItem* item = elementRows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Rows are told apart by position: element IDs repeat (vendor elements share 221).
    for (const InformationElement& element : ap.informationElements) {
        auto* row = new QWidget(elementList_);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setAlignment(Qt::AlignTop);
        auto* id = new ElidedLabel(toQString(elementIdLabel(element.id)), systemFont(9, FontWeight::regular, true),
                                   {NamedColor::secondary}, row, TextSource::fixed);
        // The id keeps its own width, and the details below take what is left of the line through
        // their expanding policy and stretch of 1.
        id->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* title = new ElidedLabel(toQString(element.title), systemFont(10, FontWeight::semibold),
                                      {NamedColor::primary}, row, TextSource::fixed);
        auto* details = new ElidedLabel(toQString(element.details), systemFont(9, FontWeight::regular, true),
                                        {NamedColor::tertiary}, row);
        details->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        details->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        line->addWidget(id, 0, Qt::AlignTop);
        line->addWidget(title, 0, Qt::AlignTop);
        line->addWidget(details, 1, Qt::AlignTop);
        elementRows_->addWidget(row);
    }
    // Exactly one of the list and the text for an empty list is visible.
    elementList_->setVisible(!ap.informationElements.empty());
    noElements_->setVisible(ap.informationElements.empty());
}

// Runs on every refresh while the notes tab is open, whatever signal caused it, so it can come in
// the middle of someone's typing.
void RightInspectorView::refreshNotes(const WiFiAccessPoint& ap) {
    const QString annotation = toQString(ap.annotations);
    // Setting an equal text would move the cursor of someone typing.
    if (annotationField_->text() != annotation) annotationField_->setText(annotation);
}

void RightInspectorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The colour is looked up in the palette at each paint, so a changed palette takes effect with
    // the next repaint.
    painter.fillRect(rect(), qColor(Tint{NamedColor::controlBackground, 0.4}, palette()));
}

// --- Actions -------------------------------------------------------------------

void RightInspectorView::copyBSSID() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Copies the BSSID stored by the last refresh(), so it is the one of the access point on show.
    clipboard->setText(toQString(shownBSSID_));
    copiedBSSID_ = true;
    refresh();
    // Each press clears the mark on its own schedule; none is cancelled.
    QTimer::singleShot(copiedMarkMs_, this, [this] {
        // Suppose the mark lasts 1000 ms and the button is pressed at 0 and at 600: the first
        // timer clears the mark at 1000, and the second, at 1600, finds it already cleared. The
        // timer has the view as its context, so it does not fire once the view is destroyed.
        copiedBSSID_ = false;
        refresh();
    });
}

// Asks the bridge service to open the other application and shows something only if that fails; on
// success the pane stays as it is.
void RightInspectorView::diagnoseRoute() {
    // The completion may run on any thread; the view is touched only from a
    // task queued to the main thread, and only while the view still exists.
    QPointer<RightInspectorView> self(this);
    AppBridgeService::openKeelpath(*workspace_, [self](bool success) {
        // The application object is the target because it can be named without reading the view
        // pointer on the calling thread. The pointer is tested and used within one queued call on
        // the main thread, so the view cannot be deleted there between the two.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, success] {
                if (self && !success) self->setShowingBridgeAlert(true);
            },
            Qt::QueuedConnection);
    });
}

// Raises the alert and records that it is showing. At most one box exists at a time: a second
// failure while it is open returns early and leaves it as it is.
void RightInspectorView::setShowingBridgeAlert(bool showing) {
    showingBridgeAlert_ = showing;
    if (!showing || bridgeAlert_ != nullptr) return;
    bridgeAlert_ = new QMessageBox(this);
    bridgeAlert_->setWindowModality(Qt::WindowModal);
    bridgeAlert_->setIcon(QMessageBox::Warning);
    // Title and message are shown literally, never read as markup.
    bridgeAlert_->setTextFormat(Qt::PlainText);
    bridgeAlert_->setWindowTitle(toQString(kBridgeAlertTitle));
    bridgeAlert_->setText(toQString(kBridgeAlertTitle));
    bridgeAlert_->setInformativeText(toQString(bridgeAlertMessage(AppBridgeService::downloadURL())));
    QPushButton* visit = bridgeAlert_->addButton(toQString(kBridgeAlertVisit), QMessageBox::AcceptRole);
    QPushButton* ok = bridgeAlert_->addButton(toQString(kBridgeAlertOK), QMessageBox::RejectRole);
    // Escape and Enter both mean OK, so the browser opens only when the other button is chosen on
    // purpose.
    bridgeAlert_->setEscapeButton(ok);
    bridgeAlert_->setDefaultButton(ok);
    connect(bridgeAlert_, &QMessageBox::finished, this, [this, visit] {
        // The choice has to be read before the pointer is cleared below. The box is still emitting
        // this signal, so it is released with deleteLater() and not deleted on the spot; clearing
        // bridgeAlert_ lets the next failure create a new one.
        const bool visitChosen = bridgeAlert_->clickedButton() == visit;
        bridgeAlert_->deleteLater();
        bridgeAlert_ = nullptr;
        showingBridgeAlert_ = false;
        // What the desktop makes of the request is not reported further.
        if (visitChosen) workspace_->openURL(AppBridgeService::downloadURL());
    });
    // open() returns at once instead of waiting for an answer, so the result is handled in the
    // finished handler above.
    bridgeAlert_->open();
}

// --- Test access ---------------------------------------------------------------

bool RightInspectorView::isShowingOverview() const { return pages_->currentWidget() == overviewPage_; }

// Uses the enum's number as the index into tabPages_. A value without a page makes at() throw.
QWidget* RightInspectorView::tabPage(InspectorTab tab) const {
    return tabPages_.at(static_cast<std::size_t>(tab));
}

// Lists the rows of the page or tab on show, each as label, equals sign and value. The search
// covers nested widgets, so rows inside the section cards are found. The overview contains no
// InfoRow and gives an empty list.
QStringList RightInspectorView::visibleRows() const {
    QStringList rows;
    const QWidget* page = isShowingOverview() ? overviewPage_ : tabPage(vm_.inspectorTab());
    for (const InfoRow* row : page->findChildren<InfoRow*>()) rows << row->label() + QLatin1Char('=') + row->value();
    return rows;
}

}  // namespace orvanescope
