#pragma once

#include "comic/ComicCommand.h"
#include "comic/stage/ComicAction.h"
#include "comic/tables/ComicTables.h"

class ABResourceLoader;
class ABResourceObjectHandler;

/// Loads the tables of one comic through its owner's loader, which also lets go of them.
class ComicDBManager {
public:
    static constexpr const char* ACTIONDB_PATH = "comic/comicactionlist.cuast";
    static constexpr const char* SCRIPT_PATH_BASE = "comic/script/comicscript_";
    static constexpr const char* SPRITELIST_PATH_BASE = "comic/spritelist/comicspritelist_";

    /// Sets IsError at once when a table's bundle is not installed.
    void Prepare(ABResourceLoader& loader, const std::string& groupName, const std::string& comicName);
    /// Once a frame, after the loader's own update. A bundle that fails to load, or holds no table, sets IsError.
    void UpdatePrepare();
    bool IsDonePrepare() const { return m_IsDonePrepare; }
    bool IsError() const { return m_IsError; }
    /// Of an error that the system caused, refusing a file, that cause; otherwise none.
    const Cause& Why() const { return m_Why; }

    /// Every command of the comic, of all its entries in table order.
    std::vector<ComicCommand> GetScriptCommandList() const;
    /// Made anew on every call. None for "無し", an empty name or one that the list lacks.
    std::optional<ComicAction> GetComicAction(const std::optional<std::string>& actionName) const;
    /// The row's place in the comic's sprite list, or -1.
    int GetSpriteDataIdx(const std::string& refName) const;
    int GetSpriteDefaultPriority(const std::string& refName) const { return GetSpriteDataIdx(refName); }
    /// An empty row when there is none.
    ComicSpriteListDB_Data GetSpriteDBData(const std::string& refName) const;

private:
    ABResourceLoader* m_Loader = nullptr;
    Ref<ABResourceObjectHandler> m_ActionDBResObjHandler;
    Ref<ABResourceObjectHandler> m_SpriteListDBResObjHandler;
    Ref<ABResourceObjectHandler> m_ScriptResObjHandler;
    Ref<ComicActionListDB> m_ActionDB;
    Ref<ComicSpriteListDB> m_SpriteListDB;
    Ref<ComicScriptDB> m_Script;
    /// The comic's entry of the sprite list.
    ComicSpriteListDB_Param m_SpriteListParam;
    std::string m_ComicName;
    bool m_IsDonePrepare = false;
    bool m_IsError = false;
    Cause m_Why;
};
