#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"

class AssetSet;
class BundleRequest;
struct AssetData;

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

/// Built-in assets on their way, each with the built-in assets that its data names and those that they name in turn,
/// read and unpacked on a worker. Once done, they are loaded for everybody, and held while this is.
class ResourcePrefetch : public AsyncOperation {
public:
    /// Stops the reading of what is not read yet.
    ~ResourcePrefetch() override;
    bool IsDone() const override;
    /// What it read, once done.
    const std::vector<Ref<Asset>>& Held() const { return m_Held; }
    /// For one made by `Resources::PrefetchNamedBy`: reads, on this worker, what the stored data of the set's assets
    /// names. The set must outlive the call.
    void ReadNamedBy(const AssetSet& set);

private:
    friend class Resources;
    struct Work;

    Ref<Work> m_Work;
    int64_t m_StartFrame = 0;
    mutable bool m_IsDone = false;
    mutable std::vector<Ref<Asset>> m_Held;
};

/// The assets that are shipped with the program, by case-blind path without an extension. Main thread only.
class Resources {
public:
    static bool Exists(std::string_view path);
    /// The same asset for everybody. Empty when there is none; a damaged one is also named in a warning.
    static Ref<Asset> LoadAsset(std::string_view path);
    /// LoadAsset, with the cause of a failure.
    static Result<Ref<Asset>> Read(std::string_view path);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return AssetAs<T>(LoadAsset(path));
    }
    /// Every asset directly in a folder, by name.
    static std::vector<Ref<Asset>> LoadAll(std::string_view folder);
    /// Reads and unpacks on a worker.
    static Ref<ResourceRequest> LoadAsync(std::string_view path);
    /// Gets ready, on a worker, the asset of a path (when given) and what the data names, so that loading them costs
    /// the main thread little. Only what is not loaded yet is read; what cannot be read is left to the load itself.
    static Ref<ResourcePrefetch> Prefetch(std::string_view path, Ref<const AssetData> data = {});
    /// Gets ready, on a worker, every asset directly in a folder, as LoadAll will give them, without what they name.
    static Ref<ResourcePrefetch> PrefetchAll(std::string_view folder);
    /// Gets ready what a set of assets names, on the worker that reads the set, once it has: that worker calls
    /// `ReadNamedBy` with the set, so that the two end together. Until then it is not done.
    static Ref<ResourcePrefetch> PrefetchNamedBy();
    /// At the end of this frame, frees what nobody holds. Layouts whose original has been built stay, since handles
    /// may point into it.
    static Ref<AsyncOperation> UnloadUnused();

    /// Where the asset of a path is stored, below the built-in folder.
    static std::string FileOf(std::string_view path);

private:
    /// Made on the main thread, which knows what is loaded already.
    static Ref<ResourcePrefetch> MakePrefetch(const Ref<ResourcePrefetch::Work>& work);
    static Ref<ResourcePrefetch> StartPrefetch(const Ref<ResourcePrefetch::Work>& work);
    /// The assets directly in a folder, by path, in the order of the file names.
    static std::vector<std::string> PathsIn(std::string_view folder);
};
