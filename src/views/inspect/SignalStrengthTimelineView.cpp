/*
 * Builds a dark pane whose header sits above a stack of two faces, the chart and the sample table.
 * Four view model signals lead to refresh(), which updates the header and only the face being
 * shown, so setDisplayMode() calls it again after a switch. The chart paints in two cached layers:
 * frame_ holds the grid and time labels, and picture_ is a copy of it with the marks on top. A new
 * size, pixel ratio or window length rebuilds both, while invalidate() makes only the second one
 * stale.
 */
#include "views/inspect/SignalStrengthTimelineView.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdint>
#include <unordered_map>

#include "app/OrvanescopeViewModel.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"
#include "views/inspect/ChartScenePainter.hpp"
#include "views/inspect/DetailPaneWidgets.hpp"
#include "views/inspect/SignalSampleTableView.hpp"

namespace orvanescope {

namespace {


QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// The pane is always drawn dark, so its texts take the light values of the
// named colours whatever the desktop's palette is; dark text would vanish
// on the black background.
QPalette darkPanePalette(QPalette palette) {
    // Setting a role without naming a colour group sets it for the active, inactive and disabled
    // groups alike, so the pane does not change its look when the window loses focus.
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(24, 24, 24));
    palette.setColor(QPalette::AlternateBase, QColor(36, 36, 36));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(52, 52, 52));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(10, 132, 255));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// A text centred on a point, clipped to nothing.
void drawCentredText(QPainter& painter, QPointF centre, const QString& text) {
    // The box is two pixels wider than the measured text, one on each side: a text 30 wide,
    // centred at x 18, gets a box from 2 to 34.
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text) + 2;
    const QRectF box(centre.x() - width / 2, centre.y() - metrics.height() / 2, width, metrics.height());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// A strip that tints what the pane has already painted beneath it. It takes the dark palette from
// its parent, so it has to be a child of the pane.
class HeaderBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), qColor(Tint{NamedColor::windowBackground, 0.6}, palette()));
    }
};

}  // namespace

