/*
 * Follows one bundle load from its handle to the list of its assets. Update is polled until it
 * returns true; a failure on the way either restarts the load or ends it with an error, as
 * m_DisableAutoRetry says.
 */
#include "assets/ABResourceObjectHandler.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResourceManager.h"

Ref<Asset> ABResourceObjectHandler::FindObj(std::string_view findName, bool isIgnoreCase) const {
    return FindFirst(m_Objs, [&](const Ref<Asset>& obj) {
        return obj && (isIgnoreCase ? obj->Name() == findName : Strings::EqualsIgnoreCase(obj->Name(), findName));
    });
}

Ref<Asset> ABResourceObjectHandler::FindObjContains(std::string_view findName) const {
    return FindFirst(m_Objs, [&](const Ref<Asset>& obj) { return obj && Strings::Contains(obj->Name(), findName); });
}

void ABResourceObjectHandler::Retry() {
    if (!m_IsError || m_RefCount < 1)
        return;
    // Both flags are cleared because a failure sets both; otherwise the new load would look
    // finished already.
    m_IsError = m_IsDone = false;
    m_Why = {};
    m_Hndl = CorvelResourceManager::LoadHandler(m_Path, m_Options);
}

bool ABResourceObjectHandler::Update() {
    if (!m_Hndl)
        return false;
    CorvelResourceManager::RenewIfReleased(m_Hndl);
    if (!m_Hndl->IsDone())
        return false;
    if (m_Hndl->IsError()) {
        m_Why = m_Hndl->Why();
        OnFailed();
        return false;
    }
    // The assets are taken over before the handle is discarded, as they are reached through it.
    m_Objs = m_Hndl->assets();
    CorvelResourceManager::Discard(m_Hndl);
    m_IsDone = true;
    return true;
}

void ABResourceObjectHandler::OnFailed() {
    if (m_DisableAutoRetry) {
        m_IsError = m_IsDone = true;
        CorvelResourceManager::Discard(m_Hndl);
        return;
    }
    // The handler is marked neither failed nor done here, so its users just see a longer load.
    AssetBundleManager::RestartManifestUpdate();
    CorvelResourceManager::RetryHandler(m_Hndl);
}

void ABResourceObjectHandler::Destroy() {
    CorvelResourceManager::Discard(m_Hndl);
    m_Objs.clear();
    m_RefCount = 0;
}
