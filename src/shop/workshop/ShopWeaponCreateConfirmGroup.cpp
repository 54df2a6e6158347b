/*
 * Shows one weapon recipe for confirmation, with its result, costs and obstacles, and plays the
 * making effect. Refresh works out everything shown from the recipe ID and the player's data,
 * including the flags behind the execute button and the list of reasons. A confirmed click only
 * calls out through m_OnClickExecute; StartCreateEffect has to be called once the making has
 * succeeded. LateUpdate then steps from the materials' flight through the final effect to the
 * result window, and closing that window refreshes the data before input returns.
 */
#include "shop/workshop/ShopWeaponCreateConfirmGroup.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "battle/tables/SkillExpDB.h"
#include "character/CharacterParamCalculator.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "shop/scene/RecipeMaterials.h"
#include "shop/workshop/MixWpnUpgradeEffectScene.h"
#include "shop/workshop/WeaponMaterialIcon.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/details/WeaponNamePlate.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/skills/SkillInfo.h"
#include "weapon/tables/WeaponListDB.h"
#include "weapon/tables/WeaponRecipeListDB.h"

FIELDS(ShopWeaponCreateConfirmGroup, m_WeaponNamePlate, m_WeaponIcon, m_CostText, m_HaveNumText, m_RecipeMaterials,
       m_UseMaterialIcons, m_AtkText, m_MgcText, m_DefText, m_MDefText, m_SkillInfo, m_GoldAmount, m_ExecButton,
       m_MixEffectScene);
// m_UseMaterialIcons is the one field left out here, which is why the code below checks its size
// and each handle before use.
REQUIRED(ShopWeaponCreateConfirmGroup, m_WeaponNamePlate, m_WeaponIcon, m_CostText, m_HaveNumText, m_RecipeMaterials,
         m_AtkText, m_MgcText, m_DefText, m_MDefText, m_SkillInfo, m_GoldAmount, m_ExecButton, m_MixEffectScene);
METHODS(ShopWeaponCreateConfirmGroup, OnClickExecuteButtonCallBack, OnClickCancelButtonCallBack);
ENUM(ShopWeaponCreateConfirmGroup::eEffectStep, None, WaitPrepare, Move, FinalEffect, WaitFinalEffect);

namespace {

constexpr int EFFECT_SORTING_ORDER = 1;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const WeaponRecipeListDB_Param& RecipeOf(int recipeID) {
    return WeaponRecipeListDB_Ext::GetParamWithRecipeID(Db().GetWeaponRecipeListDB(), recipeID);
}

// A recipe with more item IDs than counts is tolerated: with two counts, position 2 needs 0 and so
// cannot be the cause of a shortage.
int NeedOf(const WeaponRecipeListDB_Param& recipe, size_t position) {
    return position < recipe.m_ItemNums.size() ? recipe.m_ItemNums[position] : 0;
}

} // namespace

// Starts loading the effect and its sounds ahead of any making. Destroy has to follow, to release
// the effect and unload the cue sheet.
void ShopWeaponCreateConfirmGroup::Setup() {
    m_RecipeMaterials->Setup();
    m_MixEffectScene->Prepare(EFFECT_SORTING_ORDER);
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
}

void ShopWeaponCreateConfirmGroup::Destroy() {
    m_MixEffectScene->Destroy();
    GameSystem::Inst()->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Mix);
}

void ShopWeaponCreateConfirmGroup::Open(int recipeID) {
    // Stored before Refresh, which reads it, and kept for StartCreateEffect and the refresh after
    // the result.
    m_RecipeID = recipeID;
    Refresh();
    UIGroup::Open();
}

