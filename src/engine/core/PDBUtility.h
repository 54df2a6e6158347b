#pragma once

/// Reads the engine's scrambled data assets. The scrambling keeps out idle eyes and nobody else.
namespace PDBUtility {

/// A built-in asset's bytes; none when it cannot be loaded.
std::optional<Bytes> Load(const std::string& path);
/// The payload of a block; none for a block that is cut short.
std::optional<Bytes> SerializeBytes(ByteView binaryData);
std::optional<std::string> Serialize(ByteView binaryData);
/// The key of a seed.
uint32_t GetRand(uint32_t s);

} // namespace PDBUtility
