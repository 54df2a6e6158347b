#pragma once

#include "platform/assets/AssetSet.h"

/// Turns stored data into assets. A kind without a reader of its own is an Asset type, read through its field table.
namespace AssetReaders {

/// Throws ValueError. It may keep `stored`, to unpack it later.
using Reader = Ref<Asset> (*)(const Ref<const AssetData>& stored, AssetSet& set);

enum class Thread {
    Main,
    /// Only for a reader that resolves no other asset.
    Any,
};

bool Register(std::string kind, Reader reader, Thread thread);
bool RunsOnAnyThread(const std::string& kind);
/// Throws ValueError.
Ref<Asset> Read(const Ref<const AssetData>& stored, AssetSet& set);

} // namespace AssetReaders

/// `ASSET_READER("Mesh", ReadMesh, Main);` at namespace scope.
#define ASSET_READER(kind, reader, thread)                                                                             \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Reader) =                                                         \
        AssetReaders::Register(kind, &reader, AssetReaders::Thread::thread)

/// Reads hand-written fields, in which a text may name an asset.
class AssetFieldReader : public ValueReader {
public:
    explicit AssetFieldReader(AssetSet& set) : m_Set(set) { isSource = true; }

protected:
    Ref<Asset> FindAsset(const Value& value, const TypeInfo& type) override { return m_Set.Resolve(value, type); }

    AssetSet& m_Set;
};
