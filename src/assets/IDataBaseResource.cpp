#include "assets/IDataBaseResource.h"

#include "assets/ObjectResourceManager.h"

void IObjectResourceHandle::Release() {
    Obj = nullptr;
    m_Active = false;
    // Straight to the package's own slot and place in line, which it leaves: a search of the shared handles by name
    // would count this release against an object of the room that holds the same bundle, and leave the package
    // waiting in line with no handle.
    if (m_Handle)
        ObjectResourceManager::ReleasePackage(*this);
}

void IDataBaseResource::LoadResInManager(const std::string& filename, const std::string& extname) {
    ObjectResourceManager::EntryResMngQue(RefTo(this), filename, extname);
}

void IDataBaseResource::LoadResource(const std::string& filename, const std::string& extname) {
    ObjectResourceManager::EntryResQue(RefTo(this), filename, extname);
}
