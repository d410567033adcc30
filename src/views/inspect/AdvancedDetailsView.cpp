/*
 * Shows the beacon elements of the selected access point as a painted table under a fixed header,
 * with a filter field and a count below. Everything that changes goes through refresh(): a new
 * selection, a new location authorization and each edit of the filter lead there, and it picks the
 * page, filters the elements, sets the texts and hands the rows to the table widget. Two stacked
 * layouts are nested, the outer for prompt or table, the inner for rows or empty state. Header
 * labels and painted rows line up because both take their widths from the same column constants.
 */
#include "views/inspect/AdvancedDetailsView.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "core/base/NumberText.hpp"
#include "core/inspect/InformationElementList.hpp"
#include "views/common/ColumnScrollArea.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/Symbols.hpp"
#include "views/inspect/DetailPaneWidgets.hpp"

namespace orvanescope {

namespace {

// The frames the header and every row share: content width and side padding.
struct ColumnFrame {
    int width;
    int padding;
    // Padding counts on both sides: the ID column takes 50 + 2 * 8 = 66 pixels, Length 83 and the
    // title column 228, so the details column begins at 377.
    int outerWidth() const { return width + 2 * padding; }
};
constexpr ColumnFrame kIDColumn{50, 8};
constexpr ColumnFrame kLengthColumn{75, 4};
constexpr ColumnFrame kTitleColumn{220, 4};
constexpr int kDetailsPadding = 4;

// Fixes the label at the outer width and insets its text by the padding. The painted rows start
// their text at the same inset, so a change here must be matched in the table's paintEvent.
void placeInFrame(QWidget* cell, const ColumnFrame& frame) {
    cell->setFixedWidth(frame.outerWidth());
    cell->setContentsMargins(frame.padding, 0, frame.padding, 0);
}

constexpr int kRowPadding = 4;
constexpr double kTagSize = 8;
constexpr int kTagSpacing = 4;

QFont idFont() { return systemFont(11, FontWeight::regular, true); }
QFont titleFont() { return systemFont(11, FontWeight::medium); }
QFont detailsFont() { return systemFont(11); }

// The width left for the title once the tag symbol and its gap are taken off; a symbol 10 pixels
// wide would leave 220 - 10 - 4 = 206. Measuring and painting both use it, so titles wrap at the
// same places in both.
int titleTextWidth() {
    return kTitleColumn.width - static_cast<int>(std::ceil(symbolExtent(kTagSize))) - kTagSpacing;
}
// The details column takes what the fixed columns leave: at a table width of 600 that is 600 - 377
// - 8 = 215. The lower bound of 1 keeps the wrapping width positive when the table is 385 wide or
// narrower.
int detailsTextWidth(int tableWidth) {
    const int used = kIDColumn.outerWidth() + kLengthColumn.outerWidth() + kTitleColumn.outerWidth();
    return std::max(1, tableWidth - used - 2 * kDetailsPadding);
}
// Wrapping depends on the width alone; the large height is just room for the text to run down. The
// flag must match the one the cells are drawn with, or a row would be measured for other line
// breaks than it gets.
int wrappedHeight(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font).boundingRect(0, 0, width, 100000, Qt::TextWordWrap, text).height();
}

}  // namespace

