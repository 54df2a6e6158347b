#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"

class BundleRequest;

/// The asset as that type, else empty. A picture loads as a Sprite; asking it for a Texture gives the sprite's.
Ref<Asset> AssetAs(const Ref<Asset>& asset, const TypeInfo& type);

template <class T>
Ref<T> AssetAs(const Ref<Asset>& asset) {
    return AssetAs(asset, T::StaticType()).template As<T>();
}

/// A built-in asset on its way.
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path);

    bool IsDone() const override;
    /// Empty until done, and when there is no such asset.
    Ref<Asset> GetAsset() const;

private:
    std::string m_Path;
    int64_t m_StartFrame;
    Ref<BundleRequest> m_Opening;
};

/// The assets that are shipped with the program, by case-blind path without an extension. Main thread only.
class Resources {
public:
    static bool Exists(std::string_view path);
    /// The same asset for everybody. Empty when there is none; a damaged one is also named in a warning.
    static Ref<Asset> LoadAsset(std::string_view path);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return AssetAs<T>(LoadAsset(path));
    }
    /// Every asset directly in a folder, by name.
    static std::vector<Ref<Asset>> LoadAll(std::string_view folder);
    /// Reads and unpacks on a worker.
    static Ref<ResourceRequest> LoadAsync(std::string_view path);
    /// At the end of this frame, frees what nobody holds. Layouts whose original has been built stay, since handles
    /// may point into it.
    static Ref<AsyncOperation> UnloadUnused();

    /// Where the asset of a path is stored, below the built-in folder.
    static std::string FileOf(std::string_view path);
};
