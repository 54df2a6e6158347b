#include "battle/ui/BattleUI.h"

#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/BattleSystem.h"
#include "battle/order/BattleOrder.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleMenuWindow.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleOrderIndicator.h"
#include "battle/ui/BattleStatusWindow.h"
#include "battle/ui/MemberChange.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/effects/SoftMask.h"
#include "ui/widgets/guide/TitlePlayer.h"

FIELDS(BattleUI, m_AnimUIPlayerArray, m_StateController, m_PlayerStatusAnim, m_EnemyStatusAnim, m_TransitFade,
       m_MainUIGroup, m_WaveGroup, m_WaveTextObj, m_AutoButton, m_MenuButton, m_SpeedButton, m_BattleFriendButton,
       m_OrderIndicator, m_Description, m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner, m_TargetMarkers,
       m_TurnOwnerMarker, m_MemberChange, m_InterruptFriendJoinSelect, m_BattleMenuWindow, m_BattleStatusWindow,
       m_BattleMessage, m_UniqueSkillNameWindow, m_Warning, m_RewardBox);
REQUIRED(BattleUI, m_StateController, m_PlayerStatusAnim, m_EnemyStatusAnim, m_TransitFade, m_MainUIGroup, m_WaveGroup,
         m_WaveTextObj, m_AutoButton, m_MenuButton, m_SpeedButton, m_BattleFriendButton, m_OrderIndicator,
         m_Description, m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner, m_TurnOwnerMarker, m_MemberChange,
         m_InterruptFriendJoinSelect, m_BattleMenuWindow, m_BattleStatusWindow, m_BattleMessage,
         m_UniqueSkillNameWindow, m_Warning);
METHODS(BattleUI, OnClickMenuButtonCallBack, OnClickAutoButtonCallBack, OnClickSpeedButtonCallBack,
        OnClickTogetherButtonCallBack, OnClickBattleFriendButtonCallBack);
ENUM(BattleUI::eInteraction, CommandInput, MemberChange, MasterSkill, TogetherSelect, FriendJoin, Num);

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;

namespace {

// The widgets of the command area, the together attack, the status bars and the floating numbers are not part of
// the screen yet. Every call that needs one of them says so.
constexpr std::string_view COMMAND_BUTTONS = "battle command buttons";
constexpr std::string_view TOGETHER = "together-attack interface";
constexpr std::string_view STATUS_BARS = "battle status bars";
constexpr std::string_view NUMBERS = "battle damage numbers";
constexpr std::string_view TOTALS = "battle event-point total";
constexpr std::string_view REWARD = "battle treasure counter";

/// The tutorial's step from which the owner picture takes slides.
constexpr int TUTORIAL_OWNER_IMAGE_SLIDE = 8;
constexpr int TUTORIAL_NONE = -1;
constexpr int64_t TOTAL_POINT_SHOWN_MAX = 99999;

void PlaySE(eSoundSeListDB id) {
    if (const auto system = GameSystem::Inst()) {
        system->SoundMng()->PlaySE(id);
    }
}

} // namespace

void BattleUI::OnCreate() {
    m_RectTransform = GetNode();
}

int BattleUI::BattleTutorial() const {
    return m_System ? m_System->TutorialSequence() : TUTORIAL_NONE;
}

int BattleUI::InteractionState() const {
    return m_StateController->NowState();
}

void BattleUI::PrepareCharaResource(const std::vector<int>& charaIDs) {
    for (const int id : charaIDs) {
        if (id == -1) {
            continue;
        }
        m_CharaResourceList.push_back(
            {.m_CharaID = id, .m_BustSpriteHandler = GameSystem::Inst()->SpriteMng()->LoadAsyncBust(id)});
    }
}

bool BattleUI::IsDonePrepareCharaResource() const {
    return std::ranges::all_of(m_CharaResourceList, [](const CharaUIResource& resource) {
        return !resource.m_BustSpriteHandler || resource.m_BustSpriteHandler->IsAvailable();
    });
}

