#pragma once

#include "data/master/Table.h"
#include "data/master/TutorialIds.h"

struct TutorialTipsListDB_Data {
    RECORD(TutorialTipsListDB_Data);

    int m_ImageID = 0;
    std::string m_Title;
    std::string m_Text;
};

struct TutorialTipsListDB_Param {
    RECORD(TutorialTipsListDB_Param);

    eTutorialTipsListDB m_ID{};
    uint8_t m_IsAPI = 0;
    uint8_t m_IsCloseAfterViewAllPages = 0;
    int m_Option = 0;
    std::vector<int> m_OptionArgs;
    std::vector<TutorialTipsListDB_Data> m_Datas;
};

/// The picture pages that introduce a feature.
class TutorialTipsListDB : public IndexedTable<TutorialTipsListDB_Param, &TutorialTipsListDB_Param::m_ID> {
    RECORD(TutorialTipsListDB, Asset);
};

namespace TutorialTipsListDB_Ext {

const TutorialTipsListDB_Param& GetParam(const TutorialTipsListDB& db, eTutorialTipsListDB id);
/// The tips that explain the map of an event; -1 when it has none.
int FindID_OptionMap(const TutorialTipsListDB& db, int eventQuestType);

} // namespace TutorialTipsListDB_Ext
