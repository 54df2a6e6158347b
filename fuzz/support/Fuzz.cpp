/*
 * Sets up a libFuzzer process and turns packed content into seeds. LLVMFuzzerInitialize runs
 * first: it silences the log, installs a device over a temporary folder and plants the seeds.
 * After that each input goes straight to Fuzz::Read. Seeds can be drawn from the packed bundles,
 * which are read from disk, deciphered where needed and split into assets. Choose and Chosen are
 * two ends of one encoding, a low-byte-first index before the payload, which lets AssetKinds take
 * both a kind and its data from one input.
 */
#include "support/Fuzz.h"

#include "assets/bundles/AssetBundleCrypter.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetSet.h"
#include "platform/core/MessagePack.h"
#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/LinuxServices.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// The device's folders, in memory where the machine has it, since the saves sync every file they write.
class ScratchFolder {
public:
    ScratchFolder() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp overwrites the six X's in place, so this has to be a modifiable string and holds
        // the real path afterwards.
        std::string pattern = base / "tsudoi-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        m_Path = pattern;
    }
    ~ScratchFolder() {
        Files::WaitForWrites();
        // With an error code, a failed removal does not throw; an exception leaving a destructor
        // would end the process.
        std::error_code ignored;
        fs::remove_all(m_Path, ignored);
    }

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

void InstallDevice() {
    // Static, so that the folder outlives this call and is removed only when the process exits.
    static const ScratchFolder folder;
    Device::Install({.dataFolder = folder.Path() + "/data",
                     .cacheFolder = folder.Path() + "/cache",
                     .builtInFolder = Fuzz::ContentFolder() + "/builtin",
                     .configFile = folder.Path() + "/config.json",
                     .services = CreateLinuxServices()});
}

