#include "views/common/FocusRing.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "core/wifi/Color.hpp"

namespace orvanescope {

namespace {

constexpr const char* kOwnFocusProperty = "orvanescopeDrawsOwnFocus";
constexpr const char* kRingTargetProperty = "orvanescopeFocusRingTarget";
constexpr const char* kRingInsideProperty = "orvanescopeFocusRingInside";
// The gap between the control's edge and the ring, and the ring's width.
constexpr int kGap = 1;
constexpr int kWidth = 2;
constexpr double kRadius = 5;
// Drawn colours are rounded to 8 bits per channel: a little over the minimum keeps it.
constexpr double kAimedContrast = kFocusRingContrast + 0.3;
// The most of the accent that a selected row, tab or chip mixes into its background.
constexpr double kSelectedTint = 0.25;

Color toColor(const QColor& c) { return {c.redF(), c.greenF(), c.blueF(), 1}; }

void paintRing(QWidget* canvas, const QRect& rect);

// Over a scroll area the ring lies on a bare layer above the area's content, which would cover a ring
// painted under it. The layer exists only while the area has the focus and takes no events.
class RingLayer : public QWidget {
public:
    explicit RingLayer(QAbstractScrollArea* area) : QWidget(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(focusRingRect(area));
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override { paintRing(this, rect()); }
};

// Follows the application's focus and paints the ring on the focused control's parent.
class FocusRingPainter : public QObject {
public:
    explicit FocusRingPainter(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
        follow(QApplication::focusWidget());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (target_ == nullptr) return false;
        // The area lays its content out after its own resize (which the target's events come before), and
        // again as a scroll bar comes or goes.
        if (watched == viewport_ && layer_ != nullptr) {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
                layer_->setGeometry(focusRingRect(target_));
            }
            return false;
        }
        if (watched == target_ && event->type() != QEvent::Paint) {
            switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                    // A layer follows the moves and resizes of the content it covers (above).
                    if (layer_ != nullptr) break;
                    // A move may take the ring inside the control, or out again.
                    if (focusRingCanvas(target_) != parent_) {
                        refollow();
                    } else {
                        repaint();
                    }
                    break;
                case QEvent::ParentChange:
                    refollow();
                    break;
                default: break;
            }
            return false;
        }
        if (watched != parent_ || event->type() != QEvent::Paint || layer_ != nullptr) return false;
        // The canvas paints itself first; the ring goes over it. Painted on the parent, the ring lies
        // over the parent's background, and the children painted after it keep their own pixels;
        // painted on the control itself, it goes over what the control drew.
        static_cast<QObject*>(parent_)->event(event);
        if (target_->isVisible()) paintRing(parent_, focusRingRect(target_));
        return true;
    }

private:
    void refollow() {
        release();
        follow(QApplication::focusWidget());
    }

    void follow(QWidget* focused) {
        QWidget* target = focused != nullptr ? focusRingTarget(focused) : nullptr;
        QWidget* parent = target != nullptr ? focusRingCanvas(target) : nullptr;
        if (target == target_ && parent == parent_) return;
        release();
        target_ = target;
        parent_ = parent;
        if (target_ == nullptr || parent_ == nullptr) return;
        target_->installEventFilter(this);
        if (parent_ != target_) parent_->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target_)) {
            layer_ = new RingLayer(area);
            viewport_ = area->viewport();
            viewport_->installEventFilter(this);
        }
        repaint();
    }

    void release() {
        if (parent_ != nullptr && !drawn_.isNull()) parent_->update(drawn_);
        if (target_ != nullptr) target_->removeEventFilter(this);
        if (parent_ != nullptr && parent_ != target_) parent_->removeEventFilter(this);
        if (viewport_ != nullptr) viewport_->removeEventFilter(this);
        delete layer_.data();
        viewport_ = nullptr;
        target_ = nullptr;
        parent_ = nullptr;
        drawn_ = QRect();
    }

    // Both where the ring was and where it goes now.
    void repaint() {
        if (parent_ == nullptr || target_ == nullptr) return;
        if (!drawn_.isNull()) parent_->update(drawn_);
        drawn_ = focusRingRect(target_);
        parent_->update(drawn_);
    }

    QPointer<QWidget> target_;
    QPointer<QWidget> parent_;
    QPointer<QWidget> layer_;
    QPointer<QWidget> viewport_;  // the content of a scroll area the layer covers
    QRect drawn_;
};

