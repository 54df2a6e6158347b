// Limit break, arousal and evolution.

#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "growth/tables/CharacterLimitBreakListDB.h"

namespace EditUtility {
namespace {

using Reason = EditDefine::eEvolutionFailureReason;

// Passed as a count to SumOfFirst, which cuts it down to the length of the list.
constexpr int EVERY_STEP = INT32_MAX;

const CharacterListDB_Param& CardOf(int charaID) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
}

// The recipe is not keyed by the character: the card's master row names it, so this takes two
// lookups.
const CharacterLimitBreakListDB_Param& LimitBreakRecipeOf(int charaID) {
    return CharacterLimitBreakListDB_Ext::GetParam(DatabaseManager::Current().CharaLimitBreakListDB(),
                                                   CardOf(charaID).m_LimitBreakRecipeID);
}

const CharacterEvolutionListDB& Evolutions() {
    return DatabaseManager::Current().CharaEvolutionListDB();
}

/// Empty when the player does not own it.
Ref<CharacterParam> OwnedChara(int64_t charaMngID) {
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    return chara ? chara->Param() : nullptr;
}

// The count is clamped to the list, so a limit break beyond the table cannot read past its end.
// Steps of 5, 5 and 10 give 10 for a count of 2, 20 for 9, and 0 for -1.
int SumOfFirst(const std::vector<int>& steps, int count) {
    return std::accumulate(steps.begin(), steps.begin() + std::clamp(count, 0, Count(steps)), 0);
}

// The recipe's list of level raises has one entry per limit break, so its length is the number
// this character can take. With 4 entries, a character at 3 has one left and one at 4 has none.
bool HasLimitBreakLeft(const CharacterParam& chara) {
    return chara.LimitBreak() < Count(LimitBreakRecipeOf(chara.CharaID()).m_CharaMaxLvUps);
}

bool IsShortOfGold(int amount) {
    return UserDataManager::Current().GetUserData()->IsShortOfGold(amount);
}

// An item ID of -1 or a count below 1 means that this way of paying is not offered. Without the
// test for the count, a requirement of 0 would be met by owning nothing.
bool CanPayWith(int itemID, int itemNum) {
    return itemID != -1 && itemNum >= 1 && UserDataManager::Current().GetItemNum(itemID) >= itemNum;
}

// Goes from the named type to its title, and from the title to the limit break item that its
// characters share.
int WorkLimitBreakItemOf(eCharaNamedType namedType) {
    const DatabaseManager& db = DatabaseManager::Current();
    const eTitleType work = NamedListDB_Ext::GetTitleType(db.GetNamedListDB(), namedType);
    return TitleListDB_Ext::GetParam(db.GetTitleListDB(), work).m_LimitBreakItemID;
}

// Looks one evolution ahead, not along the whole chain.
bool OwnsNextForm(int charaID) {
    const auto* recipe = CharacterEvolutionListDB_Ext::GetParamBySrcCharaID(Evolutions(), charaID);
    return recipe && GetHaveChara(recipe->m_DestCharaID);
}

eText_CommonDB TextOf(Reason reason) {
    switch (reason) {
    case Reason::RecipeNotFound: return eText_CommonDB::CharacterEvolveFailedRecipeNotFound;
    case Reason::LimitBreakFail: return eText_CommonDB::CharacterEvolveFailedLimitBreak;
    case Reason::CharaLvFail: return eText_CommonDB::CharacterEvolveFailedCharaLv;
    case Reason::MaterialFail: return eText_CommonDB::CharacterEvolveFailedMaterial;
    case Reason::AmountFail: break;
    }
    // Reached by AmountFail through its break; standing after the switch, it also gives a text to
    // a value outside the enum.
    return eText_CommonDB::CharacterEvolveFailedAmount;
}

} // namespace

bool HasMaterials(const std::vector<int>& itemIDs, const std::vector<int>& itemNums) {
    for (int slot = 0; slot < Count(itemIDs); ++slot) {
        // A slot with -1 asks for nothing, so its count is ignored: IDs 7 and -1 with counts 3 and
        // 9 need just three of item 7. An empty list is always satisfied.
        if (itemIDs[slot] != -1 &&
            UserDataManager::Current().GetItemNum(itemIDs[slot]) < ElementOrZero(itemNums, slot)) {
            return false;
        }
    }
    return true;
}

