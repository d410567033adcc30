#pragma once
// The sheets' prominent push button: filled with the accent, made dark (or,
// under dark text, light) just enough that its text reaches 4.5 : 1 in the
// palette it is drawn with. The desktop styles mix the button colour with
// white before they fill, which left white text on light blue at about
// 2.5 : 1, so this button paints its own fill. Disabled, the fill fades to a
// wash of the accent over the window and the text dims, so it reads as off.

#include <QColor>
#include <QPushButton>

namespace orvanescope {

class ProminentButton : public QPushButton {
    Q_OBJECT
public:
    // The minimum contrast of text and fill while enabled (WCAG AA for text).
    static constexpr double kMinimumContrast = 4.5;

    explicit ProminentButton(QWidget* parent = nullptr);

    // The fill of the current palette and state, pressed or not.
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void syncTextColor();
};

}  // namespace orvanescope
