#include "weapon/AbilityUtility.h"

#include "battle/tables/PassiveSkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "ui/widgets/list/UIItemSortUtility.h"
#include "weapon/tables/AbilitySlotsDB.h"
#include "weapon/tables/AbilitySphereRecipesDB.h"
#include "weapon/tables/AbilitySpheresDB.h"

namespace AbilityUtility {
namespace {

using Recipe = AbilityDefine::AbilitySphereUpgradeRecipe;
using Step = AbilitySphereRecipesDB_Param;

/// Adds to the recipe up to `wanted` copies of those that it does not use yet. Gives how many are still missing.
int TakeCopies(Recipe& recipe, int itemID, int wanted) {
    const auto used = std::ranges::find(recipe.Materials, itemID, &Recipe::Material::m_ItemID);
    const int spare =
        UserDataManager::Current().GetItemNum(itemID) - (used == recipe.Materials.end() ? 0 : used->m_ItemAmount);
    const int taken = std::min(wanted, spare);
    recipe.AddMaterial(itemID, taken);
    return wanted - taken;
}

/// Makes the missing copies from the grades below, using up each grade before it turns to the next lower one.
/// False when the lowest runs out.
///
/// All the missing copies go down the line together, a grade at a time, rather than one copy at a time from the top
/// grade down. Made one at a time, each copy would still use up what is held of a grade before it turned to the one
/// below, and every cost is a fixed number a copy, so the materials, the gold and the outcome are the same; this way
/// walks the line once instead of once for each copy.
bool MakeUpCopies(Recipe& recipe, const Step& mainStep, int missing) {
    const auto history = AbilitySphereRecipesDB_Ext::GetRecipeHistory(
                             DatabaseManager::Current().GetAbilitySphereRecipesDB(), mainStep.m_SrcItemID)
                             .value_or(std::vector<Step>());
    for (auto step = history.rbegin(); step != history.rend() && missing > 0; ++step) {
        recipe.Amount += missing * step->m_Amount;
        // Each takes the copy that is upgraded, and its materials.
        missing = TakeCopies(recipe, step->m_SrcItemID, missing * (1 + step->m_SrcItemAmount));
    }
    return missing == 0;
}

const AbilitySpheresDB_Param* SphereOf(int itemID) {
    return AbilitySpheresDB_Ext::GetParamFromItemID(DatabaseManager::Current().GetAbilitySpheresDB(), itemID);
}

} // namespace

Recipe CalcAbilitySphereUpgradeRecipe(int upgradeSrcItemID) {
    const Step* step = AbilitySphereRecipesDB_Ext::GetParamFromSrcItemID(
        DatabaseManager::Current().GetAbilitySphereRecipesDB(), upgradeSrcItemID);
    if (!step) {
        return {};
    }
    const UserData& wallet = *UserDataManager::Current().GetUserData();
    Recipe recipe;
    recipe.Amount = step->m_Amount;
    recipe.IsEnoughMainRecipeAmount = !wallet.IsShortOfGold(step->m_Amount);
    const int missing = TakeCopies(recipe, step->m_SrcItemID, step->m_SrcItemAmount);
    if (!MakeUpCopies(recipe, *step, missing)) {
        recipe.Materials.clear();
        recipe.Amount = 0;
        return recipe;
    }
    recipe.HaveMaterials = true;
    recipe.IsMainRecipe = missing == 0;
    recipe.IsEnoughAmount = !wallet.IsShortOfGold(recipe.Amount);
    if (!recipe.IsMainRecipe) {
        recipe.Materials = UIItemSortUtility::SortBy(recipe.Materials, &Recipe::Material::m_ItemID);
    }
    return recipe;
}

std::vector<AbilityDefine::AbilityPassiveSet> CreateSortedAbilityPassiveSets(const Ref<AbilityParam>& abilityParam) {
    if (!abilityParam) {
        return {};
    }
    std::vector<AbilityDefine::AbilityPassiveSet> sets;
    for (const int itemID : abilityParam->GetAvailableEquipItemIDs()) {
        const AbilitySpheresDB_Param* sphere = SphereOf(itemID);
        if (const int skillID = sphere ? AbilitySpheresDB_Ext::GetPassiveSkillID(*sphere) : -1; skillID != -1) {
            sets.push_back({itemID, skillID});
        }
    }
    return UIItemSortUtility::SortBy(sets, &AbilityDefine::AbilityPassiveSet::m_ItemID);
}

std::vector<int> GetSortedAbilitySphereItemIdList() {
    std::vector<int> itemIDs;
    for (const ItemListDB_Param& item : UserDataManager::Current().GetItemListFromUserData(eItemType::AbilitySphere)) {
        itemIDs.push_back(item.m_ID);
    }
    return itemIDs;
}

std::optional<std::string> GetAbilitySphereDescription(int itemID) {
    const DatabaseManager& db = DatabaseManager::Current();
    const AbilitySpheresDB_Param* sphere = SphereOf(itemID);
    if (!sphere) {
        return std::nullopt;
    }
    if (sphere->m_Type != eAbilitySphereType::Passive) {
        const int textID = ToInt(eText_CommonDB::AbilitySphereSkillEffectText00) + ToInt(sphere->m_Type);
        return db.GetTextCommon(static_cast<eText_CommonDB>(textID), sphere->m_Value);
    }
    const auto* skill = PassiveSkillListDB_Ext::GetParam(db.PassiveSkillListDB_ABL(), sphere->m_Value);
    return skill ? std::optional(skill->m_SkillDetail) : std::nullopt;
}

int GetFirstLockSlotIndex(const std::vector<AbilitySlotsDB_Param>& slotParam) {
    return FindIndex(slotParam, [](const AbilitySlotsDB_Param& slot) {
        return slot.m_ReleaseType != eAbilitySlotReleaseType::None;
    });
}

} // namespace AbilityUtility
