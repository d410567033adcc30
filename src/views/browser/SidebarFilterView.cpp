/*
 * Draws the browser's sidebar: collapsible filter sections in a scroll area, with a menu of
 * ready-made filters and an identity strip below. relayout() turns the view model's lists and the
 * expanded flags into one flat list of items ordered from top to bottom, and painting, hit-testing
 * and the keyboard work from it. Items hold indexes into the view model's lists, so a change of
 * those lists has to pass through relayout() before the items are used again. Clicks and keys
 * write selections to the view model, whose change signals bring the repaint.
 */
#include "views/browser/SidebarFilterView.hpp"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "app/OrvanescopeViewModel.hpp"
#include "core/base/NumberText.hpp"
#include "core/browser/CellText.hpp"
#include "views/browser/TablePainter.hpp"
#include "views/common/AppVersion.hpp"
#include "views/common/ColumnScrollArea.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

namespace {
// With two rows in the first section the header takes 8 to 24, the rows start at 28 and 49, the
// divider lies at 83 and the next header at 98. With all sections collapsed the headers start at
// 8, 53 and 98, and the content is 122 high.
constexpr double kMargin = 8;
constexpr double kSectionSpacing = 14;
constexpr double kHeaderHeight = 16;
constexpr double kHeaderToRows = 4;
constexpr double kRowSpacing = 1;
constexpr double kRowIndent = 6;
constexpr double kRowHeight = 20;  // 11 px text and 3 px margins

using Section = SidebarSectionsView::Section;
// Top to bottom order of the sections. relayout() reads expanded_ by position in this array while
// pressHeader() writes it by the enumerator's value, so both orders have to agree, or a click on
// one header would open another section.
constexpr std::array<Section, 3> kSections{Section::networkName, Section::mode, Section::channel};

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a section is added. The return after it serves only a value outside the enum.
std::string_view sectionTitle(Section section) {
    switch (section) {
        case Section::networkName: return "Network Name";
        case Section::mode: return "Mode";
        case Section::channel: return "Channel";
    }
    return "";
}

std::string_view rowSymbol(Section section) {
    switch (section) {
        case Section::networkName: return "wifi";
        case Section::mode: return "antenna.radiowaves.left.and.right";
        case Section::channel: return "dot.radiowaves.left.and.right";
    }
    return "";
}

PillContent textContent(std::string text, TextLook look) {
    PillContent content;
    content.segments.push_back({std::move(text), look});
    return content;
}
}  // namespace

SidebarSectionsView::SidebarSectionsView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tab reaches the sections; a click leaves the focus where it was. The current item shows the focus.
    setFocusPolicy(Qt::TabFocus);
    setDrawsOwnFocus(this);
    // A change of counts can add, remove or rename rows, so it goes through the layout.
    for (auto signal : {&OrvanescopeViewModel::sidebarNetworkNamesWithCountsChanged,
                        &OrvanescopeViewModel::sidebarModesWithCountsChanged,
                        &OrvanescopeViewModel::sidebarChannelsWithCountsChanged}) {
        connect(&vm_, signal, this, &SidebarSectionsView::countsChanged);
    }
    // A selection alters only how rows are coloured, never where they lie, so a repaint is enough.
    // The empty qOverload picks the update() that takes no arguments.
    for (auto signal : {&OrvanescopeViewModel::selectedSidebarNetworkNameChanged,
                        &OrvanescopeViewModel::selectedSidebarModeChanged,
                        &OrvanescopeViewModel::selectedSidebarChannelChanged}) {
        connect(&vm_, signal, this, qOverload<>(&QWidget::update));
    }
    // The signals report later changes only, so the first layout and the first set of shown titles
    // are taken here. Their results are not needed, as nothing has been painted yet.
    relayout();
    takeShownTitles();
}

void SidebarSectionsView::countsChanged() {
    // Relayout comes first so that the items' indexes fit the new lists before anything paints
    // from them.
    const bool moved = relayout();
    // takeShownTitles() stands on the left of the || so that it runs even when the rows moved. The
    // other way round, it would be skipped and the remembered titles would lag behind the lists.
    if (takeShownTitles() || moved) update();
}

