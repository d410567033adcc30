#include "views/common/ColumnScrollArea.hpp"

namespace orvanescope {

QScrollArea* makeColumnScrollArea(QWidget* parent, Qt::ScrollBarPolicy vertical) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(vertical);
    scroll->viewport()->setAutoFillBackground(false);
    // No Tab stop of its own: Tab reaches the controls inside, and the area scrolls to show them.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

}  // namespace orvanescope
