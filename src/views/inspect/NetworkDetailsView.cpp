#include "views/inspect/NetworkDetailsView.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>
#include <cstddef>

#include "app/OrvanescopeViewModel.hpp"
#include "views/common/ColumnScrollArea.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"
#include "views/inspect/DetailPaneWidgets.hpp"
#include "views/inspect/InspectorTextWidgets.hpp"

namespace orvanescope {

namespace {

constexpr int kMiniChartHeightPx = static_cast<int>(kMiniChartHeight);
// The sparkline's widget reaches this far beyond the plot above and below, so
// the edge labels and an off-scale trace are drawn, not cut off.
constexpr int kSparklineOverflow = 4;

// The column of one level label or channel label: the widest text it holds.
QRectF centredTextBox(QPointF centre, const QFontMetricsF& metrics, const QString& text) {
    const double width = metrics.horizontalAdvance(text) + 2;
    const double height = metrics.height();
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

}  // namespace

SignalSparklinePlot::SignalSparklinePlot(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kMiniChartHeightPx + 2 * kSparklineOverflow);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SignalSparklinePlot::setHistory(SignalHistory history) {
    history_ = std::move(history);
    update();
}

void SignalSparklinePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = kMiniChartHeight;
    painter.translate(0, kSparklineOverflow);
    QPainterPath background;
    background.addRoundedRect(QRectF(0, 0, w, h), 4, 4);
    painter.fillPath(background, qColor(Tint{NamedColor::black, 0.4}, palette()));

    const QFont labelFont = systemFont(7, FontWeight::regular, true);
    painter.setFont(labelFont);
    const QFontMetricsF metrics(labelFont);
    for (const LevelLabel& level : sparklineLevelLabels(h)) {
        const QString text = toQString(level.text);
        painter.setPen(qColor(level.color, palette()));
        painter.drawText(centredTextBox({level.centre.x, level.centre.y}, metrics, text), Qt::AlignCenter, text);
    }

