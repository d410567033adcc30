#include "views/inspect/InspectorTextWidgets.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"

namespace orvanescope {

namespace {
constexpr double kUnitSize = 10;  // the caption-2 text style
constexpr int kUnitSpacing = 2;

QFont valueFont() { return systemFont(20, FontWeight::bold, true); }
QFont unitFont() { return systemFont(kUnitSize); }
}  // namespace

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, Tint color, QWidget* parent, TextSource source)
    : QWidget(parent), text_(text), color_(color), source_(source) {
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    syncToolTip();
}

void ElidedLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    syncToolTip();
    updateGeometry();
    update();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    syncToolTip();
}

void ElidedLabel::syncToolTip() {
    const bool cut = QFontMetricsF(font()).horizontalAdvance(text_) > width() + 0.5;
    setToolTip(cut ? plainToolTip(text_) : QString());
}

void ElidedLabel::setColor(Tint color) {
    color_ = color;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 1,
            static_cast<int>(std::ceil(metrics.height()))};
}

QSize ElidedLabel::minimumSizeHint() const {
    // Narrow columns cut outside text off rather than widening the inspector; the program's own text stays whole.
    if (source_ == TextSource::fixed) return sizeHint();
    const QFontMetricsF metrics(font());
    return {std::min(sizeHint().width(), static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("W…"))))),
            sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(qColor(color_, palette()));
    painter.setFont(font());
    const QString fitted = fitText(painter, QFontMetricsF(font()), text_, width(), source_);
    painter.drawText(rect(), static_cast<int>(alignment_ | Qt::TextSingleLine),
                     source_ == TextSource::outside ? isolatedForDrawing(fitted) : fitted);
}

ValueUnitLabel::ValueUnitLabel(const QString& unit, QWidget* parent) : QWidget(parent), unit_(unit) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ValueUnitLabel::setValue(const QString& value) {
    if (value == value_) return;
    value_ = value;
    updateGeometry();
    update();
}

QSize ValueUnitLabel::sizeHint() const {
    const QFontMetricsF value(valueFont());
    const QFontMetricsF unit(unitFont());
    return {static_cast<int>(std::ceil(value.horizontalAdvance(value_) + kUnitSpacing + unit.horizontalAdvance(unit_))),
            static_cast<int>(std::ceil(value.height()))};
}

void ValueUnitLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetricsF value(valueFont());
    const double baseline = value.ascent();
    painter.setFont(valueFont());
    painter.setPen(qColor(NamedColor::primary, palette()));
    painter.drawText(QPointF(0, baseline), value_);
    painter.setFont(unitFont());
    painter.setPen(qColor(NamedColor::secondary, palette()));
    painter.drawText(QPointF(value.horizontalAdvance(value_) + kUnitSpacing, baseline), unit_);
}

InfoRow::InfoRow(std::string_view label, std::string_view value, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    label_ = makePlainLabel(label, systemFont(11), {NamedColor::secondary}, this);
    value_ = makeWrappedLabel(value, systemFont(11, FontWeight::medium), {NamedColor::primary},
                              Qt::AlignRight | Qt::AlignVCenter, this);
    value_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(label_);
    row->addStretch(0);
    row->addWidget(value_, 1);
}

void InfoRow::setValue(std::string_view value) {
    const QString text = toQString(value);
    if (value_->text() != text) value_->setText(text);
    fitWrappedValue();
}

void InfoRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitWrappedValue();
}

// The sections stack their rows without asking each its height for its width: a value that
// wraps sets the row's least height itself.
void InfoRow::fitWrappedValue() {
    if (value_->width() <= 0) return;
    const QMargins margins = layout()->contentsMargins();
    const int need = value_->heightForWidth(value_->width()) + margins.top() + margins.bottom();
    if (need != minimumHeight()) setMinimumHeight(need);
}
QString InfoRow::label() const { return label_->text(); }
QString InfoRow::value() const { return value_->text(); }

FlowRow::FlowRow(int spacing, QWidget* parent) : QWidget(parent), spacing_(spacing) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FlowRow::addWidget(QWidget* widget) {
    widget->setParent(this);
    items_.push_back(widget);
    updateGeometry();
}

int FlowRow::arrange(int width, bool apply) const {
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (QWidget* item : items_) {
        if (item->isHidden()) continue;
        const QSize size = item->sizeHint();
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += lineHeight + spacing_;
            lineHeight = 0;
        }
        if (apply) item->setGeometry(x, y, size.width(), size.height());
        x += size.width() + spacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    return y + lineHeight;
}

int FlowRow::heightForWidth(int width) const { return arrange(width, false); }

QSize FlowRow::sizeHint() const {
    int width = 0;
    for (const QWidget* item : items_) width += item->sizeHint().width() + (width > 0 ? spacing_ : 0);
    return {width, arrange(width, false)};
}

QSize FlowRow::minimumSizeHint() const {
    int width = 0;
    for (const QWidget* item : items_) width = std::max(width, item->sizeHint().width());
    return {width, arrange(width, false)};
}

void FlowRow::resizeEvent(QResizeEvent*) { arrange(width(), true); }

QLabel* makeWrappedLabel(std::string_view text, const QFont& font, Tint color, Qt::Alignment alignment,
                         QWidget* parent) {
    QLabel* label = makePlainLabel(text, font, color, parent);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    return label;
}

}  // namespace orvanescope
