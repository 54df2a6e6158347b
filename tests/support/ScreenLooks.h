#pragma once

#include "platform/render/Texture.h"

#include <source_location>

namespace testing {
class TestEventListener;
}

/// A screenshot brought down to a small grid of average colours, which is what a journey's screenshot is checked by.
/// The columns are fixed and the rows follow the screen's shape, so that a cell stays about square.
struct Look {
    static constexpr int COLUMNS = 32;
    using Cell = std::array<uint8_t, 3>;

    int width = 0;
    int height = 0;
    int rows = 0;
    /// Row by row from the top of the screen.
    std::vector<Cell> cells;

    static Look Of(const Texture& screen);
    static int RowsFor(int width, int height);
    const Cell& At(int column, int row) const { return cells[static_cast<size_t>(row * COLUMNS + column)]; }
};

/// How far a fresh look is from the approved one.
struct LookDifference {
    /// A cell whose average colour moves by no more than this, in any channel of 0 to 255, is noise: a cursor that
    /// blinks, a sparkle or a rounding of the rasteriser moves a cell of some 40 x 40 pixels by far less, while a
    /// panel moved by 40 pixels or a picture left out moves whole cells.
    static constexpr int NOISE = 16;

    /// The cells beyond the noise.
    int differingCells = 0;
    /// The largest move of one channel of one cell, and where.
    int worst = 0;
    int worstColumn = 0;
    int worstRow = 0;
    bool shapeDiffers = false;

    bool Fails() const { return shapeDiffers || differingCells > 0; }
    std::string Describe() const;
};

LookDifference Compare(const Look& approved, const Look& fresh);

/// Writes the approved look, one block a cell, beside the screen with its differing cells framed in red.
void SaveDifference(const Look& approved, const Texture& screen, const std::string& path);

/// The approved looks of the journeys' screenshots. Each test file keeps those of its screenshots in a text file of
/// its own under tests/screens/, which TSUDOI_APPROVE=1 rewrites (see docs/journeys.md).
namespace ScreenLooks {

/// The variable that turns checking into approving.
constexpr const char* APPROVE_VARIABLE = "TSUDOI_APPROVE";

/// Checks a screenshot of the running test against its approved look, or, when approving, keeps it to be written.
/// A screenshot that differs or has no approved look fails the test, naming it.
void Check(const std::string& name, const Texture& screen, const std::string& picture,
           const std::source_location& line);

/// Empty when the screen looks as approved; otherwise what differs, with the path of the difference picture, which
/// it writes.
std::string Differences(const std::string& name, const Look& approved, const Texture& screen);

/// Follows which tests ran and passed: the looks of a failed test stay as they were when approving.
testing::TestEventListener* NewListener();

/// After the tests: writes the approved looks when approving, and otherwise names those that a passed test no longer
/// takes. False when there were such.
bool Finish();

/// Held while a process reads and writes the looks' files that other processes of the same tree share: the approved
/// looks while approving (the tests of one file may run as several processes at once, each with a share of them, and
/// each keeps the looks that the others wrote), or a difference picture that a test writes and looks for while other
/// runs of the suite write the same picture.
class SharedFilesLock {
public:
    SharedFilesLock();
    SharedFilesLock(const SharedFilesLock&) = delete;
    ~SharedFilesLock();

private:
    int m_File;
};

} // namespace ScreenLooks
