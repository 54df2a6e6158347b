// The step machine of the character detail screen: its coming in, its idling, its switching of panels and its going
// out. The illustration viewer and the growth effects have files of their own.

#include "character/info/CharaDetailInfo.h"
#include "character/info/CharaDetailStateDetailGroup.h"
#include "data/master/TutorialIds.h"
#include "growth/CharaDetailUI.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

namespace {

using eCategory = CharaDetailPlayer::eCategory;
using eViewType = SelectedCharaInfoCharacterViewController::eViewType;

GameSystem& Game() {
    return *GameSystem::Inst();
}

// Status has no scene of its own here and falls to the general one.
eSceneInfo SceneInfoOf(eCategory category) {
    switch (category) {
    case eCategory::Upgrade: return eSceneInfo::Upgrade;
    case eCategory::LimitBreak: return eSceneInfo::LimitBreak;
    case eCategory::Evolution: return eSceneInfo::Evolution;
    default: return eSceneInfo::CharaDetail;
    }
}

} // namespace

// Sets the step and does its entry work once. m_Step is written first, so whatever that work calls
// already sees the new step.
void CharaDetailUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In: ApplyShowing(eShowing::Moving); break;
    case eStep::Idle: EnterIdle(); break;
    case eStep::End:
        ApplyShowing(eShowing::Ended);
        if (m_CharaViewController) {
            // UpdateOut comes here after the view has finished its play-out, so it is not cut off.
            m_CharaViewController->Destroy();
        }
        break;
    case eStep::StateDetail: EnterStateDetail(); break;
    case eStep::IllustViewIn: EnterIllustViewIn(); break;
    // The viewer takes its touches while the screen's input stays as it was.
    case eStep::BGIn:
    case eStep::IllustViewLoad:
    case eStep::IllustView:
    case eStep::IllustViewRotateFadeOut:
    case eStep::IllustViewRotateFadeIn:
    case eStep::IllustViewVertical:
    case eStep::IllustViewOut: break;
    // The category switch, the effects, the unlock waits and the out-play: shown, taking no touch.
    default: ApplyShowing(eShowing::Moving); break;
    }
}

void CharaDetailUI::Update() {
    switch (m_Step) {
    case eStep::BGIn: UpdateBGIn(); break;
    case eStep::In: UpdateIn(); break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::IdleSubGroup: UpdateIdleSubGroup(); break;
    case eStep::UpdateEffectUpgrade:
    case eStep::UpdateEffectLimitBreak:
    case eStep::UpdateEffectEvolution: UpdateEffect(); break;
    case eStep::Out: UpdateOut(); break;
    case eStep::StateDetail: UpdateStateDetail(); break;
    case eStep::IllustViewIn: UpdateIllustViewIn(); break;
    case eStep::IllustViewLoad: UpdateIllustViewLoad(); break;
    case eStep::IllustView: UpdateIllustViewShown(); break;
    case eStep::IllustViewRotateFadeOut: UpdateIllustViewRotateFadeOut(); break;
    case eStep::IllustViewRotateFadeIn: UpdateIllustViewRotateFadeIn(); break;
    case eStep::IllustViewVertical: UpdateIllustViewVertical(); break;
    case eStep::IllustViewOut: UpdateIllustViewOut(); break;
    // Hide, End and the WaitUnlock steps have nothing to run and are left from outside.
    default: break;
    }
}