// Remembers the titles of all three lists and tells whether any differ from the last call.
// relayout() can't see this: a list whose three rows become three other names gives the same
// items. The numbers in the rows are not compared because they are not painted, so a scan that
// changes only those costs no repaint. Collapsed sections count too, since their headers show how
// many rows they have.
bool SidebarSectionsView::takeShownTitles() {
    bool changed = false;
    const auto take = [&changed](auto& shown, const auto& rows, auto titleOf) {
        // The four-iterator form of std::equal also compares lengths, so a title added at the end
        // or removed counts as a change and nothing is read past the shorter list.
        const bool same = std::equal(shown.begin(), shown.end(), rows.begin(), rows.end(),
                                     [&](const auto& title, const auto& row) { return title == titleOf(row); });
        if (same) return;
        changed = true;
        shown.clear();
        shown.reserve(rows.size());
        for (const auto& row : rows) shown.push_back(titleOf(row));
    };
    take(shownNames_, vm_.sidebarNetworkNamesWithCounts(), [](const NamedCount& row) { return row.name; });
    take(shownModes_, vm_.sidebarModesWithCounts(), [](const NamedCount& row) { return row.name; });
    take(shownChannels_, vm_.sidebarChannelsWithCounts(), [](const ChannelCount& row) { return row.channel; });
    return changed;
}

// Number of rows the section would have when open, whether or not it is expanded now.
std::size_t SidebarSectionsView::rowCount(Section section) const {
    switch (section) {
        case Section::networkName: return vm_.sidebarNetworkNamesWithCounts().size();
        case Section::mode: return vm_.sidebarModesWithCounts().size();
        case Section::channel: return vm_.sidebarChannelsWithCounts().size();
    }
    return 0;
}

// The text as painted, which may differ from the name a row is selected and remembered by;
// rowName() gives that. The index is not checked here and must be below rowCount(section).
std::string SidebarSectionsView::rowTitle(Section section, std::size_t index) const {
    switch (section) {
        case Section::networkName: return oneLineText(vm_.sidebarNetworkNamesWithCounts()[index].name);
        case Section::mode: return oneLineText(vm_.sidebarModesWithCounts()[index].name);
        case Section::channel: return channelRowTitle(vm_.sidebarChannelsWithCounts()[index].channel);
    }
    return {};
}

// Compares the names as the view model holds them, not the one-line texts on screen. The index
// must be below rowCount(section).
bool SidebarSectionsView::rowSelected(Section section, std::size_t index) const {
    switch (section) {
        case Section::networkName: return vm_.selectedSidebarNetworkName() == vm_.sidebarNetworkNamesWithCounts()[index].name;
        case Section::mode: return vm_.selectedSidebarMode() == vm_.sidebarModesWithCounts()[index].name;
        case Section::channel: return vm_.selectedSidebarChannel() == vm_.sidebarChannelsWithCounts()[index].channel;
    }
    return false;
}

// Builds the items afresh and returns whether anything moved. It resizes the widget but does not
// ask for a repaint; the callers do that. Tops rise strictly and items never overlap, which the
// binary searches in itemAt() and paintEvent() depend on.
bool SidebarSectionsView::relayout() {
    std::vector<Item> items;
    items.reserve(items_.size());
    double y = kMargin;
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        const Section section = kSections[s];
        // Dividers go between sections, so the first section has none above it.
        if (s > 0) {
            y += kSectionSpacing;
            items.push_back({Item::Kind::divider, section, 0, y, 1});
            y += 1 + kSectionSpacing;
        }
        items.push_back({Item::Kind::header, section, 0, y, kHeaderHeight});
        y += kHeaderHeight;
        if (expanded_[s]) {
            const std::size_t count = rowCount(section);
            // The gap under the header belongs to the rows, so an open section without rows is as
            // high as a collapsed one.
            if (count > 0) y += kHeaderToRows;
            for (std::size_t i = 0; i < count; ++i) {
                items.push_back({Item::Kind::row, section, i, y, kRowHeight});
                // Spacing goes between rows but not after the last, so the distance to the next
                // divider stays kSectionSpacing: two rows from 28 end at 28 + 20 + 1 + 20 = 69.
                y += kRowHeight + (i + 1 < count ? kRowSpacing : 0);
            }
        }
    }
    // An unchanged layout keeps its item list and leaves the geometry alone, which spares the
    // surrounding scroll area a new layout at each update of the counts.
    if (items == items_ && contentHeight_ == y + kMargin) return false;
    items_ = std::move(items);
    contentHeight_ = y + kMargin;
    // The scroll area takes its range from this height, so it has to follow each change of the
    // content.
    setFixedHeight(static_cast<int>(std::ceil(contentHeight_)));
    updateGeometry();
    return true;
}