SignalStrengthTimelineView::SignalStrengthTimelineView(OrvanescopeViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm) {
    // This comes before the children are made: the segment icons below are drawn once, in this
    // palette's ButtonText colour, and are not redrawn later.
    setPalette(darkPanePalette(palette()));
    // paintEvent() fills the whole background itself, so Qt need not do so first.
    setAutoFillBackground(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new HeaderBar(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(12);

    selectionLine_ = new TimelineSelectionLine(header);
    row->addWidget(selectionLine_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    windowPicker_ = new QComboBox(header);
    windowPicker_->setAccessibleName(QStringLiteral("Window"));
    windowPicker_->setToolTip(QStringLiteral("Window"));
    windowPicker_->setFont(systemFont(11));
    windowPicker_->setFixedWidth(90);
    // Each entry carries its length in seconds as item data, which the handler below reads back.
    // The starting entry is found by exact comparison of doubles; with no match the picker would
    // stay on its first entry.
    for (const TimelineWindowChoice& choice : timelineWindowChoices()) {
        windowPicker_->addItem(toQString(choice.title), choice.seconds);
        if (choice.seconds == windowDurationSeconds_) windowPicker_->setCurrentIndex(windowPicker_->count() - 1);
    }
    // The activated signal comes only from the user's choice, so filling the list and setting the
    // index above change nothing. Picking the current entry again also emits it, and
    // setWindowDuration() ignores the equal value.
    connect(windowPicker_, &QComboBox::activated, this,
            [this](int index) { setWindowDuration(windowPicker_->itemData(index).toDouble()); });
    row->addWidget(windowPicker_, 0, Qt::AlignVCenter);

    // The Display picker: two segments side by side, 150 wide in all.
    auto* display = new QWidget(header);
    display->setAccessibleName(QStringLiteral("Display"));
    display->setFixedWidth(150);
    auto* segments = new QHBoxLayout(display);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    // One control of two segments; the chosen one stands out.
    display->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; background: rgba(255,255,255,18); border: 1px solid rgba(255,255,255,46);"
        " padding: 1px 4px; }"
        "QToolButton:checked { background: rgba(255,255,255,72); }"
        "QToolButton#first { border-top-left-radius: 5px; border-bottom-left-radius: 5px; border-right: none; }"
        "QToolButton#last { border-top-right-radius: 5px; border-bottom-right-radius: 5px; }"));
    auto* group = new QButtonGroup(display);
    // Exclusive: checking one segment unchecks the other, and a click on the checked one leaves it
    // checked.
    group->setExclusive(true);
    for (SignalTimelineDisplayMode mode : allCases<SignalTimelineDisplayMode>()) {
        const TimelineChoice choice = displayChoice(mode);
        auto* button = new QToolButton(display);
        button->setText(literalText(choice.title));
        button->setIcon(symbolIcon(choice.symbol, 11, palette().color(QPalette::ButtonText)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // These object names are what the style sheet's #first and #last rules match, giving the
        // rounded outer corners. They fit only while there are two modes and the chart's button is
        // laid out first.
        button->setObjectName(mode == SignalTimelineDisplayMode::chart ? QStringLiteral("first")
                                                                       : QStringLiteral("last"));
        button->setCheckable(true);
        button->setChecked(mode == displayMode_);
        button->setFont(systemFont(11));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(button);
        segments->addWidget(button);
        // The clicked signal is not emitted by setChecked(), so the call in setDisplayMode()
        // cannot come back here. The mode is captured by value because the loop variable is gone
        // by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, mode] { setDisplayMode(mode); });
        (mode == SignalTimelineDisplayMode::chart ? chartButton_ : tableButton_) = button;
    }
    row->addWidget(display, 0, Qt::AlignVCenter);
    column->addWidget(header);
    column->addWidget(makeHorizontalDivider(this));

    faces_ = new QStackedWidget(this);
    chart_ = new SignalTimelineChart(vm_, faces_);
    table_ = new SignalSampleTableView(vm_, faces_);
    // A stacked widget shows the first page it is given, so adding the chart first agrees with the
    // initial value of displayMode_.
    faces_->addWidget(chart_);
    faces_->addWidget(table_);
    column->addWidget(faces_, 1);

    // Everything the header, the chart and the table read.
    for (auto signal : {&OrvanescopeViewModel::filteredAccessPointsChanged,
                        &OrvanescopeViewModel::currentAccessPointsChanged,
                        &OrvanescopeViewModel::selectedAccessPointChanged,
                        &OrvanescopeViewModel::selectedAPIdChanged}) {
        connect(&vm_, signal, this, &SignalStrengthTimelineView::refresh);
    }
    // Comes last because it uses the selection line and the faces, which must exist by then.
    refresh();
}

QAbstractButton* SignalStrengthTimelineView::displayButton(SignalTimelineDisplayMode mode) const {
    return mode == SignalTimelineDisplayMode::chart ? chartButton_ : tableButton_;
}

QWidget* SignalStrengthTimelineView::content() const { return faces_->currentWidget(); }

// Checking the button matters when the call does not come from a click; after a click it is
// already checked. The mode is stored before refresh(), which chooses the face to update by it,
// and that refresh brings in the changes the face missed while hidden.
void SignalStrengthTimelineView::setDisplayMode(SignalTimelineDisplayMode mode) {
    if (mode == displayMode_) return;
    displayMode_ = mode;
    displayButton(mode)->setChecked(true);
    // The cast gives both arms of the conditional the type QWidget*, since neither face's class
    // converts to the other.
    faces_->setCurrentWidget(mode == SignalTimelineDisplayMode::table ? static_cast<QWidget*>(table_) : chart_);
    refresh();
}

// Only the chart depends on the window. It keeps its own copy of the length, which starts from the
// same default and must stay equal to this one. A change made while the table is shown is kept
// there and appears when the chart returns.
void SignalStrengthTimelineView::setWindowDuration(double seconds) {
    if (seconds == windowDurationSeconds_) return;
    windowDurationSeconds_ = seconds;
    chart_->setWindowDuration(seconds);
}

// The header is always updated, but a hidden face is left stale until setDisplayMode() shows it
// and calls this again.
void SignalStrengthTimelineView::refresh() {
    selectionLine_->setLine(timelineHeaderLine(vm_.selectedAccessPoint(), vm_.filteredAccessPoints().size()));
    if (displayMode_ == SignalTimelineDisplayMode::table) {
        table_->refresh();
    } else {
        chart_->invalidate();
    }
}

void SignalStrengthTimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(kPaneBackground, palette()));
}

// A new line usually changes sizeHint(), so the layout has to be told. The repaint is asked for
// separately, because the widget may keep its size although the text differs.
void TimelineSelectionLine::setLine(TimelineHeaderLine line) {
    line_ = std::move(line);
    updateGeometry();
    update();
}

QString TimelineSelectionLine::text() const {
    QString text = toQString(line_.title);
    if (!line_.detail.empty()) text += QLatin1Char(' ') + toQString(line_.detail);
    return text;
}

// Adds up the same runs that paintEvent() draws. With a dot, a title 100 wide and a detail 80
// wide, that is 8 + 6 + 100 + 6 + 80 = 200, plus 1. The extra pixel makes up for toSize() rounding
// to the nearest integer: 120.4 would become 120, too narrow for the text, while 121.4 becomes
// 121.
QSize TimelineSelectionLine::sizeHint() const {
    const QFontMetricsF title(fontFor(line_.titleLook));
    double width = title.horizontalAdvance(toQString(line_.title));
    double height = title.height();
    if (line_.dotColor) width += kDotDiameter + kSpacing;
    if (!line_.detail.empty()) {
        const QFontMetricsF detail(fontFor(line_.detailLook));
        width += kSpacing + detail.horizontalAdvance(toQString(line_.detail));
        height = std::max(height, detail.height());
    }
    return QSizeF(width + 1, height).toSize();
}

void TimelineSelectionLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double mid = height() / 2.0;
    // The left edge of the next run; the dot and each text push it to the right.
    double x = 0;
    if (line_.dotColor) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(*line_.dotColor));
        painter.drawEllipse(QPointF(x + kDotDiameter / 2, mid), kDotDiameter / 2, kDotDiameter / 2);
        x += kDotDiameter + kSpacing;
    }
    // Names and BSSIDs come from the air: plain text, cut at the right edge.
    const auto drawRun = [&](const std::string& text, const TextLook& look) {
        const QFont font = fontFor(look);
        const QFontMetricsF metrics(font);
        // The room is held at zero once earlier runs have used up the width: in a widget 100 wide,
        // a title shown 98 wide moves x to 104, and the difference would be -4.
        const double room = std::max(0.0, width() - x);
        const QString shown = fitText(painter, metrics, toQString(text), room, TextSource::outside);
        painter.setFont(font);
        painter.setPen(qColor(look.color, palette()));
        painter.drawText(QRectF(x, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        // Advances by the text as shown, not by the whole name, so the detail follows directly
        // after a shortened title.
        x += metrics.horizontalAdvance(shown) + kSpacing;
    };
    drawRun(line_.title, line_.titleLook);
    if (!line_.detail.empty()) drawRun(line_.detail, line_.detailLook);
}

SignalTimelineChart::SignalTimelineChart(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    // A layout cannot shrink the chart to nothing, so the images made at its size keep at least
    // one pixel each way.
    setMinimumSize(1, 1);
}

// The frame is not marked here: paintEvent() notices that the length differs from paintedWindow_
// and redraws the time labels too.
void SignalTimelineChart::setWindowDuration(double seconds) {
    windowDurationSeconds_ = seconds;
    invalidate();
}

// Drops only the marks and keeps the frame. Several calls before the next paint cost a single
// redraw, since update() merges requests.
void SignalTimelineChart::invalidate() {
    contentValid_ = false;
    update();
}

// Passes no drawing callback, unlike paintMarks(), so the marks returned here keep their trace
// points.
TimelineChart SignalTimelineChart::currentChart() const {
    return timelineChart(vm_.filteredAccessPoints(), vm_.selectedAPId(), Clock::now(), windowDurationSeconds_,
                         width(), height(), qtChartMetrics());
}

// The boxes are in widget coordinates, because the picture is drawn at the origin. Where two boxes
// overlap, the label painted first answers.
std::optional<QString> SignalTimelineChart::toolTipAt(const QPointF& point) const {
    for (const CutLabel& label : cutLabels_) {
        if (label.box.contains(point)) return plainToolTip(label.name);
    }
    return std::nullopt;
}

bool SignalTimelineChart::event(QEvent* event) {
    if (answerToolTip(event, this, [this](const QPoint& point) { return toolTipAt(QPointF(point)); })) return true;
    return QWidget::event(event);
}

void SignalTimelineChart::changeEvent(QEvent* event) {
    if (changesChartLook(*event)) {
        // A default QSize is -1 by -1, which no widget size equals, so the next paint redraws the
        // frame and then the marks in the new look.
        paintedSize_ = {};
        update();
    }
    QWidget::changeEvent(event);
}

void SignalTimelineChart::paintEvent(QPaintEvent*) {
    // Decides how much to redraw: an expose passes both tests and only copies the picture, new
    // data redraws the marks, and a new size, pixel ratio or window redraws everything.
    if (size() != paintedSize_ || devicePixelRatioF() != paintedRatio_ || windowDurationSeconds_ != paintedWindow_) {
        paintedSize_ = size();
        paintedRatio_ = devicePixelRatioF();
        paintedWindow_ = windowDurationSeconds_;
        frame_ = transparentImageFor(*this);
        QPainter painter(&frame_);
        // An empty list and no selection still yield the geometry, grid and time labels, which is
        // all that paintFrame() reads.
        paintFrame(painter, timelineChart({}, std::nullopt, Clock::now(), windowDurationSeconds_, width(), height(),
                                          qtChartMetrics()));
        // The picture was copied from the old frame, so it has to be rebuilt even if the data is
        // unchanged.
        contentValid_ = false;
    }
    if (!contentValid_) {
        // Starting from a fresh copy of the frame removes the old marks. The painter's block ends
        // before the picture is drawn to the widget, so painting on the image is finished by then.
        copyLayerInto(picture_, frame_);
        QPainter painter(&picture_);
        paintMarks(painter);
        contentValid_ = true;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
}

void SignalTimelineChart::paintFrame(QPainter& painter, const TimelineChart& chart) const {
    const QPalette& pal = palette();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), qColor(kPaneBackground, palette()));

    const TimelineGeometry& g = chart.geometry;
    // Qt counts a dash pattern in pen widths, and a pen under a pixel wide as
    // one pixel: 2 on, 3 off in pixels.
    QPen gridPen(QColor(255, 255, 255, 31), 0.5);
    gridPen.setDashPattern({2, 3});
    // Qt's default square cap would lengthen each dash at both ends and eat into the gaps.
    gridPen.setCapStyle(Qt::FlatCap);
    painter.setFont(systemFont(9, FontWeight::medium, true));
    for (const TimelineGridLine& line : chart.grid) {
        // The label below sets its own pen, so the dashed one is put back for each line.
        painter.setPen(gridPen);
        painter.drawLine(QPointF(TimelineGeometry::leftMargin, line.y),
                         QPointF(TimelineGeometry::leftMargin + g.plotWidth, line.y));
        painter.setPen(qColor(line.labelColor, pal));
        drawCentredText(painter, QPointF(18, line.y), toQString(line.label));
    }

    painter.setFont(systemFont(9, FontWeight::regular, true));
    painter.setPen(qColor(Tint{NamedColor::secondary}, pal));
    for (const TimelineTimeLabel& label : chart.timeLabels) {
        drawCentredText(painter, QPointF(label.center.x, label.center.y), toQString(label.text));
    }
}

