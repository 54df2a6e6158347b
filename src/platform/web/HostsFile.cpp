#include "platform/web/HostsFile.h"

#include "platform/core/Log.h"
#include "platform/core/Threads.h"
#include "platform/core/Waker.h"
#include "platform/web/NameAnswer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <string_view>
#include <unordered_map>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* SYSTEMS = "/etc/hosts";
/// Read at a time.
constexpr size_t CHUNK_BYTES = 1 << 16;
/// A line is read no further: a fair one, an address and a few names, is under a hundred bytes.
constexpr size_t MAX_LINE_BYTES = 4096;
/// Distinct addresses looked for among those kept: a list of blocked hosts has one or two, and a file of many more
/// keeps each line's own, as many as its lines.
constexpr size_t MAX_SHARED_ADDRESSES = 4096;

/// A keyed digest of 64 bits (SipHash with one round a word and three at its end), its key drawn once a run. Its state
/// is four plain words, so that a build without optimisation reads a long list in no more time than its lines need.
class Digest {
public:
    static uint64_t Of(std::string_view text) {
        static const std::array<uint64_t, 2> KEY = [] {
            std::random_device device;
            return std::array<uint64_t, 2>{uint64_t{device()} << 32 | device(), uint64_t{device()} << 32 | device()};
        }();
        Digest state(KEY[0], KEY[1]);
        size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + at, 8);
            state.Add(word);
        }
        uint64_t last = uint64_t{text.size()} << 56;
        for (size_t i = 0; at + i < text.size(); ++i)
            last |= uint64_t{static_cast<uint8_t>(text[at + i])} << (8 * i);
        state.Add(last);
        state.m_V2 ^= 0xff;
        for (int round = 0; round < 3; ++round)
            state.Round();
        return state.m_V0 ^ state.m_V1 ^ state.m_V2 ^ state.m_V3;
    }

private:
    Digest(uint64_t first, uint64_t second)
        : m_V0(first ^ 0x736f6d6570736575), m_V1(second ^ 0x646f72616e646f6d), m_V2(first ^ 0x6c7967656e657261),
          m_V3(second ^ 0x7465646279746573) {}

    void Round() {
        m_V0 += m_V1;
        m_V1 = (m_V1 << 13 | m_V1 >> 51) ^ m_V0;
        m_V0 = m_V0 << 32 | m_V0 >> 32;
        m_V2 += m_V3;
        m_V3 = (m_V3 << 16 | m_V3 >> 48) ^ m_V2;
        m_V0 += m_V3;
        m_V3 = (m_V3 << 21 | m_V3 >> 43) ^ m_V0;
        m_V2 += m_V1;
        m_V1 = (m_V1 << 17 | m_V1 >> 47) ^ m_V2;
        m_V2 = m_V2 << 32 | m_V2 >> 32;
    }
    void Add(uint64_t word) {
        m_V3 ^= word;
        Round();
        m_V0 ^= word;
    }

    uint64_t m_V0;
    uint64_t m_V1;
    uint64_t m_V2;
    uint64_t m_V3;
};

