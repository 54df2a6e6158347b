#include "platform/assets/BundleFormat.h"

#include "platform/core/MessagePack.h"
#include "platform/crypto/Digest.h"

namespace BundleFormat {
namespace {

constexpr uint8_t VERSION = 1;
constexpr size_t VERSION_AT = SIGNATURE.size();
constexpr size_t INTEGRITY_AT = VERSION_AT + 1;
constexpr size_t HEADER_SIZE = INTEGRITY_AT + sizeof(uint32_t);

} // namespace

bool HasSignature(ByteView bytes) {
    return Strings::AsText(bytes).starts_with(SIGNATURE);
}

Bytes Write(std::vector<AssetData> assets) {
    Value list = Value::List();
    for (AssetData& asset : assets) {
        Value& entry = list.Add(Value::List());
        entry.Add(asset.name);
        entry.Add(asset.kind);
        entry.Add(std::move(asset.data));
    }
    const Bytes body = MessagePack::Write(list);
    const uint32_t integrity = Digest::Crc32(body);

    Bytes bundle(HEADER_SIZE + body.size());
    std::memcpy(bundle.data(), SIGNATURE.data(), SIGNATURE.size());
    bundle[VERSION_AT] = VERSION;
    std::memcpy(&bundle[INTEGRITY_AT], &integrity, sizeof integrity);
    std::memcpy(&bundle[HEADER_SIZE], body.data(), body.size());
    return bundle;
}

uint32_t IntegrityOf(ByteView bundle) {
    uint32_t integrity = 0;
    if (bundle.size() >= HEADER_SIZE && HasSignature(bundle)) {
        std::memcpy(&integrity, &bundle[INTEGRITY_AT], sizeof integrity);
    }
    return integrity;
}

Result<std::vector<AssetData>> Read(ByteView bundle, uint32_t integrity) {
    if (bundle.size() < HEADER_SIZE || !HasSignature(bundle))
        return Failure{"it is no bundle"};
    if (bundle[VERSION_AT] != VERSION)
        return Failure{"it was packed for another version of the game"};
    const ByteView body = bundle.subspan(HEADER_SIZE);
    if (Digest::Crc32(body) != IntegrityOf(bundle))
        return Failure{"it is damaged"};
    if (integrity != 0 && integrity != IntegrityOf(bundle))
        return Failure{"it is not the one that the manifest lists"};

    Result<Value> list = MessagePack::Parse(body);
    if (!list)
        return list.Failed();
    std::vector<AssetData> assets;
    for (Value& entry : list->Items()) {
        if (entry.Size() != 3 || !entry.At(0).IsString() || !entry.At(1).IsString()) {
            return Failure{"its list of assets is malformed"};
        }
        assets.push_back({entry.At(0).AsString(), entry.At(1).AsString(), std::move(entry.Items()[2])});
    }
    return assets;
}

} // namespace BundleFormat