QSize SidebarSectionsView::sizeHint() const { return {200, static_cast<int>(std::ceil(contentHeight_))}; }

// Finds the header or row under a point, or null over margins, gaps, dividers and the indent left
// of a row. The pointer leads into items_ and is valid only until the next relayout() that changes
// the list.
const SidebarSectionsView::Item* SidebarSectionsView::itemAt(const QPointF& point) const {
    if (point.x() < kMargin || point.x() >= width() - kMargin) return nullptr;
    // The search gives the first item that starts below the point, so the one before it is the
    // only candidate. With rows at 28 and 49, y = 48.5 yields the row at 28, which the bottom
    // check then rejects because it ends at 48.
    auto it = std::upper_bound(items_.begin(), items_.end(), point.y(),
                               [](double y, const Item& item) { return y < item.top; });
    if (it == items_.begin()) return nullptr;
    const Item& item = *(it - 1);
    if (point.y() >= item.top + item.height || item.kind == Item::Kind::divider) return nullptr;
    if (item.kind == Item::Kind::row && point.x() < kMargin + kRowIndent) return nullptr;
    return &item;
}

// The title's box lies right of the symbol: 8 + 6 + 6 + 14 + 6 = 40 from the left. In a widget 200
// wide it is 200 - 8 - 6 - 40 = 146 wide; a very narrow widget gives 0 instead of a negative
// width.
QRectF SidebarSectionsView::rowTextBox(const Item& item) const {
    const double textLeft = kMargin + kRowIndent + 6 + 14 + 6;
    return {textLeft, item.top, std::max(0.0, width() - kMargin - 6 - textLeft), item.height};
}

// Has to match the size and weight paintEvent() gives row titles, or tooltips would appear for
// names that fit and be absent for cut ones. The colour plays no part in the measuring.
QFont SidebarSectionsView::rowFont() { return fontFor(makeLook(11, FontWeight::regular, {NamedColor::primary})); }

std::optional<QString> SidebarSectionsView::toolTipAt(const QPointF& point) const {
    const Item* item = itemAt(point);
    if (item == nullptr || item->kind != Item::Kind::row) return std::nullopt;
    // A name cut in its row shows whole.
    const QString title = toQString(rowTitle(item->section, item->index));
    // Measured against the same box the title is painted in, so a title gets a tooltip only when
    // it is wider than its room.
    if (QFontMetricsF(rowFont()).horizontalAdvance(title) <= rowTextBox(*item).width()) return std::nullopt;
    return plainToolTip(title);
}

bool SidebarSectionsView::event(QEvent* event) {
    if (answerToolTip(event, this, [this](const QPoint& point) { return toolTipAt(point); })) return true;
    return QWidget::event(event);
}

// Toggles the section, so a caller that wants a definite state has to check isExpanded() first, as
// the arrow keys do. The repaint is asked for in any case: the chevron turns even when the section
// has no rows and the layout stays as it was.
void SidebarSectionsView::pressHeader(Section section) {
    auto& flag = expanded_[static_cast<std::size_t>(section)];
    flag = !flag;
    relayout();
    update();
}

void SidebarSectionsView::pressRow(Section section, std::size_t index) {
    // An index beyond the present list is dropped before the list is read.
    if (index >= rowCount(section)) return;
    switch (section) {
        case Section::networkName: {
            // A copy, so the name stays valid while the setter runs, whatever that does to the
            // list it came from.
            const std::string name = vm_.sidebarNetworkNamesWithCounts()[index].name;
            vm_.setSelectedSidebarNetworkName(toggledSelection(vm_.selectedSidebarNetworkName(), name));
            break;
        }
        case Section::mode: {
            const std::string mode = vm_.sidebarModesWithCounts()[index].name;
            vm_.setSelectedSidebarMode(toggledSelection(vm_.selectedSidebarMode(), mode));
            break;
        }
        case Section::channel: {
            const int channel = vm_.sidebarChannelsWithCounts()[index].channel;
            vm_.setSelectedSidebarChannel(toggledSelection(vm_.selectedSidebarChannel(), channel));
            break;
        }
    }
}

