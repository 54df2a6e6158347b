/*
 * Shows weapon recipes by class and hands the chosen one on for making. A tab gives a class,
 * RecipesOfClass filters the master table by it, and ApplyTab wraps each recipe in an entry that a
 * cell draws. A tapped entry sends its recipe ID to OnClickRecipe, which swaps the list for the
 * confirmation and takes the header's back button until CloseConfirm returns it. Pressing execute
 * only raises OnClickExecuteButton with that ID; no gold or item is spent here. Setup has to run
 * first, because it wires the confirmation's events and fills the first tab.
 */
#include "shop/workshop/ShopWeaponCreateUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "shop/workshop/ShopWeaponCreateConfirmGroup.h"
#include "system/GameSystem.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "weapon/tables/WeaponListDB.h"
#include "weapon/tables/WeaponRecipeListDB.h"

FIELDS(ShopWeaponCreateUI, m_TabGroup, m_Scroll, m_ConfirmGroup);
REQUIRED(ShopWeaponCreateUI, m_TabGroup, m_Scroll, m_ConfirmGroup);
FIELDS(ShopWeaponRecipeItem, m_WeaponIconCloner, m_CantExecCG, m_NameText, m_HaveNumText, m_AmountText);
REQUIRED(ShopWeaponRecipeItem, m_WeaponIconCloner, m_CantExecCG, m_NameText, m_HaveNumText, m_AmountText);

namespace {

/// One tab for each class, Fighter to Alchemist.
constexpr int TAB_NUM = 5;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

const WeaponRecipeListDB_Param& RecipeOf(int recipeID) {
    return WeaponRecipeListDB_Ext::GetParamWithRecipeID(Db().GetWeaponRecipeListDB(), recipeID);
}

} // namespace

// The screen.

void ShopWeaponCreateUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_Scroll->Setup();
    m_ConfirmGroup->Setup();
    // The confirmation's event carries no argument, so m_RecipeID is read at the press and gives
    // the recipe tapped last, not the -1 it holds during Setup.
    m_ConfirmGroup->OnClickExecute().Add(Bind(this, [this] { m_OnClickExecuteButton(m_RecipeID); }));
    m_ConfirmGroup->OnCancel().Add(Bind(this, &ShopWeaponCreateUI::CloseConfirm));
    std::vector<std::string> labels;
    for (int i = 0; i < TAB_NUM; ++i) {
        // Relies on the class names having consecutive text IDs from ClassFighter, in the same
        // order as eClassType, which ClassOfTab steps through in the same way. Tab 2 takes
        // ClassFighter + 2 and Fighter + 2; reordering one enum alone would put labels over the
        // wrong recipes.
        labels.push_back(
            Db().GetTextCommon(static_cast<eText_CommonDB>(static_cast<int>(eText_CommonDB::ClassFighter) + i)));
    }
    m_TabGroup->Setup(labels, -1);
    m_TabGroup->SetSelectIdx(0);
    m_CurrentTab = 0;
    ApplyTab(0);
    // Added after the first selection, so tab 0 is filled by the direct ApplyTab(0) and this
    // handler serves the later changes.
    m_TabGroup->OnChangeIdx().Add(Bind(this, [this](int index) {
        m_CurrentTab = index;
        ApplyTab(index);
    }));
}

eClassType ShopWeaponCreateUI::ClassOfTab(int tab) {
    return static_cast<eClassType>(static_cast<int>(eClassType::Fighter) + tab);
}

// The class is read from the row of the weapon made, with a lookup for each recipe, so a call
// walks the whole recipe table. A class without recipes gives an empty list.
std::vector<int> ShopWeaponCreateUI::RecipesOfClass(eClassType classType) {
    std::vector<int> recipes;
    for (const WeaponRecipeListDB_Param& recipe : Db().GetWeaponRecipeListDB().m_Params) {
        if (WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), recipe.m_WeaponID).m_ClassType == classType) {
            recipes.push_back(recipe.m_ID);
        }
    }
    return recipes;
}

void ShopWeaponCreateUI::ApplyTab(int tab) {
    m_Scroll->RemoveAll();
    for (const int recipeID : RecipesOfClass(ClassOfTab(tab))) {
        const auto entry = MakeRef<ShopWeaponRecipeItemData>(recipeID);
        entry->OnClick.Add(Bind(this, &ShopWeaponCreateUI::OnClickRecipe));
        m_Scroll->AddItem(entry);
    }
}