    // Not clipped: a level off the scale is drawn beyond the plot's edge.
    const std::vector<PlotPoint> trace = sparklineTrace(history_, w, h);
    if (trace.size() < 2) return;
    QPainterPath path(QPointF(trace.front().x, trace.front().y));
    for (std::size_t i = 1; i < trace.size(); ++i) path.lineTo(trace[i].x, trace[i].y);
    painter.setPen(QPen(qColor(NamedColor::cyan, palette()), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

MiniChannelPlot::MiniChannelPlot(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kMiniChartHeightPx);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MiniChannelPlot::setChannel(int channel) {
    channel_ = channel;
    update();
}

void MiniChannelPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = height();
    const QFont labelFont = systemFont(7, FontWeight::regular, true);
    painter.setFont(labelFont);
    const QFontMetricsF metrics(labelFont);
    // Each column stands on the plot's bottom edge: the label there, the bar 2 above it.
    const double labelHeight = metrics.height();
    for (const ChannelColumn& column : miniChannelColumns(channel_, width(), h)) {
        const double centreX = column.x + column.barWidth / 2;
        const QString text = toQString(column.label);
        painter.setPen(qColor(column.labelColor, palette()));
        painter.drawText(centredTextBox({centreX, h - labelHeight / 2}, metrics, text), Qt::AlignCenter, text);
        if (column.barWidth <= 0) continue;
        const QRectF bar(column.x, h - labelHeight - 2 - column.barHeight, column.barWidth, column.barHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(column.barColor, palette()));
        painter.drawRoundedRect(bar, 2, 2);
    }
}

NetworkDetailsView::NetworkDetailsView(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setPalette(darkSurfacePalette(palette()));
    pages_ = new QStackedLayout(this);
    emptyState_ = makeCenteredPrompt("wifi", kNetworkDetailsEmptyText, this);
    pages_->addWidget(emptyState_);

    // A grid flowed into fewer columns is taller: on a short pane the content scrolls, never squeezes.
    scroll_ = makeColumnScrollArea(this);
    tabStopWhileScrollable(scroll_);
    scroll_->viewport()->installEventFilter(this);
    content_ = new QWidget(scroll_);
    content_->setAutoFillBackground(false);
    auto* root = new QVBoxLayout(content_);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);
    root->addStretch(1);
    root->addWidget(makeGrid(content_));
    root->addWidget(makeHorizontalDivider(content_));
    root->addWidget(makeCharts(content_));
    root->addStretch(1);
    scroll_->setWidget(content_);
    pages_->addWidget(scroll_);

    connect(&vm_, &OrvanescopeViewModel::selectedAccessPointChanged, this, &NetworkDetailsView::refresh);
    refresh();
}

QWidget* NetworkDetailsView::makeGrid(QWidget* parent) {
    auto* grid = new QWidget(parent);
    grid_ = new QGridLayout(grid);
    grid_->setContentsMargins(static_cast<int>(DetailGridSpacing::sideMargin), 10,
                              static_cast<int>(DetailGridSpacing::sideMargin), 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(4);
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        labels_[index] = makePlainLabel(QString(), systemFont(11), {NamedColor::secondary}, grid);
        labels_[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Cut with "…" (and whole in its tooltip) only when even one column of pairs is too narrow.
        values_[index] = new ElidedLabel(QString(), systemFont(11, FontWeight::medium), {NamedColor::primary}, grid);
    }
    return grid;
}

bool NetworkDetailsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) reflow();
    return QWidget::eventFilter(watched, event);
}

void NetworkDetailsView::placeGrid(int columns) {
    // Each column of pairs takes four grid columns: label, the 8 before the value, value, and the
    // 30 before the next column (the last one's is the stretch that packs the columns to the left).
    while (QLayoutItem* item = grid_->takeAt(0)) delete item;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        grid_->setColumnStretch(c, 0);
        grid_->setColumnMinimumWidth(c, 0);
    }
    const DetailGridShape shape = detailGridShape(columns);
    const int rows = shape.rows;
    for (int c = 0; c < shape.columns; ++c) {
        // The labels' frame, right-aligned: 90 wide while there is room, down to the widest label.
        grid_->addItem(new QSpacerItem(static_cast<int>(DetailGridSpacing::labelFrame), 0, QSizePolicy::Preferred,
                                       QSizePolicy::Fixed),
                       rows, 4 * c);
        grid_->setColumnMinimumWidth(4 * c + 1, static_cast<int>(DetailGridSpacing::labelSpacing));
        if (c + 1 < shape.columns) {
            grid_->addItem(new QSpacerItem(static_cast<int>(DetailGridSpacing::columnSpacing), 0,
                                           QSizePolicy::Preferred, QSizePolicy::Fixed),
                           rows, 4 * c + 3);
        }
    }
    grid_->setColumnStretch(4 * shape.columns - 1, 1);
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        const DetailGridCell cell = detailGridCell(static_cast<int>(index), columns);
        grid_->addWidget(labels_[index], cell.row, 4 * cell.column);
        grid_->addWidget(values_[index], cell.row, 4 * cell.column + 2);
    }
    columns_ = shape.columns;
}

void NetworkDetailsView::reflow() {
    std::array<double, kDetailPairCount> labelWidths{};
    std::array<double, kDetailPairCount> valueWidths{};
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        labelWidths[index] = labels_[index]->sizeHint().width();
        valueWidths[index] = values_[index]->sizeHint().width();
    }
    const double width = scroll_->viewport()->width();
    const int columns = detailGridColumnCount(labelWidths, valueWidths, width);
    if (detailGridShape(columns).columns != columns_) placeGrid(columns);
    // Where the columns fit, their values are held whole; otherwise the layout cuts them to the pane.
    const bool whole = detailGridWidth(labelWidths, valueWidths, columns) <= width;
    const std::vector<DetailFlowColumn> flowed = detailFlowColumns(labelWidths, valueWidths, columns);
    for (std::size_t c = 0; c < flowed.size(); ++c) {
        const int valueWidth = whole ? static_cast<int>(std::ceil(flowed[c].value)) : 0;
        grid_->setColumnMinimumWidth(4 * static_cast<int>(c) + 2, valueWidth);
    }
}

