#include "views/common/TextFit.hpp"

#include "core/base/BidiText.hpp"
#include "views/common/QtText.hpp"

namespace orvanescope {

namespace {
ElisionObserver& observer() {
    static ElisionObserver instance;
    return instance;
}
}  // namespace

QString elideToFit(const QFontMetricsF& metrics, const QString& text, double width) {
    // Half a pixel of slack: a text as wide as its frame, rounded, still fits. One shaping pass:
    // eliding measures the text and gives it back unchanged when it fits.
    return metrics.elidedText(text, Qt::ElideRight, width + 0.5);
}

QString fitText(const QPainter& painter, const QFontMetricsF& metrics, const QString& text, double width,
                TextSource source) {
    QString shown = elideToFit(metrics, text, width);
    if (shown != text && observer()) reportElision(dynamic_cast<const QWidget*>(painter.device()), text, source);
    return shown;
}

QString isolatedForDrawing(const QString& text) { return toQString(directionalIsolate(toStdString(text))); }

void setElisionObserver(ElisionObserver newObserver) { observer() = std::move(newObserver); }

void reportElision(const QWidget* widget, const QString& text, TextSource source) {
    if (observer()) observer()(ElidedText{widget, text, source});
}

}  // namespace orvanescope