void ShopWeaponCreateUI::OnClickRecipe(int recipeID) {
    m_RecipeID = recipeID;
    m_MainGroup->Close();
    m_ConfirmGroup->Open(recipeID);
    m_SceneInfo = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::WeaponCreateConfirm);
    // The current handler must be kept before OnBackConfirm replaces it. In the other order
    // OnBackConfirm would keep itself, and a shortcut would make it call itself without end.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &ShopWeaponCreateUI::OnBackConfirm));
}

void ShopWeaponCreateUI::OnBackConfirm(bool isCallFromShortCut) {
    if (!isCallFromShortCut) {
        CloseConfirm();
        return;
    }
    // The kept handler takes its place before it runs, as it would have without the confirmation.
    const Event<bool> saved = m_SavedBackButtonCallBack;
    Header()->SetBackButtonCallBack(saved);
    saved(true);
}

void ShopWeaponCreateUI::CloseConfirm() {
    // A set m_SceneInfo means that the confirmation still holds the header. The exchange empties
    // it, so a second call neither removes the stack entry twice nor puts an old back handler over
    // a newer one.
    if (m_SceneInfo) {
        Header()->RemoveSceneInfoStack(std::exchange(m_SceneInfo, nullptr));
        Header()->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    }
    // The counts and the tints may have changed.
    ApplyTab(m_CurrentTab);
    m_MainGroup->Open();
    m_ConfirmGroup->Close();
}

void ShopWeaponCreateUI::StartCreateEffect() {
    m_ConfirmGroup->StartCreateEffect();
}

void ShopWeaponCreateUI::Destroy() {
    ShopListScreen::Destroy();
    m_ConfirmGroup->Destroy();
}

Handle<UIGroup> ShopWeaponCreateUI::ConfirmPanel() const {
    return m_ConfirmGroup;
}

// The entry.

ShopWeaponRecipeItemData::ShopWeaponRecipeItemData(int recipeID) : m_RecipeID(recipeID) {
    const WeaponRecipeListDB_Param& recipe = RecipeOf(recipeID);
    // The table values are copied once for drawing, while CanExecute reads the player's gold,
    // items and weapon count anew at each call.
    m_Amount = recipe.m_Amount;
    m_WpnID = recipe.m_WeaponID;
    const WeaponListDB_Param& weapon = WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), m_WpnID);
    m_WpnName = weapon.m_WeaponName;
    m_Rare = weapon.m_Rare;
}

bool ShopWeaponRecipeItemData::CanExecute() const {
    const UserDataManager& player = UserDataManager::Current();
    const UserData& profile = *player.GetUserData();
    // Reaching the limit already refuses, since the making adds a weapon: with a limit of 100, 99
    // owned passes and 100 does not.
    if (Count(player.UserWeaponDatas()) >= profile.WeaponLimit() || profile.IsShortOfGold(m_Amount)) {
        return false;
    }
    const WeaponRecipeListDB_Param& recipe = RecipeOf(m_RecipeID);
    for (size_t i = 0; i < recipe.m_ItemIDs.size(); ++i) {
        // A position without a count needs 0, and an item ID of -1 is an empty position. With IDs
        // {5, -1, 7} and counts {3, 0}, item 5 needs 3, the second position is skipped and item 7
        // needs 0.
        const int need = i < recipe.m_ItemNums.size() ? recipe.m_ItemNums[i] : 0;
        if (recipe.m_ItemIDs[i] != -1 && player.GetItemNum(recipe.m_ItemIDs[i]) < need) {
            return false;
        }
    }
    return true;
}

// The cell.

void ShopWeaponRecipeItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& entry = *m_Data.As<ShopWeaponRecipeItemData>();
    m_WeaponIconCloner->GetInst<WeaponIconWithFrame>()->Apply(entry.m_WpnID, true);
    m_NameText->SetText(entry.m_WpnName);
    m_HaveNumText->SetText(UIUtility::ItemHaveNumToString(EditUtility::CalcWeaponNum(entry.m_WpnID), true));
    const std::string gold = UIUtility::GoldValueToString(entry.m_Amount, true);
    // The price is marked for missing gold alone, while the tint below also covers the materials
    // and the weapon limit.
    const bool isShortOfGold = UserDataManager::Current().GetUserData()->IsShortOfGold(entry.m_Amount);
    m_AmountText->SetText(isShortOfGold ? UIUtility::GetNotEnoughString(gold) : gold);
    const bool cantExec = !entry.CanExecute();
    // m_CantExec remembers the tint that the cell already carries, so a cell given another entry
    // changes colour only when the state flips, and ChangeColor is not applied again over itself.
    if (cantExec != m_CantExec) {
        m_CantExec = cantExec;
        if (cantExec) {
            m_CantExecCG->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1);
        } else {
            m_CantExecCG->RevertColor();
        }
    }
}
