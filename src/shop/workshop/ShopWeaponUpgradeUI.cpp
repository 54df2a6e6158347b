/*
 * Runs the weapon upgrade screen, from choosing materials to the result effect. Each change of the
 * selection is simulated, and the result fills the level, gauge, stats and cost shown. A confirmed
 * selection leaves through the group's event, which the screen passes on to its own subscribers.
 * Once StartUpgradeEffect is called, LateUpdate walks the effect steps while input is locked, then
 * Refresh reads the weapon again for the next round. Setup has to come before PlayIn, because the
 * In step opens the group with the ID that Setup stored.
 */
#include "shop/workshop/ShopWeaponUpgradeUI.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "character/CharacterParamCalculator.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "goals/mission/MissionManager.h"
#include "growth/EditUtility.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "platform/ui/Text.h"
#include "shop/scene/MixPopUp.h"
#include "shop/scene/ShopScreenAnims.h"
#include "shop/workshop/MixWpnUpgradeEffectScene.h"
#include "shop/workshop/WeaponMaterialIcon.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/details/WeaponNamePlate.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponExpDB.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(ShopWeaponUpgradeConfirmGroup, m_WeaponNamePlate, m_WeaponIcon, m_UseMaterialIcons, m_MaterialPanel, m_BeforeLv,
       m_AfterLv, m_ExpGauge, m_WeaponStatus, m_MixEffectScene, m_UpgradePopUpCloner);
REQUIRED(ShopWeaponUpgradeConfirmGroup, m_WeaponNamePlate, m_WeaponIcon, m_MaterialPanel, m_BeforeLv, m_AfterLv,
         m_ExpGauge, m_WeaponStatus, m_MixEffectScene, m_UpgradePopUpCloner);
METHODS(ShopWeaponUpgradeConfirmGroup, OnClickExecuteButtonCallBack, OnClickResetButton);
ENUM(ShopWeaponUpgradeConfirmGroup::eEffectStep, None, WaitPrepare, Move, FinalEffect, WaitFinalEffect);
FIELDS(ShopWeaponUpgradeUI, m_AnimUIPlayerArray, m_ConfirmGroup);
REQUIRED(ShopWeaponUpgradeUI, m_ConfirmGroup);
ENUM(ShopWeaponUpgradeUI::eStep, Hide, In, Idle, Out, End);

namespace {

constexpr int EFFECT_SORTING_ORDER = 1;
/// The material's first type argument is its experience.
constexpr int EXP_ARG = 0;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// The output parameters of SimulateWeaponUpgrade gathered into one value, so that callers can read
// before and after side by side.
struct Simulated {
    int amount = 0;
    int64_t exp = 0;
    int64_t restExp = 0;
    OutputCharaParam before;
    OutputCharaParam after;
};

Simulated Simulate(int64_t weaponMngID, const EditDefine::ItemCounts& selection) {
    Simulated sim;
    EditUtility::SimulateWeaponUpgrade(weaponMngID, selection, sim.amount, sim.exp, sim.before, sim.after, sim.restExp);
    return sim;
}

} // namespace

// The panel.

int ShopWeaponUpgradeConfirmGroup::TrimmedCount(int count, int64_t restExp, int expOfOne) {
    // A zero expOfOne would divide by zero below, and without surplus experience there is nothing
    // to give back.
    if (count < 1 || restExp < 1 || expOfOne == 0) {
        return count;
    }
    // The division rounds down, so an item that is only partly wasted stays selected. With 10
    // items of 100 experience and a surplus of 250, 250 / 100 gives 2 and the result is 8; the
    // last 50 are accepted as loss.
    return count - static_cast<int>(restExp / expOfOne);
}

