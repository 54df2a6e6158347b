/*
 * Loads built-in objects without blocking and keeps each while it has holders. A handler passes
 * from waiting to loading to loaded, and Update drives all these steps, so nothing moves on unless
 * it is called.
 */
#include "assets/ResourcesLoader.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/render/Sprite.h"

namespace {

const TypeInfo& TypeOf(ResourceObjectHandler::eLoadType loadType) {
    switch (loadType) {
    case ResourceObjectHandler::eLoadType::Sprite: return Sprite::StaticType();
    case ResourceObjectHandler::eLoadType::TableAsset: return Asset::StaticType();
    default: return LayoutAsset::StaticType();
    }
}

} // namespace

bool ResourceObjectHandler::ApplyObj() {
    // On failure the request is kept, which is why such a handler does not read as done.
    const Ref<Asset> loaded = m_Request ? AssetAs(m_Request->GetAsset(), TypeOf(m_LoadType)) : nullptr;
    if (!loaded)
        return false;
    m_Obj = loaded;
    m_Request = nullptr;
    return true;
}

void ResourceObjectHandler::DestroyObj() {
    m_Obj = nullptr;
    m_Request = nullptr;
}

Ref<ResourceObjectHandler> ResourcesLoader::LoadAsyncFromResources(const std::string& path,
                                                                   ResourceObjectHandler::eLoadType loadType) {
    return m_UnloadAllFlg ? nullptr : m_Tables.Acquire(path, nullptr, path, loadType);
}

void ResourcesLoader::Update() {
    m_Tables.StartWaiting(m_SimultaneouslyNum, [](ResourceObjectHandler& handler) {
        handler.SetRequest(Resources::LoadAsync(handler.Path()));
    });
    m_Tables.RemoveIf(m_Tables.m_LoadingResources, [this](const Ref<ResourceObjectHandler>& handler) {
        if (handler->Request() && !handler->Request()->IsDone())
            return false;
        // A handler without a usable object leaves the loading table without entering the loaded
        // one.
        if (handler->ApplyObj())
            m_Tables.m_LoadedResources.Add(handler->Path(), handler);
        return true;
    });
    // Worked out after the step above, so the last load to end and the full drop can fall in the
    // same call. The flag is cleared only then, and new loads are accepted again.
    const bool dropsAll = m_UnloadAllFlg && !m_Tables.IsLoading();
    m_Tables.RemoveIf(m_Tables.m_LoadedResources, [&](const Ref<ResourceObjectHandler>& handler) {
        if (handler->RefCount() > 0 && !dropsAll)
            return false;
        handler->DestroyObj();
        return true;
    });
    m_UnloadAllFlg &= !dropsAll;
}
