/*
 * Writes and opens sound banks: a header, a checksummed index of wave formats and cues, and the
 * samples, which follow the index or lie in a separate wave file when streamed. Encode lays out
 * the bytes that Open expects, so the two must change together. Open checks the index and the file
 * sizes, then gives each wave an offset into a shared open file; samples are read when a wave's
 * Read is called. The bank also records which files it was opened from, and IsStillAt compares
 * that with what lies at the paths now.
 */
#include "platform/audio/SoundBank.h"

#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

static_assert(std::endian::native == std::endian::little, "banks are read and written as they lie in memory");

namespace {

constexpr uint32_t BANK_SIGNATURE = 0x314B4243; // "CBK1"
constexpr uint32_t WAVE_SIGNATURE = 0x314B4257; // "WBK1"
// A minimum above zero keeps divisions by the rate valid. The maximum bounds the mixer's reads: at
// 96000 a block of 256 output frames takes 516 source frames.
constexpr uint32_t MIN_RATE = 4000;
constexpr uint32_t MAX_RATE = 96000;

/// Begins both files. A wave file repeats the header of its bank, which tells a mismatched pair.
struct Header {
    uint32_t signature = 0;
    uint32_t indexSize = 0;
    uint32_t indexCrc = 0;
    uint32_t streamed = 0;
};

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : m_Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen())
            close(m_Descriptor);
    }

    bool IsOpen() const { return m_Descriptor >= 0; }
    uint64_t Size() const { return Status().st_size; }
    /// Zeros when it cannot be had.
    struct stat Status() const {
        struct stat status {};
        if (fstat(m_Descriptor, &status) != 0)
            status = {};
        return status;
    }
    bool Read(uint64_t offset, void* bytes, size_t count) const {
        // pread takes its own offset and moves no shared one, so several waves can read through
        // one descriptor at the same time. A short read counts as a failure, as does a file that
        // did not open.
        return pread(m_Descriptor, bytes, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
    }

private:
    int m_Descriptor;
};

// One wave's samples within an open file. Sharing the file keeps it open while a wave is in use,
// even after the bank itself is gone.
class FileWave : public SoundSource {
public:
    FileWave(std::shared_ptr<OpenFile> file, uint64_t offset, SoundFormat format)
        : m_File(std::move(file)), m_Offset(offset), m_Format(format) {}

    SoundFormat Format() const override { return m_Format; }
    void Read(int64_t firstFrame, std::span<int16_t> samples) const override {
        // Frames become bytes: frame 100 of a stereo wave lies 400 bytes after the wave's start.
        const uint64_t offset = m_Offset + firstFrame * m_Format.channels * sizeof(int16_t);
        if (!m_File->Read(offset, samples.data(), samples.size_bytes()))
            std::ranges::fill(samples, 0);
    }

private:
    std::shared_ptr<OpenFile> m_File;
    uint64_t m_Offset;
    SoundFormat m_Format;
};

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendNumber(std::string& bytes, int64_t value) {
    // Keeps the low 32 bits. A loop start of -1 is stored as 0xFFFFFFFF, and DecodeFormat turns it
    // back through int32_t.
    Append(bytes, static_cast<uint32_t>(value));
}

void AppendText(std::string& bytes, const std::string& text) {
    AppendNumber(bytes, std::ssize(text));
    bytes += text;
}

/// Reading past the end gives zeros and marks the reader failed.
class IndexReader {
public:
    explicit IndexReader(std::string_view bytes) : m_Rest(bytes) {}

