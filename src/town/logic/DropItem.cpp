/*
 * Works out what a town building has dropped since its last action. DropItemList groups the
 * level-up rows into one tool per id, with one package of weighted results per row.
 * LogicCalcDropItemList picks the package for the building's level, rolls one result, turns the
 * elapsed time into a count and merges both into the caller's list.
 */
#include "town/logic/DropItem.h"

namespace CommonLogic {
namespace {

constexpr size_t MAX_ITEMS = 10;
constexpr int WEIGHT_PER_PERCENT = 100;

DropItemPakage PackageOf(const TownObjectLevelUpDB_Param& row) {
    DropItemPakage package{row.m_TargetLv, row.m_LimitNum, row.m_WakeTime * 1000};
    // Percentages and results are paired by position, up to the shorter list or ten pairs. Weights
    // are hundredths of a percent: 12.5 becomes 1250.
    for (size_t i = 0; i < std::min({MAX_ITEMS, row.m_Parsent.size(), row.m_ResultNo.size()}); ++i) {
        package.m_Table.push_back({static_cast<int16_t>(TruncToInt(row.m_Parsent[i] * WEIGHT_PER_PERCENT)),
                                   static_cast<int>(row.m_ResultNo[i])});
    }
    return package;
}

} // namespace

int DropItemPakage::CalcItemIndex() const {
    int roll = Random::Range(0, 100 * WEIGHT_PER_PERCENT);
    // Each weight is taken off the roll until less than 1 is left. With weights 3000 and 7000, a
    // roll of 4500 leaves 1500, then -5500, and gives index 1. If the weights run out first, index
    // 0 is used.
    return std::max(FindIndex(m_Table, [&](const DropItemData& item) { return (roll -= item.m_WakeUp) < 1; }), 0);
}

int DropItemInfo::CalcTimeToUp(int64_t elapsedMs) {
    // An up time of 0 yields no items instead of a division by zero. With 60000 ms and a limit of
    // 5, 150000 ms gives 2, and 400000 ms gives 6, capped at 5.
    const int64_t count = m_UpTime == 0 ? 0 : elapsedMs / m_UpTime;
    m_Max = count >= m_LimitNum;
    return m_CalcNum = m_Max ? m_LimitNum : static_cast<int>(count);
}

DropItemList::DropItemList(const TownObjectLevelUpDB& levels) {
    OrderedMap<int, std::vector<DropItemPakage>> packagesByList;
    for (const TownObjectLevelUpDB_Param& row : levels.m_Params) {
        if (row.m_LimitNum > 0) {
            packagesByList[row.m_ID].push_back(PackageOf(row));
        }
    }
    for (auto& [listID, packages] : packagesByList) {
        m_DataList.push_back({listID, std::move(packages)});
    }
}

const DropItemTool* DropItemList::GetKeyIDToDatabase(int keyID) const {
    const auto found = std::ranges::find(m_DataList, keyID, &DropItemTool::m_KeyID);
    // The pointer leads into m_DataList, so it holds only while that list is unchanged.
    return found == m_DataList.end() ? nullptr : &*found;
}

const DropItemTool* LogicDropItem::CalcDropPeformsnce(DropItemInfo& info, const DropItemTool* tool, int level) {
    const int place = tool ? FindIndex(tool->m_Table,
                                       [=](const DropItemPakage& package) {
                                           return package.m_Level == level && package.m_LimitNum != 0;
                                       })
                           : -1;
    // Without a matching package info stays as it came in and tool is returned all the same, so a
    // non-null result does not prove a match.
    if (place >= 0) {
        const DropItemPakage& package = tool->m_Table[place];
        info = {.m_UpTime = package.m_ChkTime,
                .m_LimitNum = package.m_LimitNum,
                .m_TableID = place,
                .m_FirstDropID = ElementOrZero(package.m_Table, 0).m_ResultNo};
    }
    return tool;
}

bool LogicDropItem::LogicCalcDropItemList(DstCalcDropItemList& dst, const DropItemBuildState& build,
                                          const CalcDropItemListCondition& condition) {
    const int64_t elapsed = condition.m_SystemTime - build.m_ActionTime;
    DropItemInfo info;
    if (!build.m_IsOpen || build.m_ActionTime == 0 || elapsed <= 0 ||
        !CalcDropPeformsnce(info, condition.m_DropItemTool, build.m_Level)) {
        return false;
    }
    const DropItemPakage package = ElementOrZero(condition.m_DropItemTool->m_Table, info.m_TableID);
    if (package.m_Table.empty()) {
        return false;
    }
    // One roll covers the whole span, so the full count goes to a single result; a span shorter
    // than the up time adds 0.
    CheckDropItem(dst.m_List, package.m_Table[package.CalcItemIndex()].m_ResultNo, info.CalcTimeToUp(elapsed));
    dst.m_ActionTime = condition.m_SystemTime;
    return true;
}

void LogicDropItem::CheckDropItem(std::vector<DropItemState>& list, int resultNo, int add) {
    const auto known = std::ranges::find(list, resultNo, &DropItemState::m_ResultNo);
    if (known == list.end()) {
        list.push_back({resultNo, add});
    } else {
        known->m_AddNum += add;
    }
}

} // namespace CommonLogic