// Runs on opening and again after a making, when the owned count, materials, gold and weapon total
// may all have changed.
void ShopWeaponCreateConfirmGroup::Refresh() {
    const WeaponRecipeListDB_Param& recipe = RecipeOf(m_RecipeID);
    const WeaponListDB_Param& weapon = WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), recipe.m_WeaponID);
    const UserDataManager& player = UserDataManager::Current();
    const UserData& profile = *player.GetUserData();

    // Brings back the recipe's item icons, which StartCreateEffect hides while the flying ones
    // stand in for them.
    m_RecipeMaterials->SetEnableRenderItemIcon(true);
    m_WeaponNamePlate->Apply(weapon);
    m_WeaponIcon->Apply(recipe.m_WeaponID, true);
    // The preview is of a new weapon: skill level 1 here, and stats at weapon level 1 below.
    m_SkillInfo->Apply(SkillIcon::eSkillDBType::Weapon, weapon.m_SkillID, eElementType::None, 1, weapon.m_SkillLimitLv,
                       SkillExpDB_Ext::GetNextExp(Db().GetSkillExpDB(), 1, weapon.m_SkillExpTableID), false);
    m_CostText->SetText(std::to_string(weapon.m_Cost));
    m_HaveNumText->SetText(UIUtility::ItemHaveNumToString(EditUtility::CalcWeaponNum(recipe.m_WeaponID), false));
    m_RecipeMaterials->Apply(recipe.m_ItemIDs, recipe.m_ItemNums);
    const OutputCharaParam stats = CharacterParamCalculator::CalcWeaponStatsAtLv(weapon, 1);
    m_AtkText->SetText(UIUtility::StatusValueToString(stats.Atk()));
    m_MgcText->SetText(UIUtility::StatusValueToString(stats.Mgc()));
    m_DefText->SetText(UIUtility::StatusValueToString(stats.Def()));
    m_MDefText->SetText(UIUtility::StatusValueToString(stats.MDef()));

    // Reaching the limit already blocks: with a limit of 100, owning 99 leaves room for one more
    // and owning 100 leaves none.
    m_IsLimitWeapon = Count(player.UserWeaponDatas()) >= profile.WeaponLimit();
    m_IsShortOfMaterial = false;
    for (size_t i = 0; i < recipe.m_ItemIDs.size(); ++i) {
        // -1 marks an empty position. It is skipped and does not end the loop, so later positions
        // still count.
        if (recipe.m_ItemIDs[i] == -1) {
            continue;
        }
        // Puts the flying icon in place, hidden, until the effect needs it. A missing icon costs
        // only its flight; the material check below still runs.
        if (i < m_UseMaterialIcons.size() && m_UseMaterialIcons[i]) {
            const Handle<WeaponMaterialIcon>& icon = m_UseMaterialIcons[i];
            icon->SetEnableRender(false);
            icon->SetStartPosition();
            icon->Apply(recipe.m_ItemIDs[i]);
        }
        // One short material is enough: needing 3 and 1 while owning 2 and 5 sets the flag at the
        // first, and the second does not clear it.
        if (player.GetItemNum(recipe.m_ItemIDs[i]) < NeedOf(recipe, i)) {
            m_IsShortOfMaterial = true;
        }
    }
    m_IsShortOfGold = profile.IsShortOfGold(recipe.m_Amount);
    // Short gold disables the button by itself and changes the amount's text. With enough gold,
    // the button still needs both other flags to be clear.
    if (m_IsShortOfGold) {
        m_GoldAmount->SetText(UIUtility::GetNotEnoughString(std::to_string(recipe.m_Amount)));
        m_ExecButton->SetInteractable(false);
    } else {
        m_GoldAmount->SetText(UIUtility::GoldValueToString(recipe.m_Amount, true));
        m_ExecButton->SetInteractable(!m_IsShortOfMaterial && !m_IsLimitWeapon);
    }
}

