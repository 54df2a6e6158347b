/*
 * Shows what a sphere becomes when its grade is raised, hands the chosen recipe to the owner, and
 * plays the mixing effect once the owner reports the upgrade done. The panel sends no request
 * itself: the decide button passes the recipe computed in Setup to a callback, and the owner
 * answers later with StartEffect. From there Update steps a small state machine that ends in a
 * message, and closing that message leaves the panel by its back-button path. While open, the
 * panel holds the global header's back button, so Setup and OnClickBackButtonCallBack belong
 * together as a pair.
 */
#include "weapon/ability/AbilitySphereUpgradeGroup.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/workshop/MixWpnUpgradeEffectScene.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextField.h"
#include "weapon/AbilityUtility.h"
#include "weapon/ability/AbilityBoardGroup.h"
#include "weapon/tables/AbilitySphereRecipesDB.h"

FIELDS(AbilitySphereUpgradeGroup, m_BaseSphereIcon, m_UpgradedSphereIcon, m_BaseSphereName, m_UpgradedSphereName,
       m_UpgradeMaterialInfo, m_UpgradedSphereIcon2, m_UpgradedSphereName2, m_txtSphereInfo, m_txtCaution, m_txtField,
       m_DecideButton, m_MixEffectScene, m_imgBtnTitle);
// The methods below use these fields without a null test. The other handles of the panel may be
// absent and are tested first, so a field taken off this list needs a test wherever it is used.
REQUIRED(AbilitySphereUpgradeGroup, m_BaseSphereIcon, m_UpgradedSphereIcon, m_UpgradeMaterialInfo, m_txtField,
         m_DecideButton, m_MixEffectScene);
METHODS(AbilitySphereUpgradeGroup, OnClickUpgradeButton);
FIELDS(AbilitySphereUpgradeConfirmWindow, m_TitleText, m_txtConfirmMsg, m_abilityMatInfos, m_textFieldGoldCost,
       m_textFieldGoldHave, m_btnYes, m_btnNo, m_btnOK);
REQUIRED(AbilitySphereUpgradeConfirmWindow, m_txtConfirmMsg, m_textFieldGoldCost, m_textFieldGoldHave, m_btnYes,
         m_btnNo, m_btnOK);
FIELDS(AbilitySphereUpgradeErrorWindow, m_txtCondition, m_btnOK);
REQUIRED(AbilitySphereUpgradeErrorWindow, m_txtCondition, m_btnOK);

namespace {

/// The panel itself draws at order 0: the effect goes just above it.
constexpr int EFFECT_SORTING_ORDER = 1;
constexpr float EFFECT_SCALE = 0.7f;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

const std::string& ItemName(int itemID) {
    return ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID).m_Name;
}

void ShowGold(const Handle<TextField>& field, eText_CommonDB title, int64_t gold, bool short_) {
    field->SetTitle(Db().GetTextCommon(title));
    const std::string value = UIUtility::GoldValueToString(gold, true);
    field->SetValue(short_ ? UIUtility::GetNotEnoughString(value) : value);
}

// Clears before adding because Setup runs again for a later opening on the same buttons. Without
// the clear, listeners would pile up and one click would run the action several times.
void Rebind(const Handle<CustomButton>& button, Callback<> action) {
    button->OnClick().Clear();
    button->AddListerner(std::move(action));
}

} // namespace

// ---- The panel ----

