#pragma once
// Fitting a painted text into its frame. Only text from outside (SSIDs,
// vendors, element texts, notes, snapshot files) may be cut with "…"; the
// program's own words and figures are given frames they fit. Painted views
// elide through here, and every cut is told to the observer a layout check
// installs, so the check can tell an elided name from a clipped title.

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace orvanescope {

enum class TextSource {
    fixed,    // the program's own words and figures
    outside,  // from the air, the user or a file
};

struct ElidedText {
    QPointer<const QWidget> widget;
    QString text;  // the whole text
    TextSource source = TextSource::outside;
};

// The text as it fits `width`, cut at its end with "…" when it is too wide.
QString elideToFit(const QFontMetricsF& metrics, const QString& text, double width);

// As elideToFit; a cut is told to the elision observer with the widget `painter` paints.
QString fitText(const QPainter& painter, const QFontMetricsF& metrics, const QString& text, double width,
                TextSource source);

// An outside text (a cut one included) as a frame draws it: a directional isolate of its own, so
// that a right-to-left name reads in its own direction, its "…" on the side where it was cut, while
// the frame keeps its left-to-right alignment. Only for drawing: the marks never reach a model.
QString isolatedForDrawing(const QString& text);

// Receives every cut while installed; an empty function removes it. Main thread only.
using ElisionObserver = std::function<void(const ElidedText&)>;
void setElisionObserver(ElisionObserver observer);
// Tells the observer of a cut that was made elsewhere (a layout that elides by itself).
void reportElision(const QWidget* widget, const QString& text, TextSource source);

}  // namespace orvanescope