    uint32_t Number() {
        uint32_t value = 0;
        const std::string_view bytes = Take(sizeof value);
        if (!m_Failed)
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
    std::string Text() { return std::string(Take(Number())); }
    bool Failed() const { return m_Failed; }

private:
    std::string_view Take(size_t count) {
        // The failure sticks: later calls give nothing even if they would fit, so a decoder may
        // check once after several reads.
        m_Failed |= count > m_Rest.size();
        if (m_Failed)
            return {};
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }

    std::string_view m_Rest;
    bool m_Failed = false;
};

struct Index {
    std::vector<SoundFormat> waves;
    std::vector<Cue> cues;
};

uint32_t Checksum(const std::string& bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// The order of the fields is the file format, and DecodeIndex reads them in the same order. Waves
// come first so that a track's wave number can be checked as it is read.
std::string EncodeIndex(const std::vector<Cue>& cues, const std::vector<SoundBank::Wave>& waves) {
    std::string bytes;
    AppendNumber(bytes, std::ssize(waves));
    for (const SoundBank::Wave& wave : waves) {
        AppendNumber(bytes, wave.format.rate);
        AppendNumber(bytes, wave.format.channels);
        AppendNumber(bytes, wave.format.frames);
        AppendNumber(bytes, wave.format.loopStart);
    }
    AppendNumber(bytes, std::ssize(cues));
    for (const Cue& cue : cues) {
        AppendText(bytes, cue.name);
        AppendText(bytes, cue.category);
        AppendNumber(bytes, cue.releaseMs);
        AppendNumber(bytes, std::ssize(cue.tracks));
        for (const CueTrack& track : cue.tracks) {
            AppendText(bytes, track.selector);
            AppendText(bytes, track.label);
            AppendNumber(bytes, track.wave);
        }
    }
    return bytes;
}

std::optional<SoundFormat> DecodeFormat(IndexReader& reader) {
    const uint32_t rate = reader.Number();
    const uint32_t channels = reader.Number();
    const int64_t frames = reader.Number();
    const int64_t loopStart = static_cast<int32_t>(reader.Number());
    // A reader that ran out gives a rate of 0, which is refused here, so the loop over the waves
    // needs no check of its own.
    if (rate < MIN_RATE || rate > MAX_RATE || channels < 1 || channels > 2)
        return std::nullopt;
    // A loop has to start before the end, so it is at least one frame long; the mixer divides by
    // that length.
    if (loopStart < SoundFormat::NO_LOOP || loopStart >= frames)
        return std::nullopt;
    return SoundFormat{static_cast<int>(rate), static_cast<int>(channels), frames, loopStart};
}

std::optional<Index> DecodeIndex(std::string_view bytes) {
    IndexReader reader(bytes);
    Index index;
    for (uint32_t left = reader.Number(); left > 0; --left) {
        const std::optional<SoundFormat> format = DecodeFormat(reader);
        if (!format)
            return std::nullopt;
        index.waves.push_back(*format);
    }
    // Empty texts and zeros are valid cue data, so without the check for failure a damaged count
    // could add billions of empty cues.
    for (uint32_t left = reader.Number(); left > 0 && !reader.Failed(); --left) {
        // Braces evaluate their parts from left to right, which the order of the reads depends on.
        Cue cue{reader.Text(), reader.Text(), reader.Number(), {}};
        for (uint32_t tracks = reader.Number(); tracks > 0 && !reader.Failed(); --tracks) {
            cue.tracks.push_back({reader.Text(), reader.Text(), reader.Number()});
            // Refuses a track whose wave the bank does not have: with 3 waves, the numbers 0 to 2
            // pass.
            if (cue.tracks.back().wave >= index.waves.size())
                return std::nullopt;
        }
        index.cues.push_back(std::move(cue));
    }
    if (reader.Failed())
        return std::nullopt;
    return index;
}

std::optional<Index> ReadIndex(const OpenFile& file, Header& header) {
    if (!file.Read(0, &header, sizeof header))
        return std::nullopt;
    // The size is compared with the file's before the buffer is allocated, so a damaged header
    // cannot ask for more memory than the file is long.
    if (header.signature != BANK_SIGNATURE || header.indexSize > file.Size())
        return std::nullopt;
    std::string bytes(header.indexSize, '\0');
    if (!file.Read(sizeof header, bytes.data(), bytes.size()) || Checksum(bytes) != header.indexCrc)
        return std::nullopt;
    return DecodeIndex(bytes);
}

bool BelongsTo(const OpenFile& waveFile, const Header& bank) {
    Header header;
    // The index checksum serves as the pair's common mark: a wave file written for a different
    // index is refused even when its own header is intact.
    return waveFile.Read(0, &header, sizeof header) && header.signature == WAVE_SIGNATURE &&
           header.indexCrc == bank.indexCrc;
}

} // namespace

// The samples of a wave must amount to its format's frames times channels, because Open derives
// each wave's offset from the format and compares the end with the file size.
SoundBank::Encoded SoundBank::Encode(const std::vector<Cue>& cues, const std::vector<Wave>& waves, bool streamed) {
    const std::string index = EncodeIndex(cues, waves);
    Header header{BANK_SIGNATURE, static_cast<uint32_t>(index.size()), Checksum(index), streamed};
    Encoded files;
    Append(files.bank, header);
    files.bank += index;
    if (streamed) {
        // Size and checksum stay those of the bank's index, although the wave file holds no index.
        header.signature = WAVE_SIGNATURE;
        Append(files.waves, header);
    }
    std::string& samples = streamed ? files.waves : files.bank;
    for (const Wave& wave : waves) {
        samples.append(reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(int16_t));
    }
    return files;
}

Result<SoundBank> SoundBank::Open(const std::string& bankPath, const std::string& wavePath) {
    // Taken before the files are opened: a change made meanwhile has them asked about at the next check.
    const uint64_t bankFolderChanges = Files::ChangesBeside(bankPath);
    const uint64_t waveFolderChanges = Files::ChangesBeside(wavePath);
    // The samples are read where they are mixed; opening reads the index.
    Files::TalliedRead tallied(bankPath);
    auto file = std::make_shared<OpenFile>(bankPath);
    // Captures `file` by reference, so once that points to the wave file the message tells whether
    // the wave file could be opened.
    const auto fail = [&](const std::string& path) {
        return Failure{path + (file->IsOpen() ? " is damaged" : " cannot be opened")};
    };

    Header header;
    std::optional<Index> index = ReadIndex(*file, header);
    if (!index)
        return fail(bankPath);
    // Taken from the open descriptor, so it describes the file that was read even if the path has
    // been given another one since. It has to happen before `file` is pointed at the wave file.
    const struct stat bankStatus = file->Status();
    tallied.Add(sizeof header + header.indexSize);

    // With an index of 100 bytes the samples start at 116; in a wave file they start at 16, right
    // after the header.
    uint64_t offset = sizeof header + header.indexSize;
    if (header.streamed) {
        file = std::make_shared<OpenFile>(wavePath);
        if (!BelongsTo(*file, header))
            return fail(wavePath.empty() ? "The wave file of " + bankPath : wavePath);
        offset = sizeof header;
    }

    SoundBank bank;
    bank.m_Files.push_back(IdentityOf(bankStatus));
    bank.m_FolderChanges.push_back(bankFolderChanges);
    if (header.streamed) {
        bank.m_Files.push_back(IdentityOf(file->Status()));
        bank.m_FolderChanges.push_back(waveFolderChanges);
    }
    bank.m_Cues = std::move(index->cues);
    for (const SoundFormat& format : index->waves) {
        bank.m_Waves.push_back(std::make_shared<FileWave>(file, offset, format));
        // The waves lie back to back: 1000 stereo frames move the offset by 4000 bytes.
        offset += format.frames * format.channels * sizeof(int16_t);
    }
    // After the last wave the offset must be exactly the file's size, which catches a file cut
    // short or with bytes too many before a sample is played.
    if (offset != file->Size())
        return fail(header.streamed ? wavePath : bankPath);
    return bank;
}

bool SoundBank::IsStillAt(const std::string& bankPath, const std::string& wavePath) const {
    // Entry 0 is the bank and entry 1 the wave file, which exists only for a streamed bank;
    // otherwise wavePath is not looked at.
    for (size_t i = 0; i < m_Files.size(); ++i) {
        const std::string& path = i == 0 ? bankPath : wavePath;
        // An unchanged number spares the call to stat. A changed one may come from another file in
        // the folder, so the file itself is then compared.
        if (Files::ChangesBeside(path) == m_FolderChanges[i])
            continue;
        const Files::TalliedLook tallied(path);
        struct stat status {};
        // Asks by path, since the open descriptor would go on describing the old file after a
        // replacement. A file that has disappeared counts as replaced.
        if (stat(path.c_str(), &status) != 0 || IdentityOf(status) != m_Files[i])
            return false;
    }
    return true;
}

// Device and inode tell one file from another put in its place; size and modification time reveal
// one rewritten where it lies.
SoundBank::FileIdentity SoundBank::IdentityOf(const struct stat& status) {
    return {
        .device = status.st_dev,
        .inode = status.st_ino,
        .size = status.st_size,
        .modifiedNs = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
    };
}

// Gives the first cue of that name, or null. The pointer leads into the bank's own list, so it is
// valid only while the bank lives.
const Cue* SoundBank::FindCue(std::string_view name) const {
    const auto found = std::ranges::find(m_Cues, name, &Cue::name);
    return found == m_Cues.end() ? nullptr : &*found;
}