// Each return to rest passes here, whether from the play-in, a switch, an effect, the detail
// window or the viewer, so input and tips are put right in one place.
void CharaDetailUI::EnterIdle() {
    ApplyShowing(eShowing::Idle);
    for (const Handle<UIGroup>& group : m_SubGroups) {
        if (group) {
            // Only the current panel takes input; the others are shut even if they were open to it
            // before.
            group->SetEnableInput(group == SubGroup(m_SubGroupCategoryCurrent));
        }
    }
    // The tips of the growth categories, after the first of them.
    static constexpr std::array<eTutorialTipsListDB, 3> TIPS{eTutorialTipsListDB::FIRST_CHARA_UPGRADE,
                                                             eTutorialTipsListDB::FIRST_CHARA_LIMITBREAK,
                                                             eTutorialTipsListDB::FIRST_CHARA_EVOLUTION};
    if (m_SubGroupCategoryCurrent != eCategory::Status) {
        // Status is 0 and has no tip, hence the minus 1: LimitBreak is 2 and takes entry 1,
        // FIRST_CHARA_LIMITBREAK. This is asked at every entry into Idle, so showing a tip just
        // once is left to the tutorial manager.
        Game().TutorialMng()->OpenTipsWindowIfNotOccurred(TIPS.at(ToInt(m_SubGroupCategoryCurrent) - 1));
    }
}

void CharaDetailUI::EnterStateDetail() {
    // The screen behind the window takes no input until UpdateStateDetail sees the window closed
    // and returns to Idle.
    SetEnableInput(false);
    CharaDetailInfo info =
        CharaDetailInfo::Of(*m_UserCharacterData, m_Friendship, m_UserWeaponData, m_UserOrbData, m_UserAbilityData);
    // The weapon may be empty, and the window is then given level 0 whatever Of has filled in.
    if (!m_UserWeaponData) {
        info.m_WeaponLv = 0;
    }
    m_StateDetailGroup->SetCharacter(info);
    m_StateDetailGroup->Open();
}

// Holds the whole entry back while a background is loading, then starts the animations, the main
// groups and the current panel in one call so that they come in together.
void CharaDetailUI::UpdateBGIn() {
    if (Game().BackGroundManager()->IsLoadingAny()) {
        return;
    }
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    for (const Handle<UIGroup>& group : m_MainGroups) {
        group->Open();
    }
    // The panels of the other categories stay closed until a switch opens them.
    if (const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent)) {
        current->Open();
    }
}

// True if at least one player is in the given state; with no players it is false, so an empty list
// never holds up the play-in or the play-out.
bool CharaDetailUI::IsAnimsPlaying(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray,
                               [state](const Handle<AnimUIPlayer>& anim) { return anim->State() == state; });
}

void CharaDetailUI::UpdateIn() {
    const bool groupsDone = std::ranges::all_of(m_MainGroups, [](const Handle<UIGroup>& g) { return g->IsIdle(); });
    const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent);
    // The slowest of the three decides. A category without a panel is not waited for.
    if (IsAnimsPlaying(AnimUIPlayer::STATE_IN) || !groupsDone || (current && !current->IsIdle())) {
        return;
    }
    if (m_CharaCommonGroup) {
        // Bound at the end of the play-in, just before the screen goes to Idle.
        m_CharaCommonGroup->OnClickStatus = Bind(this, &CharaDetailUI::OnClickCategory_Status);
        m_CharaCommonGroup->OnClickUpgrade = Bind(this, &CharaDetailUI::OnClickCategory_Upgrade);
        m_CharaCommonGroup->OnClickLimitBreak = Bind(this, &CharaDetailUI::OnClickCategory_LimitBreak);
        m_CharaCommonGroup->OnClickEvolution = Bind(this, &CharaDetailUI::OnClickCategory_Evolution);
    }
    ChangeStep(eStep::Idle);
}

// An effect goes before a switch of panels. A switch that is wanted at the same time is not lost:
// the two categories still differ when the effect has returned to Idle.
void CharaDetailUI::UpdateIdle() {
    if (m_EnhanceEffectType != EnhanceEffectType::None) {
        StartEffect();
        return;
    }
    if (m_SubGroupCategoryNext != m_SubGroupCategoryCurrent) {
        // Set before the step changes, as the last switch has left End here and UpdateIdleSubGroup
        // would do nothing with it.
        m_SubStep = eSubGroupStep::StartCloseCurrent;
        ChangeStep(eStep::IdleSubGroup);
    }
}

