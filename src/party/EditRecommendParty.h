#pragma once

#include "character/CharacterEnums.h"

class UserCharacterData;
class UserWeaponData;

/// The six statuses that a recommendation can put first, by their place in the filter.
enum class eCharaStatus { Hp, Atk, Mgc, Def, MDef, Spd };

/// Proposes a party: up to five of the player's characters, each with the best weapon that it can carry, chosen
/// greedily by one status within the party cost, among the characters that pass the filters, and never two cards of
/// one evolution chain. It only computes; the screen writes the proposal into the party.
class EditRecommendParty {
public:
    struct ResultData {
        /// The character's management id.
        int64_t m_CharaMngId = -1;
        /// The weapon's management id; -1 for none.
        int64_t m_WeaponMngId = -1;
    };

    template <class T>
    struct Scored {
        Ref<T> m_Item;
        float m_Score = 0;
    };
    using CharaScores = std::vector<Scored<UserCharacterData>>;
    using WeaponScores = std::vector<Scored<UserWeaponData>>;
    using Flags = std::vector<bool>;

    /// Each flag array is indexed by its enumeration's values, true for allowed. `bPriorityStates` by eCharaStatus
    /// may be empty: HP decides then.
    const std::vector<ResultData>& Recommend(const Flags& bClassTypes, const Flags& bRareTypes,
                                             const Flags& bElementTypes, const Flags& bTitles,
                                             const Flags& bPriorityStates);
    const std::vector<ResultData>& Results() const { return m_Results; }

    static std::vector<ResultData>
    GetRecommendedOrganizationEquipWeaponCharacterReferenceDatas(const Flags& bClassTypes, const Flags& bRareTypes,
                                                                 const Flags& bElementTypes, const Flags& bTitles,
                                                                 const Flags& bPriorityStates);
    /// The player's characters that pass every filter, in their order. A value outside its array does not pass.
    static std::vector<Ref<UserCharacterData>> FilterUserCharacterDatas(const Flags& bClassTypes,
                                                                        const Flags& bRareTypes,
                                                                        const Flags& bElementTypes,
                                                                        const Flags& bTitles);
    static std::vector<std::vector<Ref<UserCharacterData>>>
    SplitUserCharacterDataForClass(const std::vector<Ref<UserCharacterData>>& characters);
    /// Highest first, by a plain exchange sort whose order among equals is part of the rule.
    static CharaScores SortUserCharacterData(const std::vector<Ref<UserCharacterData>>& characters,
                                             eCharaStatus status);
    static WeaponScores SortUserWeaponData(const std::vector<Ref<UserWeaponData>>& weapons, eCharaStatus status);
    static float GetUserCharacterDataStateParameter(const UserCharacterData& character, eCharaStatus status);
    static float GetUserWeaponDataStateParameter(const UserWeaponData& weapon, eCharaStatus status);
    /// The first allowed status; HP without one.
    static eCharaStatus PriorityStatus(const Flags& bPriorityStates);

    /// The exchange sort itself.
    template <class T>
    static void ExchangeSort(std::vector<Scored<T>>& items) {
        for (int i = 0; i < Count(items); ++i) {
            for (int j = i + 1; j < Count(items); ++j) {
                if (items[i].m_Score < items[j].m_Score) {
                    std::swap(items[i], items[j]);
                }
            }
        }
    }

private:
    std::vector<ResultData> m_Results;
};
