/*
 * Lists the reflected fields of the tutorial messages and finds a message row by its id.
 */
#include "data/master/tables/TutorialMessageListDB.h"

FIELDS(TutorialMessageListDB_Param, m_ID, m_Position, m_Text);
FIELDS(TutorialMessageListDB, m_Params);

namespace TutorialMessageListDB_Ext {

const TutorialMessageListDB_Param& GetParam(const TutorialMessageListDB& db, eTutorialMessageListDB id) {
    return db.Get(id);
}

} // namespace TutorialMessageListDB_Ext
