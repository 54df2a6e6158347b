/*
 * Drives the home screen's life through a state controller and passes calls on to its parts. Setup
 * wires the transitions, the reward panel, the text window and the banners, and must run before
 * PlayIn, which forces In, starts the parts and asks for Main at once. PlayOut forces Out; from
 * then on Update watches for the parts to come to rest, moves to End and raises the end event.
 * Update also refreshes the badges and tells both banners when their pictures are ready. The
 * beginners' mission panel lives apart: it is copied on first need and kept until released.
 */
#include "town/home/HomeUI.h"

#include "assets/sound/VoiceController.h"
#include "data/player/UserDataManager.h"
#include "goals/loginbonus/TotalLoginGroup.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/PanelMissionUI.h"
#include "system/GameSystem.h"
#include "town/home/HomeCharaIllust.h"
#include "town/home/HomeTransitButton.h"
#include "town/home/TownEventBanner.h"
#include "town/scene/TownMain.h"
#include "town/scene/TownState_Home.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIRaycastChecker.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"
#include "ui/framework/overlays/info/InfoBanner.h"
#include "ui/widgets/text/ScrollTextUIGroup.h"

FIELDS(HomeUI, m_StateController, m_MainGroup, m_LoginGroupCloner, m_ScrollTextUIGroup, m_HomeCharaIllust, m_InfoBanner,
       m_PresentButton, m_MissionButton, m_UserInfoButton, m_BeginnersMissionButton, m_AnimUIPlayerArray,
       m_RaycastCheck, m_TownEventQuestBanner, m_TownGachaEventBanner, m_tfBeginnersMissionParent, m_userInfoBtnAnim,
       m_beginnersMissionBtnAnim);
REQUIRED(HomeUI, m_StateController, m_MainGroup, m_LoginGroupCloner, m_ScrollTextUIGroup, m_HomeCharaIllust,
         m_InfoBanner, m_PresentButton, m_MissionButton, m_UserInfoButton, m_BeginnersMissionButton, m_RaycastCheck,
         m_TownEventQuestBanner, m_TownGachaEventBanner, m_tfBeginnersMissionParent, m_userInfoBtnAnim,
         m_beginnersMissionBtnAnim);
METHODS(HomeUI, OnClickBackButtonCallBack, OnClickPresentButtonCallBack, OnClickMissionButtonCallBack,
        OnClickUserInfoButtonCallBack, OnClickBeginnersMissionButtonCallBack, OnClickQuestButtonCallBack,
        OnClickGachaButtonCallBack);
ENUM(HomeUI::eUIState, Hide, In, Out, End, Main, Window, Num);

HomeUI::eUIState HomeUI::UIState() const {
    // Without a controller the screen counts as Hide, so IsMenuEnd is false and UpdateEnd does
    // nothing.
    return m_StateController ? eUIState(m_StateController->NowState()) : eUIState::Hide;
}

void HomeUI::Setup(Handle<TownMain> owner) {
    using enum eUIState;
    m_Owner = std::move(owner);
    m_StateController->Setup(ToInt(Num), ToInt(Hide), false);
    // The round is Hide, In, Main, Out, End, and from End back to In, so one set-up serves
    // repeated showings.
    m_StateController->AddTransit(ToInt(Hide), ToInt(In), true);
    m_StateController->AddTransit(ToInt(In), ToInt(Main), true);
    m_StateController->AddTransit(ToInt(Main), ToInt(Out), true);
    m_StateController->AddTransit(ToInt(Out), ToInt(End), true);
    m_StateController->AddTransit(ToInt(End), ToInt(In), true);
    m_StateController->AddTransitEach(ToInt(Main), ToInt(Window), true);
    // The close hangs on leaving Main, since PlayOut has no close call of its own and Window is
    // reached from Main too.
    m_StateController->AddOnExit(ToInt(Main), Bind(this, &HomeUI::CloseMainGroup));
    m_HomeCharaIllust->Setup();
    m_InfoBanner->Setup();
    // The panel is looked up inside the cloned instance, so the clone has to be made before the
    // end event can be bound.
    m_LoginGroup = m_LoginGroupCloner->Inst()->GetComponentInChildren<TotalLoginGroup>();
    m_LoginGroup->OnEnd() += Bind(this, &HomeUI::OnEndTotalLogin);
    m_ScrollTextUIGroup->OnEnd() += Bind(this, &HomeUI::OnEndScrollText);
    m_TownEventQuestBanner->SetUp();
    m_TownGachaEventBanner->SetUp();
    BeginnersMissionButtonActive(GameSystem::Inst()->MissionMng()->CheckBeginnersMissionExist());
}

