/*
 * Maps each mode of the lower pane to a newly built widget, which belongs to the given parent and
 * works on the shared view model.
 */
#include "views/inspect/BottomDetailPanes.hpp"

#include <QWidget>

#include "views/inspect/AdvancedDetailsView.hpp"
#include "views/inspect/NetworkDetailsView.hpp"
#include "views/inspect/SignalStrengthTimelineView.hpp"
#include "views/inspect/Spectrum6GHzView.hpp"
#include "views/inspect/SpectrumTrapezoidView.hpp"

namespace orvanescope {

QWidget* makeBottomDetailPane(BottomDetailViewMode mode, OrvanescopeViewModel& vm, QWidget* parent) {
    switch (mode) {
        case BottomDetailViewMode::networkDetails:
            return new NetworkDetailsView(vm, parent);
        case BottomDetailViewMode::signalStrength:
            return new SignalStrengthTimelineView(vm, parent);
        case BottomDetailViewMode::spectrum245:
            return new SpectrumTrapezoidView(vm, parent);
        case BottomDetailViewMode::spectrum6:
            return new Spectrum6GHzView(vm, parent);
        case BottomDetailViewMode::advancedDetails:
            return new AdvancedDetailsView(vm, parent);
    }
    // Reached only by a value outside the listed modes. The caller then gets a blank widget rather
    // than null and can add it to its layout like the others.
    return new QWidget(parent);
}

}  // namespace orvanescope
