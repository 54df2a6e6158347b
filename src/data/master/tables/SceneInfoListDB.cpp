/*
 * Lists the reflected fields of the scene table and finds a row by its scene id.
 */
#include "data/master/tables/SceneInfoListDB.h"

FIELDS(SceneInfoListDB_Param, m_SceneID, m_ResourceName, m_SceneName);
FIELDS(SceneInfoListDB, m_Params);

namespace SceneInfoListDB_Ext {

const SceneInfoListDB_Param& GetParam(const SceneInfoListDB& db, eSceneInfo sceneInfo) {
    return db.Get(sceneInfo);
}

} // namespace SceneInfoListDB_Ext