/// What tells one version of the file from another without reading it.
struct Version {
    dev_t device = 0;
    ino_t node = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static Version Of(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_mode, status.st_size, status.st_mtim, status.st_ctim};
    }
    bool operator==(const Version& other) const {
        return device == other.device && node == other.node && mode == other.mode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

/// The file as one reading found it.
struct Reading {
    /// One name of a line.
    struct Entry {
        /// Of the name's digest.
        uint32_t high;
        uint32_t low;
        /// Of `addresses`.
        uint32_t address;

        uint64_t Name() const { return uint64_t{high} << 32 | low; }
    };
    struct Address {
        int family;
        std::array<uint8_t, 16> bytes;
    };

    /// By digest, and for each name in the file's order.
    std::vector<Entry> entries;
    std::vector<Address> addresses;
};

/// Why a file of this kind is not read, or null for a regular file.
const char* Refusal(mode_t mode) {
    return S_ISREG(mode)                    ? nullptr
           : S_ISDIR(mode)                  ? "it is a folder"
           : S_ISFIFO(mode)                 ? "it is a FIFO"
           : S_ISCHR(mode) || S_ISBLK(mode) ? "it is a device"
                                            : "it is not a regular file";
}

/// Reads one line into `reading`: in lower case, its names' digests beside the index of its address.
class LineReader {
public:
    explicit LineReader(Reading& reading) : m_Reading(reading) {}

    void Read(std::string_view line) {
        constexpr std::string_view SPACE = " \t\r";
        line = line.substr(0, line.find('#'));
        size_t at = line.find_first_not_of(SPACE);
        if (at == std::string_view::npos)
            return;
        size_t after = std::min(line.find_first_of(SPACE, at), line.size());
        const std::optional<uint32_t> address = AddressOf(line.substr(at, after - at));
        if (!address)
            return;
        for (at = line.find_first_not_of(SPACE, after); at != std::string_view::npos;
             at = line.find_first_not_of(SPACE, after)) {
            after = std::min(line.find_first_of(SPACE, at), line.size());
            std::string_view word = line.substr(at, after - at);
            if (word.ends_with('.'))
                word.remove_suffix(1);
            // No name is longer, and no lookup asks for one that is.
            if (word.size() > m_Folded.size())
                continue;
            for (size_t i = 0; i < word.size(); ++i) {
                const char letter = word[i];
                m_Folded[i] = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
            }
            const uint64_t name = Digest::Of(std::string_view(m_Folded.data(), word.size()));
            m_Reading.entries.push_back({static_cast<uint32_t>(name >> 32), static_cast<uint32_t>(name), *address});
        }
    }

private:
    /// Its index, the address kept once; none for what is no address.
    std::optional<uint32_t> AddressOf(std::string_view text) {
        if (text == m_LastText)
            return m_LastIndex;
        m_LastText.assign(text);
        Reading::Address address{};
        if (inet_pton(AF_INET, m_LastText.c_str(), address.bytes.data()) == 1)
            address.family = AF_INET;
        else if (inet_pton(AF_INET6, m_LastText.c_str(), address.bytes.data()) == 1)
            address.family = AF_INET6;
        else
            return m_LastIndex = std::nullopt;
        const std::string key(reinterpret_cast<const char*>(address.bytes.data()),
                              address.family == AF_INET ? 4 : address.bytes.size());
        if (const auto found = m_Shared.find(key); found != m_Shared.end())
            return m_LastIndex = found->second;
        const auto index = static_cast<uint32_t>(m_Reading.addresses.size());
        m_Reading.addresses.push_back(address);
        if (m_Shared.size() < MAX_SHARED_ADDRESSES)
            m_Shared.emplace(key, index);
        return m_LastIndex = index;
    }

    Reading& m_Reading;
    std::array<char, 255> m_Folded{};
    std::string m_LastText;
    std::optional<uint32_t> m_LastIndex;
    std::unordered_map<std::string, uint32_t> m_Shared;
};

} // namespace

struct HostsFile::State {
    explicit State(std::string path) : path(std::move(path)) {}

    /// Reads the file until it is the version last seen, resting between readings, and tells the watchers.
    static void ReadUntilSeen(const std::shared_ptr<State>& state);
    static std::shared_ptr<const Reading> Read(const std::string& path, const std::atomic<bool>& isEnding);
    void TellWatchers() {
        const std::scoped_lock lock(watchersMutex);
        for (const auto& [key, wake] : watchers)
            wake();
    }

