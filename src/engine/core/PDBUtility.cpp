/*
 * Loads data assets as raw bytes and, despite the names, unpacks blocks rather than writing them.
 * A block holds a seed, a payload length and the payload; GetRand turns the seed into the key that
 * SerializeBytes takes off again.
 */
#include "engine/core/PDBUtility.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Device.h"

namespace PDBUtility {

namespace {

constexpr size_t SEED_OFFSET = 0;
constexpr size_t LENGTH_OFFSET = 8;
constexpr size_t PAYLOAD_OFFSET = 16;

uint32_t ReadUInt32(ByteView bytes, size_t offset) {
    uint32_t number;
    // Copied because the offset need not be aligned for a uint32_t. The caller has checked the
    // size.
    std::memcpy(&number, &bytes[offset], sizeof(number));
    return number;
}

} // namespace

std::optional<Bytes> Load(const std::string& path) {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(path);
    if (!asset)
        return std::nullopt;
    return Bytes(asset->GetText().begin(), asset->GetText().end());
}

std::optional<Bytes> SerializeBytes(ByteView binaryData) {
    // The size test must come first, or the subtraction would wrap for a short block. Bytes past
    // the stated length are ignored.
    if (binaryData.size() < PAYLOAD_OFFSET ||
        ReadUInt32(binaryData, LENGTH_OFFSET) > binaryData.size() - PAYLOAD_OFFSET)
        return std::nullopt;
    const uint32_t key = GetRand(ReadUInt32(binaryData, SEED_OFFSET));
    Bytes payload(ReadUInt32(binaryData, LENGTH_OFFSET));
    // The four key bytes repeat from the lowest up, so byte 5 uses the second. The difference
    // wraps within 8 bits.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(binaryData[PAYLOAD_OFFSET + i] - (key >> i % sizeof(key) * 8));
    return payload;
}

std::optional<std::string> Serialize(ByteView binaryData) {
    const std::optional<Bytes> payload = SerializeBytes(binaryData);
    return payload ? std::optional(std::string(Strings::AsText(*payload))) : std::nullopt;
}

uint32_t GetRand(uint32_t s) {
    const int64_t salt = Strings::ParseInt64(Device::Config("engine.dataKey", "1953723748")).value_or(0);
    // The shifts bind before the xors: seed 1 gives 2049 here, then 2057 before the salt.
    const uint32_t t = s ^ s << 11;
    return t ^ t >> 8 ^ static_cast<uint32_t>(salt);
}

} // namespace PDBUtility
