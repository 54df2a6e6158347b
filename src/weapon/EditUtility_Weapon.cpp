/*
 * Answers questions about the player's weapons by joining the owned copies in UserDataManager with
 * the rows of the master tables: who may carry a weapon, what an upgrade would give, and where a
 * weapon stands in its evolution line. The simulations work on locals and copies, so the owned
 * data stays as it was. Experience is passed around as a running total, which a LevelCurve turns
 * into a level and a gauge. The evolution functions walk from form to form through NextFormOf
 * until it gives -1.
 */
#include "battle/tables/SkillExpDB.h"
#include "character/CharacterParamCalculator.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "character/tables/ClassListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "growth/LevelCurve.h"
#include "weapon/tables/CharacterWeaponListDB.h"
#include "weapon/tables/WeaponEvolutionListDB.h"
#include "weapon/tables/WeaponExpDB.h"
#include "weapon/tables/WeaponListDB.h"

namespace EditUtility {
namespace {

// For ids that must have a row, since a reference cannot report a missing one. Where an id may be
// the -1 that ends a line, use FindRow.
const WeaponListDB_Param& RowOf(int weaponID) {
    return WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID);
}

const WeaponListDB_Param& RowOf(const Ref<UserWeaponData>& weapon) {
    return RowOf(weapon->Param()->WeaponID());
}

const WeaponListDB_Param* FindRow(int weaponID) {
    return WeaponListDB_Ext::GetParamNullable(DatabaseManager::Current().GetWeaponListDB(), weaponID);
}

/// Null when the weapon does not evolve.
const WeaponEvolutionListDB_Param* EvolutionOf(int weaponID) {
    return WeaponEvolutionListDB_Ext::GetParamBySrcWeaponID(DatabaseManager::Current().GetWeaponEvolutionListDB(),
                                                            weaponID);
}

/// -1 at the end of a line.
int NextFormOf(int weaponID) {
    const WeaponEvolutionListDB_Param* evolution = EvolutionOf(weaponID);
    return evolution ? evolution->m_DestWeaponID : -1;
}

// An id without a row is no first form either, so callers need no check of their own.
bool IsFirstForm(int weaponID) {
    const WeaponListDB_Param* row = FindRow(weaponID);
    return row && row->m_EvolvedCount == 0;
}

// The class must match in every case. A character weapon must also belong to this very character,
// so sharing the owner's class is not enough.
bool Fits(const WeaponListDB_Param& weapon, eClassType classType, int charaID) {
    return weapon.m_ClassType == classType &&
           (!WeaponListDB_Ext::IsCharacterWeapon(weapon) || WeaponListDB_Ext::IsCharacterWeapon(weapon, charaID));
}

// The curve keeps a reference to the master table and must not outlive it. The callers here use it
// up within one call.
LevelCurve CurveOf(int weaponID) {
    const WeaponExpDB& table = DatabaseManager::Current().GetWeaponExpDB();
    const int8_t tableID = RowOf(weaponID).m_ExpTableID;
    return LevelCurve([&table, tableID](int lv) { return WeaponExpDB_Ext::GetNextExp(table, lv, tableID); });
}

/// An item without a row, or without an experience value, gives 0.
int64_t MaterialExp(int weaponID, int itemID, int itemNum) {
    const DatabaseManager& db = DatabaseManager::Current();
    const int expOfOne = ElementOrZero(ItemListDB_Ext::GetParam(db.GetItemListDB(), itemID).m_TypeArgs, 0);
    const float factor =
        WeaponListDB_Ext::IsBonusItem(db.GetWeaponListDB(), weaponID, itemID)
            ? VelkaDefineDB_Ext::GetValue(db.GetVelkaDefineDB(), eVelkaDefineDB::UpgradeWeaponMaterialBonus)
            : 1;
    // The bonus applies to the whole stack before the fraction is dropped: at a factor of 1.5, 3
    // items of 5 experience give 22, while rounding each one would give 21.
    return TruncToInt64(static_cast<float>(itemNum * expOfOne) * factor);
}

OutputCharaParam StatsOf(const WeaponParam& weapon) {
    OutputCharaParam stats;
    stats.SetAtk(weapon.Atk());
    stats.SetMgc(weapon.Mgc());
    stats.SetDef(weapon.Def());
    stats.SetMDef(weapon.MDef());
    return stats;
}

// `totalExp` is the running total. The curve splits off the part that belongs to `lv`, and NextExp
// gives the full length of the gauge.
OutputCharaParam WithGauge(OutputCharaParam stats, const LevelCurve& curve, int lv, int64_t totalExp) {
    stats.SetLv(lv);
    stats.SetNowExp(curve.ExpWithin(lv, totalExp));
    stats.SetNextMaxExp(curve.NextExp(lv));
    return stats;
}

} // namespace