InformationElementTable::InformationElementTable(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The height depends on the elements, so the layout has to be told of the change as well as the
// painter; update() alone would repaint the new rows at the old height.
void InformationElementTable::setElements(std::vector<InformationElement> elements) {
    elements_ = std::move(elements);
    updateGeometry();
    update();
}

// The single ID line and the tag symbol set the least height, so a row with an empty title and no
// details still has room for both. The length cell is not measured: it is one line in a font of
// the same size as the ID's.
int InformationElementTable::rowHeight(const InformationElement& element, int tableWidth) const {
    const int id = QFontMetrics(idFont()).height();
    const int title = std::max(static_cast<int>(std::ceil(symbolExtent(kTagSize))),
                               wrappedHeight(titleFont(), titleTextWidth(), toQString(element.title)));
    const int details = wrappedHeight(detailsFont(), detailsTextWidth(tableWidth), toQString(element.details));
    return std::max({id, title, details}) + 2 * kRowPadding;
}

// The extra pixel is the divider under each row: two rows of 30 need 62. paintEvent advances by
// the same amount, and the two must stay in step or the last rows would be cut off. An empty list
// has height 0.
int InformationElementTable::heightForWidth(int width) const {
    int height = 0;
    for (const InformationElement& element : elements_) height += rowHeight(element, width) + 1;
    return height;
}

QSize InformationElementTable::sizeHint() const { return {600, heightForWidth(600)}; }

void InformationElementTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& colors = palette();
    const int w = width();
    const QColor divider = qColor(Tint{NamedColor::secondary, 0.35}, colors);
    int top = 0;
    // Each row's position follows from the heights of those above it, so rows above the exposed
    // area are still measured, though their cells are not drawn. The loop ends at the first row
    // that begins below the area.
    for (const InformationElement& element : elements_) {
        const int h = rowHeight(element, w);
        if (top > event->rect().bottom()) break;
        if (top + h + 1 >= event->rect().top()) {
            // An element without a background of its own leaves the pane's colour showing through.
            // The fill goes first so that the texts lie on top, and it stops short of the divider.
            if (const auto background = elementRowBackground(element.id)) {
                painter.fillRect(QRect(0, top, w, h), qColor(*background, colors));
            }
            const int textTop = top + kRowPadding;
            const int textHeight = h - 2 * kRowPadding;
            // Cells span the row's full text height, so a one-line ID or length is centred beside
            // details that wrap over several lines.
            const auto cell = [&](int left, int width) { return QRect(left, textTop, width, textHeight); };
            constexpr int centred = Qt::AlignLeft | Qt::AlignVCenter;
            int x = kIDColumn.padding;
            painter.setFont(idFont());
            painter.setPen(qColor(NamedColor::primary, colors));
            painter.drawText(cell(x, kIDColumn.width), centred, toQString(formatInt(element.id)));
            x = kIDColumn.outerWidth() + kLengthColumn.padding;
            painter.setFont(detailsFont());
            painter.setPen(qColor(NamedColor::secondary, colors));
            painter.drawText(cell(x, kLengthColumn.width), centred, toQString(elementLengthText(element.length)));
            x = kIDColumn.outerWidth() + kLengthColumn.outerWidth() + kTitleColumn.padding;
            const int tag = static_cast<int>(std::ceil(symbolExtent(kTagSize)));
            drawSymbol(painter, QRectF(cell(x, tag)), "tag.fill", kTagSize, qColor(NamedColor::blue, colors));
            painter.setFont(titleFont());
            painter.setPen(qColor(NamedColor::primary, colors));
            painter.drawText(cell(x + tag + kTagSpacing, titleTextWidth()), centred | Qt::TextWordWrap,
                             toQString(element.title));
            x = kIDColumn.outerWidth() + kLengthColumn.outerWidth() + kTitleColumn.outerWidth() + kDetailsPadding;
            painter.setFont(detailsFont());
            painter.setPen(qColor(NamedColor::secondary, colors));
            painter.drawText(cell(x, detailsTextWidth(w)), centred | Qt::TextWordWrap, toQString(element.details));
        }
        painter.fillRect(QRect(0, top + h, w, 1), divider);
        top += h + 1;
    }
}

