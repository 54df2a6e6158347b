/*
 * Lists the reflected fields of the tips, their rows and pages, and finds a row by id or by the
 * event quest type in its options.
 */
#include "data/master/tables/TutorialTipsListDB.h"

FIELDS(TutorialTipsListDB_Data, m_ImageID, m_Title, m_Text);
FIELDS(TutorialTipsListDB_Param, m_ID, m_IsAPI, m_IsCloseAfterViewAllPages, m_Option, m_OptionArgs, m_Datas);
FIELDS(TutorialTipsListDB, m_Params);

namespace TutorialTipsListDB_Ext {

const TutorialTipsListDB_Param& GetParam(const TutorialTipsListDB& db, eTutorialTipsListDB id) {
    return db.Get(id);
}

int FindID_OptionMap(const TutorialTipsListDB& db, int eventQuestType) {
    constexpr int OPTION_MAP = 0;
    const TutorialTipsListDB_Param* tips = db.FindIf([&](const TutorialTipsListDB_Param& row) {
        // The emptiness test has to come before the read of element 0, because a row may carry no
        // arguments.
        return row.m_Option == OPTION_MAP && !row.m_OptionArgs.empty() && row.m_OptionArgs[0] == eventQuestType;
    });
    return tips ? ToInt(tips->m_ID) : -1;
}

} // namespace TutorialTipsListDB_Ext
