// What a build does beside the game: each worker compiles, as far as the machine can tell, in rounds of arithmetic over
// a block of fresh memory that it then gives back, and writes an object file, reads it back and deletes it.
#include "BusyWork.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* WORK_VARIABLE = "TSUDOI_BUSY_WORK";
/// A compiler's heap for one large file: mapped fresh, every page touched, and given back to the system.
constexpr size_t BLOCK_BYTES = size_t{48} << 20;
constexpr size_t PAGE_BYTES = 4096;
/// An object file, written in the pieces that a compiler's output stream writes.
constexpr size_t FILE_BYTES = size_t{16} << 20;
constexpr size_t PIECE_BYTES = 64 * 1024;
/// A build keeps what it writes: each worker keeps its last files, so that the system's cache of files fills and the
/// disk writes them out, and lets go of the oldest as it goes.
constexpr int FILES_KEPT = 16;

/// Arithmetic over the block, page by page and then in strides that miss the caches, as optimising passes do.
uint64_t Compute(uint64_t* words, size_t count, uint64_t seed) {
    uint64_t hash = seed;
    for (size_t i = 0; i < count; i += PAGE_BYTES / sizeof(uint64_t)) {
        words[i] = hash = hash * 6364136223846793005u + 1442695040888963407u;
    }
    for (int round = 0; round < 4; ++round) {
        for (size_t i = 0; i < count; i += 61) {
            hash ^= words[(hash >> 17) % count] + i;
            words[i] = hash;
        }
    }
    return hash;
}

/// Writes a file in the folder and reads it back. Gives it open: it has no name from the start, so that however the
/// worker ends, killed included, the system takes the file back with it and nothing of the busy work is left on the
/// disk. Where the file system cannot make a file without a name, it is named and unnamed at once.
int WriteAndReadBack(const std::string& folder, uint64_t seed) {
    int file = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) {
        const std::string path = fmt::format("{}/{}.o", folder, getpid());
        file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0)
            return -1;
        unlink(path.c_str());
    }
    std::vector<char> piece(PIECE_BYTES, static_cast<char>(seed));
    for (size_t written = 0; written < FILE_BYTES; written += PIECE_BYTES) {
        if (write(file, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size()))
            break;
    }
    for (off_t at = 0; pread(file, piece.data(), piece.size(), at) > 0; at += static_cast<off_t>(piece.size())) {
    }
    return file;
}

} // namespace

namespace {

/// This program again, with the work's variable set to `work`. Gives its process id.
int Spawn(const std::string& work, const posix_spawnattr_t* attributes) {
    std::vector<std::string> variables{fmt::format("{}={}", WORK_VARIABLE, work)};
    for (char** each = environ; *each; ++each) {
        if (!std::string_view(*each).starts_with(WORK_VARIABLE))
            variables.emplace_back(*each);
    }
    std::vector<char*> environment;
    for (std::string& each : variables)
        environment.push_back(each.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), nullptr};
    int pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, attributes, arguments, environment.data()) != 0)
        throw std::runtime_error("the busy work cannot be started");
    return pid;
}

} // namespace

BusyWork::BusyWork(const std::string& folder, std::chrono::seconds limit) : m_Folder(folder + "/busy-work") {
    // A build runs in a session of its own, started elsewhere, and the system shares the processors between sessions
    // before it shares them between their processes: the workers share one session, which their foreman opens.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    m_Foreman = Spawn(fmt::format("{}:{}:{}:{}", limit.count(), getpid(), m_Folder, "foreman"), &attributes);
    posix_spawnattr_destroy(&attributes);
    // Held from the start, until the first busy turn: the foreman holds itself once its workers are held.
    int status = 0;
    if (waitpid(m_Foreman, &status, WUNTRACED) != m_Foreman || !WIFSTOPPED(status))
        throw std::runtime_error("the busy work did not start");
}

BusyWork::~BusyWork() {
    // The foreman leads the workers' group; they end with it in any case.
    kill(-m_Foreman, SIGKILL);
    kill(m_Foreman, SIGKILL);
    waitpid(m_Foreman, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

void BusyWork::SetRunning(bool running) {
    m_IsRunning = running;
    kill(-m_Foreman, running ? SIGCONT : SIGSTOP);
}

bool BusyWork::IsCalled() {
    return std::getenv(WORK_VARIABLE) != nullptr;
}

int BusyWork::Serve() {
    unsigned seconds = 0;
    int parent = 0;
    char folder[4096] = {};
    char role[16] = {};
    if (std::sscanf(std::getenv(WORK_VARIABLE), "%u:%d:%4095[^:]:%15s", &seconds, &parent, folder, role) != 4)
        return EXIT_FAILURE;
    // Ended with the one that started it, however that ends, killed included; and by the alarm once its time is up.
    // A held worker does not take the alarm until it is let run again: until then it costs its memory alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        return EXIT_SUCCESS;
    alarm(seconds);
    if (std::string_view(role) == "foreman") {
        // One worker for each core, in this session and group.
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
        for (unsigned i = 0; i < cores; ++i) {
            const int worker = Spawn(fmt::format("{}:{}:{}:{}", seconds, getpid(), folder, "worker"), nullptr);
            waitpid(worker, nullptr, WUNTRACED);
        }
        raise(SIGSTOP);
        while (wait(nullptr) > 0) {
        }
        return EXIT_SUCCESS;
    }
    raise(SIGSTOP);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::filesystem::create_directories(folder);
    uint64_t seed = static_cast<uint64_t>(getpid());
    std::vector<int> kept(FILES_KEPT, -1);
    for (int round = 0; std::chrono::steady_clock::now() < until; ++round) {
        void* block = mmap(nullptr, BLOCK_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return EXIT_FAILURE;
        seed = Compute(static_cast<uint64_t*>(block), BLOCK_BYTES / sizeof(uint64_t), seed);
        munmap(block, BLOCK_BYTES);
        int& oldest = kept[size_t(round % FILES_KEPT)];
        if (oldest >= 0)
            close(oldest);
        oldest = WriteAndReadBack(folder, seed);
    }
    return EXIT_SUCCESS;
}
