/*
 * Paints a dot, symbols and text runs in one row and reports the size that row needs. Content and
 * style are kept apart: the measured content size is cached until the content changes, while
 * margins are added on each size request. Painting walks the elements in the same order and with
 * the same spacing as measuring, so a change to one has to be made in the other. Text from outside
 * may be squeezed, and the tooltip then carries it whole.
 */
#include "views/common/PillButton.hpp"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "views/common/FocusRing.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"
#include "views/common/Symbols.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

PillButton::PillButton(QWidget* parent) : QAbstractButton(parent) {
    // Tab reaches it, a click does not take the focus from the table or field that has it.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

PillButton::PillButton(PillContent content, PillStyle style, QWidget* parent) : PillButton(parent) {
    // The style is stored before the content is set, because setContent may compare the width with
    // a size hint that includes the margins.
    style_ = style;
    setFocusRingInside(this, style_.background.has_value());
    setContent(std::move(content));
}

void PillButton::setContent(PillContent content) {
    // Only outside text may be squeezed below the natural width. Set on every call, as a size policy set
    // in between is replaced; an unchanged policy costs nothing.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(content.source == TextSource::outside ? QSizePolicy::Preferred : QSizePolicy::Minimum);
    setSizePolicy(policy);
    // Without the flag, a first content equal to a default PillContent would count as unchanged
    // and skip the setup below.
    if (hasContent_ && content == content_) return;
    hasContent_ = true;
    content_ = std::move(content);
    // The cached size has to go before syncToolTip, which asks for the size hint and would
    // otherwise judge the new text by the old measurement.
    contentSize_.reset();
    syncToolTip();
    updateGeometry();
    update();
}

void PillButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The tooltip depends on the current width, so each resize decides it again.
    syncToolTip();
}

void PillButton::syncToolTip() {
    // With fixed text the tooltip is left as it is, so one set by the owner of the button survives
    // resizes and content changes.
    if (content_.source != TextSource::outside) return;
    setToolTip(width() < sizeHint().width() ? plainToolTip(plainText()) : QString());
}

void PillButton::setPillStyle(PillStyle style) {
    if (style == style_) return;
    style_ = style;
    // A pill with a background of its own (a chip) wears the ring inside its edges: chips sit too close
    // together for a ring between them. A bare symbol keeps it outside, clear of the glyph.
    setFocusRingInside(this, style_.background.has_value());
    // The content cache stays valid, as it holds no margins; only the hint built on it changes.
    updateGeometry();
    update();
}

void PillButton::setInteractive(bool interactive) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
    setCursor(interactive ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Nothing to operate: no Tab stop either.
    setFocusPolicy(interactive ? Qt::TabFocus : Qt::NoFocus);
}

void PillButton::keyPressEvent(QKeyEvent* event) {
    // Space presses it as on any button; Return and Enter do too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // click() goes through the same path as a mouse click, and returning without the base
        // handler ends the event here.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QString PillButton::plainText() const {
    QString text;
    for (const ChipSegment& segment : content_.segments) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += toQString(segment.text);
    }
    return text;
}

// Sums the widths of the elements and takes the tallest one as height. A dot of 8 and a text of 30
// with spacing 4 give 8 + 30 + 4 = 42 wide. Empty content measures 0 by 0.
QSizeF PillButton::contentSize() const {
    if (contentSize_) return *contentSize_;
    double width = 0;
    double height = 0;
    int elements = 0;
    if (content_.dotDiameter) {
        width += *content_.dotDiameter;
        height = std::max(height, *content_.dotDiameter);
        ++elements;
    }
    if (content_.symbol) {
        const double extent = symbolExtent(content_.symbol->size);
        width += extent;
        height = std::max(height, extent);
        ++elements;
    }
    for (const ChipSegment& segment : content_.segments) {
        const QFontMetricsF metrics(fontFor(segment.look));
        width += metrics.horizontalAdvance(toQString(segment.text));
        height = std::max(height, metrics.height());
        ++elements;
    }
    if (content_.trailingSymbol) {
        const double extent = symbolExtent(content_.trailingSymbol->size);
        width += extent;
        height = std::max(height, extent);
        ++elements;
    }
    // Gaps lie only between elements, one fewer than there are elements.
    if (elements > 1) width += content_.spacing * (elements - 1);
    contentSize_ = QSizeF(width, height);
    return *contentSize_;
}