// Gives one line per obstacle, in the order gold, material, weapon limit. Short gold and a full
// inventory give two lines with one break between them; no obstacle gives an empty text.
std::string ShopWeaponCreateConfirmGroup::DisableReasons(bool isShortOfGold, bool isShortOfMaterial,
                                                         bool isLimitWeapon) {
    std::vector<std::string> lines;
    if (isShortOfGold) {
        lines.push_back(Db().GetTextMessage(eText_MessageDB::WeaponCreateShortOfGold));
    }
    if (isShortOfMaterial) {
        lines.push_back(Db().GetTextMessage(eText_MessageDB::WeaponCreateShortOfMaterial));
    }
    if (isLimitWeapon) {
        lines.push_back(Db().GetTextMessage(eText_MessageDB::WeaponCreateLimitWeapon));
    }
    std::string joined;
    for (const std::string& line : lines) {
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

void ShopWeaponCreateConfirmGroup::OnClickExecuteButtonCallBack() {
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    using eType = CommonMessageWindow::eType;
    const std::string& title = Db().GetTextMessage(eText_MessageDB::WeaponCreateTitle);
    // The reasons come from the flags of the last Refresh; nothing is counted again at the click.
    if (!IsEnableCreate()) {
        window.Open(eType::OK, title, Db().GetTextMessage(eText_MessageDB::WeaponCreateDisable),
                    DisableReasons(m_IsShortOfGold, m_IsShortOfMaterial, m_IsLimitWeapon));
        return;
    }
    window.Open(eType::YES_NO, title, Db().GetTextMessage(eText_MessageDB::WeaponCreate), "",
                Bind(this, [this](int answer) {
                    // Any other answer just closes the window, and no request is made.
                    if (answer == CommonMessageWindow::ANSWER_YES) {
                        m_OnClickExecute();
                    }
                }));
}

// Switches the header and this group together, so back cannot be pressed during the effect.
// StartCreateEffect turns them off and OnCloseResult turns them on again.
void ShopWeaponCreateConfirmGroup::SetEnableEffectInput(bool flag) {
    const auto game = GameSystem::Inst();
    game->GetGlobalUI()->SetEnableInput(flag);
    SetEnableInput(flag);
}

void ShopWeaponCreateConfirmGroup::StartCreateEffect() {
    GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, "voice_212", true);
    SetEnableEffectInput(false);
    // A second hold beside the disabled input, with a shorter life: it is lifted just before the
    // result window opens, while the input stays off until that window closes.
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), true);
    m_RecipeMaterials->SetEnableRenderItemIcon(false);
    const WeaponRecipeListDB_Param& recipe = RecipeOf(m_RecipeID);
    // Bounded by both lists, so materials beyond the available icons do not fly.
    for (size_t i = 0; i < recipe.m_ItemIDs.size() && i < m_UseMaterialIcons.size(); ++i) {
        const Handle<WeaponMaterialIcon>& icon = m_UseMaterialIcons[i];
        if (recipe.m_ItemIDs[i] == -1 || !icon) {
            continue;
        }
        icon->SetStartPosition();
        icon->Apply(recipe.m_ItemIDs[i]);
        icon->SetEnableRender(true);
        // The value follows the position in the recipe, not the number of icons flown: with
        // position 1 empty, positions 0 and 2 pass 0 and 2 * MOVESPAN.
        icon->MoveTo(static_cast<float>(i) * MOVESPAN);
    }
    // The flights start at once, but the effect may still be loading: the steps wait for it before they play it.
    m_Step = eEffectStep::WaitPrepare;
}

// Handles one step per call, so each change of step takes effect on the next update.
void ShopWeaponCreateConfirmGroup::LateUpdate() {
    UIGroup::LateUpdate();
    switch (m_Step) {
    case eEffectStep::None: break;
    case eEffectStep::WaitPrepare: StepWaitPrepare(); break;
    case eEffectStep::Move: StepMove(); break;
    case eEffectStep::FinalEffect: StepFinalEffect(); break;
    case eEffectStep::WaitFinalEffect: StepWaitFinalEffect(); break;
    }
}

void ShopWeaponCreateConfirmGroup::StepWaitPrepare() {
    // A failed load passes too; otherwise the steps would stop here with the input still disabled.
    if (m_MixEffectScene->IsReadyOrFailed()) {
        m_Step = eEffectStep::Move;
    }
}

void ShopWeaponCreateConfirmGroup::StepMove() {
    // Waits for the last flight. If no icon was started, this passes at once.
    if (!WeaponMaterialIcon::IsAnyPlaying(m_UseMaterialIcons)) {
        m_Step = eEffectStep::FinalEffect;
    }
}

void ShopWeaponCreateConfirmGroup::StepFinalEffect() {
    // The step changes in the same call, so the sound and the effect start once per making.
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_WEAPON, {}, 1, 0, -1, -1);
    m_MixEffectScene->Play();
    m_Step = eEffectStep::WaitFinalEffect;
}

void ShopWeaponCreateConfirmGroup::StepWaitFinalEffect() {
    // Failure counts as the end here as well, so the result window still opens and the input can
    // come back.
    if (!m_MixEffectScene->IsOverOrFailed()) {
        return;
    }
    for (const Handle<WeaponMaterialIcon>& icon : m_UseMaterialIcons) {
        if (icon) {
            icon->SetEnableRender(false);
        }
    }
    // Lifted before the window opens, and paired with the block set in StartCreateEffect.
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::WeaponCreateTitle,
                                             eText_MessageDB::WeaponCreateResult,
                                             Bind(this, [this](int) { OnCloseResult(); }));
    // The mission manager may be absent, in which case the request is left out and the making
    // still ends normally.
    if (const Handle<MissionManager>& missions = MissionManager::Inst()) {
        missions->RequestAdditionalGetAll();
    }
    m_Step = eEffectStep::None;
}

void ShopWeaponCreateConfirmGroup::OnCloseResult() {
    // Comes before the input returns, so the execute button already reflects what the making used
    // up when it can be pressed again.
    Refresh();
    SetEnableEffectInput(true);
}