    const std::string path;
    std::atomic<bool> isEnding = false;
    /// Ends the thread's rest at the end; opened as it first rests.
    Waker waker{false};
    /// Guards the readings and the thread.
    mutable std::mutex mutex;
    /// The version that the last reading began with, or that was missing; none before the first look.
    std::optional<std::optional<Version>> seen;
    /// The version the running reading is of has been seen changed since it began: it reads again.
    bool isReadAgain = false;
    bool isReading = false;
    std::shared_ptr<const Reading> last;
    int readings = 0;
    /// Called outside the readings' guard, so that a watcher may look up as it is told.
    std::mutex watchersMutex;
    std::map<const void*, std::function<void()>> watchers;
    OnDemandThread thread;
};

std::shared_ptr<HostsFile> HostsFile::Of(const std::string& path) {
    static std::mutex s_Mutex;
    static std::map<std::string, std::shared_ptr<HostsFile>> s_Files;
    const std::scoped_lock lock(s_Mutex);
    std::shared_ptr<HostsFile>& file = s_Files[path];
    if (!file)
        file = std::make_shared<HostsFile>(path);
    return file;
}

void HostsFile::ReadAhead() {
    Of(SYSTEMS)->Look(false);
}

HostsFile::HostsFile(std::string path) : m_State(std::make_shared<State>(std::move(path))) {}

HostsFile::~HostsFile() {
    m_State->isEnding = true;
    m_State->waker.Wake();
    const std::scoped_lock lock(m_State->mutex);
    // A thread that still reads holds the state, and lets itself go with it.
    m_State->thread.Detach();
}

void HostsFile::Look(bool mayReadHere) {
    State& state = *m_State;
    struct stat status {};
    std::optional<Version> now;
    if (stat(state.path.c_str(), &status) == 0)
        now = Version::Of(status);
    {
        std::unique_lock lock(state.mutex);
        // Before the first look, a file that is missing is news too, read as giving no name: compared whole, "never
        // looked" would equal "seen missing", and a lookup would wait for a reading that never comes.
        if (state.seen && *state.seen == now)
            return;
        const std::optional<std::optional<Version>> before = std::exchange(state.seen, now);
        if (state.isReading) {
            state.isReadAgain = true;
            return;
        }
        if (!now || Refusal(now->mode)) {
            // Gone, or nothing to read: it gives no name, and nothing is opened that could hold the thread.
            if (now)
                Log::Warning("The hosts file {} is not read: {}", state.path, Refusal(now->mode));
            state.last = std::make_shared<const Reading>();
        } else {
            state.isReading = true;
            try {
                state.thread.Start([shared = m_State] { State::ReadUntilSeen(shared); });
                return;
            } catch (const std::system_error&) {
                // Read where the lookup waits for it, as the game's other reads fall back to their caller's thread;
                // from the game's start, by the first lookup.
                if (!mayReadHere) {
                    state.isReading = false;
                    state.seen = before;
                    return;
                }
            }
            lock.unlock();
            State::ReadUntilSeen(m_State);
            return;
        }
    }
    state.TellWatchers();
}

void HostsFile::State::ReadUntilSeen(const std::shared_ptr<State>& state) {
    for (;;) {
        const SteadyClock::time_point began = SteadyClock::now();
        std::shared_ptr<const Reading> reading = Read(state->path, state->isEnding);
        const SteadyClock::duration took = SteadyClock::now() - began;
        bool isAgain = false;
        {
            const std::scoped_lock lock(state->mutex);
            // The last reading goes as this one comes: the two are whole together no longer than a lookup holds it.
            state->last = std::move(reading);
            ++state->readings;
            isAgain = std::exchange(state->isReadAgain, false) && !state->isEnding;
            state->isReading = isAgain;
        }
        state->TellWatchers();
        if (!isAgain)
            return;
        state->waker.Open();
        for (const SteadyClock::time_point until = SteadyClock::now() + REST_FACTOR * took;
             !state->isEnding && SteadyClock::now() < until;)
            state->waker.Wait(std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now()).count());
        if (state->isEnding) {
            const std::scoped_lock lock(state->mutex);
            state->isReading = false;
            return;
        }
    }
}

