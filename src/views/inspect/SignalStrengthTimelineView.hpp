#pragma once
// The "Signal Strength" view of the lower pane: a header naming the selected
// access point with the Window and Display pickers, then either the chart of
// every filtered access point's signal over the window or the selected access
// point's sample table. It only reads the view model; its own state (window
// length and display mode) starts over whenever the pane builds it anew.
//
// The chart and the table ask the core for what to draw, with the clock read
// at that moment, whenever the model changes (every published scan) or the
// view is resized; the chart keeps its picture in between.

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "core/inspect/SignalTimeline.hpp"

class QAbstractButton;
class QComboBox;
class QScrollArea;
class QStackedWidget;

namespace orvanescope {

class OrvanescopeViewModel;
class SignalTimelineChart;
class TimelineSelectionLine;
class SignalSampleTableView;

class SignalStrengthTimelineView : public QWidget {
    Q_OBJECT
public:
    explicit SignalStrengthTimelineView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    SignalTimelineDisplayMode displayMode() const { return displayMode_; }
    double windowDurationSeconds() const { return windowDurationSeconds_; }

    // For tests and the screenshot review.
    TimelineSelectionLine* selectionLine() const { return selectionLine_; }
    QComboBox* windowPicker() const { return windowPicker_; }
    QAbstractButton* displayButton(SignalTimelineDisplayMode mode) const;
    SignalTimelineChart* chart() const { return chart_; }
    SignalSampleTableView* table() const { return table_; }
    QWidget* content() const;  // the face shown below the header

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setDisplayMode(SignalTimelineDisplayMode mode);
    void setWindowDuration(double seconds);
    void refresh();

    OrvanescopeViewModel& vm_;
    SignalTimelineDisplayMode displayMode_ = SignalTimelineDisplayMode::chart;
    double windowDurationSeconds_ = kTimelineDefaultWindowSeconds;

    TimelineSelectionLine* selectionLine_ = nullptr;
    QComboBox* windowPicker_ = nullptr;
    QAbstractButton* chartButton_ = nullptr;
    QAbstractButton* tableButton_ = nullptr;
    QStackedWidget* faces_ = nullptr;
    SignalTimelineChart* chart_ = nullptr;
    SignalSampleTableView* table_ = nullptr;
};

// The header's left side: the access point's dot, name and BSSID, or the
// count of the filtered list.
class TimelineSelectionLine : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setLine(TimelineHeaderLine line);
    const TimelineHeaderLine& line() const { return line_; }
    QString text() const;  // the runs joined by a space
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr double kDotDiameter = 8;
    static constexpr double kSpacing = 6;
    TimelineHeaderLine line_;
};

// The chart face: grid, time labels, one mark per filtered access point and
// the waiting overlay. The grid and the time labels are drawn once per size
// and window into an image, the marks over them once per change of the data
// into the picture that every paint copies: an expose redraws nothing, and
// the traces move on only when the model changes, as they always did.
class SignalTimelineChart : public QWidget {
    Q_OBJECT
public:
    SignalTimelineChart(OrvanescopeViewModel& vm, QWidget* parent = nullptr);
    void setWindowDuration(double seconds);
    // The data changed: the next paint computes the marks afresh.
    void invalidate();
    // What the next paint of changed data draws, with the clock read now.
    TimelineChart currentChart() const;
    // The whole name of a cut end label under a point, as last painted.
    std::optional<QString> toolTipAt(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct CutLabel {
        QRectF box;
        QString name;  // whole
    };

    void paintFrame(QPainter& painter, const TimelineChart& chart) const;
    // The marks of the data as it is now.
    void paintMarks(QPainter& painter);

    OrvanescopeViewModel& vm_;
    double windowDurationSeconds_ = kTimelineDefaultWindowSeconds;

    QSize paintedSize_;
    qreal paintedRatio_ = 0;
    double paintedWindow_ = 0;
    QImage frame_;
    QImage picture_;
    bool contentValid_ = false;
    std::vector<CutLabel> cutLabels_;  // of the picture
};

}  // namespace orvanescope