int ShopWeaponUpgradeConfirmGroup::ExpOfOne(int weaponID, int itemID) {
    // An item without that argument counts as 0 experience, which TrimmedCount then leaves
    // untrimmed.
    const int base = ElementOrZero(ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID).m_TypeArgs, EXP_ARG);
    const float factor =
        WeaponListDB_Ext::IsBonusItem(Db().GetWeaponListDB(), weaponID, itemID)
            ? VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), eVelkaDefineDB::UpgradeWeaponMaterialBonus)
            : 1.0f;
    // The fraction is dropped after the bonus is applied: a base of 25 with a factor of 1.5 gives
    // 37.5 and so 37.
    return TruncToInt(static_cast<float>(base) * factor);
}

// For a character weapon only reaching the maximum level matters and successLv is ignored; for
// other weapons it is the other way round. A successLv outside 0 to 2 gives an empty string, and
// StepFinalEffect then requests no voice.
std::string ShopWeaponUpgradeConfirmGroup::VoiceOf(bool isCharacterWeapon, bool isMaxLevel, int successLv) {
    if (isCharacterWeapon) {
        return isMaxLevel ? "voice_245" : "voice_243";
    }
    switch (successLv) {
    case 0: return "voice_214";
    case 1: return "voice_216";
    case 2: return "voice_218";
    default: return "";
    }
}

void ShopWeaponUpgradeConfirmGroup::Setup() {
    m_MixEffectScene->Prepare(EFFECT_SORTING_ORDER);
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
}

// Undoes Setup: the effect scene and the Mix cue sheet are both taken up there and given back
// here.
void ShopWeaponUpgradeConfirmGroup::Destroy() {
    m_MixEffectScene->Destroy();
    GameSystem::Inst()->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Mix);
}

void ShopWeaponUpgradeConfirmGroup::Open(int64_t weaponMngID) {
    m_WeaponMngID = weaponMngID;
    m_MaterialPanel->Setup(UpgradeMaterialPanel::eMode::Weapon, -1);
    // Removing the handler before adding it keeps a single subscription when the group is opened
    // again; otherwise one change of materials would run the preview several times. ReceiveUseItem
    // is a plain assignment and needs no such step.
    m_MaterialPanel->OnMaterialsChanged.Remove(Bind(this, &ShopWeaponUpgradeConfirmGroup::OnMaterialChanged));
    m_MaterialPanel->OnMaterialsChanged.Add(Bind(this, &ShopWeaponUpgradeConfirmGroup::OnMaterialChanged));
    m_MaterialPanel->ReceiveUseItem = Bind(this, &ShopWeaponUpgradeConfirmGroup::ReceiveUseItem);
    m_ExpGauge->Setup();
    // Needs m_WeaponMngID and the gauge's Setup from the lines above, since it looks up the weapon
    // and fills the gauge.
    Refresh();
    UIGroup::Open();
}

// Shows the weapon as the player's data now has it and clears the selection. It runs on opening
// and again after each effect, which is what allows another upgrade of the same weapon straight
// away. If the player no longer has the weapon, the display stays as it was.
void ShopWeaponUpgradeConfirmGroup::Refresh() {
    const Ref<UserWeaponData> owned = UserDataManager::Current().GetUserWpnData(m_WeaponMngID);
    if (!owned) {
        return;
    }
    const WeaponParam& weapon = *owned->Param();
    const WeaponListDB_Param& row = WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weapon.WeaponID());
    m_WeaponNamePlate->Apply(row);
    m_WeaponIcon->Apply(weapon.WeaponID(), true);
    m_BeforeLv->SetText(UIUtility::WeaponLvValueToString(weapon.Lv(), weapon.MaxLv()));
    // Kept as the starting point of the gauge animation. StepFinalEffect runs after the player's
    // data has changed and could no longer read the old level there, so Refresh must not be called
    // between the upgrade and that step.
    m_StartLv = weapon.Lv();
    m_StartExp = weapon.Exp();
    m_ExpGauge->SetExpData(weapon.Lv(), EditUtility::GetWeaponNowExp(weapon.WeaponID(), weapon.Lv(), weapon.Exp()),
                           weapon.MaxLv(),
                           WeaponExpDB_Ext::GetNextExp(Db().GetWeaponExpDB(), weapon.Lv(), row.m_ExpTableID));
    // An empty selection is passed directly instead of calling Apply, because the panel still
    // holds the old selection until the reset on the next line.
    ApplyInternal({});
    m_MaterialPanel->ResetUseItem(false);
}