int CalcTotalLvUpValuByLimitBreak(int charaID) {
    return SumOfFirst(LimitBreakRecipeOf(charaID).m_CharaMaxLvUps, EVERY_STEP);
}

int CalcMaxLv(int charaID) {
    return CalcMaxLv(CardOf(charaID));
}

// The cap once all limit breaks are done, whatever the player's own card has reached. An initial
// cap of 40 with steps of 5, 5 and 10 gives 60.
int CalcMaxLv(const CharacterListDB_Param& charaListParam) {
    return charaListParam.m_InitLimitLv + CalcTotalLvUpValuByLimitBreak(charaListParam.m_CharaID);
}

// The cap at a given number of limit breaks: 40 with steps of 5, 5 and 10 gives 45 after one, and
// the same as CalcMaxLv after all three.
int CalcMaxLvFromLimitBreak(int charaID, int limitBreak) {
    return CardOf(charaID).m_InitLimitLv + SumOfFirst(LimitBreakRecipeOf(charaID).m_CharaMaxLvUps, limitBreak);
}

int GetSkillMaxLv(int charaID, int lb) {
    return CardOf(charaID).m_SkillLimitLv + SumOfFirst(LimitBreakRecipeOf(charaID).m_SkillMaxLvUps, lb);
}

// Adds the allowance of the arousal level to the cap from limit breaks. A rarity and level without
// a row add nothing.
int GetUniqueSkillMaxLv(int charaID, int lb, eRare rarity, int arousalLevel) {
    const auto* arousal =
        ArousalLevelsDB_Ext::GetParam(DatabaseManager::Current().GetArousalLevelsDB(), rarity, arousalLevel);
    return GetSkillMaxLv(charaID, lb) + (arousal ? arousal->m_SkillLvLimit : 0);
}

// Compares with one maximum from the master data, common to all characters, whereas
// HasLimitBreakLeft goes by the length of the character's own recipe.
bool IsMaxLimitBreakLevel(int level) {
    return level >= TruncToInt(VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(),
                                                           eVelkaDefineDB::CharacterLimitBreakCountMax));
}

bool IsMaxLimitBreak(int64_t charaMngID) {
    const Ref<CharacterParam> chara = OwnedChara(charaMngID);
    return chara && IsMaxLimitBreakLevel(chara->LimitBreak());
}

// Gold is needed whichever way is chosen, so it is tested before the items. After that one of
// three payments is enough: the character's own item, the item of its title, or the one for all
// classes. They are not added together, so half of one and half of another will not do.
bool CanLimitBreak(int64_t charaMngID) {
    const Ref<CharacterParam> chara = OwnedChara(charaMngID);
    if (!chara || !HasLimitBreakLeft(*chara)) {
        return false;
    }
    const CharacterLimitBreakListDB_Param& recipe = LimitBreakRecipeOf(chara->CharaID());
    if (IsShortOfGold(recipe.m_Amount)) {
        return false;
    }
    return CanPayWith(recipe.m_ItemID, recipe.m_ItemNum) ||
           CanPayWith(WorkLimitBreakItemOf(chara->NamedType()), recipe.m_TitleItemNum) ||
           CanPayWith(recipe.m_AllClassItemID, recipe.m_AllClassItemNum);
}

bool IsArousalMax(const UserCharacterData& userCharaData) {
    const CharacterParam& chara = *userCharaData.Param();
    return ArousalLevelsDB_Ext::IsMax(DatabaseManager::Current().GetArousalLevelsDB(), chara.RareType(),
                                      chara.ArousalLv());
}

// Counts the duplicates still missing for the highest arousal level of this rarity: 5 needed with
// 3 collected leaves 2. Surplus duplicates give 0, not a negative number.
int GetArousalDuplicatedCountRemainToMax(const UserCharacterData& userCharaData) {
    if (IsArousalMax(userCharaData)) {
        return 0;
    }
    const CharacterParam& chara = *userCharaData.Param();
    const int needed = ArousalLevelsDB_Ext::GetDuplicatedCountForMaxLv(DatabaseManager::Current().GetArousalLevelsDB(),
                                                                       chara.RareType());
    return std::max(needed - chara.DuplicatedCount(), 0);
}