QWidget* NetworkDetailsView::makeCharts(QWidget* parent) {
    auto* charts = new QWidget(parent);
    auto* row = new QHBoxLayout(charts);
    row->setContentsMargins(16, 0, 16, 10 - kSparklineOverflow);
    row->setSpacing(16);

    auto* signalBlock = new QVBoxLayout;
    signalBlock->setSpacing(4 - kSparklineOverflow);
    auto* signalHeader = new QHBoxLayout;
    signalHeader->addWidget(
        makePlainLabel(QStringLiteral("Signal"), systemFont(10, FontWeight::semibold), {NamedColor::secondary}, charts));
    signalHeader->addStretch(1);
    signalBlock->addLayout(signalHeader);
    sparkline_ = new SignalSparklinePlot(charts);
    signalBlock->addWidget(sparkline_);
    row->addLayout(signalBlock, 1);

    auto* channelBlock = new QVBoxLayout;
    channelBlock->setSpacing(4);
    auto* channelHeader = new QHBoxLayout;
    auto* captions = new QHBoxLayout;
    captions->setSpacing(8);
    captions->addWidget(
        makePlainLabel(QStringLiteral("2.4 GHz"), systemFont(9, FontWeight::bold), {NamedColor::orange}, charts));
    captions->addWidget(
        makePlainLabel(QStringLiteral("5 GHz"), systemFont(9, FontWeight::bold), {NamedColor::blue}, charts));
    channelHeader->addLayout(captions);
    channelHeader->addStretch(1);
    chartTitle_ = makePlainLabel(QString(), systemFont(9, FontWeight::semibold), {NamedColor::primary}, charts);
    channelHeader->addWidget(chartTitle_);
    channelBlock->addLayout(channelHeader);
    channelChart_ = new MiniChannelPlot(charts);
    channelBlock->addWidget(channelChart_);
    // Matches the sparkline's overflow band, so both plots line up.
    channelBlock->addSpacing(kSparklineOverflow);
    row->addLayout(channelBlock, 1);
    return charts;
}

bool NetworkDetailsView::isShowingEmptyState() const { return pages_->currentWidget() == emptyState_; }

int NetworkDetailsView::gridColumnCount() const { return columns_; }

void NetworkDetailsView::refresh() {
    const std::optional<WiFiAccessPoint> ap = vm_.selectedAccessPoint();
    if (!ap) {
        pages_->setCurrentWidget(emptyState_);
        return;
    }
    const auto columns = networkDetailColumns(*ap);
    for (int c = 0; c < kDetailColumnCount; ++c) {
        for (int r = 0; r < kDetailRowsPerColumn; ++r) {
            const DetailRow& detail = columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            const std::size_t index = static_cast<std::size_t>(c * kDetailRowsPerColumn + r);
            labels_[index]->setText(toQString(detail.label) + QLatin1Char(':'));
            values_[index]->setText(toQString(detail.value));
            values_[index]->setColor(detail.isLink ? Tint{NamedColor::blue} : Tint{NamedColor::primary});
        }
    }
    chartTitle_->setText(toQString(ap->displaySSID()));
    QPalette titlePalette = chartTitle_->palette();
    titlePalette.setColor(QPalette::WindowText, qColor(Color::fromHex(ap->colorHex)));
    chartTitle_->setPalette(titlePalette);
    sparkline_->setHistory(ap->history);
    channelChart_->setChannel(ap->channel);
    pages_->setCurrentWidget(scroll_);
    reflow();
}

void NetworkDetailsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(kPaneBackground, palette()));
}

}  // namespace orvanescope
