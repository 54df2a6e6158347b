/*
 * Reduces a screenshot to a coarse grid of average colours, its look, and compares it with the
 * look approved in a text file that belongs to the test's source file. Check runs inside a test:
 * it loads that file's book on first use, records the look as taken and fails the test on a
 * difference. The listener adds which tests passed or failed. Finish, which needs those results,
 * comes after the tests and either rewrites the files or reports approved looks that are no longer
 * taken. They share s_Books, keyed by source path.
 */
#include "support/ScreenLooks.h"

#include "platform/render/Png.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <unistd.h>

// Averages red, green and blue over each cell's rectangle of pixels; alpha is left out. Cells are
// stored row by row from the top left, the order in which a book lists them.
Look Look::Of(const Texture& screen) {
    Look look{.width = screen.Width(), .height = screen.Height(), .rows = RowsFor(screen.Width(), screen.Height())};
    const std::span<const uint8_t> pixels = screen.Pixels();
    const size_t stride = static_cast<size_t>(screen.Width()) * 4;
    // A texture's rows run from the bottom up, a look's from the top down.
    for (int row = 0; row < look.rows; ++row) {
        // Multiplying before dividing makes neighbouring cells share their bounds, so no pixel is
        // lost or counted twice when the height does not divide evenly. With a height of 100 and 3
        // rows, the cells span 67 to 100, 34 to 67 and 0 to 34.
        const int top = look.height - (row + 1) * look.height / look.rows;
        const int bottom = look.height - row * look.height / look.rows;
        for (int column = 0; column < COLUMNS; ++column) {
            const int left = column * look.width / COLUMNS;
            const int right = (column + 1) * look.width / COLUMNS;
            std::array<uint64_t, 3> sums{};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const size_t at = static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
                    for (size_t channel = 0; channel < 3; ++channel) {
                        sums[channel] += pixels[at + channel];
                    }
                }
            }
            // A screen with fewer pixels across than there are columns has empty cells; a count of
            // 1 makes those black instead of dividing by zero.
            const uint64_t count = static_cast<uint64_t>(std::max((bottom - top) * (right - left), 1));
            Cell cell;
            for (size_t channel = 0; channel < 3; ++channel) {
                // Half the count is added to round to the nearest value: a sum of 5 over 2 pixels
                // gives 3, not 2.
                cell[channel] = static_cast<uint8_t>((sums[channel] + count / 2) / count);
            }
            look.cells.push_back(cell);
        }
    }
    return look;
}

// Picks the row count that makes cells about square, rounded to the nearest and at least one: a
// screen twice as wide as it is high gets about half as many rows as columns. ReadBook derives the
// number of lines to read from this too, so changing the formula breaks the reading of books
// already written.
int Look::RowsFor(int width, int height) {
    return std::max(1, (COLUMNS * height + width / 2) / std::max(width, 1));
}

namespace {

/// The largest move of a channel, 0 to 255.
int Moved(const Look::Cell& before, const Look::Cell& now) {
    int moved = 0;
    for (size_t channel = 0; channel < 3; ++channel) {
        moved = std::max(moved, std::abs(before[channel] - now[channel]));
    }
    return moved;
}

} // namespace

// Shape is checked first, because a column and row name the same part of both screens only when
// the grids agree. The worst move is tracked even below the noise, so it can be above zero while
// no cell counts as differing.
LookDifference Compare(const Look& approved, const Look& fresh) {
    LookDifference difference;
    if (approved.width != fresh.width || approved.height != fresh.height || approved.rows != fresh.rows ||
        approved.cells.size() != fresh.cells.size()) {
        difference.shapeDiffers = true;
        return difference;
    }
    for (int row = 0; row < fresh.rows; ++row) {
        for (int column = 0; column < Look::COLUMNS; ++column) {
            const int moved = Moved(approved.At(column, row), fresh.At(column, row));
            difference.differingCells += moved > LookDifference::NOISE;
            // Being strict, this keeps the first of several equal moves, counted row by row from
            // the top left.
            if (moved > difference.worst) {
                difference.worst = moved;
                difference.worstColumn = column;
                difference.worstRow = row;
            }
        }
    }
    return difference;
}

std::string LookDifference::Describe() const {
    if (shapeDiffers) {
        return "the approved look is of another screen size";
    }
    return fmt::format("{} cells of {} columns differ, the most by {} of 255 at column {}, row {} from the top",
                       differingCells, Look::COLUMNS, worst, worstColumn, worstRow);
}

