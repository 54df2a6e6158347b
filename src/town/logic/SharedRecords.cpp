/*
 * Decides whether a building serves a schedule tag. Character and building are first reduced to
 * small check records, with the character's title and the building's traits looked up in the
 * bank's tables. Serves then compares the two by the tag's rule, and the IsAccessSearchBuild
 * overloads look the tag up for it, with or without a character.
 */
#include "town/logic/SharedRecords.h"

#include "town/logic/ScheduleDatabaseBank.h"

namespace CommonLogic {

// The pointer leads into the vector, so it must not be kept across a change to the list.
const UserTownData::BuildObjectData* UserTownData::GetBuildObjectDataAtBuildMngID(int64_t mngID) const {
    const auto found = std::ranges::find(m_BuildObjectDatas, mngID, &BuildObjectData::m_ManageID);
    return found == m_BuildObjectDatas.end() ? nullptr : &*found;
}

namespace TownAccessCheck {

ChrCheckDataBase::ChrCheckDataBase(const UserCharacterData& character)
    : m_ManageID(character.MngID), m_Title(ScheduleDatabaseBank::GetNamed(character.Param.NamedType).m_TitleType),
      m_ClassID(character.Param.ClassType), m_Element(character.Param.ElementType) {}

void BuildCheckDataBase::SetBuildParam(const UserTownData::BuildObjectData& building) {
    m_ManageID = building.m_ManageID;
    SetObject(building.m_ObjID, ScheduleDatabaseBank::GetTownObject(building.m_ObjID));
}

// Replaces the whole record, so nothing of an earlier building stays behind. The management id is
// passed through, which is why SetBuildParam sets it first.
void BuildCheckDataBase::SetObject(int objID, const TownObjectListDB_Param& object) {
    *this = {m_ManageID,         objID, object.m_TitleType, object.m_ClassID, object.m_ElementID, object.m_Category,
             object.m_ResourceID};
}

bool Serves(const ChrCheckDataBase* character, const BuildCheckDataBase& building, const ScheduleNameDB_Param& tag) {
    // The enumerators stand for the numbers of m_BuildMoveType, counted from 0, so their order
    // must not change. An unknown number serves no building.
    enum Rule { Any, OneResource, OwnClass, OwnElement, AnyBuff, AnyYield, AnyClass, AnyElement };
    switch (tag.m_BuildMoveType) {
    case Any: return true;
    case OneResource: return building.m_ResourceID == tag.m_BuildMoveCode;
    case OwnClass: return character && character->IsCheckToCharaClass(building.m_ClassID);
    case OwnElement: return character && character->IsCheckToElement(building.m_ElementID);
    case AnyBuff: return building.m_Category == eTownObjectCategory::Buf;
    case AnyYield:
        return building.m_Category == eTownObjectCategory::Item || building.m_Category == eTownObjectCategory::Money;
    case AnyClass: return building.m_ClassID != eClassType::None;
    case AnyElement: return building.m_ElementID != eElementType::None;
    default: return false;
    }
}

bool IsAccessSearchBuild(const ChrCheckDataBase& character, const BuildCheckDataBase& building, int accessID) {
    return Serves(&character, building, ScheduleDatabaseBank::GetScheduleName(accessID));
}

bool IsAccessSearchBuild(const BuildCheckDataBase& building, int accessID) {
    return Serves(nullptr, building, ScheduleDatabaseBank::GetScheduleName(accessID));
}

} // namespace TownAccessCheck
} // namespace CommonLogic