QSize PillButton::sizeHint() const {
    const QSizeF inner = contentSize();
    // Rounded up, since a hint even a fraction too small would cut the last glyph: 42.3 with
    // margins of 6 gives 54.3, so 55.
    return {static_cast<int>(std::ceil(inner.width() + 2 * style_.horizontalMargin)),
            static_cast<int>(std::ceil(inner.height() + 2 * style_.verticalMargin))};
}

// Starts from the full hint and takes off what the text can give up, leaving dot, symbols, gaps
// and margins untouched. With a hint of 120, runs adding up to 80 and a least text width of 18, 62
// can go and 58 remains.
QSize PillButton::minimumSizeHint() const {
    const QSize hint = sizeHint();
    if (content_.source == TextSource::fixed || content_.segments.empty()) return hint;
    double text = 0;
    for (const ChipSegment& segment : content_.segments) {
        text += QFontMetricsF(fontFor(segment.look)).horizontalAdvance(toQString(segment.text));
    }
    const double least = QFontMetricsF(fontFor(content_.segments.front().look)).horizontalAdvance(QStringLiteral("W\u2026"));
    // Text already narrower than the least width gives up nothing, which keeps the minimum from
    // exceeding the hint.
    const double shrink = std::max(0.0, text - least);
    return {static_cast<int>(std::ceil(hint.width() - shrink)), hint.height()};
}

void PillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRectF box = QRectF(rect());
    const double radius = style_.capsule ? box.height() / 2 : style_.cornerRadius;
    if (style_.background) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(*style_.background, pal));
        painter.drawRoundedRect(box, radius, radius);
    }
    if (style_.outline) {
        painter.setPen(QPen(qColor(*style_.outline, pal), 1));
        painter.setBrush(Qt::NoBrush);
        // A 1-pixel pen straddles its path, so moving the path in by half a pixel puts the line on
        // whole pixels inside the widget.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    const QSizeF inner = contentSize();
    // Centred content never starts left of the margin: in a box of 100, content of 42 starts at
    // 29, but in a box of 44 with margin 6 it starts at 6 rather than 1.
    double x = style_.spread ? box.left() + style_.horizontalMargin
                             : box.left() + std::max(style_.horizontalMargin, (box.width() - inner.width()) / 2);
    const double centreY = box.center().y();
    auto advance = [&](double width) { x += width + content_.spacing; };
    if (content_.dotDiameter) {
        const double d = *content_.dotDiameter;
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(content_.dotColor, pal));
        painter.drawEllipse(QPointF(x + d / 2, centreY), d / 2, d / 2);
        advance(d);
    }
    if (content_.symbol) {
        const double extent = symbolExtent(content_.symbol->size);
        drawSymbol(painter, QRectF(x, centreY - extent / 2, extent, extent), *content_.symbol, pal);
        advance(extent);
    }
    for (const ChipSegment& segment : content_.segments) {
        const QFont font = fontFor(segment.look);
        const QFontMetricsF metrics(font);
        const QString text = toQString(segment.text);
        const double width = metrics.horizontalAdvance(text);
        painter.setFont(font);
        painter.setPen(qColor(segment.look.color, pal));
        // The room left up to the trailing margin, zero once earlier elements have used it up.
        const double available = std::max(0.0, box.right() - style_.horizontalMargin - x);
        const QString shown = fitText(painter, metrics, text, available, content_.source);
        // The extra pixel leaves room for the fractional part of the measured width.
        painter.drawText(QRectF(x, box.top(), std::min(width, available) + 1, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        advance(width);
    }
    if (content_.trailingSymbol) {
        const double extent = symbolExtent(content_.trailingSymbol->size);
        // Pushes the symbol to the trailing margin but not back over what was laid out before it:
        // in a box of 200 with margin 8, a symbol of 12 lands at 180 unless x is already further
        // right.
        if (style_.spread) x = std::max(x, box.right() - style_.horizontalMargin - extent);
        drawSymbol(painter, QRectF(x, centreY - extent / 2, extent, extent), *content_.trailingSymbol, pal);
    }
}

}  // namespace orvanescope
