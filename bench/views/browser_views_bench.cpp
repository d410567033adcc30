// Full repaints of the browser views offscreen, with a survey of 1000 access
// points in the list: the table (grouped and flat), the sidebar with its
// name, mode and channel lists, the toolbar and the status bar.

#include <benchmark/benchmark.h>

#include "CampusSurvey.hpp"
#include "views/browser/NetworkTableView.hpp"
#include "views/browser/SidebarFilterView.hpp"
#include "views/browser/StatusBarView.hpp"
#include "views/browser/ToolbarView.hpp"

namespace orvanescope {
namespace {

using bench::bed;
using bench::repaint;
using bench::Shown;

void BM_PaintTable(benchmark::State& state) {
    bed().vm.setOrganizationMode(state.range(0) ? NetworkOrganizationMode::flat : NetworkOrganizationMode::byName);
    Shown<NetworkTableView> table(1440, 600);
    for (auto _ : state) repaint(table.view, table.image);
    state.SetLabel(state.range(0) ? "flat" : "grouped");
}
BENCHMARK(BM_PaintTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PaintSidebar(benchmark::State& state) {
    Shown<SidebarFilterView> sidebar(240, 900);
    for (auto _ : state) repaint(sidebar.view, sidebar.image);
}
BENCHMARK(BM_PaintSidebar)->Unit(benchmark::kMillisecond);

void BM_PaintToolbar(benchmark::State& state) {
    Shown<ToolbarView> toolbar(1440, 44);
    for (auto _ : state) repaint(toolbar.view, toolbar.image);
}
BENCHMARK(BM_PaintToolbar)->Unit(benchmark::kMillisecond);

void BM_PaintStatusBar(benchmark::State& state) {
    Shown<StatusBarView> status(1440, 24);
    for (auto _ : state) repaint(status.view, status.image);
}
BENCHMARK(BM_PaintStatusBar)->Unit(benchmark::kMillisecond);

// One full repaint of all four, the grouped table among them.
void BM_PaintAllFour(benchmark::State& state) {
    bed().vm.setOrganizationMode(NetworkOrganizationMode::byName);
    Shown<NetworkTableView> table(1440, 600);
    Shown<SidebarFilterView> sidebar(240, 900);
    Shown<ToolbarView> toolbar(1440, 44);
    Shown<StatusBarView> status(1440, 24);
    for (auto _ : state) {
        repaint(table.view, table.image);
        repaint(sidebar.view, sidebar.image);
        repaint(toolbar.view, toolbar.image);
        repaint(status.view, status.image);
    }
}
BENCHMARK(BM_PaintAllFour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanescope

int main(int argc, char** argv) { return orvanescope::bench::runOffscreen(argc, argv); }
