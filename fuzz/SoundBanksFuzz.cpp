// Sound banks: a bank and its wave file, each with the checksum of the bank's index made good, so that damage
// reaches the index. An input is the bank's length in four bytes, the bank, then the wave file.
#include "platform/audio/SoundBank.h"
#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/Fuzz.h"

#include <filesystem>
#include <fstream>

namespace {

/// Larger banks only slow the run down.
constexpr size_t MAX_SEED_BYTES = 256 * 1024;
/// The header: signature, index size, index checksum, whether it is streamed; a wave file starts with a copy.
constexpr size_t SIZE_AT = 4;
constexpr size_t CHECKSUM_AT = 8;
constexpr size_t HEADER_SIZE = 16;

uint32_t WordAt(ByteView bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, &bytes[at], sizeof word);
    return word;
}

void Plant(const std::string& path, ByteView contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Strings::AsText(contents);
}

Bytes Joined(ByteView bank, ByteView waves) {
    Bytes input(sizeof(uint32_t));
    const auto size = static_cast<uint32_t>(bank.size());
    std::memcpy(input.data(), &size, sizeof size);
    input.insert(input.end(), bank.begin(), bank.end());
    input.insert(input.end(), waves.begin(), waves.end());
    return input;
}

} // namespace

/// The packed banks that are small enough, and a bank of each layout as the game's encoder writes it.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    const SoundBank::Wave wave{{8000, 2, 3, 1}, {1, -1, 2, -2, 3, -3}};
    const std::vector<Cue> cues{{"beep", "SE", 100, {{"", "", 0}, {"loud", "B", 1}}}, {"hum", "BGM", 0, {}}};
    for (const bool streamed : {false, true}) {
        const SoundBank::Encoded encoded = SoundBank::Encode(cues, {wave, wave}, streamed);
        seeds.push_back(Joined(Strings::AsBytes(encoded.bank), Strings::AsBytes(encoded.waves)));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        if (entry.path().extension() != ".cbk")
            continue;
        std::filesystem::path waves = entry.path();
        waves.replace_extension(".wbk");
        const Bytes bank = Files::Read(entry.path()).value_or(Bytes());
        const Bytes samples = Files::Read(waves).value_or(Bytes());
        if (bank.size() + samples.size() <= MAX_SEED_BYTES)
            seeds.push_back(Joined(bank, samples));
    }
    return seeds;
}

void Fuzz::Read(ByteView input) {
    if (input.size() < sizeof(uint32_t))
        return;
    const ByteView files = input.subspan(sizeof(uint32_t));
    const size_t bankSize = std::min<size_t>(WordAt(input, 0), files.size());
    Bytes bank(files.begin(), files.begin() + bankSize);
    Bytes waves(files.begin() + bankSize, files.end());
    if (bank.size() >= HEADER_SIZE && WordAt(bank, SIZE_AT) <= bank.size() - HEADER_SIZE) {
        const uint32_t checksum = Digest::Crc32(ByteView(bank).subspan(HEADER_SIZE, WordAt(bank, SIZE_AT)));
        std::memcpy(&bank[CHECKSUM_AT], &checksum, sizeof checksum);
        if (waves.size() >= HEADER_SIZE)
            std::memcpy(&waves[CHECKSUM_AT], &checksum, sizeof checksum);
    }
    const std::string path = Device::DataFolder() + "/fuzzed";
    Plant(path + ".cbk", bank);
    Plant(path + ".wbk", waves);
    (void)SoundBank::Open(path + ".cbk", path + ".wbk");
}