void SidebarSectionsView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Item* item = itemAt(event->position());
    if (!item) return;
    // The key is taken before the press, because pressing a header rebuilds the list that item
    // points into. A click thus also sets where the keyboard continues once Tab brings the focus
    // here.
    current_ = keyOf(*item);
    press(*item);
}

// The common path of clicks and of Space, Return and Enter. The argument usually refers into
// items_, which a toggled header replaces.
void SidebarSectionsView::press(const Item& item) {
    const Item hit = item;  // pressing changes the item list
    if (hit.kind == Item::Kind::header) {
        pressHeader(hit.section);
    } else if (hit.kind == Item::Kind::row) {
        pressRow(hit.section, hit.index);
    }
}

// Identifies an item across rebuilds by kind, section and, for a row, its name. Headers carry an
// empty title, as the section alone tells them apart.
SidebarSectionsView::ItemKey SidebarSectionsView::keyOf(const Item& item) const {
    return {item.kind, item.section, item.kind == Item::Kind::row ? rowName(item.section, item.index) : std::string()};
}

std::string SidebarSectionsView::rowName(Section section, std::size_t index) const {
    switch (section) {
        case Section::networkName: return vm_.sidebarNetworkNamesWithCounts()[index].name;
        case Section::mode: return vm_.sidebarModesWithCounts()[index].name;
        case Section::channel: return channelRowTitle(vm_.sidebarChannelsWithCounts()[index].channel);
    }
    return {};
}

// Finds the item that current_ describes in the present list. The result is empty when the row has
// left the list or its section is collapsed, but current_ is kept, so the row is current again
// when it comes back.
std::optional<std::size_t> SidebarSectionsView::currentItem() const {
    if (!current_) return std::nullopt;
    // Names are compared in place: the focused sections look their current item up at every paint.
    const auto isCurrent = [this](const Item& item) {
        if (item.kind != current_->kind || item.section != current_->section) return false;
        if (item.kind != Item::Kind::row) return true;
        switch (item.section) {
            case Section::networkName: return vm_.sidebarNetworkNamesWithCounts()[item.index].name == current_->title;
            case Section::mode: return vm_.sidebarModesWithCounts()[item.index].name == current_->title;
            // A channel's key holds its title text, not its number, so the title is built again
            // for the comparison.
            case Section::channel: return rowName(item.section, item.index) == current_->title;
        }
        return false;
    };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind != Item::Kind::divider && isCurrent(items_[i])) return i;
    }
    return std::nullopt;
}

// The area an item covers for the focus ring and for scrolling. In a widget 200 wide a header
// spans 8 to 192 and a row 14 to 192.
QRectF SidebarSectionsView::itemBox(const Item& item) const {
    const QRectF box(kMargin, item.top, width() - 2 * kMargin, item.height);
    return item.kind == Item::Kind::row ? box.adjusted(kRowIndent, 0, 0, 0) : box;
}

// Moves the keyboard's position without pressing, so the arrows walk past rows without changing
// the filter.
void SidebarSectionsView::setCurrent(std::size_t item) {
    if (item >= items_.size()) return;
    current_ = keyOf(items_[item]);
    showItem(item);
    update();
}

void SidebarSectionsView::showItem(std::size_t item) {
    // The scroll area around the sections shows the current item.
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        // Only the nearest scroll area is moved. The item's box can be passed on unmapped because
        // this widget is that scroll area's own content. The vertical margin is half the item plus
        // the section spacing: for a row 10 + 14 = 24 around its centre, so the whole row shows
        // with 14 to spare.
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            const QRectF box = itemBox(items_[item]);
            scroll->ensureVisible(static_cast<int>(box.center().x()), static_cast<int>(box.center().y()), 0,
                                  static_cast<int>(box.height() / 2 + kSectionSpacing));
            break;
        }
    }
}