AdvancedDetailsView::AdvancedDetailsView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    // This comes before the children are built: the button and the filter field start from
    // inherited palettes, and the button's accent colour is resolved once, at that moment.
    setPalette(darkSurfacePalette(palette()));
    pages_ = new QStackedLayout(this);
    noSelection_ = makeCenteredPrompt("list.bullet.rectangle", kElementListNoSelectionText, this);
    pages_->addWidget(noSelection_);

    table_ = new QWidget(this);
    auto* column = new QVBoxLayout(table_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader(table_));
    column->addWidget(makeHorizontalDivider(table_));

    auto* body = new QWidget(table_);
    body_ = new QStackedLayout(body);
    scroll_ = makeColumnScrollArea(body, Qt::ScrollBarAlwaysOn);
    tabStopWhileScrollable(scroll_);
    rows_ = new InformationElementTable(scroll_);
    scroll_->setWidget(rows_);
    // The scroll area fills its widget with the window colour; the rows lie
    // on the pane's own black instead.
    rows_->setAutoFillBackground(false);
    body_->addWidget(scroll_);
    elementEmpty_ = makeElementEmptyState(body);
    body_->addWidget(elementEmpty_);
    column->addWidget(body, 1);

    column->addWidget(makeHorizontalDivider(table_));
    column->addWidget(makeFooter(table_));
    pages_->addWidget(table_);

    connect(&vm_, &OrvanescopeViewModel::selectedAccessPointChanged, this, &AdvancedDetailsView::refresh);
    connect(&vm_.location(), &LocationPermissionService::authorizationStatusChanged, this,
            &AdvancedDetailsView::refresh);
    // The first call has to come last, since it reaches into the labels, the button and the table
    // that the steps above create.
    refresh();
}

QWidget* AdvancedDetailsView::makeHeader(QWidget* parent) {
    auto* header = new RoundedPanel(Tint{NamedColor::controlBackground}, 0, parent);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 5, 0, 5);
    line->setSpacing(0);
    const QFont font = systemFont(11, FontWeight::semibold);
    const struct {
        const char* title;
        const ColumnFrame* frame;
    } titles[] = {{"ID", &kIDColumn}, {"Length", &kLengthColumn}, {"Information Element", &kTitleColumn}};
    for (const auto& title : titles) {
        QLabel* label = makePlainLabel(QString::fromLatin1(title.title), font, {NamedColor::secondary}, header);
        placeInFrame(label, *title.frame);
        line->addWidget(label);
    }
    // Details has no fixed width: its stretch takes the remainder of the header, as
    // detailsTextWidth() does for the rows.
    QLabel* details = makePlainLabel(QStringLiteral("Details"), font, {NamedColor::secondary}, header);
    details->setContentsMargins(kDetailsPadding, 0, kDetailsPadding, 0);
    line->addWidget(details, 1);
    return header;
}

QWidget* AdvancedDetailsView::makeElementEmptyState(QWidget* parent) {
    auto* empty = new QWidget(parent);
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(
        new SymbolView("antenna.radiowaves.left.and.right.slash", 32, {NamedColor::secondary}, empty), 0,
        Qt::AlignHCenter);
    QLabel* title = makePlainLabel(toQString(kNoElementsTitle), systemFont(13, FontWeight::semibold),
                                   {NamedColor::primary}, empty);
    column->addWidget(title, 0, Qt::AlignHCenter);
    sentence_ = makePlainLabel(QString(), systemFont(11), {NamedColor::secondary}, empty);
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignHCenter);
    column->addWidget(sentence_, 0, Qt::AlignHCenter);

    grant_ = new QPushButton(toQString(kGrantLocationPermissionTitle), empty);
    grant_->setFont(systemFont(11));
    QPalette prominent = grant_->palette();
    prominent.setColor(QPalette::Button, qColor(NamedColor::accent, prominent));
    prominent.setColor(QPalette::ButtonText, QColor(Qt::white));
    grant_->setPalette(prominent);
    // The click only sends the request. The pane itself changes when the authorization signal
    // brings it back to refresh().
    connect(grant_, &QPushButton::clicked, this, [this] { vm_.location().requestAuthorization(); });
    column->addSpacing(4);
    column->addWidget(grant_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return empty;
}