// Counts the owned copies by weapon id; each copy has a management id of its own.
int CalcWeaponNum(int weaponID) {
    return static_cast<int>(std::ranges::count(UserDataManager::Current().UserWeaponDatas(), weaponID,
                                               [](const auto& weapon) { return weapon->Param()->WeaponID(); }));
}

bool IsHaveWeapon(int weaponID) {
    return CalcWeaponNum(weaponID) > 0;
}

bool IsHaveCharacterWeaponAny() {
    return std::ranges::any_of(UserDataManager::Current().UserWeaponDatas(), [](const Ref<UserWeaponData>& weapon) {
        return WeaponListDB_Ext::IsCharacterWeapon(DatabaseManager::Current().GetWeaponListDB(),
                                                   weapon->Param()->WeaponID());
    });
}

// The class value is the index into the array, and `at` throws for a class beyond CLASS_NUM
// instead of writing outside it. Within a class the weapons keep their order.
std::array<Weapons, CLASS_NUM> SplitUserWeaponDataForClass(const Weapons& userWeaponData) {
    std::array<Weapons, CLASS_NUM> byClass;
    for (const Ref<UserWeaponData>& weapon : userWeaponData) {
        byClass.at(ToInt(RowOf(weapon).m_ClassType)).push_back(weapon);
    }
    return byClass;
}

// Filters a copy, so the caller's list stays whole and the rest keeps its order.
Weapons GetUserWeaponDataRefinePersonal(const Weapons& userWeaponDatas, eClassType classType, int characterID) {
    Weapons fitting = userWeaponDatas;
    std::erase_if(fitting,
                  [&](const Ref<UserWeaponData>& weapon) { return !Fits(RowOf(weapon), classType, characterID); });
    return fitting;
}

// False as well when either id finds nothing among the player's data.
bool CanEquipWeapon(int64_t weaponMngID, int64_t charaMngID) {
    const Ref<UserWeaponData> weapon = UserDataManager::Current().GetUserWpnData(weaponMngID);
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    return weapon && chara && CanEquipWeapon(*weapon, *chara);
}

bool CanEquipWeapon(const UserWeaponData& weapon, const UserCharacterData& chara) {
    return Fits(RowOf(weapon.Param()->WeaponID()), chara.Param()->ClassType(), chara.Param()->CharaID());
}

// Searches both tables that CalcDefaultWeaponIDFromCharaID draws from, the classes and the
// character overrides.
bool CheckDefaultWeapon(int weaponID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto hasIt = [&](const auto& row) { return row.m_DefaultWeaponID == weaponID; };
    return std::ranges::any_of(db.GetClassListDB().m_Params, hasIt) ||
           std::ranges::any_of(db.CharaOverrideDB().m_Params, hasIt);
}

// The character's own default counts only when three things hold: a dedicated animation type, an
// override row, and a weapon set in that row. If one is missing, the default of the class is used,
// even where an override row exists.
int CalcDefaultWeaponIDFromCharaID(int charaID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    const CharacterOverrideDB_Param* own = CharacterOverrideDB_Ext::GetParam(db.CharaOverrideDB(), charaID);
    if (CharacterListDB_Ext::IsDedicatedAnimType_ForChara(card) && own && own->m_DefaultWeaponID != -1) {
        return own->m_DefaultWeaponID;
    }
    return ClassListDB_Ext::GetParam(db.GetClassListDB(), card.m_Class).m_DefaultWeaponID;
}

std::vector<ItemListDB_Param> GetWeaponUpgradeItemParams() {
    return DatabaseManager::Current().GetItemListDB().SelectBy(&ItemListDB_Param::m_Type, eItemType::Weapon);
}

int64_t GetWeaponNowExp(int weaponID, int currentLv, int64_t exp) {
    return CurveOf(weaponID).ExpWithin(currentLv, exp);
}

