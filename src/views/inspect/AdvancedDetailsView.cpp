#include "views/inspect/AdvancedDetailsView.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "core/base/NumberText.hpp"
#include "core/inspect/InformationElementList.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/inspect/InspectWidgets.hpp"

namespace orvanescope {

namespace {

// The frames the header and every row share: content width and side padding.
struct ColumnFrame {
    int width;
    int padding;
    int outerWidth() const { return width + 2 * padding; }
};
constexpr ColumnFrame kIDColumn{50, 8};
constexpr ColumnFrame kLengthColumn{75, 4};
constexpr ColumnFrame kTitleColumn{220, 4};
constexpr int kDetailsPadding = 4;

void placeInFrame(QWidget* cell, const ColumnFrame& frame) {
    cell->setFixedWidth(frame.outerWidth());
    cell->setContentsMargins(frame.padding, 0, frame.padding, 0);
}

QLabel* wrappingLabel(const QString& text, const QFont& font, Tint color, QWidget* parent) {
    QLabel* label = makePlainLabel(text, font, color, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget* makeElementRow(const InformationElement& element, QWidget* parent) {
    auto* row = new RoundedPanel(elementRowBackground(element.id), 0, parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(0);

    QLabel* id = makePlainLabel(toQString(formatInt(element.id)), systemFont(11, FontWeight::regular, true),
                                {NamedColor::primary}, row);
    placeInFrame(id, kIDColumn);
    line->addWidget(id);

    QLabel* length = makePlainLabel(toQString(elementLengthText(element.length)), systemFont(11),
                                    {NamedColor::secondary}, row);
    placeInFrame(length, kLengthColumn);
    line->addWidget(length);

    auto* titleCell = new QWidget(row);
    placeInFrame(titleCell, kTitleColumn);
    auto* titleLine = new QHBoxLayout(titleCell);
    titleLine->setContentsMargins(kTitleColumn.padding, 0, kTitleColumn.padding, 0);
    titleLine->setSpacing(4);
    titleLine->addWidget(new SymbolView("tag.fill", 8, {NamedColor::blue}, titleCell));
    titleLine->addWidget(
        wrappingLabel(toQString(element.title), systemFont(11, FontWeight::medium), {NamedColor::primary}, titleCell), 1);
    line->addWidget(titleCell);

    QLabel* details = wrappingLabel(toQString(element.details), systemFont(11), {NamedColor::secondary}, row);
    details->setContentsMargins(kDetailsPadding, 0, kDetailsPadding, 0);
    details->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    line->addWidget(details, 1);
    return row;
}

}  // namespace

AdvancedDetailsView::AdvancedDetailsView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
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
    scroll_ = new QScrollArea(body);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* rowsHolder = new QWidget(scroll_);
    rowsHolder->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    rowsColumn_ = new QVBoxLayout(rowsHolder);
    rowsColumn_->setContentsMargins(0, 0, 0, 0);
    rowsColumn_->setSpacing(0);
    rowsColumn_->addStretch(1);
    scroll_->setWidget(rowsHolder);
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
    sentence_ = makePlainLabel({}, systemFont(11), {NamedColor::secondary}, empty);
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignHCenter);
    sentence_->setMaximumWidth(400);
    column->addWidget(sentence_, 0, Qt::AlignHCenter);

    grant_ = new QPushButton(toQString(kGrantLocationPermissionTitle), empty);
    grant_->setFont(systemFont(11));
    QPalette prominent = grant_->palette();
    prominent.setColor(QPalette::Button, qColor(NamedColor::accent, prominent));
    prominent.setColor(QPalette::ButtonText, QColor(Qt::white));
    grant_->setPalette(prominent);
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
    clear.setColor(QPalette::Base, Qt::transparent);
    filterField_->setPalette(clear);
    connect(filterField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filterQuery_ = toStdString(text);
        refresh();
    });
    fieldLine->addWidget(filterField_);
    line->addWidget(field);
    line->addStretch(1);
    count_ = makePlainLabel({}, systemFont(10), {NamedColor::secondary}, footer);
    line->addWidget(count_);
    return footer;
}

std::vector<InformationElement> AdvancedDetailsView::filteredElements(
    const std::vector<InformationElement>& elements) const {
    return orvanescope::filteredElements(elements, filterQuery_);
}

bool AdvancedDetailsView::isShowingNoSelection() const { return pages_->currentWidget() == noSelection_; }

bool AdvancedDetailsView::isShowingElementEmptyState() const {
    return pages_->currentWidget() == table_ && body_->currentWidget() == elementEmpty_;
}

void AdvancedDetailsView::refresh() {
    const std::optional<WiFiAccessPoint> ap = vm_.selectedAccessPoint();
    if (!ap) {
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
        sentence_->setText(toQString(noElementsSentence(status)));
        grant_->setVisible(!isElementAccessAuthorized(status));
        body_->setCurrentWidget(elementEmpty_);
    } else {
        body_->setCurrentWidget(scroll_);
    }
    showRows(kept);
}

void AdvancedDetailsView::showRows(const std::vector<InformationElement>& kept) {
    // New scans repeat the same elements; rebuilding only on a change keeps
    // the scroll position and spares the layout.
    if (hasShownRows_ && kept == shown_) return;
    hasShownRows_ = true;
    rows_.clear();
    // Rows and their dividers; the closing stretch stays.
    while (rowsColumn_->count() > 1) {
        QLayoutItem* item = rowsColumn_->takeAt(0);
        delete item->widget();
        delete item;
    }
    QWidget* holder = scroll_->widget();
    int position = 0;
    for (const InformationElement& element : kept) {
        QWidget* row = makeElementRow(element, holder);
        rowsColumn_->insertWidget(position++, row);
        rowsColumn_->insertWidget(position++, makeHorizontalDivider(holder));
        rows_.push_back(row);
    }
    shown_ = kept;
}

void AdvancedDetailsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(kPaneBackground, palette()));
}

}  // namespace orvanescope