void HomeUI::PlayIn() {
    m_StateController->ForceChangeState(ToInt(eUIState::In));
    for (const auto& part : m_AnimUIPlayerArray) {
        part->PlayIn();
    }
    m_HomeCharaIllust->HideTalkWindow();
    m_HomeCharaIllust->DisplayFirstChara();
    // The table leads to Main from In, so the change to In has to come first.
    OpenMainGroup();
}

void HomeUI::PlayOut() {
    m_StateController->ForceChangeState(ToInt(eUIState::Out));
    for (const auto& part : m_AnimUIPlayerArray) {
        part->PlayOut();
    }
    m_HomeCharaIllust->StopVoice();
}

bool HomeUI::IsMenuEnd() {
    return UIState() == eUIState::End;
}

void HomeUI::Destroy() {
    MenuUIBase::Destroy();
    if (m_HomeCharaIllust) {
        m_HomeCharaIllust->Destroy();
    }
    if (m_InfoBanner) {
        m_InfoBanner->Destroy();
    }
}

void HomeUI::OnDestroy() {
    m_Owner = nullptr;
    m_LoginGroup = nullptr;
    m_BeginnersMission = nullptr;
    m_OnEndScrollTextGroup = {};
}

void HomeUI::OpenMainGroup() {
    // The group opens only if the controller accepts the change, because its close is bound to
    // leaving Main.
    if (m_StateController->ChangeState(ToInt(eUIState::Main))) {
        m_MainGroup->Open();
    }
}

void HomeUI::CloseMainGroup() {
    m_MainGroup->Close();
}

void HomeUI::OpenTotalLogin(const TotalLoginUIData& data, Callback<> onEnd) {
    // Clearing first keeps the callback of an earlier opening from running again; it also drops
    // listeners added through OnEndTotalLoginBonusData(). The new callback has to be in place
    // before Open, as the end can be reported within this call.
    m_OnEndTotalLoginBonusData.Clear();
    m_OnEndTotalLoginBonusData += std::move(onEnd);
    m_LoginGroup->Open(data);
    // A total without a reward to show opens no panel, which would never end: the home goes on at once.
    if (!m_LoginGroup->IsOpen()) {
        OnEndTotalLogin();
    }
}

void HomeUI::OnEndTotalLogin() {
    m_OnEndTotalLoginBonusData();
}

void HomeUI::OpenScrollTextGroup(Callback<int> onEnd) {
    // Stored before the window opens and replaced by the next opening, so one callback at a time
    // waits for the button index.
    m_OnEndScrollTextGroup = std::move(onEnd);
    m_ScrollTextUIGroup->Open();
}

void HomeUI::OnEndScrollText() {
    m_OnEndScrollTextGroup(m_ScrollTextUIGroup->SelectButtonIdx());
}

void HomeUI::SetUpBeggnersMission() {
    // The copy is made once and reused. A missing template leaves the handle null, and a later
    // call tries again.
    if (!m_BeginnersMission) {
        const Handle<Node> source = GameSystem::Inst()->MissionMng()->GetBeginnersMissionUITemplate();
        if (!source) {
            return;
        }
        const Handle<Node> copy = Instantiate(source, m_tfBeginnersMissionParent);
        // The copy is put at the parent's origin at full size and switched on, whatever the
        // template's own placing and active state are.
        copy->SetLocalPosition({});
        copy->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        m_BeginnersMission = copy->GetComponent<PanelMissionUI>();
    }
    if (m_BeginnersMission && m_Owner) {
        const Ref<GameStateBase>& state = m_Owner->CurrentState();
        // The panel is set up with the home state itself, so in another town state the copy stays
        // without set-up until this is called again.
        if (state && state->GetStateID() == TownMain::STATE_HOME) {
            m_BeginnersMission->SetUp(state);
        }
    }
}

void HomeUI::OpenBeggnersMission() {
    if (m_BeginnersMission) {
        m_BeginnersMission->Open();
    }
}

bool HomeUI::IsBeginnersMissionUIClosed() const {
    // No panel gives false, not true, which is why UpdateEnd checks the handle itself before it
    // waits for Closed.
    return m_BeginnersMission && m_BeginnersMission->localState() == PanelMissionUI::eLocalState::Closed;
}

bool HomeUI::IsReadyBeginnersMissonUI() const {
    // A panel just set up stays in None until it opens (it never passes PreOpen), so readiness is asked of None;
    // waiting for PreOpen would never open it.
    return m_BeginnersMission && m_BeginnersMission->localState() == PanelMissionUI::eLocalState::None &&
           m_BeginnersMission->isReady();
}

