#pragma once
// The table face of the signal timeline: the selected access point's whole
// history, newest first, under a strip of statistics, or a placeholder when
// there is no access point or no sample yet. Rows are painted only where
// they meet the visible part of the scroll area.

#include <QWidget>

#include "core/base/DateFormatter.hpp"
#include "core/inspect/SignalSampleTable.hpp"

class QScrollArea;
class QStackedWidget;

namespace orvanescope {

class OrvanescopeViewModel;

class SignalSampleTableView : public QWidget {
    Q_OBJECT
public:
    explicit SignalSampleTableView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    // Sizes the rows to the model's history and repaints.
    void refresh();
    // What the next paint draws, with the clock read now.
    SignalSampleTable currentTable() const;

    // For tests: the placeholder, or the strip with the scrolling rows.
    QWidget* shownFace() const;
    QWidget* placeholderFace() const { return placeholder_; }
    QWidget* tableFace() const { return tableFace_; }
    QScrollArea* scrollArea() const { return scroll_; }

    static constexpr int kHeaderRowHeight = 21;
    static constexpr int kRowHeight = 19;
    static constexpr int kRowSpacing = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OrvanescopeViewModel& vm_;
    DateFormatter dates_;
    QStackedWidget* faces_ = nullptr;
    QWidget* placeholder_ = nullptr;
    QWidget* tableFace_ = nullptr;
    QWidget* strip_ = nullptr;
    QWidget* rows_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

}  // namespace orvanescope
