#pragma once

#include "assets/bundles/CorvelResource.h"

#include <deque>

class IObjectResourceHandle;

/// The resources of a room or town, for as long as its builder lives: bundles that its objects share by name, and
/// data packages, which are set up in the order in which they were queued. File names are without ".cuast".
class ObjectResourceManager : public Component {
    COMPONENT(ObjectResourceManager, Component);

public:
    using Handler = CorvelResource::Handler;

    /// Empty without a builder.
    static const Handle<ObjectResourceManager>& Inst() { return instance; }
    static void SetUpManager(const Handle<Node>& ptarget);
    /// Gives back every handle.
    static void ReleaseCheck();

    /// The holder answers an error with RetryHandle or ClearError. For a name that is held already, the callback runs
    /// at once, loaded or not.
    static Ref<Handler> CreateHandle(const std::string& pfilename, const Handler::LoadCallback& pcallback = {});
    static void PreloadHandle(const std::string& pfilename);
    static void ReleaseHandle(const Ref<Handler>& phandle);
    static void RetryHandle(const Ref<Handler>& hndl);
    static void ClearError(const Ref<Handler>& hndl);
    /// With `funloader`, unused assets are unloaded afterwards.
    static void ObjectDestroy(const Handle<Node>& pobj, bool funloader);

    /// A failed load is retried without end, and the packages behind it wait.
    static void EntryResMngQue(const Ref<IObjectResourceHandle>& pque, const std::string& pfilename,
                               const std::string& pext);
    static void ReleasePackage(IObjectResourceHandle& package);
    static void EntryResQue(const Ref<IObjectResourceHandle>& pque, const std::string& pfilename,
                            const std::string& pext);
    static void ReleaseRes(const Ref<IObjectResourceHandle>& phandle);
    /// A package waits.
    static bool IsLoading();

    static std::string GetServerFolder();
    static std::string GetBundleExtension();

private:
    struct CorvelHandleRefState {
        int m_RefCnt = 1;
        std::string m_Name;
        Ref<Handler> m_Handle;
    };

    void OnCreate() override { instance = this; }
    void Update() override;
    void OnDestroy() override;

    Ref<Handler> Share(const std::string& fileName, const Handler::LoadCallback& callback,
                       CorvelResource::Option option);
    void ServeBundleQueue();
    void ServeBuiltInQueue();
    void ReleaseAll();

    static inline Handle<ObjectResourceManager> instance;

    // Built-in packages: their slots, their waiting order, and the load of the first that waits.
    std::vector<Ref<IObjectResourceHandle>> m_ResTable;
    std::deque<Ref<IObjectResourceHandle>> m_WaitResTable;
    Ref<ResourceRequest> m_ResUp;
    // Packages from bundles.
    std::vector<Ref<IObjectResourceHandle>> m_ResMngTable;
    std::deque<Ref<IObjectResourceHandle>> m_WaitResMngTable;
    /// The models destroyed since the last unload of unused assets, and that unload.
    int m_ResourceRefresh = 0;
    Ref<AsyncOperation> m_UncashPlay;
    std::vector<CorvelHandleRefState> m_CorvelHandleTable;
};
