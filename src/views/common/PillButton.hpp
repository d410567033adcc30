#pragma once
// A small painted control: an optional dot or symbol, then one or more text
// runs, on an optional rounded background. Badges, chips, pills and the
// plain icon buttons of the strips are all one of these; a purely
// informative one ignores the mouse.

#include <QAbstractButton>

#include <optional>
#include <vector>

#include "core/browser/FilterBarModel.hpp"
#include "core/browser/TableCells.hpp"
#include "views/common/TextFit.hpp"

namespace orvanescope {

struct PillContent {
    std::optional<double> dotDiameter;
    Tint dotColor{NamedColor::secondary};
    std::optional<Symbol> symbol;
    std::vector<ChipSegment> segments;
    std::optional<Symbol> trailingSymbol;
    double spacing = 4;  // between every two elements
    TextSource source = TextSource::fixed;  // where the text runs come from

    friend bool operator==(const PillContent&, const PillContent&) = default;
};

struct PillStyle {
    std::optional<Tint> background;
    std::optional<Tint> outline;  // 1 px, over the background
    double horizontalMargin = 0;
    double verticalMargin = 0;
    double cornerRadius = 0;
    bool capsule = false;  // radius half the height
    // Content starts at the leading margin and a trailing symbol sits at the
    // trailing edge (a menu strip); otherwise the content is centred.
    bool spread = false;

    friend bool operator==(const PillStyle&, const PillStyle&) = default;
};

class PillButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PillButton(QWidget* parent = nullptr);
    PillButton(PillContent content, PillStyle style, QWidget* parent = nullptr);

    // Setting what the pill already has changes nothing: no new size, no repaint.
    void setContent(PillContent content);
    void setPillStyle(PillStyle style);
    const PillContent& content() const { return content_; }
    const PillStyle& pillStyle() const { return style_; }
    // The text runs joined, for tests and accessibility.
    QString plainText() const;
    // Informative pills let clicks through to what lies below and take no Tab stop.
    void setInteractive(bool interactive);

    QSize sizeHint() const override;
    // The whole content, unless its text comes from outside: that gives way down to one letter
    // and the ellipsis, and then shows whole in the tooltip.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSizeF contentSize() const;
    void syncToolTip();
    PillContent content_;
    PillStyle style_;
    bool hasContent_ = false;
    // Measured once per content: layouts ask for the size hint many times between changes.
    mutable std::optional<QSizeF> contentSize_;
};

}  // namespace orvanescope
