#pragma once
// A segmented control: one segment per choice, exactly one selected. It grows
// to the width it is given (up to its maximum width) and shares that width
// equally among the segments while every title fits an equal share; narrower,
// each segment keeps its title's width and only the padding is shared. It is
// never narrower than its titles. A click on a segment selects it and reports it.

#include <QStringList>
#include <QWidget>

namespace orvanescope {

class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedPicker(QStringList titles, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(titles_.size()); }
    QString title(int index) const { return titles_.value(index); }
    int currentIndex() const { return current_; }
    // Moves the selection without reporting it (a write from elsewhere).
    void setCurrentIndex(int index);
    QRect segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Only a click or a key of the user's.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int index);
    int segmentTextWidth() const;
    double titleWidth(int index) const;

    QStringList titles_;
    int current_ = 0;
};

}  // namespace orvanescope