void ShopWeaponUpgradeConfirmGroup::Apply() {
    ApplyInternal(m_MaterialPanel->GetSelectItem());
}

// Redraws the preview for a selection without changing the weapon. An empty selection shows the
// weapon's present state.
void ShopWeaponUpgradeConfirmGroup::ApplyInternal(const EditDefine::ItemCounts& selection) {
    const Ref<UserWeaponData> owned = UserDataManager::Current().GetUserWpnData(m_WeaponMngID);
    if (!owned) {
        return;
    }
    const WeaponParam& weapon = *owned->Param();
    const Simulated sim = Simulate(m_WeaponMngID, selection);
    // Levels gained, shown beside the new level and given to the gauge: from level 12 to 15 this
    // is 3.
    const int added = sim.after.Lv() - sim.before.Lv();
    m_AfterLv->SetText(UIUtility::WeaponLvValueToString(sim.after.Lv(), weapon.MaxLv(), added, 0));
    m_ExpGauge->SetSimulateGauge(sim.after.NowExp(), sim.after.NextMaxExp(), added);
    // The second argument holds differences, not totals: attack rising from 120 to 135 is passed
    // as 120 and 15.
    m_WeaponStatus->Apply({sim.before.Atk(), sim.before.Mgc(), sim.before.Def(), sim.before.MDef()},
                          WeaponStatus::Values{sim.after.Atk() - sim.before.Atk(), sim.after.Mgc() - sim.before.Mgc(),
                                               sim.after.Def() - sim.before.Def(),
                                               sim.after.MDef() - sim.before.MDef()});
    m_MaterialPanel->ApplyUpgradeInfoPanel(sim.exp, sim.amount);
    // A selection that adds no experience cannot be confirmed, and this also covers the empty one.
    m_MaterialPanel->SetInteractableDecideButton(sim.exp > 0);
    // Once the preview reaches the maximum level, more material would be wasted, so increasing is
    // turned off.
    m_MaterialPanel->SetIsEnableIncrease(sim.after.Lv() < weapon.MaxLv());
}

void ShopWeaponUpgradeConfirmGroup::OnMaterialChanged() {
    // Goes first because it sets, through ApplyInternal, whether increasing is allowed, and the
    // panel's update follows from that.
    Apply();
    m_MaterialPanel->UpdateEnableIncrease();
}

// Takes a requested count for one item and settles on what can really be used. The request is
// limited to what the player owns and to USE_MATERIAL_MAX, selected, simulated together with the
// other materials, and then cut back by the whole items that would be surplus.
void ShopWeaponUpgradeConfirmGroup::ReceiveUseItem(int itemID, int itemNum) {
    const int owned = std::min(itemNum, UserDataManager::Current().GetItemNum(itemID));
    const int count = std::min(owned, UpgradeMaterialPanel::USE_MATERIAL_MAX);
    // The count is selected before the simulation, because Simulate works on the panel's selection
    // and its restExp must include this item.
    m_MaterialPanel->SetSelectedItemNum(itemID, count);
    const Ref<UserWeaponData> weapon = UserDataManager::Current().GetUserWpnData(m_WeaponMngID);
    if (!weapon) {
        return;
    }
    const Simulated sim = Simulate(m_WeaponMngID, m_MaterialPanel->GetSelectItem());
    // Judged on the count before trimming. Trimming removes only surplus experience, so a preview
    // that reached the maximum level still reaches it.
    m_MaterialPanel->SetIsEnableIncrease(sim.after.Lv() < weapon->Param()->MaxLv());
    if (owned < 1) {
        return;
    }
    const int trimmed = TrimmedCount(count, sim.restExp, ExpOfOne(weapon->Param()->WeaponID(), itemID));
    // The panel is written to a second time only if trimming changed the count.
    if (trimmed != count) {
        m_MaterialPanel->SetSelectedItemNum(itemID, trimmed);
    }
}