QWidget* AdvancedDetailsView::makeFooter(QWidget* parent) {
    auto* footer = new RoundedPanel(Tint{NamedColor::windowBackground}, 0, parent);
    auto* line = new QHBoxLayout(footer);
    line->setContentsMargins(10, 4, 10, 4);

    auto* field = new RoundedPanel(Tint{NamedColor::controlBackground}, 4, footer);
    auto* fieldLine = new QHBoxLayout(field);
    fieldLine->setContentsMargins(6, 2, 6, 2);
    fieldLine->setSpacing(4);
    fieldLine->addWidget(new SymbolView("magnifyingglass", 10, {NamedColor::secondary}, field));
    filterField_ = new QLineEdit(field);
    filterField_->setFrame(false);
    filterField_->setPlaceholderText(toQString(kElementFilterPlaceholder));
    filterField_->setFont(systemFont(11));
    filterField_->setFixedWidth(140);
    QPalette clear = filterField_->palette();
    // With a clear base the rounded panel behind the field shows through instead of a square box.
    clear.setColor(QPalette::Base, Qt::transparent);
    filterField_->setPalette(clear);
    // The query is stored before refreshing because filteredElements() reads it from the member.
    // textChanged also fires for text set by code, so that takes the same path as typing.
    connect(filterField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filterQuery_ = toStdString(text);
        refresh();
    });
    fieldLine->addWidget(filterField_);
    line->addWidget(field);
    line->addStretch(1);
    count_ = makePlainLabel(QString(), systemFont(10), {NamedColor::secondary}, footer);
    line->addWidget(count_);
    return footer;
}

std::vector<InformationElement> AdvancedDetailsView::filteredElements(
    const std::vector<InformationElement>& elements) const {
    // The qualified name is needed: inside the class the plain name finds this member, which takes
    // no query.
    return orvanescope::filteredElements(elements, filterQuery_);
}

bool AdvancedDetailsView::isShowingNoSelection() const { return pages_->currentWidget() == noSelection_; }

// Both layouts are checked because refresh() leaves the inner one as it was when the selection
// goes away, so the empty state may still be current on a hidden page.
bool AdvancedDetailsView::isShowingElementEmptyState() const {
    return pages_->currentWidget() == table_ && body_->currentWidget() == elementEmpty_;
}

void AdvancedDetailsView::refresh() {
    const std::optional<WiFiAccessPoint> ap = vm_.selectedAccessPoint();
    if (!ap) {
        // Count, rows and inner page keep their last values here, so shownElements() goes on
        // returning the earlier rows until another access point is selected.
        pages_->setCurrentWidget(noSelection_);
        return;
    }
    pages_->setCurrentWidget(table_);
    const std::vector<InformationElement> kept = filteredElements(ap->informationElements);
    count_->setText(toQString(elementCountText(kept.size())));
    // A filter that keeps nothing of a list that has elements shows the empty
    // list: the permission story is only told when the beacon gave nothing.
    if (ap->informationElements.empty()) {
        const LocationAuthorizationStatus status = vm_.location().authorizationStatus();
        const QString sentence = toQString(noElementsSentence(status));
        sentence_->setText(sentence);
        // At most 400 wide, wrapped line by line; sized here because a
        // centred wrapping label gets no height for its width from the layout.
        const int width = std::min(400, sentence_->fontMetrics().horizontalAdvance(sentence) + 2);
        // A sentence 300 pixels long gets a width of 302 and one line; one of 900 gets 400 and
        // wraps. Both text and size are set anew on each pass because the sentence follows the
        // authorization status.
        sentence_->setFixedSize(width, sentence_->heightForWidth(width));
        grant_->setVisible(!isElementAccessAuthorized(status));
        body_->setCurrentWidget(elementEmpty_);
    } else {
        body_->setCurrentWidget(scroll_);
    }
    // New scans repeat the same elements; leaving the rows alone then keeps
    // the layout still.
    if (kept != rows_->elements()) rows_->setElements(kept);
}

// The reference is to the table's own list, whose contents the next setElements() replaces; copy
// it to compare before and after a change.
const std::vector<InformationElement>& AdvancedDetailsView::shownElements() const { return rows_->elements(); }

void AdvancedDetailsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(kPaneBackground, palette()));
}

}  // namespace orvanescope