void HomeUI::ReleaseBeginnersMission() {
    if (m_BeginnersMission) {
        // With the node gone and the handle cleared, the next SetUpBeggnersMission makes a new
        // copy, and UpdateEnd no longer waits for this one.
        m_BeginnersMission->GetNode()->Destroy();
        m_BeginnersMission = nullptr;
    }
}

void HomeUI::BeginnersMissionButtonActive(bool active) {
    if (active) {
        m_beginnersMissionBtnAnim->Show();
        m_userInfoBtnAnim->Hide();
    } else {
        m_beginnersMissionBtnAnim->Hide();
        m_userInfoBtnAnim->Show();
    }
}

bool HomeUI::CheckBtnAnimAllHide() const {
    return m_userInfoBtnAnim->State() == AnimUIPlayer::STATE_HIDE &&
           m_beginnersMissionBtnAnim->State() == AnimUIPlayer::STATE_HIDE;
}

bool HomeUI::CheckEndBtnAnim() const {
    // Tells that the change to the player's information button is complete: the other one is
    // hidden and this one rests in WAIT. The reverse change is not covered.
    return m_beginnersMissionBtnAnim->State() == AnimUIPlayer::STATE_HIDE &&
           m_userInfoBtnAnim->State() == AnimUIPlayer::STATE_WAIT;
}

Handle<CustomButton> HomeUI::GetBeginnersMissionButton() const {
    return m_BeginnersMissionButton;
}

bool HomeUI::IsBeginnersMissionButtonShown() const {
    // Anything but HIDE counts as shown, so a button still moving in or out keeps getting its own
    // count in UpdateBadges.
    return m_beginnersMissionBtnAnim->State() != AnimUIPlayer::STATE_HIDE;
}

int HomeUI::GetEventID() const {
    return m_TownEventQuestBanner->GetEventID();
}

bool HomeUI::CheckRaycast() {
    return m_RaycastCheck->Check();
}

void HomeUI::SetEnablePlayVoice(bool flag) {
    m_HomeCharaIllust->SetEnablePlayVoice(flag);
}

void HomeUI::SetMissionBadgeValue(int n) {
    m_MissionButton->SetBadgeValue(n);
}

void HomeUI::SetPresentBadgeValue(int n) {
    m_PresentButton->SetBadgeValue(n);
}

void HomeUI::SetBeginnersMissionBadgevalue() {
    m_BeginnersMissionButton->SetBadgeValue(
        GameSystem::Inst()->MissionMng()->GetNewListUpNum(eMissionCategory::Beginner));
}

void HomeUI::SetUserInfoBadgeValue() {
    m_UserInfoButton->SetBadgeValue(GameSystem::Inst()->UserDataMng()->NoticeAchievementCount());
}

void HomeUI::Update() {
    const auto game = GameSystem::Inst();
    // The counts come from the game system's managers, so the badges wait for it, while the
    // banners and the end check run regardless.
    if (game && game->IsAvailable()) {
        UpdateBadges();
    }
    const bool prepared = game && game->EventBannerLoad()->IsDonePrepare();
    for (const auto& banner : {m_TownEventQuestBanner, m_TownGachaEventBanner}) {
        if (!banner) {
            continue;
        }
        // The flag is handed over before UpdateBanner, so that a banner can start in the same
        // frame. The banner's SetUp clears it, and it is then given again here.
        if (!banner->GetDonePrepare() && prepared) {
            banner->SetDonePrepare(true);
        }
        banner->UpdateBanner();
    }
    UpdateEnd();
}

void HomeUI::UpdateBadges() {
    const GameSystem& game = *GameSystem::Inst();
    SetMissionBadgeValue(game.MissionMng()->GetNewListUpNum());
    SetPresentBadgeValue(game.UserDataMng()->NoticePresentCount());
    if (IsBeginnersMissionButtonShown()) {
        SetBeginnersMissionBadgevalue();
    } else {
        SetUserInfoBadgeValue();
    }
}

void HomeUI::UpdateEnd() {
    if (UIState() != eUIState::Out || m_StateController->IsPlayingInOut()) {
        return;
    }
    // A mission panel that exists must be Closed or released before the screen can end; one still
    // in None holds the end back.
    if (m_BeginnersMission && !IsBeginnersMissionUIClosed()) {
        return;
    }
    // Parts are asked for STATE_OUT rather than STATE_HIDE, so a part that is not playing out does
    // not hold up the end, nor does an empty list.
    const bool leaving = std::ranges::any_of(
        m_AnimUIPlayerArray, [](const Handle<AnimUIPlayer>& part) { return part->State() == AnimUIPlayer::STATE_OUT; });
    if (!leaving) {
        // Once the controller has left Out, the first check above stops later frames, so the end
        // event is not raised again.
        m_StateController->ChangeState(ToInt(eUIState::End));
        m_OnEnd();
    }
}
