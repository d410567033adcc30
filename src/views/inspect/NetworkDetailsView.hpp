#pragma once
// The "Network Details" pane: the selected access point as a grid of twenty
// labelled values over two small charts, its signal history and its channel
// on a row of channels 1 to 11. It only reads the view model. The grid shows
// four columns of pairs while every value fits, else two, else one.

#include <QWidget>

#include <array>
#include <vector>

#include "core/inspect/NetworkDetails.hpp"

class QGridLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;

namespace orvanescope {

class ElidedLabel;
class OrvanescopeViewModel;

// The access point's signal history, drawn by sample index.
class SignalSparklinePlot : public QWidget {
    Q_OBJECT
public:
    explicit SignalSparklinePlot(QWidget* parent = nullptr);
    void setHistory(SignalHistory history);
    const SignalHistory& history() const { return history_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SignalHistory history_;
};

// The access point's channel marked against a fixed row of bars.
class MiniChannelPlot : public QWidget {
    Q_OBJECT
public:
    explicit MiniChannelPlot(QWidget* parent = nullptr);
    void setChannel(int channel);
    int channel() const { return channel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int channel_ = 0;
};

class NetworkDetailsView : public QWidget {
    Q_OBJECT
public:
    explicit NetworkDetailsView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    // For tests and the screenshot review.
    bool isShowingEmptyState() const;
    // The columns of label and value pairs the grid shows: 4, 2 or 1, as the pane's width allows.
    int gridColumnCount() const;
    // Column by column, each column top to bottom.
    const std::array<QLabel*, kDetailColumnCount * kDetailRowsPerColumn>& rowLabels() const { return labels_; }
    const std::array<ElidedLabel*, kDetailColumnCount * kDetailRowsPerColumn>& rowValues() const { return values_; }
    QLabel* chartTitle() const { return chartTitle_; }
    SignalSparklinePlot* sparkline() const { return sparkline_; }
    MiniChannelPlot* channelChart() const { return channelChart_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    // Chooses the grid's columns for the pane's width and the values of the moment.
    void reflow();
    void placeGrid(int columns);
    QWidget* makeGrid(QWidget* parent);
    QWidget* makeCharts(QWidget* parent);

    OrvanescopeViewModel& vm_;
    QStackedLayout* pages_ = nullptr;
    QWidget* emptyState_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int columns_ = 0;
    std::array<QLabel*, kDetailColumnCount * kDetailRowsPerColumn> labels_{};
    std::array<ElidedLabel*, kDetailColumnCount * kDetailRowsPerColumn> values_{};
    QLabel* chartTitle_ = nullptr;
    SignalSparklinePlot* sparkline_ = nullptr;
    MiniChannelPlot* channelChart_ = nullptr;
};

}  // namespace orvanescope