void AbilitySphereUpgradeGroup::Setup(int itemID) {
    // Saved before the next line replaces it. A second Setup without a back press in between would
    // save the panel's own handler and lose the one that was there before.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &Self::OnClickBackButtonCallBack));
    m_SceneInfo = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::AbilitySphereUpgrade);
    m_baseItemID = itemID;
    const AbilitySphereRecipesDB_Param* step =
        AbilitySphereRecipesDB_Ext::GetParamFromSrcItemID(Db().GetAbilitySphereRecipesDB(), itemID);
    // The header is already taken over at this point, so the back button works even for an item
    // that has no upgrade step.
    if (!step) {
        return;
    }
    m_upgradedItemID = step->m_DstItemID;
    m_recipe = AbilityUtility::CalcAbilitySphereUpgradeRecipe(m_baseItemID);
    m_MixEffectScene->Prepare(EFFECT_SORTING_ORDER);
    m_MixEffectScene->SetScale({EFFECT_SCALE, EFFECT_SCALE, 1});

    m_BaseSphereIcon->Apply(m_baseItemID);
    SetText(m_BaseSphereName, ItemName(m_baseItemID));
    m_UpgradedSphereIcon->Apply(m_upgradedItemID);
    SetText(m_UpgradedSphereName, ItemName(m_upgradedItemID));
    if (m_UpgradedSphereIcon2) {
        m_UpgradedSphereIcon2->Apply(m_upgradedItemID);
    }
    SetText(m_UpgradedSphereName2, ItemName(m_upgradedItemID));
    // Always the main recipe: what a substitute takes shows only in its confirmation.
    m_UpgradeMaterialInfo->Apply(step->m_SrcItemID, step->m_SrcItemAmount,
                                 UserDataManager::Current().GetItemNum(step->m_SrcItemID));
    m_txtField->SetTitle(Db().GetTextCommon(eText_CommonDB::CommonNeed));
    m_txtField->SetValue(UIUtility::GoldValueToString(step->m_Amount, true));
    SetText(m_txtSphereInfo, AbilityUtility::GetAbilitySphereDescription(m_upgradedItemID).value_or(""));

    // Starts from refusal and is lifted only when gold and materials both suffice. With enough
    // gold but lower grades standing in, the text becomes the substitute one and the button stays
    // usable; with gold short it remains NG and the button is switched off.
    eText_MessageDB caution = eText_MessageDB::AbilitySphereGradeUpCaution_NG;
    if (m_recipe.IsEnoughAmount && m_recipe.HaveMaterials) {
        caution = m_recipe.IsMainRecipe ? eText_MessageDB::AbilitySphereGradeUpCaution_OK
                                        : eText_MessageDB::AbilitySphereGradeUpCaution_OK_Substitute;
    }
    SetText(m_txtCaution, Db().GetTextMessage(caution));
    m_DecideButton->SetInteractable(caution != eText_MessageDB::AbilitySphereGradeUpCaution_NG);
}

void AbilitySphereUpgradeGroup::Update() {
    UpdateEffect();
    UIGroup::Update();
}

void AbilitySphereUpgradeGroup::StartEffect() {
    SetEnableInput(false);
    m_effState = eStateEffect::Move;
}

// Runs once per Update and moves at most one state at a time: Move starts the sound and the
// effect, MixEffect waits for the end, Stay does nothing. While the effect is still loading, a
// pending Move is kept and acted on in a later Update.
void AbilitySphereUpgradeGroup::UpdateEffect() {
    // An effect whose bundle failed is left out: the upgrade has been made, and the result follows at once, rather
    // than the panel waiting with its input off for ever.
    if (!m_MixEffectScene->IsReadyOrFailed()) {
        return;
    }
    switch (m_effState) {
    case eStateEffect::Stay: break;
    case eStateEffect::Move:
        GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_WEAPON, {}, 1, 0, -1, -1);
        m_MixEffectScene->Play();
        m_effState = eStateEffect::MixEffect;
        break;
    case eStateEffect::MixEffect:
        if (!m_MixEffectScene->IsOverOrFailed()) {
            break;
        }
        // Undoes the SetEnableInput(false) of StartEffect. Returning to Stay in this same pass
        // keeps the message from being opened again at the next Update.
        SetEnableInput(true);
        GameSystem::Inst()->CmnMsgWindow()->Open(
            CommonMessageWindow::eType::OK, eText_MessageDB::AbilitySphereGradeUpTitle,
            eText_MessageDB::AbilitySphereGradeUpComplete, Bind(this, &Self::OnCloseMsgWindowCallback));
        m_effState = eStateEffect::Stay;
        break;
    }
}

// Also reached with false when the result message closes. A shortcut call skips the scene info
// removal and the owner's callback, but the header's former handler is put back in both cases.
void AbilitySphereUpgradeGroup::OnClickBackButtonCallBack(bool isCallFromShortCut) {
    Close();
    if (!isCallFromShortCut) {
        if (m_SceneInfo) {
            Header()->RemoveSceneInfoStack(std::exchange(m_SceneInfo, {}));
        }
        m_BackButtonCallback();
    }
    if (m_SavedBackButtonCallBack) {
        // The member is emptied before the saved handler runs, so a second pass through here
        // neither restores nor calls it again. With a shortcut selected, the call with true passes
        // the exit on to the screen beneath.
        const Event<bool> saved = *std::exchange(m_SavedBackButtonCallBack, std::nullopt);
        Header()->SetBackButtonCallBack(saved);
        if (Header()->IsSelectedShortCut()) {
            saved(true);
        }
    }
}

