#pragma once

#include "assets/ABResourceLoader.h"
#include "character/CharacterDefine.h"

/// The one loader of every character's models and motions, so that a bundle that several use is loaded once.
class CharacterResourceManager {
public:
    /// These stay when their last user goes.
    static constexpr const char* RESIDENT_PATH_LIST[] = {CharacterDefine::ABPATH_ANIM_PL_CMN_BTL_BODY};
    static constexpr int SIMULTANEOUSLY_LOAD_NUM = 64;

    CharacterResourceManager() {
        for (const char* path : RESIDENT_PATH_LIST) {
            m_ABResLoader.AddIgnoreUnloadPathList(path);
        }
    }

    Ref<ABResourceObjectHandler> Load(const std::string& path, const CorvelResource::Options& options = {}) {
        return m_ABResLoader.Load(path, options);
    }
    void Unload(const Ref<ABResourceObjectHandler>& handle) { m_ABResLoader.Unload(handle); }
    void Unload(const std::string& path) { m_ABResLoader.Unload(path); }
    void UnloadAll(bool isUnloadResident) { m_ABResLoader.UnloadAll(isUnloadResident); }
    bool IsCompleteUnloadAll() const { return m_ABResLoader.IsCompleteUnloadAll(); }
    bool IsLoadingAny() const { return m_ABResLoader.IsLoading(); }
    bool IsError() const { return m_ABResLoader.IsError(); }
    bool IsAvailable() const { return true; }
    void Update() { m_ABResLoader.Update(); }

private:
    ABResourceLoader m_ABResLoader{SIMULTANEOUSLY_LOAD_NUM};
};