void BattleUI::Setup(const Handle<BattleSystem>& system, int friendcharaID, int masterOrbID) {
    m_System = system;
    const Handle<Node> cameraNode = system ? system->MainCameraTransform() : Handle<Node>{};
    m_MainCamera = cameraNode ? cameraNode->GetComponent<Camera>() : Camera::Main();
    Unbuilt(STATUS_BARS);
    Unbuilt(REWARD);
    m_MainUIGroup->SetEnableInput(false);
    m_BattleFriendButton->Setup(friendcharaID);
    m_BattleFriendButton->OnClick += Bind(this, &BattleUI::OnClickBattleFriendButtonCallBack);
    Unbuilt(COMMAND_BUTTONS);
    m_OrderIndicator->Setup(m_StateIconOwner);
    m_StateIconOwner->Setup();
    m_PassiveIconOwner->Setup();
    m_AbilityIconOwner->Setup();
    Unbuilt(NUMBERS);
    for (const auto& marker : m_TargetMarkers) {
        marker->Setup(Handle<BattleUI>(this));
    }
    m_MemberChange->Setup(masterOrbID, Handle<BattleUI>(this));
    Unbuilt(TOGETHER);
    m_InterruptFriendJoinSelect->Setup(Handle<BattleUI>(this));
    m_BattleMenuWindow->Setup();
    m_BattleMenuWindow->OnCancel += Bind(this, &BattleUI::OnCancelBattleMenuWindowCallBack);
    m_BattleMenuWindow->OnRetire += Bind(this, &BattleUI::OnClickRetireButtonCallBack);
    m_BattleStatusWindow->Setup();
    m_BattleStatusWindow->OnClose() += Bind(this, &BattleUI::OnCloseBattleStatusWindow);
    m_BattleMessage->Setup();
    m_UniqueSkillNameWindow->Setup();
    m_MenuButton->SetInteractable(false);
    SetCommandSetEnableInput(false);
    SetupStateController();
    if (BattleTutorial() != TUTORIAL_NONE) {
        m_MenuButton->SetInteractable(false);
        m_AutoButton->SetInteractable(false);
    }
}

void BattleUI::SetupStateController() {
    constexpr int count = static_cast<int>(eInteraction::Num);
    m_StateController->Setup(count, static_cast<int>(eInteraction::CommandInput), false);
    const auto allow = [this](eInteraction from, eInteraction to) {
        m_StateController->AddTransit(static_cast<int>(from), static_cast<int>(to), true);
    };
    allow(eInteraction::CommandInput, eInteraction::MemberChange);
    allow(eInteraction::MemberChange, eInteraction::CommandInput);
    allow(eInteraction::CommandInput, eInteraction::TogetherSelect);
    allow(eInteraction::TogetherSelect, eInteraction::CommandInput);
    allow(eInteraction::MemberChange, eInteraction::MasterSkill);
    allow(eInteraction::MasterSkill, eInteraction::CommandInput);
    allow(eInteraction::CommandInput, eInteraction::FriendJoin);
    allow(eInteraction::FriendJoin, eInteraction::CommandInput);
}

bool BattleUI::ChangeInteraction(eInteraction state) {
    return m_StateController->ChangeState(static_cast<int>(state));
}

void BattleUI::ForceInteraction(eInteraction state) {
    m_StateController->ForceChangeState(static_cast<int>(state));
}