// Draws a picture twice the screen's width: on the left the approved look as flat blocks, on the
// right the fresh screen with a red frame around each cell that moved beyond the noise.
void SaveDifference(const Look& approved, const Texture& screen, const std::string& path) {
    const int width = screen.Width();
    const int height = screen.Height();
    Texture picture(width * 2, height);
    const std::span<uint8_t> out = picture.EditPixels();
    const std::span<const uint8_t> in = screen.Pixels();
    const Look fresh = Look::Of(screen);
    const bool comparable = Compare(approved, fresh).shapeDiffers == false;
    const auto put = [&](int x, int y, const std::array<uint8_t, 3>& color) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width * 2) + static_cast<size_t>(x)) * 4;
        std::copy(color.begin(), color.end(), out.begin() + static_cast<ptrdiff_t>(at));
        out[at + 3] = 0xFF;
    };
    // Finds the cell that a pixel falls in, with y counted from the top as looks do. The inner max
    // avoids dividing by zero for a look without a size, and the min holds the result inside the
    // grid.
    const auto cellOf = [&](const Look& look, int x, int y) {
        return std::pair(std::min(x * Look::COLUMNS / std::max(look.width, 1), Look::COLUMNS - 1),
                         std::min(y * look.rows / std::max(look.height, 1), look.rows - 1));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            std::array<uint8_t, 3> shown{in[at], in[at + 1], in[at + 2]};
            if (comparable) {
                // The texture's y runs from the bottom up, so it is turned over before the cell is
                // looked up.
                const auto [column, row] = cellOf(fresh, x, height - 1 - y);
                const Look::Cell& before = approved.At(column, row);
                const int moved = Moved(before, fresh.At(column, row));
                const int left = column * width / Look::COLUMNS;
                const int top = row * height / fresh.rows;
                const int right = (column + 1) * width / Look::COLUMNS - 1;
                const int bottom = (row + 1) * height / fresh.rows - 1;
                const int fromTop = height - 1 - y;
                // The frame is 3 pixels wide and lies inside the cell: for a cell from 0 to 59 it
                // covers 0 to 2 and 57 to 59. The middle stays clear to show what changed.
                const bool edge = x - left < 3 || right - x < 3 || fromTop - top < 3 || bottom - fromTop < 3;
                if (moved > LookDifference::NOISE && edge) {
                    shown = {0xFF, 0x20, 0x20};
                }
                put(x, y, before);
            } else if (approved.width > 0) {
                // With different shapes no cell can be marked, so the approved look is only
                // stretched over the left half. On a screen 500 wide, x = 250 reads from 500 of an
                // approved width of 1000, the middle of both.
                const auto [column, row] =
                    cellOf(approved, x * approved.width / width, (height - 1 - y) * approved.height / height);
                put(x, y, approved.At(column, row));
            }
            put(width + x, y, shown);
        }
    }
    SavePng(picture, path);
}

