/*
 * Loads the three tables that a comic is played from and answers lookups in them. Prepare starts
 * the loads, and UpdatePrepare, polled every frame, waits for all three bundles, takes the table
 * out of each and picks the comic's own sprite list entry. The lookups read what it left there, so
 * they are meant for the time after IsDonePrepare turns true; before a first load they give empty
 * results.
 */
#include "comic/ComicDBManager.h"

#include "assets/ABResourceLoader.h"
#include "assets/bundles/AssetbundleCache.h"
#include "comic/ComicDefine.h"

namespace {

template <class T>
Ref<T> FirstObject(const Ref<ABResourceObjectHandler>& bundle) {
    return bundle && !bundle->Objs().empty() ? bundle->Objs().front().As<T>() : nullptr;
}

} // namespace

// The action list is one for all groups, while the script and the sprite list are per group: group
// "a01" reads comic/script/comicscript_a01.cuast. A path that is not installed sets the error at
// once, and UpdatePrepare then does nothing, so Why stays empty for it.
void ComicDBManager::Prepare(ABResourceLoader& loader, const std::string& groupName, const std::string& comicName) {
    m_Loader = &loader;
    const std::string paths[] = {ACTIONDB_PATH, SCRIPT_PATH_BASE + groupName + ".cuast",
                                 SPRITELIST_PATH_BASE + groupName + ".cuast"};
    m_ActionDBResObjHandler = loader.Load(paths[0]);
    m_ScriptResObjHandler = loader.Load(paths[1]);
    m_SpriteListDBResObjHandler = loader.Load(paths[2]);
    m_ComicName = comicName;
    m_IsDonePrepare = false;
    m_Why = {};
    m_IsError = !std::ranges::all_of(paths, [](const std::string& path) { return AssetbundleCache::IsExist(path); });
}

void ComicDBManager::UpdatePrepare() {
    if (m_IsDonePrepare || m_IsError)
        return;
    const Ref<ABResourceObjectHandler> bundles[] = {m_ActionDBResObjHandler, m_ScriptResObjHandler,
                                                    m_SpriteListDBResObjHandler};
    if (!std::ranges::all_of(bundles, [](const auto& bundle) { return bundle && bundle->IsDone(); }))
        return;
    m_ActionDB = FirstObject<ComicActionListDB>(m_ActionDBResObjHandler);
    m_Script = FirstObject<ComicScriptDB>(m_ScriptResObjHandler);
    m_SpriteListDB = FirstObject<ComicSpriteListDB>(m_SpriteListDBResObjHandler);
    // A failed bundle is done too, but has nothing to read.
    if (!m_ActionDB || !m_Script || !m_SpriteListDB) {
        m_IsError = true;
        // Keeps the first cause found, in the order action list, script, sprite list. A bundle
        // that loaded but held no table may add none, so an error can come without a cause.
        for (const auto& bundle : bundles)
            m_Why = m_Why ? m_Why : bundle->Why();
        return;
    }
    m_SpriteListParam =
        ComicSpriteListDB::OrZero(m_SpriteListDB->FindBy(&ComicSpriteListDB_Param::m_ComicName, m_ComicName));
    m_IsDonePrepare = true;
}

std::vector<ComicCommand> ComicDBManager::GetScriptCommandList() const {
    std::vector<ComicCommand> commands;
    if (!m_Script)
        return commands;
    for (const ComicScriptDB_Param& entry : m_Script->m_Params) {
        if (entry.m_ComicName != m_ComicName)
            continue;
        for (const ComicScriptDB_Data& row : entry.m_Datas)
            commands.emplace_back(row.m_CommandName, row.m_Args);
    }
    return commands;
}

std::optional<ComicAction> ComicDBManager::GetComicAction(const std::optional<std::string>& actionName) const {
    if (!actionName || actionName->empty() || *actionName == ComicDefine::INVALID_ACTION_NAME || !m_ActionDB)
        return std::nullopt;
    const ComicActionListDB_Param* found = m_ActionDB->FindBy(&ComicActionListDB_Param::m_ActionName, *actionName);
    if (!found)
        return std::nullopt;
    ComicAction action;
    for (const ComicActionListDB_Data& row : found->m_Datas)
        action.AddKey(row.m_Sec, row.m_CurveType, ActionElement(row.m_ElementType, row.m_Args));
    return action;
}

// The place doubles as the sprite's default priority, so reordering the table's rows changes it:
// the third row gives 2, and a missing name gives -1.
int ComicDBManager::GetSpriteDataIdx(const std::string& refName) const {
    return FindIndex(m_SpriteListParam.m_Datas,
                     [&](const ComicSpriteListDB_Data& row) { return row.m_RefName == refName; });
}

ComicSpriteListDB_Data ComicDBManager::GetSpriteDBData(const std::string& refName) const {
    const int index = GetSpriteDataIdx(refName);
    return index < 0 ? ComicSpriteListDB_Data{} : m_SpriteListParam.m_Datas[index];
}
