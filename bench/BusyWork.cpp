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
/// disk writes them out, and deletes the oldest as it goes.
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

void WriteAndReadBack(const std::string& path, uint64_t seed) {
    unlink(path.c_str());
    std::vector<char> piece(PIECE_BYTES, static_cast<char>(seed));
    const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        return;
    for (size_t written = 0; written < FILE_BYTES; written += PIECE_BYTES) {
        if (write(out, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size()))
            break;
    }
    close(out);
    if (const int in = open(path.c_str(), O_RDONLY | O_CLOEXEC); in >= 0) {
        while (read(in, piece.data(), piece.size()) > 0) {
        }
        close(in);
    }
}

} // namespace

BusyWork::BusyWork(const std::string& folder, std::chrono::seconds limit) : m_Folder(folder + "/busy-work") {
    const std::string variable = fmt::format("{}={}:{}:{}", WORK_VARIABLE, limit.count(), getpid(), m_Folder);
    std::vector<std::string> variables{variable};
    for (char** each = environ; *each; ++each)
        variables.emplace_back(*each);
    std::vector<char*> environment;
    for (std::string& each : variables)
        environment.push_back(each.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), nullptr};
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    for (unsigned i = 0; i < cores; ++i) {
        int pid = -1;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0)
            throw std::runtime_error("the busy work cannot be started");
        m_Pids.push_back(pid);
        // Held from the start; it waits for its first turn.
        kill(pid, SIGSTOP);
    }
}

BusyWork::~BusyWork() {
    for (const int pid : m_Pids)
        kill(pid, SIGKILL);
    for (const int pid : m_Pids)
        waitpid(pid, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

void BusyWork::SetRunning(bool running) {
    m_IsRunning = running;
    for (const int pid : m_Pids)
        kill(pid, running ? SIGCONT : SIGSTOP);
}

bool BusyWork::IsCalled() {
    return std::getenv(WORK_VARIABLE) != nullptr;
}

int BusyWork::Serve() {
    unsigned seconds = 0;
    int parent = 0;
    char folder[4096] = {};
    if (std::sscanf(std::getenv(WORK_VARIABLE), "%u:%d:%4095[^\n]", &seconds, &parent, folder) != 3)
        return EXIT_FAILURE;
    // Ended with the bench, however it ends; and by the alarm once its time is up, held or not.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        return EXIT_SUCCESS;
    alarm(seconds);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::filesystem::create_directories(folder);
    uint64_t seed = static_cast<uint64_t>(getpid());
    for (int round = 0; std::chrono::steady_clock::now() < until; ++round) {
        const std::string path = fmt::format("{}/{}-{}.o", folder, getpid(), round % FILES_KEPT);
        void* block = mmap(nullptr, BLOCK_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return EXIT_FAILURE;
        seed = Compute(static_cast<uint64_t*>(block), BLOCK_BYTES / sizeof(uint64_t), seed);
        munmap(block, BLOCK_BYTES);
        WriteAndReadBack(path, seed);
    }
    return EXIT_SUCCESS;
}
