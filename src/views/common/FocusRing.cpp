#include "views/common/FocusRing.hpp"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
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

Color toColor(const QColor& c) { return {c.redF(), c.greenF(), c.blueF(), 1}; }

QColor opaqueOver(const QColor& color, const QColor& under) {
    const double a = color.alphaF();
    const auto mix = [a](double over, double base) { return static_cast<float>(base + (over - base) * a); };
    return QColor::fromRgbF(mix(color.redF(), under.redF()), mix(color.greenF(), under.greenF()),
                            mix(color.blueF(), under.blueF()));
}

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
        if (watched == target_ && parent_ != target_) {
            switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                    repaint();
                    break;
                case QEvent::ParentChange:
                    follow(QApplication::focusWidget());
                    break;
                default: break;
            }
            return false;
        }
        if (watched != parent_ || event->type() != QEvent::Paint) return false;
        // The canvas paints itself first; the ring goes over it. Painted on the parent, the ring lies
        // over the parent's background, and the children painted after it keep their own pixels.
        static_cast<QObject*>(parent_)->event(event);
        if (target_->isVisible()) {
            QPainter painter(parent_);
            painter.setRenderHint(QPainter::Antialiasing);
            const QPalette& palette = parent_->palette();
            // Inside a chip the ring meets the chip's own fill, an accent perhaps: a line of the window
            // colour keeps the two apart.
            const QColor separator =
                parent_ == target_ ? palette.color(QPalette::Active, QPalette::Window) : QColor();
            drawFocusOutline(painter, QRectF(focusRingRect(target_)), focusRingColor(palette), kRadius, separator);
        }
        return true;
    }

private:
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
        repaint();
    }

    void release() {
        if (parent_ != nullptr && !drawn_.isNull()) parent_->update(drawn_);
        if (target_ != nullptr) target_->removeEventFilter(this);
        if (parent_ != nullptr && parent_ != target_) parent_->removeEventFilter(this);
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
    QRect drawn_;
};

}  // namespace

QColor focusRingColor(const QPalette& palette, const QColor& extra) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    std::vector<Color> backgrounds{toColor(window), toColor(base)};
    if (extra.isValid()) backgrounds.push_back(toColor(opaqueOver(extra, window)));
    Color ring = toColor(palette.color(QPalette::Active, QPalette::Highlight));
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

QWidget* focusRingCanvas(QWidget* target) {
    return target->property(kRingInsideProperty).toBool() ? target : target->parentWidget();
}

QRect focusRingRect(const QWidget* target) {
    if (target->property(kRingInsideProperty).toBool()) return target->rect();
    const int outset = kGap + kWidth;
    return target->geometry().adjusted(-outset, -outset, outset, outset);
}

void drawFocusOutline(QPainter& painter, const QRectF& rect, const QColor& color, double radius,
                      const QColor& separator) {
    painter.save();
    if (separator.isValid()) {
        painter.setPen(QPen(separator, 1));
        painter.setBrush(Qt::NoBrush);
        const double inset = kWidth + 0.5;
        painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - kWidth),
                                std::max(0.0, radius - kWidth));
    }
    painter.setPen(QPen(color, kWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: half its width in from the edge.
    const double half = kWidth / 2.0;
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius, radius);
    painter.restore();
}

}  // namespace orvanescope
