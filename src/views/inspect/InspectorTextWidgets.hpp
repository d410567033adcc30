#pragma once
// Small painted pieces of the inspector: a one-line text that is cut off at the
// end when its column is too narrow, a value with its unit on one baseline,
// and the label/value row of every inspector section. All draw plain text.

#include <QWidget>

#include <string_view>

class QLabel;

#include "core/wifi/Color.hpp"
#include "views/common/PlainLabel.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    // Outside text may be cut; the whole text is then its tooltip.
    ElidedLabel(const QString& text, const QFont& font, Tint color, QWidget* parent = nullptr,
                TextSource source = TextSource::outside);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setColor(Tint color);
    Tint color() const { return color_; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncToolTip();

    QString text_;
    Tint color_;
    TextSource source_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

// "-61" then "dBm", spaced 2 apart on the first text's baseline.
class ValueUnitLabel : public QWidget {
    Q_OBJECT
public:
    ValueUnitLabel(const QString& unit, QWidget* parent = nullptr);
    void setValue(const QString& value);
    const QString& value() const { return value_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString value_;
    QString unit_;
};

// Label (11, secondary), flexible space, value (11 medium); 2 above and below.
// The label keeps its width; a value too long for the rest wraps.
class InfoRow : public QWidget {
    Q_OBJECT
public:
    InfoRow(std::string_view label, std::string_view value, QWidget* parent = nullptr);
    void setValue(std::string_view value);
    QString label() const;
    QString value() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitWrappedValue();

    QLabel* label_ = nullptr;
    QLabel* value_ = nullptr;
};

// A row of small controls that continues on a further line when the column is
// too narrow for all of them, so that none is cut off.
class FlowRow : public QWidget {
    Q_OBJECT
public:
    FlowRow(int spacing, QWidget* parent = nullptr);
    void addWidget(QWidget* widget);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the children for `width` when `apply`; returns the height used.
    int arrange(int width, bool apply) const;

    int spacing_;
    QList<QWidget*> items_;
};

// The same, word-wrapped.
QLabel* makeWrappedLabel(std::string_view text, const QFont& font, Tint color, Qt::Alignment alignment,
                          QWidget* parent);

}  // namespace orvanescope