namespace ScreenLooks {
namespace {

// A look with the full name of the test that took it. Finish goes by that name to decide whether
// the look may be replaced or dropped.
struct Taken {
    std::string test;
    Look look;
};

/// The looks of one test file: those approved in its file, and those taken in this run.
struct Book {
    // Stays false until the file has been read without an error. The listener can create a book
    // before that, so a book's presence does not mean that its approved looks are loaded.
    bool isRead = false;
    std::map<std::string, Taken> approved;
    std::map<std::string, Taken> taken;
    std::set<std::string> passed;
    std::set<std::string> failed;
};

// References to a book stay valid while others are added, as a std::map does not move its
// elements.
std::map<std::string, Book> s_Books;

bool IsApproving() {
    const char* value = std::getenv(APPROVE_VARIABLE);
    return value && std::string_view(value) == "1";
}

std::string TestName(const testing::TestInfo& test) {
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

/// The test file's path from the root of the tree. The compiler names it from the build's folder.
std::string SourceOf(const testing::TestInfo& test) {
    // Joining with an absolute path yields that path alone, so this works whether the compiler
    // recorded the file as relative or absolute.
    const std::filesystem::path file = std::filesystem::path(TSUDOI_BUILD_DIR) / test.file();
    return file.lexically_normal().lexically_relative(TSUDOI_SOURCE_DIR).string();
}

/// tests/screens/ mirrors the test files below tests/.
std::string BookPathOf(const std::string& source) {
    // The 6 is the length of "tests/". For example, tests/quest/Scene.cpp gets the book
    // tests/screens/quest/Scene.txt.
    std::filesystem::path relative(source.starts_with("tests/") ? source.substr(6) : source);
    relative.replace_extension(".txt");
    return "tests/screens/" + relative.string();
}

std::string FullPath(const std::string& relative) {
    return fmt::format("{}/{}", TSUDOI_SOURCE_DIR, relative);
}

// The key has the same form as the start of a look's heading in the book, so WriteBook prints it
// unchanged. One name at two screen sizes makes two separate looks.
std::string KeyOf(const std::string& name, int width, int height) {
    return fmt::format("{} {}x{}", name, width, height);
}

std::string HexOf(const Look::Cell& cell) {
    return fmt::format("{:02x}{:02x}{:02x}", cell[0], cell[1], cell[2]);
}

/// Throws, naming the file and line, where the text is not a list of looks.
std::map<std::string, Taken> ReadBook(const std::string& path) {
    // A file that does not exist gives an empty map rather than an error, which is how a test file
    // without approved looks starts out.
    std::map<std::string, Taken> looks;
    std::ifstream file(path);
    std::string text;
    int lineNumber = 0;
    const auto fail = [&](std::string_view problem) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, lineNumber, problem));
    };
    while (std::getline(file, text)) {
        ++lineNumber;
        // Blank lines and remarks are skipped between looks only; inside a look each line has to
        // be a row of colours.
        if (text.empty() || text.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> words = Strings::Split(text, ' ');
        int width = 0;
        int height = 0;
        if (words.size() != 3 || std::sscanf(words[1].c_str(), "%dx%d", &width, &height) != 2 || width <= 0 ||
            height <= 0) {
            fail("expected a screenshot's name, its size as WIDTHxHEIGHT and the test that takes it");
        }
        Taken entry{.test = words[2], .look = {.width = width, .height = height, .rows = Look::RowsFor(width, height)}};
        for (int row = 0; row < entry.look.rows; ++row) {
            // Counted before the read, so that an early end is reported at the line that is
            // missing.
            ++lineNumber;
            if (!std::getline(file, text)) {
                fail("the look ends early");
            }
            const std::vector<std::string> cells = Strings::Split(text, ' ');
            if (cells.size() != Look::COLUMNS) {
                fail(fmt::format("expected {} colours", Look::COLUMNS));
            }
            for (const std::string& hex : cells) {
                unsigned int rgb = 0;
                char extra = 0;
                // The extra character catches words that stop being hexadecimal early: "12345g"
                // has six characters but makes sscanf return 2, so it is refused.
                if (hex.size() != 6 || std::sscanf(hex.c_str(), "%6x%c", &rgb, &extra) != 1) {
                    fail(fmt::format("'{}' is no colour rrggbb", hex));
                }
                // The casts keep the lowest byte of each shift: ff2010 shifted by 8 is ff20, of
                // which 20 remains as green.
                entry.look.cells.push_back(
                    {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
            }
        }
        looks[KeyOf(words[0], width, height)] = std::move(entry);
    }
    return looks;
}

void WriteBook(const std::string& source, const std::map<std::string, Taken>& looks) {
    const std::string path = FullPath(BookPathOf(source));
    // A book without looks is deleted instead of being left with its heading alone; ReadBook
    // treats both alike.
    if (looks.empty()) {
        std::filesystem::remove(path);
        return;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path);
    file << fmt::format("# The approved looks of the screenshots that {} takes.\n"
                        "# Each has its name, the screen's size and the test that takes it, then the screen's average\n"
                        "# colours, {} columns by as many rows as its shape takes.\n"
                        "# `./test approve`, or {}=1 with the journey, rewrites them.\n",
                        source, Look::COLUMNS, APPROVE_VARIABLE);
    for (const auto& [key, entry] : looks) {
        file << fmt::format("\n{} {}\n", key, entry.test);
        for (int row = 0; row < entry.look.rows; ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < Look::COLUMNS; ++column) {
                cells.push_back(HexOf(entry.look.At(column, row)));
            }
            file << Strings::Join(cells, " ") << '\n';
        }
    }
    // Flushing here brings out write errors that buffering would otherwise hide until the
    // destructor, which does not report them.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Reads the file on the first call for a source and returns the same book afterwards. When
// ReadBook throws, isRead stays false, so the next call tries again and each screenshot of a
// malformed book reports the problem.
Book& BookOf(const std::string& source) {
    Book& book = s_Books[source];
    if (!book.isRead) {
        book.approved = ReadBook(FullPath(BookPathOf(source)));
        book.isRead = true;
    }
    return book;
}

/// Whether this program has a test of that name, run or not: a look of a test that was renamed or removed would
/// otherwise stay in its file for good, approved by nothing.
bool IsATest(const std::string& name) {
    // Built once, on the first call. The total counts include tests that a filter left out, so a
    // partial run does not take them for removed ones.
    static const std::set<std::string> tests = [] {
        std::set<std::string> names;
        const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
        for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
            const testing::TestSuite& inSuite = *unit.GetTestSuite(suite);
            for (int test = 0; test < inSuite.total_test_count(); ++test) {
                names.insert(TestName(*inSuite.GetTestInfo(test)));
            }
        }
        return names;
    }();
    return tests.contains(name);
}

std::string HowToApprove(const std::string& source) {
    return fmt::format("if the new look is right, approve it with `./test approve` (or {}=1 with this journey) and "
                       "commit {}",
                       APPROVE_VARIABLE, BookPathOf(source));
}

class Listener : public testing::EmptyTestEventListener {
    // Notes the result of tests that take no screenshot as well, and loads their book. Without
    // that, Finish would not notice a file whose tests have all stopped taking screenshots. A
    // skipped test lands among the failed, since Passed is false for it.
    void OnTestEnd(const testing::TestInfo& test) override {
        Book& book = s_Books[SourceOf(test)];
        (test.result()->Passed() ? book.passed : book.failed).insert(TestName(test));
        try {
            BookOf(SourceOf(test));
        } catch (const std::runtime_error&) {
            // The next screenshot of the file reports it.
        }
    }
};

} // namespace

// Does nothing outside a running test. Problems are added as non-fatal failures at the caller's
// line, so the test goes on and can report several screenshots.
void Check(const std::string& name, const Texture& screen, const std::string& picture,
           const std::source_location& line) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test) {
        return;
    }
    const std::string source = SourceOf(*test);
    const std::string testName = TestName(*test);
    const std::string key = KeyOf(name, screen.Width(), screen.Height());
    const auto failure = [&](const std::string& problem) {
        ADD_FAILURE_AT(line.file_name(), static_cast<int>(line.line())) << fmt::format(
            "screenshot {} ({}x{}) {}\n  picture: {}", name, screen.Width(), screen.Height(), problem, picture);
    };
    // ReadBook splits a heading at its spaces, so such a name could not be read back.
    if (Strings::Contains(name, " ")) {
        failure("has a space in its name");
        return;
    }
    Book* book = nullptr;
    try {
        book = &BookOf(source);
    } catch (const std::runtime_error& error) {
        failure(fmt::format("cannot be checked: {}", error.what()));
        return;
    }
    const Look look = Look::Of(screen);
    // A second screenshot under the same key is held against the first one of this run, not the
    // approved one. It may repeat that look, and the first stays the one on record.
    if (const auto earlier = book->taken.find(key); earlier != book->taken.end()) {
        if (Compare(earlier->second.look, look).Fails()) {
            failure(fmt::format("is taken again, by {}, with another look than by {}: give each its own name", testName,
                                earlier->second.test));
        }
        return;
    }
    // Recorded before any comparison, so Finish counts the look as taken even if it differs. When
    // approving, the test then returns without comparing: a changed look must not fail it, as
    // looks of failed tests are not approved.
    book->taken[key] = {testName, look};
    if (IsApproving()) {
        return;
    }
    const auto approved = book->approved.find(key);
    if (approved == book->approved.end()) {
        failure(fmt::format("has no approved look: {}", HowToApprove(source)));
        return;
    }
    if (const std::string problem = Differences(name, approved->second.look, screen); !problem.empty()) {
        failure(fmt::format("{}\n  {}", problem, HowToApprove(source)));
    }
}

