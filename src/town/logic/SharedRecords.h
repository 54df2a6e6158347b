#pragma once

#include "character/CharacterEnums.h"
#include "town/TownEnums.h"

struct ScheduleNameDB_Param;
struct TownObjectListDB_Param;

namespace CommonLogic {

/// As much of a character as its schedule goes by.
struct CharacterParam {
    int64_t MngID = -1;
    uint32_t UniqueID = 0;
    int CharaID = 0;
    eCharaNamedType NamedType{};
    eRare RareType{};
    eClassType ClassType{};
    eElementType ElementType{};
};

struct UserCharacterData {
    int64_t MngID = -1;
    CharacterParam Param;
};

struct UserTownData {
    static constexpr int Version = 1;

    struct BuildObjectData {
        int64_t m_ManageID = 0;
        int m_BuildPointIndex = 0;
        int m_ObjID = 0;
        int m_Lv = 0;
        bool m_IsOpen = false;
    };

    int GetBuildObjectDataNum() const { return Count(m_BuildObjectDatas); }
    const BuildObjectData& GetBuildObjectDataAt(int index) const { return m_BuildObjectDatas.at(index); }
    /// Null when there is none.
    const BuildObjectData* GetBuildObjectDataAtBuildMngID(int64_t mngID) const;

    int64_t MngID = 0;
    std::vector<BuildObjectData> m_BuildObjectDatas;
};

/// Which building serves a schedule tag.
namespace TownAccessCheck {

struct ChrCheckDataBase {
    ChrCheckDataBase() = default;
    explicit ChrCheckDataBase(const UserCharacterData& character);
    bool IsCheckToCharaClass(eClassType classType) const { return classType == m_ClassID; }
    bool IsCheckToElement(eElementType element) const { return element == m_Element; }

    int64_t m_ManageID = 0;
    eTitleType m_Title{};
    eClassType m_ClassID{};
    eElementType m_Element{};
};

struct BuildCheckDataBase {
    void SetBuildParam(const UserTownData::BuildObjectData& building);
    void SetObject(int objID, const TownObjectListDB_Param& object);

    int64_t m_ManageID = 0;
    int m_ObjID = 0;
    eTitleType m_Title{};
    eClassType m_ClassID{};
    eElementType m_ElementID{};
    eTownObjectCategory m_Category{};
    int m_ResourceID = 0;
};

/// The rule itself. Those that go by the character fail without one.
bool Serves(const ChrCheckDataBase* character, const BuildCheckDataBase& building, const ScheduleNameDB_Param& tag);
/// A tag that the table lacks accepts any building.
bool IsAccessSearchBuild(const ChrCheckDataBase& character, const BuildCheckDataBase& building, int accessID);
bool IsAccessSearchBuild(const BuildCheckDataBase& building, int accessID);

} // namespace TownAccessCheck

} // namespace CommonLogic