// `out_getExp` is what the weapon really gains, not what was offered. If 900 + 300 is cut to 1000
// at `maxLv`, it is 100.
void SimulateWeaponLv(int weaponID, int maxLv, int64_t currentExp, int64_t addExp, int& out_afterLv,
                      int64_t& out_afterExp, int64_t& out_getExp) {
    const LevelCurve::Reached reached = CurveOf(weaponID).Reach(currentExp + addExp, maxLv);
    out_afterLv = reached.lv;
    out_afterExp = reached.exp;
    out_getExp = reached.exp - currentExp;
}

bool SimulateWeaponUpgrade(int64_t weaponMngID, const EditDefine::ItemCounts& selectItem, int& out_amount,
                           int64_t& out_exp, OutputCharaParam& out_beforeParam, OutputCharaParam& out_afterParam,
                           int64_t& out_rest_exp) {
    // Cleared before anything can fail, so after a false the caller reads zeros and not the
    // numbers of an earlier selection.
    out_amount = 0;
    out_exp = out_rest_exp = 0;
    out_beforeParam = out_afterParam = {};
    const Ref<UserWeaponData> owned = UserDataManager::Current().GetUserWpnData(weaponMngID);
    if (!owned) {
        return false;
    }
    const WeaponParam& weapon = *owned->Param();
    const WeaponListDB_Param& row = RowOf(owned);
    // The price of one item follows the level before the upgrade. It stays the same for the whole
    // selection, even when the items lift the weapon by several levels: at 50 gold, 3 items of one
    // kind and 2 of another cost 250.
    const int goldOfOne =
        WeaponExpDB_Ext::GetUpgradeAmount(DatabaseManager::Current().GetWeaponExpDB(), weapon.Lv(), row.m_ExpTableID);
    int64_t offeredExp = 0;
    for (const auto& [itemID, itemNum] : selectItem) {
        // An entry of -1 is an empty place in the selection and adds neither experience nor gold.
        if (itemID != -1) {
            offeredExp += MaterialExp(weapon.WeaponID(), itemID, itemNum);
            out_amount += itemNum * goldOfOne;
        }
    }

    const LevelCurve curve = CurveOf(weapon.WeaponID());
    const auto [afterLv, afterExp] = curve.Reach(weapon.Exp() + offeredExp, weapon.MaxLv());
    out_exp = afterExp - weapon.Exp();
    // What does not fit below the maximum level is handed back as the rest: of 500 offered with
    // room for 320, `out_exp` is 320 and the rest 180. The gold still counts every item. The lower
    // bound keeps the rest from turning negative.
    out_rest_exp = std::max<int64_t>(offeredExp - out_exp, 0);
    // The stats before are the stored ones, while those after are calculated from the master row.
    // A change to that calculation therefore shows on the after side alone.
    out_beforeParam = WithGauge(StatsOf(weapon), curve, weapon.Lv(), weapon.Exp());
    out_afterParam = WithGauge(CharacterParamCalculator::CalcWeaponStatsAtLv(row, afterLv), curve, afterLv, afterExp);
    return true;
}

bool IsMaxLevelWeapon(int64_t weaponMngID) {
    const Ref<UserWeaponData> weapon = UserDataManager::Current().GetUserWpnData(weaponMngID);
    return weapon && weapon->Param()->Lv() >= weapon->Param()->MaxLv();
}

// Looks the weapon up again by its id, so the level judged is that of the player's copy and not
// the one inside `weaponParam`.
bool IsMaxLevelWeapon(const WeaponParam& weaponParam) {
    return IsMaxLevelWeapon(weaponParam.MngID());
}

// A weapon without a skill gives false, so false does not mean that a skill can still grow.
bool IsMaxSkillLevelWeapon(const WeaponParam& weaponParam) {
    const Ref<SkillLearnData>& skill = weaponParam.GetSkillLearnData();
    return skill && skill->SkillLv() >= skill->SkillMaxLv();
}

Ref<SkillLearnData> SimulateWeaponSkillLv(const SkillLearnData& baseSkillData, int64_t addExp) {
    const auto skill = MakeRef<SkillLearnData>(baseSkillData);
    // The new total has to be stored first, because the level below is looked up from it.
    skill->SetTotalUseNum(skill->TotalUseNum() + addExp);
    skill->SetSkillLv(SkillExpDB_Ext::GetSimulateLv(DatabaseManager::Current().GetSkillExpDB(), skill->ExpTableID(),
                                                    skill->TotalUseNum()));
    return skill;
}