void SignalTimelineChart::paintMarks(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    auto* image = dynamic_cast<QImage*>(painter.device());
    // The blender writes into the image's pixels directly, past the painter, so a transform or a
    // clip would not be applied to it and the pixel format has to be the expected one. Otherwise
    // the traces are drawn by the painter further down.
    const bool blendable = image != nullptr && painter.transform().isIdentity() && !painter.hasClipping() &&
                           image->format() == QImage::Format_ARGB32_Premultiplied;
    // The traces' colours come from a short palette: each colour's paints are
    // worked out once.
    std::unordered_map<std::uint32_t, pixels::CoveragePaints> paints;
    // Each trace or dot is drawn as soon as its mark is made, while its points
    // are in the cache. The end labels lie right of the plot, where no trace
    // or dot reaches, so drawing them all afterwards gives the same picture.
    const auto drawShape = [&](TimelineMark& mark) {
        // Called by timelineChart() for each mark as it is made, so this runs before that call
        // returns.
        const QColor colour = qColor(mark.color);
        if (mark.dotCenter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            const double r = mark.dotDiameter / 2;
            painter.drawEllipse(QPointF(mark.dotCenter->x, mark.dotCenter->y), r, r);
            return;
        }
        if (!mark.trace) return;
        const QColor traceColour = withOpacity(colour, mark.trace->opacity);
        if (blendable) {
            // The runs of a trace are all level or upright: blended straight into
            // the picture as they are found, a thousand traces cost a few
            // milliseconds, not fifty.
            const std::uint32_t premultiplied = pixels::premultipliedArgb(traceColour);
            // try_emplace builds the paints only for a colour not seen before; later traces of
            // that colour get the stored entry. The reference stays valid as the map grows,
            // because unordered_map does not move its elements.
            AxisParallelStrokeBlender blend(*image, paints.try_emplace(premultiplied, premultiplied).first->second);
            const double width = mark.trace->lineWidth;
            forEachTraceStroke(*mark.trace, [&](ChartPoint from, ChartPoint to) { blend(from, to, width); });
            // The trace is finished before its points are dropped and before the next mark is
            // painted, which may overlap it.
            blend.flush();
            // The points are no longer needed: the loop over the finished marks reads only the end
            // label, the colour and the selection flag.
            for (std::vector<ChartPoint>& part : mark.trace->parts) part.clear();
            return;
        }
        QList<QLineF> lines;
        for (const ChartLine& line : traceStrokeLines(*mark.trace)) {
            lines.append(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
        }
        QPen pen(traceColour, mark.trace->lineWidth);
        // Flat ends stop exactly at the line's end points; square ones would stick out by half the
        // pen's width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLines(lines);
    };
    // This call both computes the chart and draws its traces and dots through drawShape. The
    // returned chart then serves for the end labels and the overlay.
    const TimelineChart chart = timelineChart(vm_.filteredAccessPoints(), vm_.selectedAPId(), Clock::now(),
                                              windowDurationSeconds_, width(), height(), qtChartMetrics(), drawShape);

    const QPalette& pal = palette();
    // The list describes the picture being drawn, so names from the previous one must go before
    // new ones are added.
    cutLabels_.clear();
    const QFont plainName = systemFont(9, FontWeight::medium);
    const QFont boldName = systemFont(9, FontWeight::bold);
    for (const TimelineMark& mark : chart.marks) {
        if (!mark.endLabel) continue;
        const QColor colour = qColor(mark.color);
        const TraceEndLabel& label = *mark.endLabel;
        // The label is given by its centre and laid out from the left as dot, gap and name. With a
        // frame of 80, a dot of 6 and a gap of 4, a centre at 300 gives a left edge of 260, and
        // the name gets 70 pixels from 270 on.
        const double left = label.center.x - TraceEndLabel::frameWidth / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double r = TraceEndLabel::dotDiameter / 2;
        painter.drawEllipse(QPointF(left + r, label.center.y), r, r);
        const QFont& font = mark.isSelected ? boldName : plainName;
        painter.setFont(font);
        painter.setPen(colour);
        const double textLeft = left + TraceEndLabel::dotDiameter + TraceEndLabel::spacing;
        const double textWidth = TraceEndLabel::frameWidth - (textLeft - left);
        const QFontMetricsF metrics(font);
        const QString whole = toQString(label.name);
        // Measured in the font it is drawn with, since a bold name needs more room than a plain
        // one.
        const QString name = fitText(painter, metrics, whole, textWidth, TextSource::outside);
        const QRectF box(textLeft, label.center.y - metrics.height() / 2, textWidth, metrics.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
        // Only shortened names are kept for toolTipAt(); a name shown whole gets no tooltip.
        if (name != whole) cutLabels_.push_back({box, whole});
    }

    if (chart.showsWaitingOverlay) {
        const QFont titleFont = systemFont(12, FontWeight::semibold);
        const QFont textFont = systemFont(10);
        const QFontMetricsF titleMetrics(titleFont);
        const QFontMetricsF textMetrics(textFont);
        const double symbolHeight = symbolExtent(20);
        const double textHeight = textMetrics.lineSpacing() * 2;
        const double total = symbolHeight + 6 + titleMetrics.height() + 6 + textHeight;
        // Centres the block of symbol, title and two text lines. With heights 20, 16 and 26 the
        // total is 74, so in a chart 200 high it starts at 63, the title at 89 and the text at
        // 111, ending at 137. In a chart lower than the block, y is negative and both ends
        // overflow equally.
        double y = (height() - total) / 2;
        drawSymbol(painter, QRectF(0, y, width(), symbolHeight), kTimelineWaitingSymbol, 20,
                   qColor(Tint{NamedColor::secondary}, pal));
        y += symbolHeight + 6;
        painter.setFont(titleFont);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, y, width(), titleMetrics.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                         toQString(kTimelineWaitingTitle));
        y += titleMetrics.height() + 6;
        painter.setFont(textFont);
        painter.setPen(qColor(Tint{NamedColor::secondary}, pal));
        painter.drawText(QRectF(0, y, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop,
                         toQString(kTimelineWaitingText));
    }
}

}  // namespace orvanescope
