#pragma once
// A container that draws a rounded (or capsule) background and outline
// behind its children; its layout is set by the owner.

#include <QWidget>

#include <optional>

#include "core/wifi/Color.hpp"

namespace orvanescope {

class RoundedPanel : public QWidget {
    Q_OBJECT
public:
    RoundedPanel(std::optional<Tint> background, double cornerRadius, QWidget* parent = nullptr);
    void setCapsule(bool capsule);
    void setOutline(std::optional<Tint> outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Tint> background_;
    std::optional<Tint> outline_;
    double cornerRadius_ = 0;
    bool capsule_ = false;
};

// A thin vertical divider of a given height.
QWidget* makeVerticalDivider(int height, QWidget* parent = nullptr);
// A one-pixel horizontal divider.
QWidget* makeHorizontalDivider(QWidget* parent = nullptr);

}  // namespace orvanescope
