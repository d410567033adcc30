#pragma once
// The scroll area of the panes and the sidebar: a column of content that
// scrolls up and down only, as wide as the area, drawn over the parent's own
// background (no frame, no fill of its own).

#include <QScrollArea>

namespace orvanescope {

QScrollArea* makeColumnScrollArea(QWidget* parent, Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded);

}  // namespace orvanescope