QVariant SidebarSectionsView::inputMethodQuery(Qt::InputMethodQuery query) const {
    // A scroll area that Tab brings the sections into view in shows this rectangle of them, which would
    // otherwise be their middle: the current item.
    if (query == Qt::ImCursorRectangle) {
        if (const auto current = currentItem()) return itemBox(items_[*current]).toAlignedRect();
    }
    return QWidget::inputMethodQuery(query);
}

// Moves among headers and rows and presses the current one. Keys held with Ctrl, Alt or Meta go to
// the base class, which leaves them to the parents and to shortcuts.
void SidebarSectionsView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return QWidget::keyPressEvent(event);
    }
    std::vector<std::size_t> stops;  // headers and rows, not the dividers
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind != Item::Kind::divider) stops.push_back(i);
    }
    if (stops.empty()) return QWidget::keyPressEvent(event);
    const auto current = currentItem();
    // Position among the stops, or -1 without a current item, so that Down lands on the first
    // stop. With all sections collapsed the stops are items 0, 2 and 4; from item 2 the position
    // is 1 and Down goes to item 4.
    const auto at = current ? std::find(stops.begin(), stops.end(), *current) - stops.begin() : -1;
    // Clamping keeps the current item at either end instead of wrapping round.
    const auto stop = [&](std::ptrdiff_t index) {
        setCurrent(stops[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, std::ssize(stops) - 1))]);
    };
    switch (event->key()) {
        case Qt::Key_Down: return stop(at + 1);
        case Qt::Key_Up: return stop(current ? at - 1 : 0);
        case Qt::Key_Home: return stop(0);
        case Qt::Key_End: return stop(std::ssize(stops) - 1);
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current) press(items_[*current]);
            return update();
        case Qt::Key_Left:
        case Qt::Key_Right: {
            if (!current) return;
            // A copy, because pressHeader() below replaces the list.
            const Item item = items_[*current];
            const bool open = event->key() == Qt::Key_Right;
            // pressHeader() toggles, so it is called only when the section is not yet in the
            // wanted state. Right on an open header and Left on a closed one do nothing.
            if (item.kind == Item::Kind::header && isExpanded(item.section) != open) return pressHeader(item.section);
            // A row goes up to its section's header.
            if (item.kind == Item::Kind::row && !open) {
                // The list is in display order, so the first header met on the way up is the row's
                // own. The test decrements before the body runs, so the unsigned index stops at 0
                // without wrapping.
                for (std::size_t i = *current; i-- > 0;) {
                    if (items_[i].kind == Item::Kind::header) return setCurrent(i);
                }
            }
            return;
        }
        default: break;
    }
    QWidget::keyPressEvent(event);
}

void SidebarSectionsView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Tab into the sections starts at the first header.
    if (!currentItem() && !items_.empty()) current_ = keyOf(items_.front());
    if (const auto current = currentItem()) showItem(*current);
    update();
}

