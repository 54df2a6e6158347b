#include "platform/web/HostsFile.h"

#include "platform/core/Threads.h"
#include "platform/web/NameAnswer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

constexpr const char* SYSTEMS = "/etc/hosts";

} // namespace

bool HostsFile::Version::operator==(const Version& other) const {
    return device == other.device && node == other.node && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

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

HostsFile::HostsFile(std::string path) : m_Path(std::move(path)) {}

HostsFile::~HostsFile() {
    m_IsEnding = true;
    if (!m_Thread.joinable())
        return;
    // A forked child has no such thread to wait for.
    if (getpid() == m_ThreadsProcess)
        m_Thread.join();
    else
        m_Thread.detach();
}

void HostsFile::Look(bool mayReadHere) {
    struct stat status {};
    std::optional<Version> now;
    if (stat(m_Path.c_str(), &status) == 0)
        now = Version{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    {
        std::unique_lock lock(m_Mutex);
        // Before the first look, a file that is missing is news too, read as giving no name: compared whole, "never
        // looked" would equal "seen missing", and a lookup would wait for a reading that never comes.
        if (m_Seen && *m_Seen == now)
            return;
        const std::optional<std::optional<Version>> before = std::exchange(m_Seen, now);
        if (m_IsReading) {
            m_IsReadAgain = true;
            return;
        }
        if (!now) {
            // Gone: it gives no name.
            m_Last = std::make_shared<const Reading>();
        } else {
            m_IsReading = true;
            if (m_Thread.joinable())
                m_Thread.join();
            try {
                m_Thread = Threads::Start([this] { ReadUntilSeen(); });
                m_ThreadsProcess = getpid();
                return;
            } catch (const std::system_error&) {
                // Read where the lookup waits for it, as the game's other reads fall back to their caller's thread;
                // from the game's start, by the first lookup.
                if (!mayReadHere) {
                    m_IsReading = false;
                    m_Seen = before;
                    return;
                }
            }
            lock.unlock();
            ReadUntilSeen();
            return;
        }
    }
    const std::scoped_lock lock(m_WatchersMutex);
    for (const auto& [key, wake] : m_Watchers)
        wake();
}

void HostsFile::ReadUntilSeen() {
    for (bool isAgain = true; isAgain;) {
        std::shared_ptr<const Reading> reading = Read(m_Path, m_IsEnding);
        {
            const std::scoped_lock lock(m_Mutex);
            m_Last = std::move(reading);
            ++m_Readings;
            isAgain = std::exchange(m_IsReadAgain, false) && !m_IsEnding;
            m_IsReading = isAgain;
        }
        const std::scoped_lock lock(m_WatchersMutex);
        for (const auto& [key, wake] : m_Watchers)
            wake();
    }
}

std::shared_ptr<const HostsFile::Reading> HostsFile::Read(const std::string& path, const std::atomic<bool>& isEnding) {
    auto reading = std::make_shared<Reading>();
    std::string& text = reading->text;
    if (FILE* file = std::fopen(path.c_str(), "re")) {
        char bytes[1 << 16];
        for (size_t read = 0; !isEnding && (read = std::fread(bytes, 1, sizeof bytes, file)) > 0;)
            text.append(bytes, read);
        std::fclose(file);
    }
    text += '\n';
    for (char& letter : text)
        letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    const std::string_view whole = text;
    constexpr std::string_view SPACE = " \t\r";
    for (size_t start = 0; start < whole.size();) {
        const size_t end = whole.find('\n', start);
        std::string_view line = whole.substr(start, end - start);
        start = end + 1;
        line = line.substr(0, line.find('#'));
        std::string_view address;
        for (size_t at = line.find_first_not_of(SPACE); at != std::string_view::npos;
             at = line.find_first_not_of(SPACE, at)) {
            const size_t after = std::min(line.find_first_of(SPACE, at), line.size());
            std::string_view word = line.substr(at, after - at);
            at = after;
            if (address.empty()) {
                address = word;
            } else {
                if (word.ends_with('.'))
                    word.remove_suffix(1);
                reading->entries.push_back({word, address});
            }
        }
    }
    std::ranges::stable_sort(reading->entries, {}, &Reading::Entry::name);
    return reading;
}

std::optional<HostsFile::Addresses> HostsFile::Find(const std::string& name, size_t most) {
    Look(true);
    std::shared_ptr<const Reading> last;
    {
        const std::scoped_lock lock(m_Mutex);
        last = m_Last;
    }
    if (!last)
        return std::nullopt;
    Addresses found;
    const auto [first, end] =
        std::ranges::equal_range(last->entries, std::string_view(name), {}, &Reading::Entry::name);
    for (auto entry = first; entry != end; ++entry) {
        const std::string address(entry->address);
        std::array<uint8_t, 16> bytes{};
        std::vector<std::string>* into = nullptr;
        std::string text;
        if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) {
            into = &found.ipv4;
            text = NameAnswer::AddressText(AF_INET, bytes.data());
        } else if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1) {
            into = &found.ipv6;
            text = NameAnswer::AddressText(AF_INET6, bytes.data());
        }
        if (into && !text.empty() && std::ranges::find(*into, text) == into->end() && into->size() < most)
            into->push_back(std::move(text));
    }
    return found;
}

void HostsFile::Watch(const void* key, std::function<void()> wake) {
    const std::scoped_lock lock(m_WatchersMutex);
    m_Watchers[key] = std::move(wake);
}

void HostsFile::Unwatch(const void* key) {
    const std::scoped_lock lock(m_WatchersMutex);
    m_Watchers.erase(key);
}

int HostsFile::Readings() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Readings;
}
