#include "views/common/TextFit.hpp"

namespace orvanescope {

namespace {
ElisionObserver& observer() {
    static ElisionObserver instance;
    return instance;
}
}  // namespace

QString fitText(const QPainter& painter, const QFontMetricsF& metrics, const QString& text, double width,
                TextSource source) {
    // Half a pixel of slack: a text as wide as its frame, rounded, still fits.
    if (metrics.horizontalAdvance(text) <= width + 0.5) return text;
    QString shown = metrics.elidedText(text, Qt::ElideRight, width + 0.5);
    if (shown != text) reportElision(dynamic_cast<const QWidget*>(painter.device()), text, source);
    return shown;
}

void setElisionObserver(ElisionObserver newObserver) { observer() = std::move(newObserver); }

void reportElision(const QWidget* widget, const QString& text, TextSource source) {
    if (observer()) observer()(ElidedText{widget, text, source});
}

}  // namespace orvanescope
