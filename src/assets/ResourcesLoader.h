#pragma once

#include "assets/LoadTables.h"
#include "platform/assets/Resources.h"

/// One built-in object, shared by all who asked a ResourcesLoader for it. When there is no such object it never
/// becomes done.
class ResourceObjectHandler {
public:
    enum class eLoadType { SceneObject, Sprite, TableAsset };

    ResourceObjectHandler(Ref<ResourceRequest> request, std::string path, eLoadType loadType)
        : m_LoadType(loadType), m_Request(std::move(request)), m_Path(std::move(path)) {}

    eLoadType LoadType() const { return m_LoadType; }
    const Ref<Asset>& Obj() const { return m_Obj; }
    void SetObj(Ref<Asset> obj) { m_Obj = std::move(obj); }
    const Ref<ResourceRequest>& Request() const { return m_Request; }
    void SetRequest(Ref<ResourceRequest> request) { m_Request = std::move(request); }
    const std::string& Path() const { return m_Path; }
    int RefCount() const { return m_RefCount; }
    int AddRef() { return ++m_RefCount; }
    int RemoveRef() { return --m_RefCount; }

    bool IsDone() const { return !m_Request && m_Obj; }
    /// Takes the object of a finished request; false when there is none of the type.
    bool ApplyObj();
    void DestroyObj();

private:
    eLoadType m_LoadType;
    Ref<Asset> m_Obj;
    Ref<ResourceRequest> m_Request;
    std::string m_Path;
    int m_RefCount = 1;
};

/// What ABResourceLoader is for bundles, for built-in objects. Its owner calls Update once a frame.
class ResourcesLoader {
public:
    explicit ResourcesLoader(int simultaneouslyNum) : m_SimultaneouslyNum(simultaneouslyNum) {}

    /// Empty while an UnloadAllResources is pending.
    Ref<ResourceObjectHandler> LoadAsyncFromResources(const std::string& path,
                                                      ResourceObjectHandler::eLoadType loadType);
    void UnloadFromResources(const Ref<ResourceObjectHandler>& unloadHndl) { m_Tables.Release(unloadHndl); }
    void UnloadFromResources(const std::string& path) { m_Tables.Release(m_Tables.Find(path)); }
    /// Drops everything, held or not, once the last load has ended.
    void UnloadAllResources() { m_UnloadAllFlg = true; }
    bool IsCompleteUnloadAllResources() const { return !m_UnloadAllFlg; }
    bool IsLoadingResources() const { return m_Tables.IsLoading(); }
    bool IsLoadedResources() const { return !m_Tables.m_LoadedResources.empty(); }
    void Update();

private:
    LoadTables<ResourceObjectHandler> m_Tables;
    int m_SimultaneouslyNum;
    bool m_UnloadAllFlg = false;
};
