#pragma once

#include "platform/core/Value.h"

/// An asset as it is stored.
struct AssetData {
    std::string name;
    /// The name of a registered reader, or of an Asset type with a field table.
    std::string kind;
    Value data;
};

/// The signature, a version byte, the CRC-32 of the rest (little-endian), then a MessagePack list of
/// [name, kind, data]. Safe on any thread.
namespace BundleFormat {

constexpr std::string_view SIGNATURE = "TSDPACK";

bool HasSignature(ByteView bytes);
Bytes Write(std::vector<AssetData> assets);
/// The value by which a manifest names these contents; 0 for what is no bundle.
uint32_t IntegrityOf(ByteView bundle);
/// An `integrity` of 0 accepts any undamaged bundle.
Result<std::vector<AssetData>> Read(ByteView bundle, uint32_t integrity = 0);

} // namespace BundleFormat
