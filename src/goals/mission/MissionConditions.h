#pragma once

/// What the rules of missions work on: a mission's progress (a value), and what the player did (a condition).
namespace CommonLogic {

struct MissionValue {
    int m_Rate = 0;
    int m_MaxRate = 0;
};

struct MissionAllCompleteValue : MissionValue {
    int m_Category = 0;
};

struct MissionEvolutionValue : MissionValue {
    int m_CheckNum = 0;
};

struct MissionCharaFriendShipValue : MissionValue {
    /// The person.
    int m_SubCode = 0;
};

struct MissionConditionBase {
    virtual ~MissionConditionBase() = default;
};

struct MissionSystemCondition : MissionConditionBase {
    MissionSystemCondition() = default;
    MissionSystemCondition(int loginDays, int continutyLoginDays, int userLevel)
        : m_LoginDays(loginDays), m_ContinutyLoginDays(continutyLoginDays), m_UserLevel(userLevel) {}

    int m_LoginDays = 0;
    int m_ContinutyLoginDays = 0;
    int m_UserLevel = 0;
};

/// One mission of the log, as the mission to complete them all sees it.
struct MissionAllCompleteCondition : MissionConditionBase {
    MissionAllCompleteCondition() = default;
    MissionAllCompleteCondition(int category, int state) : m_Category(category), m_State(state) {}

    int m_Category = 0;
    int m_State = 0;
};

struct MissionEditEvolutionCondition : MissionConditionBase {
    explicit MissionEditEvolutionCondition(int evolutionNum = 0) : m_EvolutionNum(evolutionNum) {}

    int m_EvolutionNum;
};

/// The weapons of one party, slot by slot.
struct WeaponEquipChange {
    std::vector<int64_t> m_BeforeManagedWeaponIds;
    std::vector<int64_t> m_AfterManagedWeaponIds;

    bool CheckChanged() const;
};

struct MissionEditWeaponEquipCondition : MissionConditionBase {
    MissionEditWeaponEquipCondition() = default;
    explicit MissionEditWeaponEquipCondition(std::vector<WeaponEquipChange> changes)
        : m_WeaponEquipChanges(std::move(changes)) {}

    std::vector<WeaponEquipChange> m_WeaponEquipChanges;
};

struct MissionBattleQuestClearCondition : MissionConditionBase {
    MissionBattleQuestClearCondition() = default;
    MissionBattleQuestClearCondition(bool isBattle, bool isClear) : m_IsBattle(isBattle), m_IsClear(isClear) {}

    bool m_IsBattle = false;
    bool m_IsClear = false;
};

struct MissionTownBuildCondition : MissionConditionBase {
    MissionTownBuildCondition() = default;
    MissionTownBuildCondition(int nextLevel, int openState) : m_NextLevel(nextLevel), m_OpenState(openState) {}

    int m_NextLevel = 0;
    int m_OpenState = 0;
};

/// The two lists pair up by index.
struct MissionCharaFriendShipCondition : MissionConditionBase {
    MissionCharaFriendShipCondition() = default;
    MissionCharaFriendShipCondition(std::vector<int> namedTypes, std::vector<int> levels)
        : m_NamedTypes(std::move(namedTypes)), m_Levels(std::move(levels)) {}

    std::vector<int> m_NamedTypes;
    std::vector<int> m_Levels;
};

} // namespace CommonLogic
