#pragma once
// The keyboard focus made visible. Whatever control has the focus gets a
// 2-pixel ring one pixel outside its edges, painted on an ancestor after the
// ancestor's own painting (or, where no room is left outside, just inside the
// control's edges, over what it drew): no widget is added, moved or resized
// for it, so the layout stays as it is. Controls that show the focus
// themselves (the network table outlines its current row) opt out.

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;
class QWidget;

namespace orvanescope {

// The least contrast the ring keeps against the window and control backgrounds.
inline constexpr double kFocusRingContrast = 3.0;

// The accent, moved towards black (light palettes) or white (dark ones) just far enough to stand
// out at kFocusRingContrast, with a little to spare, from the palette's window and control
// backgrounds and from the accent's tint over the window that selected rows, tabs and chips wear.
QColor focusRingColor(const QPalette& palette);

// Starts drawing the ring for the whole application; later calls do nothing.
void ensureFocusRing();

// `control` draws its own focus indication: the ring leaves it alone.
void setDrawsOwnFocus(QWidget* control);
// The ring goes around `around` (an ancestor of `control`) while `control` has the focus: a
// bare field inside its rounded box rings the box.
void setFocusRingTarget(QWidget* control, QWidget* around);

// The ring lies just inside `control`'s own edges instead: for controls packed too close for a ring
// between them (chips in a group), which paint their whole rectangle.
void setFocusRingInside(QWidget* control, bool inside);

// The widget the ring is drawn around while `focused` has the focus; null when none is drawn.
QWidget* focusRingTarget(QWidget* focused);
// The widget the ring is painted on: the nearest ancestor that holds a ring outside the target whole,
// through bare containers only; else the target itself, the ring then lying just inside its edges
// (over a scroll area, on a layer above its content).
QWidget* focusRingCanvas(QWidget* target);
// The rectangle the ring covers, in the coordinates of its canvas.
QRect focusRingRect(QWidget* target);
// The ring just inside `rect`: 2 pixels of focusRingColor and, just inside them, a 1-pixel line of the
// window or control background (whichever parts from the ring more), which parts the ring from a fill
// of the control's own. For controls that show the focus on a part of themselves (a current row).
void drawFocusRing(QPainter& painter, const QRectF& rect, const QPalette& palette, double radius);

}  // namespace orvanescope
