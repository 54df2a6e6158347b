/*
 * Keeps the buildings on a town's grid and the number of facilities owned by object id. A building
 * may be linked to its facility through m_Object, and ChangeBuildPoint, SetActionTime and AddLevel
 * write to both so that the two agree. Lookups walk the list in order, and both ways of removing
 * end in RemoveBuildObjectDataAtIndex, which takes the building off its point before erasing it.
 */
#include "town/UserTownData.h"

#include "town/FoundLast.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"

using BuildObjectUp = UserTownData::BuildObjectUp;
using BuildObjectData = UserTownData::BuildObjectData;

// The link to a facility is not among the stored fields, so it has to be made again after a town
// is read.
FIELDS(BuildObjectUp, m_ManageID, m_BuildPointIndex, m_ObjID, m_Lv, m_IsOpen, m_BuildingMs, m_ActionTime);

void BuildObjectData::ChangeBuildPoint(int point, bool check) {
    m_BuildPointIndex = point;
    if (m_Object) {
        m_Object->SetBuildPoint(point);
        // Assigned rather than or-ed: a move with `check` false also withdraws a report still
        // waiting from an earlier move.
        m_Object->m_ChangeState = check;
    }
}

void BuildObjectData::ChangeStoreData(const UserTownObjectData& facility, int64_t markTime) {
    // The build point and m_BuildingMs stay, and m_Object goes on naming whatever it named before
    // until the caller links the new facility.
    m_IsOpen = facility.OpenState() == UserTownObjectData::eOpenState::Open;
    m_Lv = facility.Lv();
    m_ManageID = facility.m_ManageID;
    m_ObjID = facility.ObjID();
    m_ActionTime = markTime;
}

void BuildObjectData::SetStoreState() {
    if (m_Object) {
        m_Object->SetOpenState(UserTownObjectData::eOpenState::Non);
    }
}

void BuildObjectData::ClearChangeState() {
    if (m_Object) {
        m_Object->m_ChangeState = false;
    }
}

void BuildObjectData::SetActionTime(int64_t time) {
    m_ActionTime = time;
    if (m_Object) {
        m_Object->SetActionTime(time);
    }
}

bool BuildObjectData::AddLevel(int levels) {
    // Tested before either copy is touched, so a refusal leaves both as they were. At level 4 of
    // 5, adding 2 is refused and adding 1 gives 5.
    if (m_Lv + levels > MaxLevel()) {
        return false;
    }
    m_Lv += levels;
    if (m_Object) {
        m_Object->Lv() += levels;
    }
    return true;
}

int BuildObjectData::AddChkLevel(int levels) const {
    if (m_Object) {
        return m_Object->AddChkLevel(levels);
    }
    // A step past the highest level gives the present level, not the highest: level 4 of 5 plus 2
    // stays 4.
    return m_Lv + levels > MaxLevel() ? m_Lv : m_Lv + levels;
}

void BuildObjectData::ChangeLevelUp(int64_t markTime, bool open) {
    m_IsOpen = open;
    m_BuildingMs = markTime;
    // The later time wins, so progress never starts before the mark: an action time of 800 stays
    // with a mark of 500.
    m_ActionTime = std::max(m_ActionTime, markTime);
}

int BuildObjectData::MaxLevel() const {
    // Looked up by m_ObjID at each call, so the limit follows the new object after
    // ChangeStoreData.
    return UserTownUtil::GetTownResouceData(m_ObjID).m_MaxLevel;
}

void UserTownData::ClearData(int64_t id, int64_t stamp) {
    if (id == -1 || id != MngID() || stamp != DataUp()) {
        // Unlike a removal, this does not go through ChangeBuildPoint, so linked facilities keep
        // their build point.
        m_BuildObjectDatas.clear();
    }
    SetMngID(id);
    SetDataUp(stamp);
}

Ref<BuildObjectData> UserTownData::GetBuildObjectDataAtBuildPointIndex(int point) const {
    return FindFirst(m_BuildObjectDatas, [=](const auto& building) { return building->m_BuildPointIndex == point; });
}

Ref<BuildObjectData> UserTownData::GetBuildObjectDataAtBuildMngID(int64_t mngID) const {
    return FindFirst(m_BuildObjectDatas, [=](const auto& building) { return building->m_ManageID == mngID; });
}

Ref<BuildObjectData> UserTownData::GetBuildObjectDataAtBuildMngID(int64_t mngID, FoundLast& hint) const {
    return FindFoundLast(m_BuildObjectDatas, hint, [=](const auto& building) { return building->m_ManageID == mngID; });
}

void UserTownData::RemoveBuildObjectDataAtBuildPointIndex(int point) {
    RemoveBuildObjectDataAtIndex(IndexOf(m_BuildObjectDatas, GetBuildObjectDataAtBuildPointIndex(point)));
}

void UserTownData::RemoveBuildObjectDataAtIndex(int index) {
    if (HasIndex(m_BuildObjectDatas, index)) {
        // Done before the erase, after which the index would name the next building. Whoever still
        // holds the Ref, and the linked facility, see point -1.
        m_BuildObjectDatas[index]->ChangeBuildPoint(-1, /*check=*/false);
        m_BuildObjectDatas.erase(m_BuildObjectDatas.begin() + index);
    }
}

std::vector<BuildObjectUp> UserTownData::CreateBuildTable() const {
    std::vector<BuildObjectUp> table;
    for (const auto& building : m_BuildObjectDatas) {
        table.emplace_back().CopyData(*building);
    }
    return table;
}

void UserTownData::AddStoreDataNum(int objID, int change) {
    // An id without an entry starts from 0 here. Owning 2 and changing by -2 gives 0, which
    // removes the entry, so no zero or negative count stays behind.
    if ((m_StoreDatas[objID] += change) < 1) {
        m_StoreDatas.Remove(objID);
    }
}

int UserTownData::GetBuildNumByCategory(eTownObjectCategory category) const {
    // Buildings still under construction count too, as m_IsOpen is not looked at.
    return static_cast<int>(std::ranges::count_if(m_BuildObjectDatas, [category](const Ref<BuildObjectData>& building) {
        return TownUtility::GetResourceCategory(TownUtility::CalcAreaToContentID(building->m_ObjID)) == category;
    }));
}