Ref<UserCharacterData> GetHaveChara(int charaID) {
    return UserDataManager::Current().GetUserCharaDataByCharaID(charaID);
}

// True for the character itself, the form directly after it, or a form before it. The two cheaper
// questions come first, and the list of earlier forms is built only when both fail.
bool IsHaveCharaOrEvolutionChara(int charaID) {
    if (GetHaveChara(charaID) || OwnsNextForm(charaID)) {
        return true;
    }
    std::vector<int> earlierForms;
    CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterIDs(Evolutions(), charaID, earlierForms);
    return !UserDataManager::Current().GetUserCharaDatasByCharaID(earlierForms).empty();
}

bool IsExistEvolution(int64_t charaMngID) {
    const Ref<CharacterParam> chara = OwnedChara(charaMngID);
    return chara && CharacterEvolutionListDB_Ext::IsExistParam(Evolutions(), chara->CharaID());
}

bool IsHaveEvolutionChara(int64_t charaMngID) {
    const Ref<CharacterParam> chara = OwnedChara(charaMngID);
    return chara && OwnsNextForm(chara->CharaID());
}

// The result may be null, and a character may have one kind of recipe without the other, so
// callers must test it.
const CharacterEvolutionListDB_Param* GetEvolutionRecipe(int charaID, bool isSpecify) {
    return isSpecify ? CharacterEvolutionListDB_Ext::GetSpecifyMaterialParamBySrcCharaID(Evolutions(), charaID)
                     : CharacterEvolutionListDB_Ext::GetNormalMaterialParamBySrcCharaID(Evolutions(), charaID);
}

bool CanEvolution(int64_t charaMngID, bool isSpecify) {
    std::vector<Reason> reasons;
    return CanEvolution(charaMngID, isSpecify, reasons);
}

// Collects all the obstacles instead of stopping at the first, so that the player can be told of
// them together. A character the player does not own gives false and adds no reason, so callers
// should go by the return value and not by whether the list is empty.
bool CanEvolution(int64_t charaMngID, bool isSpecify, std::vector<Reason>& outReasons) {
    const Ref<CharacterParam> chara = OwnedChara(charaMngID);
    if (!chara) {
        return false;
    }
    // The caller's list may already hold entries, and only those added here count: with 1 entry
    // before and 2 obstacles found, 3 against 1 gives false.
    const size_t earlierReasons = outReasons.size();
    const auto failIf = [&](bool fails, Reason reason) {
        if (fails) {
            outReasons.push_back(reason);
        }
    };
    failIf(!IsExistEvolution(charaMngID), Reason::RecipeNotFound);
    // Evolution asks for a finished character: all limit breaks of its recipe used up and the
    // level at its present cap.
    failIf(HasLimitBreakLeft(*chara), Reason::LimitBreakFail);
    failIf(chara->Lv() < chara->MaxLv(), Reason::CharaLvFail);

    const CharacterEvolutionListDB_Param* recipe = GetEvolutionRecipe(chara->CharaID(), isSpecify);
    // Materials and gold are read from the recipe, so without one the check ends here, with the
    // reasons found so far.
    if (!recipe) {
        return false;
    }
    failIf(!HasMaterials(recipe->m_ItemIDs, recipe->m_ItemNums), Reason::MaterialFail);
    failIf(IsShortOfGold(recipe->m_Amount), Reason::AmountFail);
    return outReasons.size() == earlierReasons;
}

std::string GetEvolutionFailString(const std::vector<Reason>& reasons) {
    std::vector<std::string> lines;
    for (const Reason reason : reasons) {
        lines.push_back(DatabaseManager::Current().GetTextCommon(TextOf(reason)));
    }
    return Strings::Join(lines, "\n");
}

std::vector<int> GetCharaIDListEvolutionBeforeAfterIncluding(int charaID) {
    return CharacterEvolutionListDB_Ext::GetFamilyCharaIDs(Evolutions(), charaID);
}

// The comparison of the two IDs comes first, so a character matches itself even when it has no
// evolution family.
bool IsSameCharacterEvolutionBeforeAfterIncluding(int charaA, int charaB) {
    return charaA == charaB || Contains(GetCharaIDListEvolutionBeforeAfterIncluding(charaA), charaB);
}

} // namespace EditUtility
