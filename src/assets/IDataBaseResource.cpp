#include "assets/IDataBaseResource.h"

#include "assets/ObjectResourceManager.h"

void IObjectResourceHandle::Release() {
    Obj = nullptr;
    m_Active = false;
    if (m_Handle)
        ObjectResourceManager::ReleasePackage(*this);
}

void IDataBaseResource::LoadResInManager(const std::string& filename, const std::string& extname) {
    ObjectResourceManager::EntryResMngQue(RefTo(this), filename, extname);
}

void IDataBaseResource::LoadResource(const std::string& filename, const std::string& extname) {
    ObjectResourceManager::EntryResQue(RefTo(this), filename, extname);
}
