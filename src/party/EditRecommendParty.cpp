/*
 * Builds a party proposal greedily from the player's own characters and weapons. Characters that
 * pass the filters are split by class, scored by one status and sorted; weapons are split, scored
 * and sorted likewise, but without filters. Up to five picks follow, each the best pairing of a
 * class's front character with a weapon it may carry, and the costs add up in a running total that
 * must stay within the party cost. A pick strikes its weapon and its evolution chain from the
 * lists, so each round works on what the earlier ones left.
 */
#include "party/EditRecommendParty.h"

#include "character/CharacterParamCalculator.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "system/GameSystem.h"
#include "weapon/AbilityParam.h"
#include "weapon/WeaponParam.h"

namespace {

constexpr int CLASS_NUM = EditUtility::CLASS_NUM;

/// False for a value that lies outside the array, a title of none among them.
bool Allows(const EditRecommendParty::Flags& flags, int value) {
    // The bounds are tested before the element is read, as the index operator does no check. An
    // empty array therefore lets no value through, rather than every value.
    return value >= 0 && value < Count(flags) && flags[value];
}

float StatusOf(const OutputCharaParam& param, eCharaStatus status) {
    switch (status) {
    case eCharaStatus::Hp: return static_cast<float>(param.Hp());
    case eCharaStatus::Atk: return static_cast<float>(param.Atk());
    case eCharaStatus::Mgc: return static_cast<float>(param.Mgc());
    case eCharaStatus::Def: return static_cast<float>(param.Def());
    case eCharaStatus::MDef: return static_cast<float>(param.MDef());
    case eCharaStatus::Spd: return static_cast<float>(param.Spd());
    }
    // Reached only by a status outside the six. A score of -1 never beats the 0 of an empty Choice
    // in PickOne, so nobody would be picked.
    return -1;
}

int PartyCost() {
    return UserDataManager::Current().GetUserData()->PartyCost();
}

/// The characters' lists, one a class, best first; a pick looks at the front of each.
using ClassLists = std::array<EditRecommendParty::CharaScores, CLASS_NUM>;
using WeaponLists = std::array<EditRecommendParty::WeaponScores, CLASS_NUM>;

// The pick of one round. The character is implied, being the front of the list of m_Class, so a
// Choice holds good only until the lists change. The default, with m_Class at -1, stands for
// nobody.
struct Choice {
    int m_Class = -1;
    int m_WeaponIdx = -1;
    float m_Score = 0;
};

/// The weapon of `weapons` that `character` may carry within the cost, with the highest score; -1 for none.
int ChooseWeapon(const UserCharacterData& character, const EditRecommendParty::WeaponScores& weapons, int total) {
    int chosen = -1;
    // Starts below 0, so that a weapon worth 0 in the chosen status is still preferred to none.
    float best = -1;
    const int charaCost = character.Param()->Cost();
    for (int idx = 0; idx < Count(weapons); ++idx) {
        const auto& weapon = weapons[idx];
        if (!EditUtility::CanEquipWeapon(weapon.m_Item->MngID(), character.MngID())) {
            continue;
        }
        // Reaching the limit exactly is allowed. With a party cost of 20, a total of 12 and a
        // character of cost 5, a weapon of cost 3 makes 20 and passes, while one of cost 4 makes
        // 21 and is skipped.
        if (charaCost + total + weapon.m_Item->Param()->Cost() > PartyCost()) {
            continue;
        }
        // Strictly greater, so the earliest of several equal weapons stays chosen.
        if (weapon.m_Score > best) {
            best = weapon.m_Score;
            chosen = idx;
        }
    }
    return chosen;
}

// Reads the front character of the pick's class, so a Choice must name a class whose list still
// holds somebody. Nobody at all counts as 0, the mark that a real pick has to beat.
float ScoreOf(const ClassLists& characters, const WeaponLists& weapons, const Choice& pick) {
    if (pick.m_Class < 0) {
        return 0;
    }
    const float weapon = pick.m_WeaponIdx >= 0 ? weapons[pick.m_Class][pick.m_WeaponIdx].m_Score : 0;
    return characters[pick.m_Class].front().m_Score + weapon;
}

// Only the front of each class competes, together with its best affordable weapon, and the sum
// decides. A front of 900 with a weapon of 100 beats a front of 950 in another class that can
// carry none, 1000 to 950.
Choice PickOne(ClassLists& characters, const WeaponLists& weapons, int total) {
    Choice best;
    for (int cls = 0; cls < CLASS_NUM; ++cls) {
        auto& list = characters[cls];
        // One that no longer fits is dropped for the rest of the run, and the next of its class tried at once.
        while (!list.empty() && list.front().m_Item->Param()->Cost() + total > PartyCost()) {
            // Dropping it for good loses nothing, because costs are only added to the total during
            // a run and room once used is not given back.
            list.erase(list.begin());
        }
        if (list.empty()) {
            continue;
        }
        const Choice candidate{cls, ChooseWeapon(*list.front().m_Item, weapons[cls], total), 0};
        // On a tie the lower class index stays. A sum of 0 does not beat the empty pick either, so
        // such a character is not proposed.
        if (ScoreOf(characters, weapons, candidate) > ScoreOf(characters, weapons, best)) {
            best = candidate;
        }
    }
    return best;
}

// Matches by CharaID and not by management id, so further copies of the same card go too. Every
// class is searched, which also covers a chain whose cards differ in class.
void RemoveChain(ClassLists& characters, int charaID) {
    const std::vector<int> chain = EditUtility::GetCharaIDListEvolutionBeforeAfterIncluding(charaID);
    for (auto& list : characters) {
        std::erase_if(list, [&](const auto& entry) { return Contains(chain, entry.m_Item->Param()->CharaID()); });
    }
}

} // namespace

