#pragma once
// Small pieces the lower pane's views are built from: plain-text labels in a
// named colour, a symbol drawn as a widget, and the centred prompt a pane
// shows when there is nothing to show.

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <string>
#include <string_view>

#include "core/wifi/Color.hpp"
#include "views/common/PlainLabel.hpp"

namespace orvanescope {


class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(std::string symbol, double size, Tint color, QWidget* parent = nullptr);
    const std::string& symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string symbol_;
    double size_;
    Tint color_;
};

// A symbol (32 px) over a line of text (12 px), both secondary, centred in
// all the space the widget is given.
QWidget* makeCenteredPrompt(std::string_view symbol, std::string_view text, QWidget* parent);

// A transparent image of a widget's size and pixel ratio, for the charts to
// draw their layers into once and copy on every paint.
QImage transparentImageFor(const QWidget& widget);

// Makes `picture` a copy of `frame`, in the memory it already holds when the
// two match: a fresh copy's pages are new to the process, and blending a
// thousand shapes into them costs far more than into memory in use.
void copyLayerInto(QImage& picture, const QImage& frame);

// Whether a widget event changes how cached chart layers would look (the
// palette, the font or the style).
bool changesChartLook(const QEvent& event);

// The pane background: black at 0.85.
inline constexpr Tint kPaneBackground{NamedColor::black, 0.85};

// The panes are dark surfaces whatever the desktop theme: on a light theme
// its dark text would vanish into the black background. Set on a pane before
// its children are made, so they all resolve their named colours against it.
QPalette darkSurfacePalette(const QPalette& base);

}  // namespace orvanescope
