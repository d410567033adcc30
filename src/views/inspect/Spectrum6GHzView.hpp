#pragma once
// The lower pane's 6 GHz spectrum chart: its sub-band header, the dBm grid and
// the channel axis, with a message while no filtered access point is in the
// band. It only reads the view model.

#include <QWidget>

#include "core/inspect/Spectrum6GHzChart.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"

namespace orvanescope {

class OrvanescopeViewModel;

class Spectrum6GHzView : public QWidget {
    Q_OBJECT
public:
    static constexpr const auto& dbmLevels = kSpectrumDbmLevels;
    static constexpr const auto& channels6 = kSpectrumChannels6;

    explicit Spectrum6GHzView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OrvanescopeViewModel& vm_;
};

}  // namespace orvanescope