// Says only that a recipe exists. Gold and materials have checks of their own, and the weapon's
// level is not looked at.
bool IsWeaponEvolvable(const WeaponParam& weaponParam) {
    return EvolutionOf(weaponParam.WeaponID()) != nullptr;
}

// Without a recipe the answer is false, rather than true for having nothing to pay.
bool IsWeaponEvolutionEnoughGold(const WeaponParam& weaponParam) {
    const WeaponEvolutionListDB_Param* recipe = EvolutionOf(weaponParam.WeaponID());
    return recipe && !UserDataManager::Current().GetUserData()->IsShortOfGold(recipe->m_AmountGold);
}

bool IsWeaponEvolutionEnoughMaterial(const WeaponParam& weaponParam) {
    const WeaponEvolutionListDB_Param* recipe = EvolutionOf(weaponParam.WeaponID());
    return recipe && HasMaterials(recipe->m_ItemIDs, recipe->m_ItemNums);
}

// Goes back to the earliest form and then forward, so the whole line comes out whichever form is
// asked for: with 10, 11 and 12 in a line, 11 leads back to 10 and gives {10, 11, 12}. Both walks
// rely on the table having no circle.
std::vector<int> GetEvolutionWeaponIDs(int weaponID) {
    const WeaponEvolutionListDB& evolutions = DatabaseManager::Current().GetWeaponEvolutionListDB();
    int first = weaponID;
    while (const auto* earlier = WeaponEvolutionListDB_Ext::GetParamByDestWeaponID(evolutions, first)) {
        first = earlier->m_SrcWeaponID;
    }
    // A weapon that stands alone gives an empty list, not a list of itself. So does a line whose
    // earliest form is not marked as evolved 0 times.
    if (!EvolutionOf(first) || !IsFirstForm(first)) {
        return {};
    }
    std::vector<int> line;
    for (int form = first; FindRow(form); form = NextFormOf(form)) {
        line.push_back(form);
    }
    return line;
}

// Counts the evolutions up to the first form with a passive skill: 0 when this form has one, -1
// when no later form does. If 10 and 11 have none and 12 has one, the count from 10 starts at 1
// for 11 and returns 2 at 12.
int CalcRestPassiveSkillLearn(int beginWeaponID) {
    if (RowOf(beginWeaponID).m_PassiveSkillID != -1) {
        return 0;
    }
    int steps = 1;
    for (int form = NextFormOf(beginWeaponID); FindRow(form); form = NextFormOf(form), ++steps) {
        if (RowOf(form).m_PassiveSkillID >= 0) {
            return steps;
        }
    }
    return -1;
}

int GetReceiveCharacterWeaponID(int64_t charaMngID) {
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    if (!chara) {
        return -1;
    }
    const CharacterWeaponListDB_Param* own = CharacterWeaponListDB_Ext::GetParamByCharaID(
        DatabaseManager::Current().GetCharacterWeaponListDB(), chara->Param()->CharaID());
    // The weapon is offered from the level `m_CondLv` on, and only if the table names the first
    // form of a line.
    if (!own || chara->Param()->Lv() < own->m_CondLv || !IsFirstForm(own->m_WeaponID)) {
        return -1;
    }
    // An evolved weapon has another id, so every later form is checked too. A player who was given
    // 10 and evolved it to 12 no longer owns 10, but must not receive it again.
    for (int form = own->m_WeaponID; form != -1; form = NextFormOf(form)) {
        if (IsHaveWeapon(form)) {
            return -1;
        }
    }
    return own->m_WeaponID;
}

// The three lists run in parallel: the same index names the character's copy, its character id and
// the weapon it can receive. Whatever they held before is dropped.
bool GetCanReceiveCharacterWeapons(std::vector<int64_t>& out_charaMngIDs, std::vector<int>& out_charaIDs,
                                   std::vector<int>& out_weaponIDs) {
    out_charaMngIDs.clear();
    out_charaIDs.clear();
    out_weaponIDs.clear();
    for (const Ref<UserCharacterData>& chara : UserDataManager::Current().UserCharaDatas()) {
        if (const int weaponID = GetReceiveCharacterWeaponID(chara->MngID()); weaponID != -1) {
            out_charaMngIDs.push_back(chara->MngID());
            out_charaIDs.push_back(chara->Param()->CharaID());
            out_weaponIDs.push_back(weaponID);
        }
    }
    return !out_weaponIDs.empty();
}

} // namespace EditUtility
