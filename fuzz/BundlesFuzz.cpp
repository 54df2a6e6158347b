// Bundles and their assets: the file as it came, then with its checksum made good, so that damage reaches every
// asset. Layouts are read here as a bundle reads them, and built by the layouts' own run.
#include "platform/assets/AssetSet.h"
#include "platform/assets/Resources.h"
#include "platform/crypto/Digest.h"
#include "platform/render/Sprite.h"
#include "support/Fuzz.h"

namespace {

/// Large enough for pictures, masters and scripts; the larger bundles only slow the run down.
constexpr size_t MAX_SEED_BYTES = 64 * 1024;
/// The signature, the version, then the checksum of the rest.
constexpr size_t CHECKSUM_AT = BundleFormat::SIGNATURE.size() + 1;
constexpr size_t HEADER_SIZE = CHECKSUM_AT + sizeof(uint32_t);

Bytes WithGoodChecksum(ByteView file) {
    Bytes bundle(file.begin(), file.end());
    if (bundle.size() >= HEADER_SIZE && BundleFormat::HasSignature(bundle)) {
        const uint32_t checksum = Digest::Crc32(ByteView(bundle).subspan(HEADER_SIZE));
        std::memcpy(&bundle[CHECKSUM_AT], &checksum, sizeof checksum);
    }
    return bundle;
}

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    return PackedBundles("", MAX_SEED_BYTES);
}

void Fuzz::Read(ByteView input) {
    (void)BundleFormat::Read(input);
    Result<std::vector<AssetData>> assets = BundleFormat::Read(WithGoodChecksum(input));
    if (!assets)
        return;
    const auto set = MakeRef<AssetSet>("fuzzed.bin", std::move(*assets));
    (void)set->Preload();
    for (size_t i = 0; i < set->Count(); ++i) {
        if (const Ref<Sprite> sprite = AssetAs<Sprite>(set->Get(i)))
            (void)sprite->GetTexture()->Pixels();
    }
}
