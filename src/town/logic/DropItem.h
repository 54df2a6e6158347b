#pragma once

#include "town/tables/TownObjectLevelUpDB.h"

/// CommonLogic is what a server could run as well: it works on copies of the records and tables, and is told the time.
namespace CommonLogic {

struct DropItemData {
    /// In hundredths of a per cent.
    int16_t m_WakeUp = 0;
    int m_ResultNo = 0;
};

/// What a building yields at one level.
struct DropItemPakage {
    int m_Level = 0;
    int m_LimitNum = 0;
    /// Milliseconds for each item.
    int m_ChkTime = 0;
    std::vector<DropItemData> m_Table;

    /// Draws one; the first when the weights fall short.
    int CalcItemIndex() const;
    bool IsChkListUpOneItem() const { return m_Table.size() < 2; }
};

struct DropItemTool {
    /// A level-up list.
    int m_KeyID = 0;
    std::vector<DropItemPakage> m_Table;
};

struct DropItemInfo {
    int m_CalcNum = 0;
    bool m_Max = false;
    int64_t m_UpTime = 0;
    int m_LimitNum = 0;
    /// The level's place in its tool.
    int m_TableID = 0;
    int m_FirstDropID = 0;

    /// The items that wait after so long.
    int CalcTimeToUp(int64_t elapsedMs);
};

/// The level-up table, sorted into a tool for each list that drops anything.
class DropItemList {
public:
    explicit DropItemList(const TownObjectLevelUpDB& levels);

    /// Null when the list has none.
    const DropItemTool* GetKeyIDToDatabase(int keyID) const;

private:
    std::vector<DropItemTool> m_DataList;
};

struct DropItemState {
    int m_ResultNo = 0;
    int m_AddNum = 0;
};

struct DropItemBuildState {
    bool m_IsOpen = false;
    /// The last collection, in milliseconds; 0 for never.
    int64_t m_ActionTime = 0;
    int m_Level = 0;
};

struct CalcDropItemListCondition {
    int64_t m_SystemTime = 0;
    const DropItemTool* m_DropItemTool = nullptr;
};

struct DstCalcDropItemList {
    std::vector<DropItemState> m_List;
    int64_t m_ActionTime = 0;
};

namespace LogicDropItem {

/// `info` stays as it is for a level that has no package.
const DropItemTool* CalcDropPeformsnce(DropItemInfo& info, const DropItemTool* tool, int level);
/// Adds a building's waiting items, all of one drawn kind. False, and nothing changes, when it cannot be collected.
bool LogicCalcDropItemList(DstCalcDropItemList& dst, const DropItemBuildState& build,
                           const CalcDropItemListCondition& condition);
void CheckDropItem(std::vector<DropItemState>& list, int resultNo, int add);

} // namespace LogicDropItem

struct FieldObjDropItem {
    int m_OptionKey = 0;
    std::vector<DropItemState> m_List;
    DropItemInfo m_Info;

    void CheckDropItem(int resultNo, int add) { LogicDropItem::CheckDropItem(m_List, resultNo, add); }
};

} // namespace CommonLogic