const std::vector<EditRecommendParty::ResultData>&
EditRecommendParty::Recommend(const Flags& bClassTypes, const Flags& bRareTypes, const Flags& bElementTypes,
                              const Flags& bTitles, const Flags& bPriorityStates) {
    // The caller gets a reference to the member, so the next Recommend on this object replaces
    // what an earlier caller still refers to.
    m_Results = GetRecommendedOrganizationEquipWeaponCharacterReferenceDatas(bClassTypes, bRareTypes, bElementTypes,
                                                                             bTitles, bPriorityStates);
    return m_Results;
}

eCharaStatus EditRecommendParty::PriorityStatus(const Flags& bPriorityStates) {
    // Flags after the first true one have no effect: with both Atk and Spd allowed, Atk decides.
    const int first = FindIndex(bPriorityStates, [](bool allowed) { return allowed; });
    return first >= 0 ? static_cast<eCharaStatus>(first) : eCharaStatus::Hp;
}

std::vector<EditRecommendParty::ResultData>
EditRecommendParty::GetRecommendedOrganizationEquipWeaponCharacterReferenceDatas(const Flags& bClassTypes,
                                                                                 const Flags& bRareTypes,
                                                                                 const Flags& bElementTypes,
                                                                                 const Flags& bTitles,
                                                                                 const Flags& bPriorityStates) {
    const eCharaStatus status = PriorityStatus(bPriorityStates);
    ClassLists characters;
    const auto split =
        SplitUserCharacterDataForClass(FilterUserCharacterDatas(bClassTypes, bRareTypes, bElementTypes, bTitles));
    for (int cls = 0; cls < CLASS_NUM; ++cls) {
        characters[cls] = SortUserCharacterData(split[cls], status);
    }
    WeaponLists weapons;
    // The filters do not touch the weapons. What narrows them is the split by class here, and
    // later the equip and cost tests in ChooseWeapon.
    const auto weaponSplit = EditUtility::SplitUserWeaponDataForClass(UserDataManager::Current().UserWeaponDatas());
    for (int cls = 0; cls < CLASS_NUM; ++cls) {
        weapons[cls] = SortUserWeaponData(weaponSplit[cls], status);
    }

    std::vector<ResultData> results;
    int total = 0;
    for (int pickNum = 0; pickNum < 5; ++pickNum) {
        const Choice best = PickOne(characters, weapons, total);
        // A round without a pick leaves the total as it was and adds no candidates, so the
        // remaining rounds find nothing either and the result holds fewer than five.
        if (best.m_Class < 0) {
            continue;
        }
        // A Ref of its own, since RemoveChain below erases the list entry that it is taken from.
        const Ref<UserCharacterData> character = characters[best.m_Class].front().m_Item;
        ResultData result{character->MngID(), -1};
        total += character->Param()->Cost();
        if (best.m_WeaponIdx >= 0) {
            auto& list = weapons[best.m_Class];
            result.m_WeaponMngId = list[best.m_WeaponIdx].m_Item->MngID();
            total += list[best.m_WeaponIdx].m_Item->Param()->Cost();
            // Taken out so that no later pick gets the same weapon. The id and the cost are read
            // first, because after the erase the index points at another weapon or past the end.
            list.erase(list.begin() + best.m_WeaponIdx);
        }
        results.push_back(result);
        // Comes after the last use of the front entry. If the picked card stayed in its list, it
        // would stand at the front again in the next round.
        RemoveChain(characters, character->Param()->CharaID());
    }
    return results;
}