void AbilitySphereUpgradeGroup::Destroy() {
    m_MixEffectScene->Destroy();
    if (m_imgBtnTitle) {
        m_imgBtnTitle->SetSprite(nullptr);
    }
}

// ---- The windows ----

void AbilitySphereUpgradeConfirmWindow::Setup(const AbilityDefine::AbilitySphereUpgradeRecipe& recipe) {
    const UserDataManager& player = UserDataManager::Current();
    // The widgets are a fixed set reused between openings, so the unused ones are hidden and the
    // used ones switched on again. With three widgets and two materials, the third is hidden;
    // materials beyond the number of widgets are not drawn.
    for (size_t i = 0; i < m_abilityMatInfos.size(); ++i) {
        const Handle<AbilityMaterialInfo>& info = m_abilityMatInfos[i];
        if (i >= recipe.Materials.size()) {
            info->GetNode()->SetActive(false);
            continue;
        }
        const auto& material = recipe.Materials[i];
        info->GetNode()->SetActive(true);
        info->Apply(material.m_ItemID, material.m_ItemAmount, player.GetItemNum(material.m_ItemID));
    }
    ShowGold(m_textFieldGoldCost, eText_CommonDB::CommonNeed, recipe.Amount, false);
    ShowGold(m_textFieldGoldHave, eText_CommonDB::AbilityHaveTitle, player.GetUserData()->Gold(),
             !recipe.IsEnoughAmount);
    // Yes goes through a method that reads m_OnclickYesBtn at the click, so the owner may assign
    // that callback after Setup.
    Rebind(m_btnYes, Bind(this, &Self::OnClickYesButton));
    Rebind(m_btnNo, Bind(this, &Self::OnClickNoButton));
    Rebind(m_btnOK, Bind(this, &Self::OnClickNoButton));
    // Yes and No form one set and OK the other, and exactly one set is shown. With gold short, OK
    // merely closes the window.
    m_btnYes->GetNode()->SetActive(recipe.IsEnoughAmount);
    m_btnNo->GetNode()->SetActive(recipe.IsEnoughAmount);
    m_btnOK->GetNode()->SetActive(!recipe.IsEnoughAmount);
    m_txtConfirmMsg->SetText(
        Db().GetTextMessage(recipe.IsEnoughAmount ? eText_MessageDB::AbilitySphereGradeUpConfirm_Substitute
                                                  : eText_MessageDB::AbilitySphereGradeUpConfirm_Substitute_Goldless));
    const std::string title =
        Db().GetTextMessage(recipe.IsEnoughAmount ? eText_MessageDB::AbilitySphereGradeUpTitle
                                                  : eText_MessageDB::AbilitySphereGradeUpConditionTitle);
    if (Window()) {
        Window()->SetTitle(title);
    } else {
        SetText(m_TitleText, title);
    }
}

void AbilitySphereUpgradeConfirmWindow::OnClickYesButton() {
    m_OnclickYesBtn();
    Close();
}

// Lists the reasons that apply, one per line, so missing materials and missing gold can appear
// together. Gold is judged here against the main recipe's cost, not against that of a substitute
// recipe.
void AbilitySphereUpgradeErrorWindow::Setup(const AbilityDefine::AbilitySphereUpgradeRecipe& recipe) {
    std::string condition;
    if (!recipe.HaveMaterials) {
        condition += Db().GetTextMessage(eText_MessageDB::AbilitySphereGradeUpError_Materialless) + "\n";
    }
    if (!recipe.IsEnoughMainRecipeAmount) {
        condition += Db().GetTextMessage(eText_MessageDB::AbilitySphereGradeUpError_Goldless);
    }
    m_txtCondition->SetText(condition);
    Rebind(m_btnOK, Bind(this, &Self::OnClickOKButton));
}
