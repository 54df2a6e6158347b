#pragma once

#include "data/master/SceneInfo.h"
#include "data/master/Table.h"

struct SceneInfoListDB_Param {
    RECORD(SceneInfoListDB_Param);

    eSceneInfo m_SceneID{};
    std::string m_ResourceName;
    std::string m_SceneName;
};

/// The title and icon that the header shows for each place.
class SceneInfoListDB : public IndexedTable<SceneInfoListDB_Param, &SceneInfoListDB_Param::m_SceneID> {
    RECORD(SceneInfoListDB, Asset);
};

namespace SceneInfoListDB_Ext {

const SceneInfoListDB_Param& GetParam(const SceneInfoListDB& db, eSceneInfo sceneInfo);

} // namespace SceneInfoListDB_Ext
