#pragma once
// The scroll area of the panes and the sidebar: a column of content that
// scrolls up and down only, as wide as the area, drawn over the parent's own
// background (no frame, no fill of its own).

#include <QScrollArea>

namespace orvanescope {

// No Tab stop of its own: Tab reaches the controls inside, and the area scrolls to show them.
QScrollArea* makeColumnScrollArea(QWidget* parent, Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded);

// A Tab stop only while its content is taller than the area, so the arrow and page keys can scroll it.
void tabStopWhileScrollable(QAbstractScrollArea* area);

}  // namespace orvanescope
