/*
 * Gathers the buffs of the player's buildings into one flat list and answers queries on it.
 * CalcTownBuff fills the list from the town and the master tables; each query hands Sum a test
 * that picks entries, and the array forms then place the sums by type number. CalcTownGold does
 * not use the list: it walks the same buildings for their money drops.
 */
#include "town/TownBuff.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/logic/DropItem.h"
#include "town/tables/TownObjectBuffDB.h"
#include "town/tables/TownObjectListDB.h"

FIELDS(TownBuff::BuffParam, m_Type, m_Val);
FIELDS(TownBuff::BuffData, m_CondType, m_Cond, m_Param);
FIELDS(TownBuff, m_List);

namespace {

/// A half goes to the even neighbour.
float RoundBuff(float value) {
    // With two digits the scale is 100: 1.125 becomes 112.5 and then 1.12, while 1.375 becomes
    // 137.5 and then 1.38.
    const double scale = std::pow(10, TownBuff::ROUND_DIGIT);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

template <size_t COUNT>
std::array<float, COUNT> ByType(const std::vector<TownBuff::BuffParam>& sums) {
    std::array<float, COUNT> values{};
    for (const TownBuff::BuffParam& sum : sums) {
        // None is -1 and has no slot, and a type at or beyond COUNT is dropped as well. Slots
        // without a sum stay 0.
        if (HasIndex(values, sum.m_Type))
            values[ToInt(sum.m_Type)] = sum.m_Val;
    }
    return values;
}

} // namespace

TownBuff TownBuff::CalcTownBuff() {
    const TownObjectBuffDB& buffs = DatabaseManager::Current().TownObjBuffDB();
    TownBuff town;
    for (const auto& building : UserDataManager::Current().GetUserTownData()->Buildings()) {
        // A building at level 0 gives nothing, and its level would make the index below -1.
        if (building->m_Lv < 1)
            continue;
        // The buff belongs to the contents object of the same title type, so the building's own id
        // is mapped first.
        const TownObjectListDB_Param& object =
            UserTownUtil::GetTownResouceData(TownUtility::CalcAreaToContentID(building->m_ObjID));
        for (const TownObjectBuffDB_Data& buff : TownObjectBuffDB_Ext::GetParam(buffs, object.m_BuffParamID).m_Datas) {
            // Levels count from 1 and the values from 0, so level 3 reads index 2.
            const float value = ElementOrZero(buff.m_Value, building->m_Lv - 1);
            town.AddBuffData({buff.m_TargetConditionType, buff.m_TargetCondition, {buff.m_BuffType, value}});
        }
    }
    return town;
}

int64_t TownBuff::CalcTownGold() {
    int64_t gold = 0;
    for (const auto& building : UserDataManager::Current().GetUserTownData()->Buildings()) {
        CommonLogic::DropItemInfo info;
        // The order matters: the call fills `info`, and only then can its limit be read.
        if (!building->m_IsOpen || building->m_Lv < 1 ||
            !UserTownUtil::CalcTownBuildToDropItemState(info, building->m_ManageID) || info.m_LimitNum == 0)
            continue;
        const auto drop = UserTownUtil::GetFieldDropItems(info.m_FirstDropID);
        // Only the first drop id is looked at; a drop of another category adds nothing.
        gold += drop && drop->m_Category == UserScheduleData::eDropCategory::Money ? drop->m_Num : 0;
    }
    return gold;
}

std::vector<TownBuff::BuffParam> TownBuff::Sum(const std::function<bool(const BuffData&)>& selects) const {
    std::vector<BuffParam> sums;
    for (const BuffData& entry : m_List) {
        if (!selects(entry))
            continue;
        const auto sum = std::ranges::find(sums, entry.m_Param.m_Type, &BuffParam::m_Type);
        if (sum == sums.end())
            sums.push_back(entry.m_Param);
        else
            sum->m_Val += entry.m_Param.m_Val;
    }
    // Rounding waits until the sums are complete: 0.004 and 0.004 give 0.01, where rounding each
    // first would give 0.
    for (BuffParam& sum : sums)
        sum.m_Val = RoundBuff(sum.m_Val);
    return sums;
}

std::vector<TownBuff::BuffParam> TownBuff::GetBuffData(eTownObjectBuffTargetConditionType condType, int cond) const {
    // Only this very condition matches, so buffs for everyone are left out unless None is asked
    // for.
    return Sum([&](const BuffData& entry) { return entry.m_CondType == condType && entry.m_Cond == cond; });
}

std::vector<TownBuff::BuffParam> TownBuff::GetTypeData(eTownObjectBuffTargetConditionType condType,
                                                       eTownObjectBuffType type) const {
    // All picked entries share one type, so the result has one element at most. Whom they serve
    // within the condition type does not matter.
    return Sum([&](const BuffData& entry) { return entry.m_CondType == condType && entry.m_Param.m_Type == type; });
}

std::vector<TownBuff::BuffParam> TownBuff::GetBuffParam(eTitleType title, eClassType classType,
                                                        eElementType element) const {
    return Sum([&](const BuffData& entry) {
        using enum eTownObjectBuffTargetConditionType;
        // Entries from different conditions end in one sum: Hp 5 for everyone and Hp 3 for the
        // character's class give Hp 8.
        switch (entry.m_CondType) {
        case None: return true;
        case TitleType: return entry.m_Cond == ToInt(title);
        case ClassType: return entry.m_Cond == ToInt(classType);
        case ElementType: return entry.m_Cond == ToInt(element);
        }
        return false;
    });
}

std::array<float, 6> TownBuff::GetStatusBuff(eTitleType title, eClassType classType, eElementType element) const {
    // Six slots hold Hp (0) to Spd (5); Luck and the resistances fall outside and are dropped.
    return ByType<6>(GetBuffParam(title, classType, element));
}

std::array<float, ToInt(eTownObjectBuffType::Num)> TownBuff::GetBuffParamArray(eTitleType title, eClassType classType,
                                                                               eElementType element) const {
    return ByType<ToInt(eTownObjectBuffType::Num)>(GetBuffParam(title, classType, element));
}