// Asks first; the upgrade is announced only from OnConfirmExec, after a yes.
void ShopWeaponUpgradeConfirmGroup::OnClickExecuteButtonCallBack() {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::WeaponUpgradeTitle,
                                             eText_MessageDB::WeaponUpgrade,
                                             Bind(this, &ShopWeaponUpgradeConfirmGroup::OnConfirmExec));
}

void ShopWeaponUpgradeConfirmGroup::OnConfirmExec(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        // The selection is read when the answer arrives, not when the question was opened.
        m_OnExecute(m_WeaponMngID, m_MaterialPanel->GetSelectItem());
    }
}

void ShopWeaponUpgradeConfirmGroup::OnClickResetButton() {
    ApplyInternal({});
    m_MaterialPanel->ResetUseItem(false);
}

// Call this after the player's data holds the upgraded weapon, because the effect reads the new
// level from there. It only locks input and sets the first step; LateUpdate does the rest.
void ShopWeaponUpgradeConfirmGroup::StartEffect(int lv) {
    Header()->SetEnableInput(false);
    SetEnableInput(false);
    // Three locks are set here: the header, this group and the input block. StepWaitFinalEffect
    // lifts the block and OnFinish the other two, so a path that skipped them would leave the
    // screen unusable.
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), true);
    m_SuccessLv = lv;
    m_Step = eEffectStep::WaitPrepare;
}

void ShopWeaponUpgradeConfirmGroup::LateUpdate() {
    UIGroup::LateUpdate();
    // At most one step runs per frame, since a step only stores the next one for the following
    // call.
    switch (m_Step) {
    case eEffectStep::None: break;
    case eEffectStep::WaitPrepare: StepWaitPrepare(); break;
    case eEffectStep::Move: StepMove(); break;
    case eEffectStep::FinalEffect: StepFinalEffect(); break;
    case eEffectStep::WaitFinalEffect: StepWaitFinalEffect(); break;
    }
}

void ShopWeaponUpgradeConfirmGroup::StepWaitPrepare() {
    // Waits here over as many frames as the scene needs; a failed load also goes on, so the locked
    // input is not held forever.
    if (!m_MixEffectScene->IsReadyOrFailed()) {
        return;
    }
    m_MaterialPanel->SetActiveSelectItemIcon(false);
    const EditDefine::ItemCounts& selection = m_MaterialPanel->GetSelectItem();
    // Stops at the shorter list, so materials beyond the number of icons do not fly and spare
    // icons stay as they are.
    for (size_t i = 0; i < m_UseMaterialIcons.size() && i < selection.size(); ++i) {
        const Handle<WeaponMaterialIcon>& icon = m_UseMaterialIcons[i];
        icon->Apply(selection[i].first);
        // Puts the icon back from the end of its previous flight. On the very first flight no
        // start is stored yet and MoveTo records it.
        icon->SetStartPosition();
        icon->SetEnableRender(true);
        // Starts are 0.1 seconds apart, so the third icon, with i = 2, leaves after 0.2 seconds.
        icon->MoveTo(static_cast<float>(i) * MOVESPAN);
    }
    m_ExpGauge->SetActiveSimulateGauge(false);
    m_Step = eEffectStep::Move;
}

void ShopWeaponUpgradeConfirmGroup::StepMove() {
    // With no icon flying, as when the selection was empty, this passes on at its first call.
    if (!WeaponMaterialIcon::IsAnyPlaying(m_UseMaterialIcons)) {
        m_Step = eEffectStep::FinalEffect;
    }
}