void SidebarSectionsView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void SidebarSectionsView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRectF exposed = QRectF(event->rect());
    const double left = kMargin;
    const double right = width() - kMargin;
    const TextLook titleLook = makeLook(11, FontWeight::semibold, {NamedColor::secondary});
    const TextLook countLook = makeLook(10, FontWeight::regular, {NamedColor::secondary}, true);
    const QFont titleFont = fontFor(titleLook);
    const QFont countFont = fontFor(countLook);
    // The rows' titles are laid out once and drawn again from their layouts, as the table's cells are.
    TablePainter rows(pal, fonts_);

    // Only the items that meet the exposed area.
    auto first = std::upper_bound(items_.begin(), items_.end(), exposed.top(),
                                  [](double y, const Item& item) { return y < item.top + item.height; });
    for (auto it = first; it != items_.end() && it->top < exposed.bottom(); ++it) {
        const Item& item = *it;
        const QRectF box(left, item.top, right - left, item.height);
        if (item.kind == Item::Kind::divider) {
            painter.fillRect(box, qColor(Tint{NamedColor::secondary, 0.35}, pal));
        } else if (item.kind == Item::Kind::header) {
            const bool expanded = isExpanded(item.section);
            drawSymbol(painter, QRectF(left, box.top(), 12, box.height()), expanded ? "chevron.down" : "chevron.right",
                       9, qColor(NamedColor::secondary, pal));
            painter.setFont(titleFont);
            painter.setPen(qColor(NamedColor::secondary, pal));
            painter.drawText(QRectF(left + 12 + 4, box.top(), box.width() - 16, box.height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, toQString(sectionTitle(item.section)));
            // The capsule shows the number of rows in the section, not the sum of their counts,
            // and does so while the section is collapsed too.
            const QString count = toQString(formatInt(static_cast<long long>(rowCount(item.section))));
            const QFontMetricsF countMetrics(countFont);
            const double capsuleWidth = countMetrics.horizontalAdvance(count) + 8;
            const double capsuleHeight = countMetrics.height() + 2;
            const QRectF capsule(right - capsuleWidth, box.center().y() - capsuleHeight / 2, capsuleWidth, capsuleHeight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(qColor(NamedColor::controlBackground, pal));
            painter.drawRoundedRect(capsule, capsuleHeight / 2, capsuleHeight / 2);
            painter.setFont(countFont);
            painter.setPen(qColor(NamedColor::secondary, pal));
            painter.drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine, count);
        } else {
            const bool selected = rowSelected(item.section, item.index);
            const QRectF row = box.adjusted(kRowIndent, 0, 0, 0);
            if (selected) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(qColor(Tint{NamedColor::accent, 0.18}, pal));
                painter.drawRoundedRect(row, 4, 4);
            }
            drawSymbol(painter, QRectF(row.left() + 6, row.top(), 14, row.height()), rowSymbol(item.section), 10,
                       qColor(selected ? Tint{NamedColor::blue} : Tint{NamedColor::secondary}, pal));
            const QRectF textBox = rowTextBox(item);
            rows.drawTextLine(painter, rowTitle(item.section, item.index),
                              makeLook(11, FontWeight::regular, {selected ? NamedColor::primary : NamedColor::secondary}),
                              textBox, Qt::AlignLeft,
                              item.section == Section::networkName ? TextSource::outside : TextSource::fixed);
        }
    }
    // Drawn after the items, so that no row's highlight covers the ring. It reaches a little
    // beyond the item: a row box of 14 to 192 gets a ring box of 12 to 194.
    if (hasFocus()) {
        if (const auto current = currentItem()) {
            drawFocusRing(painter, itemBox(items_[*current]).adjusted(-2, -1, 2, 1), pal, 4);
        }
    }
    fonts_.endPaint();
}