/// Writes the seeds into the first folder that libFuzzer is given, named by their contents so that a folder kept from
/// run to run gets each once. A run that is given files replays them and gets no seeds.
void PlantSeeds(int argc, char** argv) {
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (constexpr std::string_view PREFIX = "-artifact_prefix="; argument.starts_with(PREFIX)) {
            // The folder must exist before a crash is written there. For "out/crash-" the file
            // name part is cut and "out" is made; "out/" has no file name part and is made as it
            // stands.
            const fs::path prefix(argument.substr(PREFIX.size()));
            fs::create_directories(prefix.has_filename() ? prefix.parent_path() : prefix);
        } else if (argument.starts_with('-')) {
            continue;
        } else if (fs::is_regular_file(argument)) {
            // One file is enough to make this a replay, even if folders were named before it.
            return;
        } else {
            folders.emplace_back(argument);
        }
    }
    if (folders.empty())
        return;
    fs::create_directories(folders.front());
    for (const Bytes& seed : Fuzz::Seeds()) {
        // Sixteen hex digits are the first 8 bytes of the digest. Equal seeds get the same name,
        // so the second finds the file there and is skipped.
        const std::string path = folders.front() + "/seed-" + Digest::ToHex(Digest::Sha256(seed)).substr(0, 16);
        if (!Files::Exists(path) && !Files::Write(path, seed))
            throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Comes first, so that messages from the steps below are dropped too.
    Log::SetSink([](Log::Level, std::string_view) {});
    AssetBundle::SetLockstep(true);
    InstallDevice();
    PlantSeeds(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Read(ByteView(data, size));
    return 0;
}

namespace Fuzz {

std::string ContentFolder() {
    return TSUDOI_BUILD_DIR "/content";
}

/// Built-in files, and installed bundles, which are enciphered.
std::vector<Bytes> PackedBundles(std::string_view folder, size_t maxBytes) {
    std::vector<Bytes> bundles;
    const fs::path root = fs::path(Fuzz::ContentFolder()) / folder;
    if (!fs::is_directory(root))
        throw std::runtime_error(root.string() + " is missing: pack the content first");
    // The exact size limit applies here, to the plain bytes, and a bundle that does not parse is
    // dropped.
    const auto add = [&](Bytes bytes) {
        if (bytes.size() <= maxBytes && BundleFormat::Read(bytes))
            bundles.push_back(std::move(bytes));
    };
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // A coarse test that saves reading files far over the limit. With maxBytes 1000, a file of
        // 2002 bytes gives 1001 and is skipped, while one of 2001 gives 1000 and is left to the
        // exact test in add.
        if (!entry.is_regular_file() || entry.file_size() / 2 > maxBytes)
            continue;
        Bytes bytes = Files::Read(entry.path()).value_or(Bytes());
        if (BundleFormat::HasSignature(bytes)) {
            add(std::move(bytes));
        } else if (entry.path().parent_path().parent_path().filename() == "a.b2") {
            // Reached only for a file exactly two levels below a folder named a.b2, such as
            // a.b2/x/y.
            try {
                if (std::optional<Bytes> plain = AssetBundleCrypter().DecryptAsset(entry.path(), bytes))
                    add(std::move(*plain));
            } catch (const std::exception&) {
                // One that does not decipher is left out, as the game leaves it.
            }
        }
    }
    return bundles;
}

std::vector<AssetData> PackedAssets(std::string_view folder,
                                    const std::function<bool(const std::string& kind)>& wanted) {
    std::vector<AssetData> found;
    for (const Bytes& bundle : PackedBundles(folder)) {
        // Used below without a check, since PackedBundles keeps only bundles that this same call
        // has accepted.
        Result<std::vector<AssetData>> assets = BundleFormat::Read(bundle);
        for (AssetData& asset : *assets) {
            if (wanted(asset.kind))
                found.push_back(std::move(asset));
        }
    }
    return found;
}

std::vector<std::string> KindsIn(const std::vector<AssetData>& assets) {
    std::vector<std::string> kinds;
    for (const AssetData& asset : assets)
        kinds.push_back(asset.kind);
    // unique drops only neighbouring repeats, so the sort must come first: b, a, b becomes a, b, b
    // and then a, b.
    std::ranges::sort(kinds);
    kinds.erase(std::ranges::unique(kinds).begin(), kinds.end());
    return kinds;
}

std::pair<size_t, ByteView> Choose(ByteView input, size_t count) {
    // Too short an input, or no readers, gives index 0; this also keeps the remainder below from
    // dividing by zero. With a count of 0 that index is not valid, so the caller has to check.
    if (input.size() < 2 || count == 0)
        return {0, input.subspan(std::min<size_t>(input.size(), 2))};
    // The remainder makes every two-byte value a valid index: bytes 5 and 1 give 5 + 256 = 261,
    // which with 10 readers picks 1.
    return {(input[0] | input[1] << 8) % count, input.subspan(2)};
}

Bytes Chosen(size_t index, ByteView rest) {
    // Only the low 16 bits are kept, so Choose gets the same index back only if it is below both
    // 65536 and the count.
    Bytes seed{static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8)};
    seed.insert(seed.end(), rest.begin(), rest.end());
    return seed;
}

std::vector<Bytes> AssetKinds::Seeds(const std::vector<AssetData>& assets, size_t maxBytes) const {
    std::vector<Bytes> seeds;
    for (const AssetData& asset : assets) {
        // The position in m_Kinds becomes the seed's index, so reordering the kinds changes what
        // inputs kept from earlier runs mean.
        const auto kind = std::ranges::find(m_Kinds, asset.kind);
        const Bytes packed = MessagePack::Write(asset.data);
        if (kind != m_Kinds.end() && packed.size() <= maxBytes)
            seeds.push_back(Chosen(kind - m_Kinds.begin(), packed));
    }
    return seeds;
}

Ref<Asset> AssetKinds::Read(ByteView input) const {
    const auto [kind, packed] = Choose(input, m_Kinds.size());
    Result<Value> data = MessagePack::Parse(packed);
    // The test for no kinds must stand before m_Kinds[kind], because Choose answers 0 even then.
    if (!data || m_Kinds.empty())
        return {};
    const auto set =
        MakeRef<AssetSet>("fuzzed.bin", std::vector<AssetData>{{"Fuzzed", m_Kinds[kind], std::move(*data)}});
    return set->Get(0);
}

} // namespace Fuzz
