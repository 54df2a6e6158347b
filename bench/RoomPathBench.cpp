// The longest walk that a room's character asks its finder for: across the largest floor of any room, the main floor
// of a work's room, from one corner to the other through rows of furniture that leave a gap at alternate ends, so
// that the path winds through every row. Its figure is `path_ms`, the time of one search; the aim is under 0.2 ms.
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/path/AStar.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// The main floor of a work's room, the largest that a room scene lays out, with its walls' height.
constexpr int WIDTH = 8;
constexpr int HEIGHT = 10;
constexpr int WALLS = 3;

void RoomLongestPath(benchmark::State& state) {
    // The floor's grid as a room keeps it, with a row of furniture on every other line; each row leaves one cell
    // free, at the right end and the left end in turn.
    RoomGridState grid;
    grid.SetUp(WIDTH, HEIGHT, WALLS);
    int rows = 0;
    int lastGap = 0;
    for (int y = 1; y < HEIGHT - 1; y += 2, ++rows) {
        const int gap = lastGap = rows % 2 == 0 ? WIDTH - 1 : 0;
        for (int x = 0; x < WIDTH; ++x) {
            if (x != gap) {
                grid.SetGridStatus(x, y, 1, 1, RoomDefine::GRID_STATUS_ANY, 1);
            }
        }
    }
    AStar finder(WIDTH, HEIGHT);
    finder.SetData(grid.GetGridMap());
    const Vector2 start{0, 0};
    // The last line's far end from where the last row's gap lets the path in.
    const Vector2 goal{float(WIDTH - 1 - lastGap), float(HEIGHT - 1)};
    size_t cells = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const std::optional<IPathFinding::Path> path = finder.Find(start, goal);
        cells = path ? path->size() : 0;
        benchmark::DoNotOptimize(cells);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    state.counters["path_ms ms"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["path_cells"] = static_cast<double>(cells);
    // Along each line above a row, and the last, from one end to the other, and down every line.
    const size_t steps = size_t((rows + 1) * (WIDTH - 1) + HEIGHT - 1);
    if (cells < steps || finder.GetPath()->back() != goal) {
        state.SkipWithError("the path does not wind through the rows to the far corner");
    }
}
BENCHMARK(RoomLongestPath)->Unit(benchmark::kMicrosecond);

} // namespace