void paintRing(QWidget* canvas, const QRect& rect) {
    QPainter painter(canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFocusRing(painter, QRectF(rect), canvas->palette(), kRadius);
}

}  // namespace

QColor focusRingColor(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor accent = palette.color(QPalette::Active, QPalette::Highlight);
    const std::vector<Color> backgrounds{toColor(window), toColor(base),
                                         laidOver(toColor(accent), toColor(window), kSelectedTint),
                                         laidOver(toColor(accent), toColor(base), kSelectedTint)};
    Color ring = toColor(accent);
    // Each step only moves the ring further from the backgrounds on its side, so two passes settle it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Color& background : backgrounds) ring = fillWithContrast(ring, background, kAimedContrast);
    }
    return QColor::fromRgbF(static_cast<float>(ring.red), static_cast<float>(ring.green), static_cast<float>(ring.blue));
}

void ensureFocusRing() {
    static QPointer<QObject> painter;
    if (painter != nullptr || qApp == nullptr) return;
    painter = new FocusRingPainter(qApp);
}

void setDrawsOwnFocus(QWidget* control) { control->setProperty(kOwnFocusProperty, true); }

void setFocusRingTarget(QWidget* control, QWidget* around) {
    control->setProperty(kRingTargetProperty, QVariant::fromValue(static_cast<QObject*>(around)));
}

QWidget* focusRingTarget(QWidget* focused) {
    if (focused == nullptr || focused->isWindow() || focused->property(kOwnFocusProperty).toBool()) return nullptr;
    if (auto* around = qobject_cast<QWidget*>(focused->property(kRingTargetProperty).value<QObject*>())) return around;
    return focused;
}

void setFocusRingInside(QWidget* control, bool inside) { control->setProperty(kRingInsideProperty, inside); }

namespace {
// Where the ring is painted: outside the control on the nearest ancestor that holds it whole, through
// bare containers that paint nothing of their own; inside the control when none does, or when asked.
struct RingPlace {
    QWidget* canvas = nullptr;
    QRect rect;
};

RingPlace ringPlace(QWidget* target) {
    const bool inside = target->property(kRingInsideProperty).toBool() || qobject_cast<QAbstractScrollArea*>(target);
    if (!inside && !target->isWindow()) {
        const int outset = kGap + kWidth;
        const QRect ring = target->rect().adjusted(-outset, -outset, outset, outset);
        QPoint offset = target->pos();
        for (QWidget* up = target->parentWidget(); up != nullptr; up = up->parentWidget()) {
            const QRect there = ring.translated(offset);
            if (up->rect().contains(there)) return {up, there};
            const bool bare = up->metaObject() == &QWidget::staticMetaObject && !up->autoFillBackground();
            if (up->isWindow() || !bare) break;
            offset += up->pos();
        }
    }
    // Around a scroll area's content, clear of its scroll bars.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) return {target, area->viewport()->geometry()};
    return {target, target->rect()};
}
}  // namespace

QWidget* focusRingCanvas(QWidget* target) { return ringPlace(target).canvas; }

QRect focusRingRect(QWidget* target) { return ringPlace(target).rect; }

namespace {
// The colour of the line just inside the ring: the window or control background, whichever parts
// from `ring` more.
QColor focusRingSeparator(const QPalette& palette, const QColor& ring) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return contrastRatio(toColor(window), toColor(ring)) >= contrastRatio(toColor(base), toColor(ring)) ? window : base;
}

// A 2-pixel outline just inside `rect`, in the ring's colour, and a 1-pixel line of `separator` just
// inside it.
void drawFocusOutline(QPainter& painter, const QRectF& rect, const QColor& color, double radius,
                      const QColor& separator) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(separator, 1));
    const double inset = kWidth + 0.5;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - kWidth),
                            std::max(0.0, radius - kWidth));
    painter.setPen(QPen(color, kWidth));
    // The pen is centred on the path: half its width in from the edge.
    const double half = kWidth / 2.0;
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius, radius);
    painter.restore();
}

}  // namespace

void drawFocusRing(QPainter& painter, const QRectF& rect, const QPalette& palette, double radius) {
    // Two tones, so the ring stands out on light and dark alike (a chart's dark strip in a light
    // window, a chip's accent fill): the ring's colour and, just inside it, a line of the window's.
    const QColor ring = focusRingColor(palette);
    drawFocusOutline(painter, rect, ring, radius, focusRingSeparator(palette, ring));
}

}  // namespace orvanescope
