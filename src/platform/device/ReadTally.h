#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

/// A count of the files that one thread reads, for a program that looks into what its frames wait for. Only a thread
/// that keeps a tally counts, and only its own reads: Files counts every read it makes, and a reader that opens files
/// itself counts through a `TalliedRead`. The files that it writes are counted apart, each for as long as the thread
/// spent on it: writing the draft, and the disk's own time only where the call waits for the file writer (in lockstep,
/// or a move of a file that the writer is taking to the disk). Its looks at files and folders (whether one is there,
/// its size) are counted apart too: a look waits for the disk where the folder's entries have left the system's cache.
namespace Files {

struct ReadTally {
    int files = 0;
    int64_t bytes = 0;
    /// From each file's opening to the end of its reading: with a busy disk, mostly waiting.
    double milliseconds = 0;
    /// The file whose read took longest, and how long.
    std::string slowest;
    double slowestMs = 0;
    /// Every file read, in order.
    std::vector<std::string> paths;
};

/// Starts this thread's tally afresh.
void StartTally();
/// This thread's tally so far, which goes on; empty when it keeps none.
const ReadTally& Tally();
/// The same of the files that this thread has written, each from its draft's opening until it was handed to the
/// writer, and of its waits for the writer.
const ReadTally& WriteTally();
/// The same of the files and folders that this thread has looked at, each for as long as the look took.
const ReadTally& LookTally();
/// Ends this thread's tally.
void StopTally();

/// Counts one read of a file in this thread's tally, if it keeps one, from its making to its end.
class TalliedRead {
public:
    explicit TalliedRead(const std::string& path) : TalliedRead(path, Kind::Read) {}
    TalliedRead(const TalliedRead&) = delete;
    TalliedRead& operator=(const TalliedRead&) = delete;
    ~TalliedRead();

    void Add(int64_t bytes) { m_Bytes += bytes; }

protected:
    enum class Kind { Read, Write, Look };
    TalliedRead(const std::string& path, Kind kind);

private:
    const std::string* m_Path = nullptr;
    Kind m_Kind = Kind::Read;
    std::chrono::steady_clock::time_point m_Start;
    int64_t m_Bytes = 0;
};

/// Counts one write of a file in this thread's tally of writes, as a TalliedRead counts a read.
class TalliedWrite : public TalliedRead {
public:
    explicit TalliedWrite(const std::string& path) : TalliedRead(path, Kind::Write) {}
};

/// Counts one look at a file or a folder in this thread's tally of looks.
class TalliedLook : public TalliedRead {
public:
    explicit TalliedLook(const std::string& path) : TalliedRead(path, Kind::Look) {}
};

/// While one lives, this thread's reads are not its own: a worker's task run in its place, as in lockstep, counts
/// as the worker's, and so does the processor time that it takes.
class UntalliedReads {
public:
    UntalliedReads();
    UntalliedReads(const UntalliedReads&) = delete;
    UntalliedReads& operator=(const UntalliedReads&) = delete;
    ~UntalliedReads();

private:
    bool m_WasKept;
    bool m_IsOutermost;
    std::chrono::nanoseconds m_Start{};
};

/// The processor time that this thread has spent in workers' places since it started: what a program that times its
/// frames in lockstep leaves out, as a worker takes it in the game.
std::chrono::nanoseconds TimeInWorkersPlaces();

} // namespace Files