std::vector<Ref<UserCharacterData>> EditRecommendParty::FilterUserCharacterDatas(const Flags& bClassTypes,
                                                                                 const Flags& bRareTypes,
                                                                                 const Flags& bElementTypes,
                                                                                 const Flags& bTitles) {
    const NamedListDB& named = GameSystem::Inst()->DbMng()->GetNamedListDB();
    std::vector<Ref<UserCharacterData>> kept;
    for (const Ref<UserCharacterData>& character : UserDataManager::Current().UserCharaDatas()) {
        const CharacterParam& param = *character->Param();
        // The title is not among the character's own parameters; it is looked up through the
        // NamedType.
        const eTitleType title = NamedListDB_Ext::GetParam(named, param.NamedType()).m_TitleType;
        if (Allows(bRareTypes, ToInt(param.RareType())) && Allows(bElementTypes, ToInt(param.ElementType())) &&
            Allows(bTitles, ToInt(title)) && Allows(bClassTypes, ToInt(param.ClassType()))) {
            kept.push_back(character);
        }
    }
    return kept;
}

std::vector<std::vector<Ref<UserCharacterData>>>
EditRecommendParty::SplitUserCharacterDataForClass(const std::vector<Ref<UserCharacterData>>& characters) {
    // There is one list for each class even when nobody belongs to it, so the caller can index the
    // result by class without a check.
    std::vector<std::vector<Ref<UserCharacterData>>> lists(CLASS_NUM);
    for (const Ref<UserCharacterData>& character : characters) {
        const int cls = ToInt(character->Param()->ClassType());
        if (HasIndex(lists, cls)) {
            lists[cls].push_back(character);
        }
    }
    return lists;
}

// Equal scores need not keep their order. From A 5, B 5, C 9 the sort leaves A and B alone, then
// swaps A with C, which gives C, B, A. A stable sort would give C, A, B and could lead to another
// pick.
EditRecommendParty::CharaScores
EditRecommendParty::SortUserCharacterData(const std::vector<Ref<UserCharacterData>>& characters, eCharaStatus status) {
    CharaScores scored;
    for (const Ref<UserCharacterData>& character : characters) {
        scored.push_back({character, GetUserCharacterDataStateParameter(*character, status)});
    }
    ExchangeSort(scored);
    return scored;
}

EditRecommendParty::WeaponScores EditRecommendParty::SortUserWeaponData(const std::vector<Ref<UserWeaponData>>& weapons,
                                                                        eCharaStatus status) {
    WeaponScores scored;
    for (const Ref<UserWeaponData>& weapon : weapons) {
        scored.push_back({weapon, GetUserWeaponDataStateParameter(*weapon, status)});
    }
    ExchangeSort(scored);
    return scored;
}

float EditRecommendParty::GetUserCharacterDataStateParameter(const UserCharacterData& character, eCharaStatus status) {
    const UserDataManager& player = UserDataManager::Current();
    const CharacterParam& param = *character.Param();
    CharacterParamCalculator calculator;
    calculator.SetCharaID(param.CharaID())
        .SetCharaLv(param.Lv())
        .SetCharaExp(param.Exp())
        .SetArousalLv(param.ArousalLv());
    // A character without ability data is still scored, just with no ability items set.
    if (const auto ability = player.GetUserAbilityDataFromCharaMngID(character.MngID())) {
        calculator.SetAbilityEquipItemIDs(ability->Param()->EquipItemIDs());
    }
    // Without named data the character is scored at friendship 0 instead of being left out.
    const auto named = player.GetUserNamedData(param.NamedType());
    calculator.SetFriendship(named ? named->FriendShip() : 0);
    using enum eCharaParamCalc;
    // The terms include no weapon. Its score is worked out separately and added in ScoreOf, so
    // including it here would count it twice.
    return StatusOf(calculator.Calc(Lv | Arousal | Ability | Friendship | Town), status);
}

// Scores the weapon alone, by its id and level, so the result is the same whoever carries it.
float EditRecommendParty::GetUserWeaponDataStateParameter(const UserWeaponData& weapon, eCharaStatus status) {
    return StatusOf(CharacterParamCalculator::CalcOutputWeaponParam(weapon.Param()->WeaponID(), weapon.Param()->Lv()),
                    status);
}