// An empty result means that the looks agree within the noise. Only a failing comparison writes a
// picture, whose name holds the screen's size so that two sizes do not overwrite each other.
std::string Differences(const std::string& name, const Look& approved, const Texture& screen) {
    const LookDifference difference = Compare(approved, Look::Of(screen));
    if (!difference.Fails()) {
        return {};
    }
    const std::string path = fmt::format("{}/build/screens/differences/{}_{}x{}.png", TSUDOI_SOURCE_DIR, name,
                                         screen.Width(), screen.Height());
    SaveDifference(approved, screen, path);
    return fmt::format("does not look as approved: {}\n  difference (approved, and what differs in red): {}",
                       difference.Describe(), path);
}

// The caller owns the listener until it appends it to googletest's listeners, which then delete
// it.
testing::TestEventListener* NewListener() {
    return new Listener;
}

SharedFilesLock::SharedFilesLock()
    : m_File(open(TSUDOI_BUILD_DIR "/screen-looks.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    // Waits until no other process holds the lock on this file.
    if (m_File >= 0) {
        flock(m_File, LOCK_EX);
    }
}

SharedFilesLock::~SharedFilesLock() {
    if (m_File >= 0) {
        // Closing the descriptor releases the lock. The file itself stays, for the next process to
        // lock.
        close(m_File);
    }
}

// Returns false only when not approving, if a book holds a look whose test is gone or passed
// without taking it. Only files with a test that ended or checked a screenshot in this run have a
// book here; others are left alone.
bool Finish() {
    bool kept = true;
    // Held until the function returns, so that reading, merging and writing the books form one
    // step towards other processes that approve.
    std::optional<SharedFilesLock> approving;
    if (IsApproving()) {
        approving.emplace();
    }
    for (auto& [source, book] : s_Books) {
        if (IsApproving()) {
            // Read again under the lock, because another process running other tests of the same
            // file may have rewritten it since this one loaded it.
            book.approved = ReadBook(FullPath(BookPathOf(source)));
            std::map<std::string, Taken> looks;
            int changed = 0;
            for (const auto& [key, entry] : book.approved) {
                // A test that ran more than once can be in both sets; a single failure is enough
                // to keep its approved looks.
                const bool ranWell = book.passed.contains(entry.test) && !book.failed.contains(entry.test);
                if (!IsATest(entry.test)) {
                    // Counted but not copied into the new looks, which is what drops it; the same
                    // goes for a look that its test no longer takes.
                    ++changed;
                } else if (!ranWell) {
                    looks[key] = entry;
                } else if (!book.taken.contains(key)) {
                    ++changed;
                }
            }
            for (const auto& [key, entry] : book.taken) {
                // A key already kept belongs to a test that failed or did not run, and its
                // approved look wins over one that another test took under the same key.
                if (book.failed.contains(entry.test) || looks.contains(key)) {
                    continue;
                }
                // A look within the noise of the approved one stays as it was, so that approving again changes no line.
                const auto before = book.approved.find(key);
                if (before != book.approved.end() && !Compare(before->second.look, entry.look).Fails()) {
                    looks[key] = {entry.test, before->second.look};
                    // With the look unchanged, a change is counted only if another test takes it
                    // now, so that the new name is written.
                    changed += before->second.test != entry.test;
                } else {
                    looks[key] = entry;
                    ++changed;
                }
            }
            for (const std::string& test : book.failed) {
                fmt::print(stderr, "{} failed, so its approved looks stay as they were\n", test);
            }
            // Without a change the file is not touched at all, so approving twice leaves it as it
            // was.
            if (changed > 0) {
                WriteBook(source, looks);
                fmt::print(stderr, "Approved {} looks in {}, {} of them changed\n", looks.size(), BookPathOf(source),
                           changed);
            }
            continue;
        }
        // Tests that failed or did not run are not held to their looks, as a failing test may have
        // stopped before its screenshot.
        for (const auto& [key, entry] : book.approved) {
            if (!IsATest(entry.test)) {
                kept = false;
                fmt::print(
                    stderr,
                    "{} has an approved look of {} for {}, which is no test: `./test approve` (or {}=1 with this "
                    "file) drops it\n",
                    BookPathOf(source), key, entry.test, APPROVE_VARIABLE);
            } else if (book.passed.contains(entry.test) && !book.taken.contains(key)) {
                kept = false;
                fmt::print(stderr, "{} has an approved look of {} that {} no longer takes: {}\n", BookPathOf(source),
                           key, entry.test, HowToApprove(source));
            }
        }
    }
    return kept;
}

} // namespace ScreenLooks