void ShopWeaponUpgradeConfirmGroup::StepFinalEffect() {
    const Ref<UserWeaponData> owned = UserDataManager::Current().GetUserWpnData(m_WeaponMngID);
    if (!owned) {
        // Moves on without an effect, because the locks taken in StartEffect are released only by
        // way of WaitFinalEffect.
        m_Step = eEffectStep::WaitFinalEffect;
        return;
    }
    const WeaponParam& weapon = *owned->Param();
    const WeaponListDB_Param& row = WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weapon.WeaponID());
    const std::string voice =
        VoiceOf(WeaponListDB_Ext::IsCharacterWeapon(row), weapon.Lv() >= weapon.MaxLv(), m_SuccessLv);
    if (!voice.empty()) {
        GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, voice, true);
    }
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_WEAPON, {}, 1, 0, -1, -1);
    m_MixEffectScene->Play();
    m_UpgradePopUpCloner->GetInst<MixPopUp>()->PlayIn(m_SuccessLv);
    // Animates from the level and experience saved by Refresh to those the weapon has now.
    // GetNextMaxExps covers the levels from old to new, so the gauge can fill several times.
    m_ExpGauge->SetExpData(
        0, m_StartLv, EditUtility::GetWeaponNowExp(weapon.WeaponID(), m_StartLv, m_StartExp), weapon.Lv(),
        EditUtility::GetWeaponNowExp(weapon.WeaponID(), weapon.Lv(), weapon.Exp()), weapon.MaxLv(),
        WeaponExpDB_Ext::GetNextMaxExps(Db().GetWeaponExpDB(), m_StartLv, weapon.Lv(), row.m_ExpTableID));
    m_ExpGauge->Play(true);
    m_Step = eEffectStep::WaitFinalEffect;
}

void ShopWeaponUpgradeConfirmGroup::StepWaitFinalEffect() {
    if (!m_MixEffectScene->IsOverOrFailed()) {
        return;
    }
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
    // Refresh inside it stores the new level and experience as the start for the next upgrade.
    OnFinish();
    // The manager may be absent, in which case the missions are not asked for again.
    if (const Handle<MissionManager>& missions = MissionManager::Inst()) {
        missions->RequestAdditionalGetAll();
    }
    m_Step = eEffectStep::None;
}

void ShopWeaponUpgradeConfirmGroup::OnFinish() {
    for (const Handle<WeaponMaterialIcon>& icon : m_UseMaterialIcons) {
        icon->SetEnableRender(false);
    }
    Refresh();
    Header()->SetEnableInput(true);
    SetEnableInput(true);
    m_UpgradePopUpCloner->GetInst<MixPopUp>()->PlayOut();
    m_MaterialPanel->SetActiveSelectItemIcon(true);
}

// The screen.

void ShopWeaponUpgradeUI::Setup(int64_t mngID) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_MngID = mngID;
    m_ConfirmGroup->Setup();
    // Passes the group's event on, so that outside code subscribes to the screen and need not know
    // the group.
    m_ConfirmGroup->OnExecute().Add(Bind(this, [this](int64_t weapon, const EditDefine::ItemCounts& selection) {
        m_OnClickExecuteButton(weapon, selection);
    }));
}

void ShopWeaponUpgradeUI::StartUpgradeEffect(int successLv) {
    m_ConfirmGroup->StartEffect(successLv);
}

void ShopWeaponUpgradeUI::Destroy() {
    m_ConfirmGroup->Destroy();
}

// Sets the step and does its entry work once; Update then only watches for the end of In and Out.
void ShopWeaponUpgradeUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low,
                                                        UIBackGroundManager::eBackGroundID::Weapon, true);
        ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
        m_ConfirmGroup->Open(m_MngID);
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
        m_ConfirmGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

void ShopWeaponUpgradeUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // In ends only when the animations, the background load and the group's opening are all
        // done, whichever takes longest. Out has no background to wait for.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) &&
            !GameSystem::Inst()->BackGroundManager()->IsLoadingAny() && m_ConfirmGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) &&
            m_ConfirmGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}
