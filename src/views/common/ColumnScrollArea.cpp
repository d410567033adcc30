/*
 * Makes a frameless, vertically scrolling area and can tie an area's place in the Tab order to its
 * scroll range.
 */
#include "views/common/ColumnScrollArea.hpp"

#include <QScrollBar>

namespace orvanescope {

QScrollArea* makeColumnScrollArea(QWidget* parent, Qt::ScrollBarPolicy vertical) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(vertical);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

void tabStopWhileScrollable(QAbstractScrollArea* area) {
    const auto follow = [area](int, int maximum) { area->setFocusPolicy(maximum > 0 ? Qt::TabFocus : Qt::NoFocus); };
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, follow);
    // rangeChanged tells only of later changes, so the present range is applied once here; a
    // maximum of 0 means nothing to scroll.
    follow(0, area->verticalScrollBar()->maximum());
}

}  // namespace orvanescope
