/*
 * Keeps results in files named by the hash of their recipe, and makes one only when no intact
 * entry is found. An entry is the result followed by its checksum, and it is put in place by a
 * rename, so a reader does not meet a file that is still being written.
 */
#include "pack/BuildCache.h"

#include "platform/crypto/Digest.h"
#include "platform/device/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

/// Keeps a second packer from making the same thing at the same time.
class FileLock {
public:
    // Waits for the current holder. Each lock opens the file anew, so threads of one process also
    // exclude each other.
    explicit FileLock(std::string path)
        : m_Path(std::move(path)), m_File(open(m_Path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        flock(m_File, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() {
        unlink(m_Path.c_str());
        close(m_File);
    }

private:
    std::string m_Path;
    int m_File;
};

/// An entry ends with its checksum, since a power cut can leave it half written.
std::optional<Bytes> ReadEntry(const std::string& path) {
    std::optional<Bytes> entry = Files::Read(path);
    uint32_t checksum = 0;
    // An entry of exactly four bytes passes: it is an empty result with its checksum.
    if (!entry || entry->size() < sizeof checksum)
        return std::nullopt;
    const size_t size = entry->size() - sizeof checksum;
    std::memcpy(&checksum, entry->data() + size, sizeof checksum);
    entry->resize(size);
    return checksum == Digest::Crc32(*entry) ? std::move(entry) : std::nullopt;
}

// Takes a copy, so the checksum is not appended to the bytes that Get returns.
void WriteEntry(const std::string& path, Bytes entry) {
    const auto checksum = std::bit_cast<std::array<uint8_t, sizeof(uint32_t)>>(Digest::Crc32(entry));
    entry.insert(entry.end(), checksum.begin(), checksum.end());
    WriteGenerated(path, entry);
}

} // namespace

std::string HashOf(std::string_view contents) {
    return Digest::ToHex(Digest::Md5(Strings::AsBytes(contents)));
}

void WriteGenerated(const std::string& path, ByteView contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The thread's number keeps two writers of one path off each other's temporary file.
    const std::string temporary = fmt::format("{}.{}.new", path, gettid());
    std::ofstream file(temporary, std::ios::binary);
    file << Strings::AsText(contents);
    file.close();
    // Tested after close, because the last bytes may fail only when they are flushed.
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(temporary, path);
}

std::string BuildCache::DefaultFolder() {
    // An empty variable counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fmt::format("{}/tsudoi-pack", cache);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.cache/tsudoi-pack", home ? home : ".");
}

Bytes BuildCache::Get(std::string_view recipe, const std::function<Bytes()>& make) const {
    const std::string path = fmt::format("{}/{}", m_Folder, HashOf(recipe));
    if (auto kept = ReadEntry(path))
        return std::move(*kept);
    Files::CreateFolder(m_Folder);
    const FileLock lock(path + ".lock");
    // Looks again, since another holder may have made the entry during the wait.
    if (auto kept = ReadEntry(path))
        return std::move(*kept);
    Bytes made = make();
    WriteEntry(path, made);
    return made;
}
