#include "BusyWork.h"
#include "Floor.h"

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Heap.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// One "name value unit" line for each figure. A counter's name is its unit, or "figure unit".
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool hasFailed = false;

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.error_occurred) {
                hasFailed = true;
                fmt::print(stderr, "{} failed: {}\n", name, run.error_message);
                continue;
            }
            fmt::print("{} {:.3f} {}\n", name, run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [unit, counter] : run.counters) {
                // A counter named "figure unit" is a figure of its own.
                if (const size_t space = unit.find(' '); space != std::string::npos)
                    fmt::print("{} {:.3f} {}\n", unit.substr(0, space), counter.value, unit.substr(space + 1));
                else
                    fmt::print("{} {:.3f} {}\n", name, counter.value, unit);
            }
        }
    }
};

} // namespace

int main(int argumentCount, char** arguments) {
    if (BusyWork::IsCalled())
        return BusyWork::Serve();
    // Nothing here reads the window's events: were SDL to turn an interrupt or a kill into a request to quit, which
    // it does as the sound starts, Ctrl+C would leave the benchmarks running, and the busy work beside them.
    // SDL takes its hints from the environment too, and the floor's process inherits this.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    // The software device rasterises on a thread for each core here as it does for the game. Held to one thread in
    // both processes, the ratios to the floor agreed no better from run to run (within 0.12, against 0.07 by default,
    // over three runs each), and the heavier screens' frames and the floor's outlasted a frame of the loop, so that
    // the device never rested between them. LP_NUM_THREADS given in the environment holds for both processes alike.
    // The game's process allocates as its own program sets it up.
    Heap::SetUp();
    benchmark::Initialize(&argumentCount, arguments);
    std::string scratch = std::filesystem::temp_directory_path() / "tsudoi-bench-XXXXXX";
    if (!mkdtemp(scratch.data()))
        return EXIT_FAILURE;
    DeviceSetup setup = DeviceSetup::ForThisMachine();
    setup.dataFolder = scratch + "/data";
    setup.cacheFolder = scratch + "/cache";
    // A player's launch after the first finds what earlier runs kept in the cache (the device's compiled programs):
    // a folder named here is kept from run to run.
    if (const char* kept = std::getenv("TSUDOI_BENCH_CACHE"))
        setup.cacheFolder = kept;
    Device::Install(setup);
    if (FloorOnCall::IsCalled()) {
        const int code = FloorOnCall::Serve();
        Files::RemoveFolder(scratch);
        return code;
    }

    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Files::RemoveFolder(scratch);
    return reporter.hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
