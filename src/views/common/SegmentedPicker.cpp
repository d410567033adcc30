/*
 * Lays out, paints and operates a row of segments of which one is selected. Painting and hit
 * testing both take their geometry from segmentRect, so a click lands on the segment that is drawn
 * there. Mouse and arrow keys go through choose, which moves the selection and then emits the
 * signal, while setCurrentIndex moves it silently. Nothing about the geometry is cached: it
 * follows from the titles, the font and the current width.
 */
#include "views/common/SegmentedPicker.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

namespace {
constexpr int kHeight = 22;
constexpr int kTextPadding = 10;  // each side of the widest title
constexpr int kTightPadding = 4;  // each side of a title, at the least
constexpr double kCornerRadius = 5;
}  // namespace

SegmentedPicker::SegmentedPicker(QStringList titles, QWidget* parent) : QWidget(parent), titles_(std::move(titles)) {
    setFont(systemFont(12));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The Tab key gives the picker focus for its arrow keys; a click selects without taking focus.
    setFocusPolicy(Qt::TabFocus);
}

void SegmentedPicker::setCurrentIndex(int index) {
    // An index out of range leaves the selection as it is, and the current index costs no repaint.
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    update();
}

// The preferred width of one segment: a widest title of 40 gives 60, so three titles ask for 180
// in sizeHint.
int SegmentedPicker::segmentTextWidth() const {
    int widest = 0;
    for (const QString& title : titles_) widest = std::max(widest, fontMetrics().horizontalAdvance(title));
    return widest + 2 * kTextPadding;
}

QSize SegmentedPicker::sizeHint() const { return {segmentTextWidth() * std::max(1, count()), kHeight}; }

double SegmentedPicker::titleWidth(int index) const { return QFontMetricsF(font()).horizontalAdvance(titles_[index]); }

// Every title whole, with the least padding: a narrow picker gives up its padding, never a letter.
QSize SegmentedPicker::minimumSizeHint() const {
    double sum = 0;
    for (int i = 0; i < count(); ++i) sum += titleWidth(i) + 2 * kTightPadding;
    // Widths of 30.2 and 41.5 sum to 87.7 with padding, giving 88 and then 89; the extra pixel
    // leaves slack for the edges segmentRect rounds.
    return {static_cast<int>(std::ceil(sum)) + 1, kHeight};
}

QRect SegmentedPicker::segmentRect(int index) const {
    if (index < 0 || index >= count()) return {};
    // Equal segments while the widest title fits one; narrower, each title keeps its own width
    // and the rest is shared equally.
    double widest = 0;
    double titles = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, titleWidth(i));
        titles += titleWidth(i);
    }
    const double equal = static_cast<double>(width()) / count();
    // The left edge of segment i. With width 100 and three titles of at most 20, 28 fits the equal
    // share of 33.3, so the edges are 0, 33 and 67. With width 200 and titles of 20, 30 and 90, 98
    // exceeds 66.7, so each title gets a share of (200 - 140) / 3 = 20 and the edges are 0, 40 and
    // 90.
    const auto edge = [&](int i) {
        if (widest + 2 * kTightPadding <= equal) return static_cast<int>(std::lround(equal * i));
        // Below the sum of the titles the share stays at zero rather than going negative and
        // making segments overlap.
        const double share = std::max(0.0, static_cast<double>(width()) - titles) / count();
        double x = 0;
        for (int j = 0; j < i; ++j) x += titleWidth(j) + share;
        return static_cast<int>(std::lround(x));
    };
    const int left = edge(index);
    // Each segment ends where the next begins, and the last at the widget's width, so rounding
    // leaves no gap.
    const int right = index + 1 == count() ? width() : edge(index + 1);
    return {left, 0, right - left, height()};
}

void SegmentedPicker::choose(int index) {
    if (index < 0 || index >= count()) return;
    // The selection moves first, so a slot that reads currentIndex sees the new value. Choosing
    // the selected segment again still emits the signal.
    setCurrentIndex(index);
    emit activated(index);
}

void SegmentedPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    for (int i = 0; i < count(); ++i) {
        if (segmentRect(i).contains(event->position().toPoint())) return choose(i);
    }
}

void SegmentedPicker::keyPressEvent(QKeyEvent* event) {
    // At either end the index falls out of range and choose drops it: the selection does not wrap
    // around.
    if (event->key() == Qt::Key_Left) return choose(current_ - 1);
    if (event->key() == Qt::Key_Right) return choose(current_ + 1);
    QWidget::keyPressEvent(event);
}

void SegmentedPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, kCornerRadius, kCornerRadius);
    painter.fillPath(outline, qColor(NamedColor::controlBackground, palette()));

    painter.save();
    // The selected segment is a plain rectangle; the clip cuts it to the rounded corners of the
    // first and last segments.
    painter.setClipPath(outline);
    const QRect selected = segmentRect(current_);
    if (!selected.isEmpty()) painter.fillRect(selected, qColor(NamedColor::accent, palette()));
    const QColor separator = qColor(Tint{NamedColor::secondary, 0.35}, palette());
    for (int i = 1; i < count(); ++i) {
        if (i == current_ || i == current_ + 1) continue;  // no line beside the selected segment
        const double x = segmentRect(i).left() + 0.5;
        painter.setPen(QPen(separator, 1));
        painter.drawLine(QPointF(x, 4), QPointF(x, height() - 4));
    }
    painter.restore();

    // Drawn after the clip is lifted, which would cut off the outer half of the line, and after
    // the selection, which would cover it.
    painter.setPen(QPen(qColor(Tint{NamedColor::secondary, 0.4}, palette()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    for (int i = 0; i < count(); ++i) {
        const QRect segment = segmentRect(i).adjusted(kTightPadding, 0, -kTightPadding, 0);
        painter.setPen(i == current_ ? QColor(Qt::white) : qColor(NamedColor::primary, palette()));
        const QString text = fitText(painter, QFontMetricsF(font()), titles_[i], segment.width(), TextSource::fixed);
        painter.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

}  // namespace orvanescope