void BattleUI::PlayIn() {
    SetState(STATE_IN);
    PlayInTopUI();
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    m_MainUIGroup->Open();
    m_MenuButton->SetInteractable(false);
    SetCommandSetEnableInput(false);
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::PlayOut() {
    SetState(STATE_OUT);
    PlayOutTopUI(true);
    PlayOutStatus();
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
}

void BattleUI::SetState(int state) {
    m_State = state;
    switch (state) {
    case STATE_HIDE:
        for (const auto& anim : m_AnimUIPlayerArray) {
            anim->GetNode()->SetActive(false);
        }
        SetEnableInput(false);
        break;
    case STATE_IN:
    case STATE_OUT: ApplyShowing(eShowing::Moving); break;
    case STATE_WAIT: ApplyShowing(eShowing::Idle); break;
    case STATE_END: ApplyShowing(eShowing::Ended); break;
    default: break;
    }
}

void BattleUI::Update() {
    const auto anyIn = [this](int animState) {
        return std::ranges::any_of(
            m_AnimUIPlayerArray, [animState](const Handle<AnimUIPlayer>& anim) { return anim->State() == animState; });
    };
    if (m_State == STATE_IN && !anyIn(AnimUIPlayer::STATE_IN)) {
        SetState(STATE_WAIT);
    } else if (m_State == STATE_OUT && !anyIn(AnimUIPlayer::STATE_OUT)) {
        SetState(STATE_END);
    }
}

void BattleUI::Destroy() {
    MenuUIBase::Destroy();
    m_OrderIndicator->Destroy();
    m_BattleFriendButton->Destroy();
    m_MemberChange->Destroy();
    for (const auto& mask : GetNode()->GetComponentsInChildren<SoftMask>(Inactive::Include)) {
        mask->ApplyMaterial({});
    }
    const auto system = GameSystem::Inst();
    if (!system) {
        return;
    }
    for (CharaUIResource& resource : m_CharaResourceList) {
        if (resource.m_BustSpriteHandler) {
            system->SpriteMng()->UnloadForceCacheClear(std::exchange(resource.m_BustSpriteHandler, {}));
        }
    }
}

// Command input.

void BattleUI::StartCommandInput() {
    ForceInteraction(eInteraction::CommandInput);
    PlayInTopUI();
    m_MenuButton->SetInteractable(true);
    SetCommandSetEnableInput(true);
    SetEnableInputOwnerImage(true);
    if (BattleTutorial() != TUTORIAL_NONE) {
        m_MenuButton->SetInteractable(false);
    }
}

void BattleUI::EndCommandInput() {
    m_BattleFriendButton->SetEnableInput(false);
    m_MenuButton->SetInteractable(false);
    SetCommandSetEnableInput(false);
    SetEnableInputOwnerImage(false);
}

void BattleUI::SetCommandSetEnableInput(bool) {
    Unbuilt(COMMAND_BUTTONS);
    Unbuilt(TOGETHER);
}

void BattleUI::SetEnableInputOwnerImage(bool flag) {
    const int tutorial = BattleTutorial();
    [[maybe_unused]] const bool enable = flag && (tutorial == TUTORIAL_NONE || tutorial >= TUTORIAL_OWNER_IMAGE_SLIDE);
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::SetAllCommandButtonEnableInput(bool) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::SetCommandButtonSelecting(int) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::SetCommandButtonDecided(int, bool) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::SetAllCommandButtonNotSelect() {
    Unbuilt(COMMAND_BUTTONS);
    m_Description->SetText("");
}

void BattleUI::SetCommandSetBlank() {
    SetAllCommandButtonNotSelect();
    SetCommandSetEnableInput(false);
    SetEnableInputOwnerImage(false);
}

void BattleUI::ShiftDownCommandSet(bool, bool) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::SetCommandSetEnableRender(bool) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::PlayCommandButtonLevelup(int) {
    Unbuilt(COMMAND_BUTTONS);
}

Handle<Component> BattleUI::GetCommandButton(int) const {
    Unbuilt(COMMAND_BUTTONS);
    return {};
}

int BattleUI::GetCommandButtonNum() const {
    Unbuilt(COMMAND_BUTTONS);
    return 0;
}

void BattleUI::OnDecideCommandButton(int index, bool isFirstSelect, bool isSilence) {
    if (InteractionState() != static_cast<int>(eInteraction::CommandInput)) {
        return;
    }
    SetCommandButtonSelecting(index);
    if (isFirstSelect) {
        PlaySE(eSoundSeListDB::BTL_SELECT);
        OnChangeCommandButton(index, isSilence);
        return;
    }
    Unbuilt(COMMAND_BUTTONS);
    PlaySE(eSoundSeListDB::SYS_NG);
}

// Screen groups.

void BattleUI::PlayInTopUI() {
    SetEnableInput(true);
    m_MainUIGroup->Open();
    Unbuilt(COMMAND_BUTTONS);
    m_WaveGroup->Open();
    PlayInStatus();
}

void BattleUI::PlayOutTopUI(bool isFinalWave) {
    if (isFinalWave) {
        m_MainUIGroup->Close();
    }
    Unbuilt(COMMAND_BUTTONS);
    m_WaveGroup->Close();
}

void BattleUI::PlayOutWaveOut(bool isFinalWave) {
    PlayOutTopUI(isFinalWave);
    ShowMainUIAutoOnly(true);
    PlayOutStatus();
}

void BattleUI::ShowMainUIGroup(bool isAutoOnly) {
    SetState(STATE_IN);
    m_MainUIGroup->Open();
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->GetNode()->SetActive(true);
    }
    ShowMainUIAutoOnly(isAutoOnly);
}

void BattleUI::ShowMainUIAutoOnly(bool isEnable) {
    m_MenuButton->GetNode()->SetActive(!isEnable);
    m_SpeedButton->GetNode()->SetActive(!isEnable);
}

void BattleUI::PlayStatusAnim(const Handle<AnimUIPlayer>& anim, bool in) {
    if (in) {
        anim->PlayIn();
    } else {
        anim->PlayOut();
    }
}

void BattleUI::PlayInStatus() {
    PlayInStatusPlayer();
    PlayInStatusEnemy();
    SetBuffIconApply();
}

void BattleUI::PlayInStatusPlayer() {
    PlayStatusAnim(m_PlayerStatusAnim, true);
}

void BattleUI::PlayInStatusEnemy() {
    PlayStatusAnim(m_EnemyStatusAnim, true);
}

void BattleUI::PlayOutStatus() {
    PlayOutStatusPlayer();
    PlayOutStatusEnemy();
}

void BattleUI::PlayOutStatusPlayer() {
    PlayStatusAnim(m_PlayerStatusAnim, false);
}

void BattleUI::PlayOutStatusEnemy() {
    PlayStatusAnim(m_EnemyStatusAnim, false);
}

void BattleUI::HideStatus() {
    m_PlayerStatusAnim->Hide();
    m_EnemyStatusAnim->Hide();
}

void BattleUI::HideTopUI() {
    m_MainUIGroup->Hide();
    m_OrderIndicator->HideAnim();
    Unbuilt(COMMAND_BUTTONS);
    HideStatus();
}

void BattleUI::PlayInReward() {
    m_WaveGroup->Open();
}

void BattleUI::PlayOutReward() {
    m_WaveGroup->Close();
}

void BattleUI::SetBuffIconApply() {
    if (!m_System || !m_System->m_Order) {
        return;
    }
    BattleOrder& order = *m_System->m_Order;
    m_OrderIndicator->SetFrames(order, BattleCommandParser::GetMoveToOrder(order, -1, false),
                                BattleOrderIndicator::eMoveType::Selecting);
}

// Status bars.

Handle<Component> BattleUI::GetCharacterStatus(ePartyType party, eJoinMember join) const {
    switch (party) {
    case ePartyType::Player: return GetPlayerStatus(static_cast<int>(join));
    case ePartyType::Enemy: return GetEnemyStatus(static_cast<int>(join));
    default: return {};
    }
}

Handle<Component> BattleUI::GetPlayerStatus(int) const {
    Unbuilt(STATUS_BARS);
    return {};
}

Handle<Component> BattleUI::GetEnemyStatus(int) const {
    Unbuilt(STATUS_BARS);
    return {};
}

void BattleUI::SetPlayerStatusAllEnableRender(bool) {
    Unbuilt(STATUS_BARS);
}

void BattleUI::SetEnemyStatusAllEnableRender(bool) {
    Unbuilt(STATUS_BARS);
}

void BattleUI::ChangeCharacterStatusElement(ePartyType, eJoinMember, eElementType, eElementType) {
    Unbuilt(STATUS_BARS);
}

// Top bar.

void BattleUI::SetWave(int waveIndex, int waveNum) {
    m_WaveTextObj->SetText(fmt::format("{} / {}", waveIndex + 1, waveNum));
}

void BattleUI::SetTotalPointEnableRender(bool) {
    Unbuilt(TOTALS);
}

void BattleUI::SetTotalPointValue(int64_t value, bool) {
    [[maybe_unused]] const int64_t shown = std::min(value, TOTAL_POINT_SHOWN_MAX);
    Unbuilt(TOTALS);
}

void BattleUI::SetAutoFlag(bool flag) {
    m_AutoButton->SetIsDecided(flag);
    if (flag) {
        ForceInteraction(eInteraction::CommandInput);
        EndCommandInput();
    }
}

void BattleUI::SetSpeedFlag(bool flag) {
    m_SpeedButton->SetIsDecided(flag);
}

void BattleUI::OnClickMenuButtonCallBack() {
    ForceInteraction(eInteraction::CommandInput);
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatus();
    OnClickMenuButton();
}

void BattleUI::OnClickAutoButtonCallBack() {
    OnClickAutoButton();
}

void BattleUI::OnClickSpeedButtonCallBack() {
    OnClickSpeedButton();
}

// Owner picture.

void BattleUI::SetOwnerImage(int, bool) {
    Unbuilt(COMMAND_BUTTONS);
}

Handle<Node> BattleUI::GetOwnerImageObject() const {
    Unbuilt(COMMAND_BUTTONS);
    return {};
}

void BattleUI::AppearOwnerImage() {
    Unbuilt(COMMAND_BUTTONS);
}

// Markers.

void BattleUI::SetTurnOwnerMarker(bool flg, Vector3 worldPoint) {
    if (flg) {
        const Vector2 place = WorldToUIPosition(worldPoint);
        m_TurnOwnerMarker->SetPosition(place.x, place.y);
    } else {
        ClearTargetMarkerOrderIcon();
    }
    m_TurnOwnerMarker->SetEnableRender(flg);
}

void BattleUI::SetTargetMarker(int idx, bool flg, const Handle<Node>& refTransform, Vector3 offset,
                               TargetMarker::eMode mode) {
    if (!HasIndex(m_TargetMarkers, idx)) {
        return;
    }
    const Handle<TargetMarker>& marker = m_TargetMarkers[idx];
    if (flg) {
        marker->SetTransform(refTransform, offset);
    }
    marker->SetMode(mode);
    marker->SetEnableRender(flg);
}

void BattleUI::SetTargetMarkerAllEnableRender(bool flag) {
    for (const auto& marker : m_TargetMarkers) {
        marker->SetEnableRender(flag);
    }
}

void BattleUI::ClearTargetMarkerOrderIcon() {
    for (const ePartyType party : {ePartyType::Player, ePartyType::Enemy}) {
        for (const eJoinMember join : {eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3}) {
            SetTargetMarkerToOrderIcon(party, join, false);
        }
    }
}

void BattleUI::SetTargetMarkerToOrderIcon(ePartyType party, eJoinMember join, bool flg) {
    m_OrderIndicator->SetTargetCursor(party, join, flg);
}

void BattleUI::SetTargetMarkerToOrderIconPlayer(const std::vector<bool>& flg) {
    for (size_t i = 0; i < flg.size(); ++i) {
        SetTargetMarkerToOrderIcon(ePartyType::Player, static_cast<eJoinMember>(i), flg[i]);
    }
}

void BattleUI::SetTargetMarkerToOrderIconEnemy(const std::vector<bool>& flg) {
    for (size_t i = 0; i < flg.size(); ++i) {
        SetTargetMarkerToOrderIcon(ePartyType::Enemy, static_cast<eJoinMember>(i), flg[i]);
    }
}

// Together attack.

Handle<Component> BattleUI::GetTogetherButton() const {
    Unbuilt(TOGETHER);
    return {};
}

Handle<Component> BattleUI::GetTogetherSelect() const {
    Unbuilt(TOGETHER);
    return {};
}

Handle<Component> BattleUI::GetTogetherCutIn() const {
    Unbuilt(TOGETHER);
    return {};
}

void BattleUI::UpdateOnPlayerChange(const Handle<CharacterHandler>& ch, float) {
    if (ch) {
        Unbuilt(TOGETHER);
    }
}

void BattleUI::OpenTogetherSelect(const std::vector<int>&, const std::vector<eElementType>&,
                                  const std::vector<eJoinMember>&, const std::vector<int>&, int) {
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatusPlayer();
    Unbuilt(TOGETHER);
}

void BattleUI::OpenTogetherCutInSkipSelect(const std::vector<int>& charaIDs, const std::vector<eElementType>&,
                                           const std::vector<eJoinMember>&, const std::vector<int>&,
                                           const std::vector<eJoinMember>&) {
    PlayTogetherCutIn(charaIDs);
}

void BattleUI::PlayTogetherCutIn(const std::vector<int>&) {
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatus();
    Unbuilt(TOGETHER);
}

void BattleUI::FinishTogetherCutIn() {
    Unbuilt(TOGETHER);
}

void BattleUI::OnClickTogetherButtonCallBack() {
    if (ChangeInteraction(eInteraction::TogetherSelect)) {
        OnClickTogetherButton();
    }
}

void BattleUI::OnDecideTogetherCallBack(const std::vector<eJoinMember>& order) {
    PlayOutStatus();
    OnDecideTogether(order);
    Unbuilt(TOGETHER);
}

// Menu and retire.

void BattleUI::OpenBattleMenuWindow() {
    m_BattleMenuWindow->PlayIn();
}

void BattleUI::OnCancelBattleMenuWindowCallBack() {
    OnCancelBattleMenuWindow();
    StartCommandInput();
}

void BattleUI::OnClickRetireButtonCallBack() {
    ExecuteRetire(false);
}

void BattleUI::ExecuteRetire(bool fromBackKey) {
    m_IsExectuteRetireFromDirect = fromBackKey;
    EndCommandInput();
    PlayOutTopUI(true);
    OnClickRetireButton();
}

void BattleUI::UpdateAndroidBackKey() {
    if (UIUtility::GetInputAndroidBackKey(m_MenuButton)) {
        ExecuteRetire(true);
    }
}

// Member change and master skills.

void BattleUI::OpenMemberChange() {
    m_MemberChange->PlayIn();
}

void BattleUI::CloseMemberChange() {
    m_MemberChange->PlayOut();
}

Handle<BenchStatus> BattleUI::GetBenchStatus(eJoinMember bench) const {
    return m_MemberChange->GetBenchStatus(bench);
}

void BattleUI::SetMasterSkillTarget(ePartyType partyType, eJoinMember join, int charaIDorResourceID,
                                    bool isInteractable) {
    m_MemberChange->SetTarget(partyType, join, charaIDorResourceID, isInteractable);
}

void BattleUI::StartMemberChange() {
    if (!ChangeInteraction(eInteraction::MemberChange)) {
        return;
    }
    Unbuilt(COMMAND_BUTTONS);
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatus();
    OnMemberChange();
}

void BattleUI::DecideMemberChange(int idx) {
    if (ChangeInteraction(eInteraction::CommandInput)) {
        OnSelectMemberChange(idx);
    }
}

void BattleUI::DecideMasterSkill(int commandIndex, eJoinMember target) {
    if (!ChangeInteraction(eInteraction::MasterSkill)) {
        return;
    }
    m_SelectMasterSkillCommandIndex = commandIndex;
    m_SelectMasterSkillTarget = target;
    OnSelectMasterSkill(commandIndex, target);
    m_SelectMasterSkillCommandIndex = -1;
    ChangeInteraction(eInteraction::CommandInput);
}

void BattleUI::CancelMemberChange() {
    if (ChangeInteraction(eInteraction::CommandInput)) {
        OnCancelMemberChange();
    }
}

// Support join.

void BattleUI::OnClickBattleFriendButtonCallBack() {
    OnClickFriendButton();
}

void BattleUI::OpenInterruptFriendJoinSelect() {
    if (!ChangeInteraction(eInteraction::FriendJoin)) {
        return;
    }
    EndCommandInput();
    PlayOutTopUI(true);
    m_InterruptFriendJoinSelect->PlayIn();
}

bool BattleUI::JudgeInterruptFriendJoinSelect() {
    return OnJudgeInterruptFriendJoinSelect ? OnJudgeInterruptFriendJoinSelect() : false;
}

void BattleUI::DecideInterruptFriendJoinSelect() {
    PlayOutStatus();
    OnDecideInterruptFriendJoinSelect();
    ForceInteraction(eInteraction::CommandInput);
}

void BattleUI::CancelInterruptFriendJoinSelect() {
    OnCancelInterruptFriendJoinSelect();
    ForceInteraction(eInteraction::CommandInput);
    StartCommandInput();
}

// Status window.

void BattleUI::OpenStatusWindow(const Handle<CharacterHandler>& charaHndl) {
    EndCommandInput();
    PlayOutTopUI(true);
    m_BattleStatusWindow->Apply(charaHndl, BattleStatusWindow::IsEnemy(charaHndl));
    if (!m_BattleStatusWindow->IsOpen()) {
        m_BattleStatusWindow->Open();
    }
}

void BattleUI::OnCloseBattleStatusWindow() {
    OnCancelStatusWindow();
    StartCommandInput();
}

// Displays.

void BattleUI::DisplayDamage(int, bool, int, bool, bool, const Handle<Node>&, float) {
    Unbuilt(NUMBERS);
}

int BattleUI::GetDispAbnormalInput(bool isUnhappy, bool isPoison) {
    return (isUnhappy ? 1 : 0) | (isPoison ? 2 : 0);
}

void BattleUI::DisplayEventPoint(int, const Handle<Node>&, float) {
    Unbuilt(NUMBERS);
}

void BattleUI::PopUpIcon(const std::vector<SkillActionEffectSet::IconData>&, const Handle<Node>&, float) {
    Unbuilt(NUMBERS);
}

bool BattleUI::IsPlayingPopUpIcon() const {
    Unbuilt(NUMBERS);
    return false;
}

// Positions.

Vector3 BattleUI::UIPositionToWorld(Vector3 uiPosition) const {
    const auto scaler = GetComponent<CanvasScaler>();
    if (!scaler || !m_MainCamera) {
        return {};
    }
    return uiPosition / (scaler->ReferenceResolution().y / 2) * m_MainCamera->OrthographicSize();
}

Vector2 BattleUI::GetWorldRewardPosition() const {
    const Handle<Camera> uiCamera = GameSystem::Inst() ? GameSystem::Inst()->UICamera() : Handle<Camera>{};
    const Handle<Camera>& mainCamera = m_MainCamera;
    if (!m_RewardBox || !uiCamera || !mainCamera) {
        Unbuilt(REWARD);
        return {};
    }
    const Vector3 box = m_RewardBox->Position();
    const Vector3 main = mainCamera->GetNode()->Position();
    const float scale = mainCamera->OrthographicSize() / uiCamera->OrthographicSize();
    return {box.x * scale + main.x, box.y * scale + main.y};
}

// The calls of the battle's turns.

void BattleUI::SetOrderFrames(BattleOrder& order, int selectIndex, eOrderFrameMode mode) {
    using eMove = BattleOrderIndicator::eMoveType;
    const eMove move = mode == eOrderFrameMode::Immediate ? eMove::Immediate
                       : mode == eOrderFrameMode::Slide   ? eMove::Slide
                                                          : eMove::Selecting;
    m_OrderIndicator->SetFrames(order, selectIndex, move);
}

void BattleUI::SlideOrderFrames() {
    if (m_System && m_System->m_Order) {
        m_OrderIndicator->SlideFrames(*m_System->m_Order);
    }
}

void BattleUI::SlideStunFrames() {
    if (m_System && m_System->m_Order) {
        m_OrderIndicator->SlideStunFrames(*m_System->m_Order);
    }
}

void BattleUI::MoveOwnerFrameToSelectFrame() {
    m_OrderIndicator->MoveOwnerFrameToSelectFrame();
}

void BattleUI::ShowOrder() {
    m_OrderIndicator->SetEnableRender(true);
}

bool BattleUI::IsOrderSlide() const {
    return m_OrderIndicator->IsSlide();
}

bool BattleUI::IsOrderPopup() const {
    return m_OrderIndicator->IsPopup();
}

void BattleUI::SetupCommandButton(int, BattleCommandData&, const Handle<CharacterHandler>&) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::HideCommandButton(int) {
    Unbuilt(COMMAND_BUTTONS);
}

void BattleUI::SetDescriptionText(const std::string& text) {
    m_Description->SetText(text);
    m_Description->SetEnableRender(!text.empty());
}

void BattleUI::ApplyTogetherButton(float, bool, bool) {
    Unbuilt(TOGETHER);
}

void BattleUI::SetTogetherButtonEnable(bool) {
    Unbuilt(TOGETHER);
}

void BattleUI::SetFriendButtonEnableInput(bool flg) {
    m_BattleFriendButton->SetEnableInput(flg);
}

void BattleUI::SetFriendRemainTurn(int turn) {
    m_BattleFriendButton->SetRemainTurn(turn);
}

void BattleUI::SetRewardNum(const CommonLogic::BattleDropItem&, int, bool) {
    Unbuilt(REWARD);
}

void BattleUI::DisplayEventPoint(int64_t, const Handle<CharacterHandler>&) {
    Unbuilt(NUMBERS);
}

void BattleUI::PlayWarningStart() {
    m_Warning->SetEnableRender(true);
    m_Warning->Play();
}

bool BattleUI::IsPlayingWarningStart() const {
    return m_Warning->IsPlaying();
}

bool BattleUI::IsTransitFadeRender() const {
    return m_TransitFade->IsEnableRender();
}

void BattleUI::PlayInTransitFade(int waveIndex, int waveNum) {
    m_TransitFade->PlayIn(waveIndex, waveNum);
}

void BattleUI::PlayOutTransitFade() {
    m_TransitFade->PlayOut();
}

bool BattleUI::IsTransitFadeShowComplete() const {
    return m_TransitFade->IsShowComplete();
}

bool BattleUI::IsTransitFadeHideComplete() const {
    return m_TransitFade->IsHideComplete();
}

void BattleUI::SetMessage(const std::string& text, bool isStack) {
    m_BattleMessage->SetMessage(text, isStack);
}
