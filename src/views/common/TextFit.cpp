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
    // Half a pixel of slack: a text as wide as its frame, rounded, still fits. One shaping pass:
    // eliding measures the text and gives it back unchanged when it fits.
    QString shown = metrics.elidedText(text, Qt::ElideRight, width + 0.5);
    if (shown != text && observer()) reportElision(dynamic_cast<const QWidget*>(painter.device()), text, source);
    return shown;
}

void setElisionObserver(ElisionObserver newObserver) { observer() = std::move(newObserver); }

void reportElision(const QWidget* widget, const QString& text, TextSource source) {
    if (observer()) observer()(ElidedText{widget, text, source});
}

}  // namespace orvanescope