std::shared_ptr<const Reading> HostsFile::State::Read(const std::string& path, const std::atomic<bool>& isEnding) {
    auto reading = std::make_shared<Reading>();
    // Without blocking: a FIFO put in its place since it was looked at would hold the open until something wrote it.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return reading;
    struct stat status {};
    const char* refusal = fstat(file, &status) != 0 ? "it cannot be looked at" : Refusal(status.st_mode);
    if (!refusal && status.st_size > MAX_BYTES)
        refusal = "it is longer than the 256 MiB that are read of one";
    if (refusal) {
        close(file);
        Log::Warning("The hosts file {} is not read: {}", path, refusal);
        return reading;
    }
    // A line has some 40 bytes, and mostly one name: room for one name in 16 bytes costs only what is written of it.
    reading->entries.reserve(static_cast<size_t>(status.st_size) / 16);
    LineReader lines(*reading);
    std::string carried;
    bool isSkipping = false;
    int64_t total = 0;
    std::vector<char> bytes(CHUNK_BYTES);
    for (ssize_t count = 0; !isEnding && (count = read(file, bytes.data(), bytes.size())) > 0;) {
        total += count;
        if (total > MAX_BYTES) {
            close(file);
            Log::Warning("The hosts file {} is not read: it grew longer than the 256 MiB that are read of one", path);
            return std::make_shared<Reading>();
        }
        std::string_view chunk(bytes.data(), static_cast<size_t>(count));
        for (size_t end = 0; (end = chunk.find('\n')) != std::string_view::npos; chunk.remove_prefix(end + 1)) {
            if (carried.empty() && !isSkipping) {
                lines.Read(chunk.substr(0, end));
            } else {
                if (!isSkipping)
                    lines.Read(carried.append(chunk.substr(0, std::min(end, MAX_LINE_BYTES - carried.size()))));
                carried.clear();
                isSkipping = false;
            }
        }
        if (isSkipping)
            continue;
        carried.append(chunk.substr(0, std::min(chunk.size(), MAX_LINE_BYTES - carried.size())));
        if (carried.size() >= MAX_LINE_BYTES) {
            // The rest of a line too long is not read: what it gave so far is.
            lines.Read(carried);
            carried.clear();
            isSkipping = true;
        }
    }
    close(file);
    if (!isSkipping)
        lines.Read(carried);
    Reading::Entry* const entries = reading->entries.data();
    std::stable_sort(entries, entries + reading->entries.size(),
                     [](const Reading::Entry& one, const Reading::Entry& other) {
                         return one.high != other.high ? one.high < other.high : one.low < other.low;
                     });
    return reading;
}

std::optional<HostsFile::Addresses> HostsFile::Find(const std::string& name, size_t most) {
    Look(true);
    std::shared_ptr<const Reading> last;
    {
        const std::scoped_lock lock(m_State->mutex);
        last = m_State->last;
    }
    if (!last)
        return std::nullopt;
    Addresses found;
    const auto [first, end] = std::ranges::equal_range(last->entries, Digest::Of(name), {}, &Reading::Entry::Name);
    for (auto entry = first; entry != end; ++entry) {
        const Reading::Address& address = last->addresses[entry->address];
        std::vector<std::string>& into = address.family == AF_INET ? found.ipv4 : found.ipv6;
        if (std::string text = NameAnswer::AddressText(address.family, address.bytes.data());
            !text.empty() && std::ranges::find(into, text) == into.end() && into.size() < most)
            into.push_back(std::move(text));
    }
    return found;
}

void HostsFile::Watch(const void* key, std::function<void()> wake) {
    const std::scoped_lock lock(m_State->watchersMutex);
    m_State->watchers[key] = std::move(wake);
}

void HostsFile::Unwatch(const void* key) {
    const std::scoped_lock lock(m_State->watchersMutex);
    m_State->watchers.erase(key);
}

int HostsFile::Readings() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->readings;
}