// Runs one stage per Update, so a switch takes several calls even when nothing has to be waited
// for.
void CharaDetailUI::UpdateIdleSubGroup() {
    switch (m_SubStep) {
    case eSubGroupStep::StartCloseCurrent: StartCloseCurrentSubGroup(); break;
    case eSubGroupStep::WaitCloseCurrent: WaitCloseCurrentSubGroup(); break;
    case eSubGroupStep::StartOpenNext: StartOpenNextSubGroup(); break;
    case eSubGroupStep::WaitOpenNext: WaitOpenNextSubGroup(); break;
    default: break;
    }
}

void CharaDetailUI::StartCloseCurrentSubGroup() {
    const auto active = m_CharaViewController ? m_CharaViewController->GetActiveViewTypes() : std::vector<eViewType>{};
    // With no active view there is nothing to change, and the check for empty also guards front().
    m_ChangeCardIllustView = !active.empty() && active.front() != eViewType::Illust;
    if (m_ChangeCardIllustView) {
        m_CharaStatusGroup->SetCharacterToggleState(false);
        // The view starts changing now, alongside the closing panel; WaitOpenNextSubGroup waits
        // for it.
        LoadView(eViewType::Illust, false);
    }
    Game().GetGlobalUI()->CloseSceneInfo();
    if (const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent)) {
        current->Close();
    }
    m_SubStep = eSubGroupStep::WaitCloseCurrent;
}

void CharaDetailUI::WaitCloseCurrentSubGroup() {
    const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent);
    // The scene info must have gone as well, because the next stage puts up a new one. A category
    // without a panel counts as closed.
    if ((!current || current->IsDonePlayOut()) && !Game().GetGlobalUI()->IsPlayingInOutSceneInfo()) {
        m_SubStep = eSubGroupStep::StartOpenNext;
    }
}

void CharaDetailUI::StartOpenNextSubGroup() {
    if (const Handle<UIGroup> next = SubGroup(m_SubGroupCategoryNext)) {
        next->Open();
    }
    if (m_Owner && m_Owner->SceneInfoStack()) {
        // Written before ApplySceneInfoLatest, so that the call finds the scene of the next
        // category.
        m_Owner->SceneInfoStack()->m_SceneInfo = SceneInfoOf(m_SubGroupCategoryNext);
    }
    Game().GetGlobalUI()->ApplySceneInfoLatest();
    m_SubStep = eSubGroupStep::WaitOpenNext;
}

void CharaDetailUI::WaitOpenNextSubGroup() {
    const Handle<UIGroup> next = SubGroup(m_SubGroupCategoryNext);
    // The view is waited for only if this switch has changed it.
    const bool viewReady = !m_ChangeCardIllustView || m_CharaViewController->IsIdle();
    if ((!next || next->IsIdle()) && viewReady) {
        m_SubStep = eSubGroupStep::End;
        // Must come before ChangeStep: EnterIdle opens input and picks the tip by the current
        // category. It also makes both categories equal, so UpdateIdle does not start the same
        // switch again.
        m_SubGroupCategoryCurrent = m_SubGroupCategoryNext;
        ChangeStep(eStep::Idle);
    }
}

// Waits for the animations, the main groups, the current panel and the character view. A missing
// panel or view counts as done, so it cannot keep the screen from ending.
void CharaDetailUI::UpdateOut() {
    const bool groupsDone =
        std::ranges::all_of(m_MainGroups, [](const Handle<UIGroup>& g) { return g->IsDonePlayOut(); });
    const Handle<UIGroup> current = SubGroup(m_SubGroupCategoryCurrent);
    const bool viewDone = !m_CharaViewController || m_CharaViewController->IsDonePlayOut();
    if (!IsAnimsPlaying(AnimUIPlayer::STATE_OUT) && groupsDone && (!current || current->IsDonePlayOut()) && viewDone) {
        ChangeStep(eStep::End);
    }
}

// Polls the window instead of relying on a callback, so it makes no difference how the window was
// closed.
void CharaDetailUI::UpdateStateDetail() {
    if (!m_StateDetailGroup->IsOpen()) {
        ChangeStep(eStep::Idle);
    }
}
