#pragma once

#include "assets/ABResourceObjectHandler.h"
#include "assets/LoadTables.h"

/// The bundles of one scene, screen or manager: a limited number load at a time, one handle serves everybody who
/// asks for a path, and what nobody holds is dropped. Its owner calls Update once a frame.
class ABResourceLoader {
public:
    static constexpr int DEFAULT_SIMULTANEOUSLY_NUM = 32;

    explicit ABResourceLoader(int simultaneouslyNum = 0)
        : m_SimultaneouslyNum(simultaneouslyNum > 0 ? simultaneouslyNum : DEFAULT_SIMULTANEOUSLY_NUM) {}
    ABResourceLoader(const ABResourceLoader&) = delete;
    /// Calls off the loads that still run. Loaded handles keep their objects.
    ~ABResourceLoader();

    /// Empty while an UnloadAll is pending.
    Ref<ABResourceObjectHandler> Load(const std::string& path, const CorvelResource::Options& options = {});
    void Unload(const Ref<ABResourceObjectHandler>& unloadHndl) { m_Tables.Release(unloadHndl); }
    void Unload(const std::string& path) { m_Tables.Release(m_Tables.Find(path)); }
    /// The next Update drops everything, held or not; the keep list's bundles only when asked.
    void UnloadAll(bool isUnloadIgnoreUnloadPathListOnUnloadAll = false);
    bool IsCompleteUnloadAll() const { return !m_UnloadAllFlg; }
    void Update();

    /// Also while a failed handle is held.
    bool IsLoading() const { return m_Tables.IsLoading(); }
    bool IsExistLoadedObj() const { return !m_Tables.m_LoadedResources.empty(); }
    bool IsError() const;
    /// Of a failed load that the system caused, refusing a file, that cause; otherwise none.
    Cause Why() const;

    // The keep list: its bundles stay loaded without a holder.
    void AddIgnoreUnloadPathList(const std::string& path) { m_IgnoreUnloadPathList.insert(path); }
    void RemoveIgnoreUnloadPathList(const std::string& path) { m_IgnoreUnloadPathList.erase(path); }
    bool IsContainsIgnorePathList(const std::string& path) const { return m_IgnoreUnloadPathList.contains(path); }

private:
    /// True when the handle leaves the loading table.
    bool Poll(const Ref<ABResourceObjectHandler>& handler);
    void DropLoaded();
    void DropUnfinished();

    LoadTables<ABResourceObjectHandler> m_Tables;
    int m_SimultaneouslyNum;
    bool m_UnloadAllFlg = false;
    bool m_IsUnloadIgnoreUnloadPathListOnUnloadAll = false;
    std::set<std::string> m_IgnoreUnloadPathList;
};