SidebarFilterView::SidebarFilterView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    scroll_ = makeColumnScrollArea(this);
    sections_ = new SidebarSectionsView(vm_, scroll_);
    scroll_->setWidget(sections_);
    // The stretch gives all spare height to the sections, so the strips below keep their own
    // height at the bottom.
    column->addWidget(scroll_, 1);
    column->addWidget(makeHorizontalDivider(this));

    auto* strip = new RoundedPanel(Tint{NamedColor::controlBackground}, 0, this);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(10, 6, 10, 6);
    PillContent menuLabel = textContent("Automatic Filters", makeLook(11, FontWeight::regular, {NamedColor::primary}));
    menuLabel.trailingSymbol = Symbol{"chevron.up.chevron.down", 9, {NamedColor::primary}};
    PillStyle spread;
    spread.spread = true;
    filtersButton_ = new PillButton(menuLabel, spread, strip);
    filtersButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(filtersButton_);
    for (AutomaticFilter filter : kAutomaticFilters) {
        // The filter is captured by value, since the loop variable is gone by the time the action
        // is chosen.
        menu->addAction(literalText(title(filter)), this, [this, filter] { apply(filter); });
    }
    // The menu opens at the button's lower left corner, mapped to global coordinates as popup()
    // expects.
    connect(filtersButton_, &QAbstractButton::clicked, this,
            [this, menu] { menu->popup(filtersButton_->mapToGlobal(QPoint(0, filtersButton_->height()))); });
    stripRow->addWidget(filtersButton_);
    column->addWidget(strip);
    column->addWidget(makeHorizontalDivider(this));

    auto* identity = new RoundedPanel(Tint{NamedColor::controlBackground}, 0, this);
    auto* identityRow = new QHBoxLayout(identity);
    identityRow->setContentsMargins(10, 6, 10, 6);
    identityRow->setSpacing(6);
    PillContent wifi;
    wifi.symbol = Symbol{"wifi", 13, {NamedColor::teal}, true};
    auto* wifiIcon = new PillButton(wifi, PillStyle{}, identity);
    // The icon, the product name and the version use pill buttons merely as labels, so they are
    // made non-interactive. The demo badge stays clickable.
    wifiIcon->setInteractive(false);
    identityRow->addWidget(wifiIcon);
    auto* product = new PillButton(textContent("Orvanescope", makeLook(12, FontWeight::bold, {NamedColor::primary, 0.95})),
                                   PillStyle{}, identity);
    product->setInteractive(false);
    identityRow->addWidget(product);
    version_ = new PillButton(
        textContent(applicationVersionText(), makeLook(10, FontWeight::semibold, {NamedColor::secondary}, true)),
        PillStyle{Tint{NamedColor::secondary, 0.15}, std::nullopt, 5, 1.5, 4, false, false}, identity);
    version_->setInteractive(false);
    identityRow->addWidget(version_);
    demoBadge_ = new PillButton(textContent("DEMO", makeLook(9, FontWeight::bold, {NamedColor::blue})),
                                PillStyle{Tint{NamedColor::blue, 0.18}, std::nullopt, 4, 1.5, 3, false, false}, identity);
    demoBadge_->setToolTip(platformText(PlatformText::sidebarDemoBadgeTooltip));
    // The badge is visible only in demo mode, so a click on it turns that mode off, and the change
    // signal then hides it.
    connect(demoBadge_, &QAbstractButton::clicked, this, [this] { vm_.toggleDemoMode(); });
    identityRow->addWidget(demoBadge_);
    identityRow->addStretch(1);
    column->addWidget(identity);

    // The sidebar's badge follows demo mode alone, whatever hides the others.
    const auto refreshDemo = [this] { demoBadge_->setVisible(vm_.isDemoMode()); };
    connect(&vm_, &OrvanescopeViewModel::isDemoModeChanged, this, refreshDemo);
    // The signal covers later changes only; this call sets the badge's first state.
    refreshDemo();
}

// Carries out a menu entry by setting filters on the view model. An entry touches only the filters
// it names below and leaves the others as they are, so entries chosen one after another can
// combine: strong signals and then 5 and 6 GHz leaves both the signal floor and the band set in
// force.
void SidebarFilterView::apply(AutomaticFilter filter) {
    switch (filter) {
        // Drops the sidebar's selections and the signal floor but keeps the band, security and
        // search filters, which the last entry resets as well.
        case AutomaticFilter::allVisibleNetworks:
            vm_.setSelectedSidebarNetworkName(std::nullopt);
            vm_.setSelectedSidebarMode(std::nullopt);
            vm_.setSelectedSidebarChannel(std::nullopt);
            vm_.setMinimumSignalFilter(std::nullopt);
            break;
        case AutomaticFilter::strongSignals:
            // The item's title promises a signal floor, so it sets one.
            vm_.setSearchText(std::string());
            vm_.setMinimumSignalFilter(kStrongSignalMinimum);
            break;
        case AutomaticFilter::fiveAndSixGHzOnly:
            // One band would hide the 6 GHz networks the title names.
            vm_.setSelectedBandSet(std::set<WiFiBand>(kFiveAndSixGHzBands.begin(), kFiveAndSixGHzBands.end()));
            break;
        case AutomaticFilter::clearAllFilters:
            vm_.setSelectedSidebarNetworkName(std::nullopt);
            vm_.setSelectedSidebarMode(std::nullopt);
            vm_.setSelectedSidebarChannel(std::nullopt);
            vm_.setMinimumSignalFilter(std::nullopt);
            vm_.setSelectedBandFilter(WiFiBand::all);  // also ends a band set
            vm_.setSelectedSecurityFilter("All");
            vm_.setSearchText(std::string());
            break;
    }
}

// Paints only the backdrop. Qt paints child widgets after their parent, so the sections and strips
// come out on top of it.
void SidebarFilterView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(Tint{NamedColor::controlBackground, 0.5}, palette()));
}

}  // namespace orvanescope
