#pragma once

#include "platform/assets/Resources.h"

class AssetSet;
class BundleRequest;

/// An open bundle: named assets in order, the main one first. Its scenes load through Scenes::Load while it is open.
/// Assets that were taken from it outlive it.
class AssetBundle {
public:
    /// Reads, checks and unpacks on a worker. An `integrity` of 0 accepts any undamaged bundle.
    static Ref<BundleRequest> OpenFile(const std::string& path, uint32_t integrity = 0);
    /// `name` stands for the file in messages.
    static Ref<BundleRequest> OpenMemory(Bytes bytes, uint32_t integrity = 0, const std::string& name = "a bundle");
    /// Runs a task on the threads that open bundles, after those asked for before it; at once in lockstep. Refused,
    /// with the reason, when the system has no thread to give them: the task is left with its caller.
    static Status RunOnOpeners(std::function<void()> task);
    /// The same for a reading, which, refused, is done at once on the caller's thread (the log says so once a run).
    static void ReadOnOpeners(std::function<void()> task);
    /// When set, every request ends in the frame after it began, so that a run can be repeated exactly.
    static void SetLockstep(bool lockstep);
    static bool IsLockstep();
    /// The scene of that name in the bundle opened last that has one.
    static Ref<Asset> FindScene(std::string_view name);

    AssetBundle(Ref<AssetSet> set, std::vector<Ref<Asset>> preloaded);

    std::vector<std::string> AssetNames() const;
    /// Case-blind; empty when absent.
    Ref<Asset> LoadAsset(std::string_view name);
    template <class T>
    Ref<T> Load(std::string_view name) {
        return AssetAs<T>(LoadAsset(name));
    }
    std::vector<Ref<Asset>> LoadAll();
    /// Lets go of everything; afterwards it holds no asset and no scene.
    void Unload();

private:
    Ref<Asset> LoadAt(size_t index);

    Ref<AssetSet> m_Set;
    std::vector<Ref<Asset>> m_Held;
};

/// A bundle being opened, with the built-in assets that its assets name, so that building them costs the main thread
/// no read of its own. A failure is also printed as a warning that names the file.
class BundleRequest : public AsyncOperation {
public:
    bool IsDone() const override;
    /// Empty until done, and after a failure.
    Ref<AssetBundle> Bundle() const;
    std::string Error() const;
    /// Of a failure that the system caused, refusing the file or a thread, that cause; otherwise none.
    Cause Why() const;

private:
    friend class AssetBundle;
    struct Work;

    static Ref<BundleRequest> Start(std::string name, uint32_t integrity, std::function<Result<Bytes>()> read);

    Ref<Work> m_Work;
    /// What its assets name, read on the same worker once the bundle is.
    mutable Ref<ResourcePrefetch> m_Named;
    int64_t m_StartFrame = 0;
    mutable bool m_IsDone = false;
    mutable Ref<AssetBundle> m_Bundle;
};
