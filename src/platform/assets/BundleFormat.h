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
/// The most that a packed file, built in or installed, enciphered or not, is read for: the largest of the packed
/// content holds 2.2 MB, the largest built-in one 0.8 MB.
constexpr size_t MAX_FILE_BYTES = 64 << 20;

bool HasSignature(ByteView bytes);
Bytes Write(std::vector<AssetData> assets);
/// The value by which a manifest names these contents; 0 for what is no bundle.
uint32_t IntegrityOf(ByteView bundle);
/// An `integrity` of 0 accepts any undamaged bundle.
Result<std::vector<AssetData>> Read(ByteView bundle, uint32_t integrity = 0);

} // namespace BundleFormat
