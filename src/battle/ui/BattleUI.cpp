/*
 * Runs the battle screen: Setup wires the buttons, windows and selections to handlers here, and
 * the battle drives the status bars, markers, order strip and number displays through thin
 * forwarding calls. A state controller decides which interaction is current, and several handlers
 * act only if their transition is accepted. Opening a window or selection closes command input and
 * plays parts of the screen out; StartCommandInput brings them back. Separately, m_State follows
 * the screen's entry and exit, and Update advances it when the animations finish. Character
 * pictures are loaded by PrepareCharaResource and given back in Destroy.
 */
#include "battle/ui/BattleUI.h"

#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/BattleSystem.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/result/BattleResultUI.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleMenuWindow.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleNumbers.h"
#include "battle/ui/BattleOrderIndicator.h"
#include "battle/ui/BattleStatusWindow.h"
#include "battle/ui/BattleTotals.h"
#include "battle/ui/CharacterStatus.h"
#include "battle/ui/CommandSet.h"
#include "battle/ui/MemberChange.h"
#include "battle/ui/Together.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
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
#include "ui/widgets/marks/KindIcons.h"

FIELDS(BattleUI, m_AnimUIPlayerArray, m_StateController, m_PlayerStatusObjs, m_EnemyStatusObjs, m_PlayerStatusAnim,
       m_EnemyStatusAnim, m_TransitFade, m_MainUIGroup, m_WaveGroup, m_WaveTextObj, m_TotalEventPoint, m_AutoButton,
       m_MenuButton, m_SpeedButton, m_BattleFriendButton, m_OrderIndicator, m_TogetherButton, m_CommandSet,
       m_Description, m_OwnerImage, m_OwnerElement, m_CommandButtonLevelUpAnimation, m_StateIconOwner,
       m_PassiveIconOwner, m_AbilityIconOwner, m_DamageValueDisplay, m_EventPointValueDisplay, m_PopUpIconDisplay,
       m_TargetMarkers, m_TurnOwnerMarker, m_MemberChange, m_TogetherSelect, m_TogetherCutIn,
       m_InterruptFriendJoinSelect, m_BattleMenuWindow, m_BattleStatusWindow, m_BattleMessage, m_UniqueSkillNameWindow,
       m_TotalDamageDisplay, m_Warning, m_RewardBox, m_BattleReward);
REQUIRED(BattleUI, m_StateController, m_PlayerStatusAnim, m_EnemyStatusAnim, m_TransitFade, m_MainUIGroup, m_WaveGroup,
         m_WaveTextObj, m_AutoButton, m_MenuButton, m_SpeedButton, m_BattleFriendButton, m_OrderIndicator,
         m_TotalEventPoint, m_TogetherButton, m_TogetherSelect, m_TogetherCutIn, m_TotalDamageDisplay, m_CommandSet,
         m_Description, m_OwnerImage, m_CommandButtonLevelUpAnimation, m_DamageValueDisplay, m_EventPointValueDisplay,
         m_PopUpIconDisplay, m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner, m_TurnOwnerMarker,
         m_MemberChange, m_InterruptFriendJoinSelect, m_BattleMenuWindow, m_BattleStatusWindow, m_BattleMessage,
         m_UniqueSkillNameWindow, m_Warning, m_RewardBox, m_BattleReward);
METHODS(BattleUI, OnClickMenuButtonCallBack, OnClickAutoButtonCallBack, OnClickSpeedButtonCallBack,
        OnClickTogetherButtonCallBack, OnClickBattleFriendButtonCallBack);
ENUM(BattleUI::eInteraction, CommandInput, MemberChange, MasterSkill, TogetherSelect, FriendJoin, Num);

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;

namespace {

/// The tutorial's step from which the owner picture takes slides.
constexpr int TUTORIAL_OWNER_IMAGE_SLIDE = 8;
// BattleTutorial also returns this while no battle system is set, so the checks against it treat
// that case as an ordinary battle.
constexpr int TUTORIAL_NONE = -1;
constexpr int64_t TOTAL_POINT_SHOWN_MAX = 99999;

// Does nothing when there is no GameSystem, so callers need no check of their own.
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

// Lowering only disables the TutorialTarget and leaves it on the node, so lifting the same part
// again reuses it. An empty part is ignored.
void BattleUI::LiftAboveTutorialCover(const Handle<Node>& part, bool isLifted) {
    if (!part) {
        return;
    }
    // The target takes the cover's order on its next update, once a cover that has just opened has its own.
    const Handle<TutorialTarget> target = part->GetOrAddComponent<TutorialTarget>();
    target->SetEnable(isLifted);
}

// Opens the message even when no part is given, in which case no arrow is set and nothing is
// lifted. The part stays above the cover after this call; LiftAboveTutorialCover with false takes
// it down again.
void BattleUI::PointTutorialAt(eTutorialMessageListDB id, const Handle<Node>& part,
                               TutorialMessage::eArrowDirection direction) {
    const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage();
    if (!message) {
        return;
    }
    message->Open(id);
    if (!part) {
        return;
    }
    message->SetEnableArrow(true);
    // At the middle of the part, whatever its pivot.
    const Rect rect = part->LocalRect();
    message->SetArrowPosition(part->TransformPoint(Vector3(rect.Center().x, rect.Center().y, 0)));
    message->SetArrowDirection(direction);
    LiftAboveTutorialCover(part, true);
}

::BattleTutorial* BattleUI::GetTutorial() const {
    // Points into the battle system, so it must not be kept longer than that system lives.
    return m_System ? &m_System->Tutorial() : nullptr;
}

int BattleUI::InteractionState() const {
    return m_StateController->NowState();
}

// Starts loading without waiting; IsDonePrepareCharaResource tells when the pictures can be used.
// An id of -1 is an empty slot. Calls add to the list, and an id given twice gets two entries, of
// which SetOwnerImage finds the first.
void BattleUI::PrepareCharaResource(const std::vector<int>& charaIDs) {
    for (const int id : charaIDs) {
        if (id == -1) {
            continue;
        }
        m_CharaResourceList.push_back(
            {.m_CharaID = id, .m_BustSpriteHandler = GameSystem::Inst()->SpriteMng()->LoadAsyncBust(id)});
    }
}

// An entry without a handler counts as ready, so it cannot hold up the battle, and an empty list
// is ready at once.
bool BattleUI::IsDonePrepareCharaResource() const {
    return std::ranges::all_of(m_CharaResourceList, [](const CharaUIResource& resource) {
        return !resource.m_BustSpriteHandler || resource.m_BustSpriteHandler->IsAvailable();
    });
}

// Must run once per screen: the handlers are added with +=, so a second call would add them again
// and one click would be handled twice. It leaves the menu and command input closed until
// StartCommandInput.
void BattleUI::Setup(const Handle<BattleSystem>& system, int friendcharaID, int masterOrbID) {
    m_System = system;
    const Handle<Node> cameraNode = system ? system->MainCameraTransform() : Handle<Node>{};
    // Without a battle system, or without its camera node, the platform's main camera is used for
    // the conversions between screen and world.
    m_MainCamera = cameraNode ? cameraNode->GetComponent<Camera>() : Camera::Main();
    for (const auto* side : {&m_PlayerStatusObjs, &m_EnemyStatusObjs}) {
        for (const Handle<CharacterStatus>& status : *side) {
            status->SetIconOwners(m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner);
            status->Setup();
        }
    }
    m_BattleReward->SetRewardNum(0, 0, false);
    m_MainUIGroup->SetEnableInput(false);
    m_BattleFriendButton->Setup(friendcharaID);
    m_BattleFriendButton->OnClick += Bind(this, &BattleUI::OnClickBattleFriendButtonCallBack);
    m_CommandSet->Setup(Handle<BattleUI>(this));
    for (int i = 0; i < m_CommandSet->GetButtonNum(); ++i) {
        m_CommandSet->GetButton(i)->OnClickDecideButton += Bind(this, &BattleUI::OnDecideCommandButton);
    }
    m_OrderIndicator->Setup(m_StateIconOwner);
    m_StateIconOwner->Setup();
    m_PassiveIconOwner->Setup();
    m_AbilityIconOwner->Setup();
    m_PopUpIconDisplay->Setup(m_StateIconOwner);
    m_DamageValueDisplay->Setup();
    m_EventPointValueDisplay->Setup();
    m_OwnerImage->Setup(Handle<BattleUI>(this));
    for (const auto& marker : m_TargetMarkers) {
        marker->Setup(Handle<BattleUI>(this));
    }
    m_MemberChange->Setup(masterOrbID, Handle<BattleUI>(this));
    m_TogetherSelect->Setup();
    m_TogetherSelect->OnDecideMember += Bind(this, [this](eJoinMember join) { OnDecideTogetherMember(join); });
    m_TogetherSelect->OnDecideTogether += Bind(this, &BattleUI::OnDecideTogetherCallBack);
    m_TogetherSelect->OnCancelTogether += Bind(this, &BattleUI::OnCancelTogetherCallBack);
    m_TogetherCutIn->Setup(Handle<BattleUI>(this));
    m_InterruptFriendJoinSelect->Setup(Handle<BattleUI>(this));
    // The window gets a pointer into the battle system's own options, or null without a system, so
    // it works on the battle's settings directly rather than on a copy made here.
    m_BattleMenuWindow->Setup(system ? &system->Option() : nullptr);
    m_BattleMenuWindow->OnCancel += Bind(this, &BattleUI::OnCancelBattleMenuWindowCallBack);
    m_BattleMenuWindow->OnRetire += Bind(this, &BattleUI::OnClickRetireButtonCallBack);
    m_BattleStatusWindow->Setup();
    m_BattleStatusWindow->OnClose() += Bind(this, &BattleUI::OnCloseBattleStatusWindow);
    m_BattleMessage->Setup();
    m_UniqueSkillNameWindow->Setup();
    m_CommandButtonLevelUpAnimation->OnEndAnimation += Bind(this, [this] { OnEndCommandButtonLevelUp(); });
    m_MenuButton->SetInteractable(false);
    SetCommandSetEnableInput(false);
    SetupStateController();
    // The auto button stays off for the whole tutorial, as nothing else here makes it
    // interactable. The menu button needs a second check in StartCommandInput, which switches it
    // on.
    if (BattleTutorial() != TUTORIAL_NONE) {
        m_MenuButton->SetInteractable(false);
        m_AutoButton->SetInteractable(false);
    }
}

// The pairs are directed. CommandInput is the hub, and MasterSkill is entered from MemberChange
// but leaves straight to CommandInput. A move such as FriendJoin to MemberChange has no entry, so
// a new path between states must be added here before ChangeInteraction can take it.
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

// The result is the gate for the callers: they run their hooks and close the screen only when it
// is true, so a refused click leaves everything as it was.
bool BattleUI::ChangeInteraction(eInteraction state) {
    return m_StateController->ChangeState(static_cast<int>(state));
}

// For moves that must succeed from whichever state is current, such as the return to CommandInput
// when auto is switched on.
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
    // Comes after PlayInTopUI, which enables the screen's input, so the player can see the
    // commands but not use them until StartCommandInput.
    m_MenuButton->SetInteractable(false);
    SetCommandSetEnableInput(false);
    m_CommandSet->ClearRecastSaveData();
}

// Only starts the exit. Update moves the state to STATE_END once none of the animations is still
// playing out.
void BattleUI::PlayOut() {
    SetState(STATE_OUT);
    PlayOutTopUI(true);
    PlayOutStatus();
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
}

// Entering and leaving both count as moving, waiting as idle. Hiding switches the animated nodes
// off, and ShowMainUIGroup is what switches them on again. Any other value is stored without
// further effect.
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
    // Asks whether at least one animation is still in the given state. With an empty array the
    // answer is no, so STATE_IN turns into STATE_WAIT on the very next update.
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
    m_OwnerImage->Destroy();
    m_BattleFriendButton->Destroy();
    m_MemberChange->Destroy();
    m_TogetherSelect->Destroy();
    // Inactive children are included because a hidden window can hold a mask as well.
    for (const auto& mask : GetNode()->GetComponentsInChildren<SoftMask>(Inactive::Include)) {
        mask->ApplyMaterial({});
    }
    const auto system = GameSystem::Inst();
    // While the program shuts down GameSystem may already be gone, and with it the sprite manager
    // that takes the pictures back.
    if (!system) {
        return;
    }
    for (CharaUIResource& resource : m_CharaResourceList) {
        if (resource.m_BustSpriteHandler) {
            // The exchange empties the entry as it hands the picture over, so a second Destroy
            // finds nothing to unload twice.
            system->SpriteMng()->UnloadForceCacheClear(std::exchange(resource.m_BustSpriteHandler, {}));
        }
    }
}

// Command input.

void BattleUI::StartCommandInput() {
    // Forced rather than requested, so callers returning from a window or a cancelled selection
    // need not restore the controller's state first.
    ForceInteraction(eInteraction::CommandInput);
    PlayInTopUI();
    m_MenuButton->SetInteractable(true);
    SetCommandSetEnableInput(true);
    SetEnableInputOwnerImage(true);
    // Has to follow the line that switches the menu button on, or the menu would open up during a
    // tutorial.
    if (BattleTutorial() != TUTORIAL_NONE) {
        m_MenuButton->SetInteractable(false);
    }
}

// Leaves the interaction state alone and closes only the inputs. The friend button is closed here
// too, but StartCommandInput does not reopen it; that takes SetFriendButtonEnableInput.
void BattleUI::EndCommandInput() {
    m_BattleFriendButton->SetEnableInput(false);
    m_MenuButton->SetInteractable(false);
    SetCommandSetEnableInput(false);
    SetEnableInputOwnerImage(false);
}

// The together button is a way to spend the turn like the commands, so it opens and closes with
// them.
void BattleUI::SetCommandSetEnableInput(bool flag) {
    m_CommandSet->SetEnableInput(flag);
    m_TogetherButton->SetEnableInput(flag);
}

void BattleUI::SetEnableInputOwnerImage(bool flag) {
    const int tutorial = BattleTutorial();
    // Outside a tutorial the flag decides alone. In a tutorial, step 7 keeps the picture closed
    // even for true, while step 8 lets it through. False closes it in either case.
    m_OwnerImage->SetEnableInput(flag && (tutorial == TUTORIAL_NONE || tutorial >= TUTORIAL_OWNER_IMAGE_SLIDE));
}

void BattleUI::SetAllCommandButtonEnableInput(bool flag) {
    for (int i = 0; i < m_CommandSet->GetButtonNum(); ++i) {
        m_CommandSet->GetButton(i)->SetEnableInput(flag);
    }
}

// Exactly one button can end up selected; an index that matches none, such as -1, clears the whole
// row.
void BattleUI::SetCommandButtonSelecting(int idx) {
    for (int i = 0; i < m_CommandSet->GetButtonNum(); ++i) {
        m_CommandSet->GetButton(i)->SetMode(i == idx ? CommandButton::eMode::Select : CommandButton::eMode::None);
    }
}

// With flg false the button at idx keeps the mode it has, while the others are still cleared.
void BattleUI::SetCommandButtonDecided(int idx, bool flg) {
    for (int i = 0; i < m_CommandSet->GetButtonNum(); ++i) {
        if (i != idx) {
            m_CommandSet->GetButton(i)->SetMode(CommandButton::eMode::None);
        } else if (flg) {
            m_CommandSet->GetButton(i)->SetMode(CommandButton::eMode::Decide);
        }
    }
}

void BattleUI::SetAllCommandButtonNotSelect() {
    for (int i = 0; i < m_CommandSet->GetButtonNum(); ++i) {
        m_CommandSet->GetButton(i)->SetMode(CommandButton::eMode::None);
    }
    // The empty text also hides the plate, as SetDescriptionText ties its visibility to the text.
    SetDescriptionText("");
}

// Closes input before blanking the faces, so an emptied button cannot be pressed.
// SetupCommandButton gives each button a face again.
void BattleUI::SetCommandSetBlank() {
    SetAllCommandButtonNotSelect();
    SetCommandSetEnableInput(false);
    SetEnableInputOwnerImage(false);
    for (int i = 0; i < m_CommandSet->GetButtonNum(); ++i) {
        m_CommandSet->GetButton(i)->SetupBlank();
    }
}

void BattleUI::ShiftDownCommandSet(bool flg, bool immediate) {
    m_CommandSet->ShiftDown(flg, immediate);
}

void BattleUI::SetCommandSetEnableRender(bool flag) {
    m_CommandSet->GetNode()->SetActive(flag);
}

// One effect serves all buttons by moving under the one that levelled up, so a second call takes
// it away from the first button.
void BattleUI::PlayCommandButtonLevelup(int idx) {
    if (idx < 0 || idx >= m_CommandSet->GetButtonNum()) {
        return;
    }
    const Handle<Node> effect = m_CommandButtonLevelUpAnimation->GetNode();
    effect->SetParent(m_CommandSet->GetButton(idx)->GetNode(), Keep::Local);
    // The parent is changed with the local position kept, so any old offset has to be cleared to
    // centre the effect on its new button.
    effect->SetLocalPosition({});
    m_CommandButtonLevelUpAnimation->Play();
}

// Gives an empty handle for an index outside the row, which SetupCommandButton and
// HideCommandButton rely on to ignore such an index.
Handle<CommandButton> BattleUI::GetCommandButton(int index) const {
    return index >= 0 && index < m_CommandSet->GetButtonNum() ? m_CommandSet->GetButton(index)
                                                              : Handle<CommandButton>{};
}

int BattleUI::GetCommandButtonNum() const {
    return m_CommandSet->GetButtonNum();
}

// A command takes two presses. The first selects the button and reports the change, even for a
// silenced skill, so it can still be looked at. The next one decides it, or plays the refusal
// sound if the button is disabled or silenced.
void BattleUI::OnDecideCommandButton(int index, bool isFirstSelect, bool isSilence) {
    // A press that arrives during another interaction, such as member change, is dropped without a
    // sound or a change of selection.
    if (InteractionState() != static_cast<int>(eInteraction::CommandInput)) {
        return;
    }
    SetCommandButtonSelecting(index);
    if (isFirstSelect) {
        PlaySE(eSoundSeListDB::BTL_SELECT);
        OnChangeCommandButton(index, isSilence);
        return;
    }
    const Handle<CommandButton> button = GetCommandButton(index);
    if (button && button->IsEnableInput() && !isSilence) {
        PlaySE(eSoundSeListDB::BTL_DECISION);
        button->SetMode(CommandButton::eMode::Decide);
        // Input closes before the battle hears of the decision, so no second command can be
        // decided while the first is being handled.
        EndCommandInput();
        OnClickCommandButton(index);
        return;
    }
    PlaySE(eSoundSeListDB::SYS_NG);
}

// Screen groups.

void BattleUI::PlayInTopUI() {
    // StartCommandInput comes through here as well, so each return to command input also plays the
    // status bars in and refreshes the order strip.
    SetEnableInput(true);
    m_MainUIGroup->Open();
    m_CommandSet->PlayIn();
    m_WaveGroup->Open();
    PlayInStatus();
}

// The flag decides only whether the main group closes too. Many callers pass true simply to clear
// the whole screen, whatever the wave.
void BattleUI::PlayOutTopUI(bool isFinalWave) {
    if (isFinalWave) {
        m_MainUIGroup->Close();
    }
    m_CommandSet->PlayOut();
    m_WaveGroup->Close();
}

// Between waves the main group stays open with the menu and speed buttons hidden, which leaves
// auto within reach; on the final wave the group closes as well.
void BattleUI::PlayOutWaveOut(bool isFinalWave) {
    PlayOutTopUI(isFinalWave);
    ShowMainUIAutoOnly(true);
    PlayOutStatus();
}

// Switches the nodes on without playing their animations, so Update settles the state to
// STATE_WAIT as soon as none of them is in its entry.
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

// Takes everything away at once instead of playing it out. The command set's node is switched off,
// and SetCommandSetEnableRender with true switches it on again.
void BattleUI::HideTopUI() {
    m_MainUIGroup->Hide();
    m_OrderIndicator->HideAnim();
    m_CommandSet->GetNode()->SetActive(false);
    HideStatus();
}

void BattleUI::PlayInReward() {
    m_WaveGroup->Open();
}

void BattleUI::PlayOutReward() {
    m_WaveGroup->Close();
}

void BattleUI::SetBuffIconApply() {
    // The status bars can play in before the battle has an order; the strip is then left as it is.
    if (!m_System || !m_System->m_Order) {
        return;
    }
    BattleOrder& order = *m_System->m_Order;
    m_OrderIndicator->SetFrames(order, BattleCommandParser::GetMoveToOrder(order, -1, false),
                                BattleOrderIndicator::eMoveType::Selecting);
}

// Status bars.

Handle<CharacterStatus> BattleUI::GetCharacterStatus(ePartyType party, eJoinMember join) const {
    // The join value is used directly as the index into the side's list, so the lists must be
    // arranged in that order. An unknown party or a place without a bar gives an empty handle.
    switch (party) {
    case ePartyType::Player: return GetPlayerStatus(static_cast<int>(join));
    case ePartyType::Enemy: return GetEnemyStatus(static_cast<int>(join));
    default: return {};
    }
}

Handle<CharacterStatus> BattleUI::GetPlayerStatus(int join) const {
    return HasIndex(m_PlayerStatusObjs, join) ? m_PlayerStatusObjs[join] : Handle<CharacterStatus>{};
}

Handle<CharacterStatus> BattleUI::GetEnemyStatus(int join) const {
    return HasIndex(m_EnemyStatusObjs, join) ? m_EnemyStatusObjs[join] : Handle<CharacterStatus>{};
}

void BattleUI::SetPlayerStatusAllEnableRender(bool flag) {
    for (const Handle<CharacterStatus>& status : m_PlayerStatusObjs) {
        status->SetEnableRender(flag, false);
    }
}

void BattleUI::SetEnemyStatusAllEnableRender(bool flag) {
    for (const Handle<CharacterStatus>& status : m_EnemyStatusObjs) {
        status->SetEnableRender(flag, false);
    }
}

// A member without a bar is passed over quietly.
void BattleUI::ChangeCharacterStatusElement(ePartyType partyType, eJoinMember join, eElementType before,
                                            eElementType after) {
    if (const Handle<CharacterStatus> status = GetCharacterStatus(partyType, join)) {
        status->ChangeElement(before, after);
    }
}

// Top bar.

void BattleUI::SetWave(int waveIndex, int waveNum) {
    // The index counts from 0 and the display from 1, so index 0 of 3 waves reads "1 / 3".
    m_WaveTextObj->SetText(fmt::format("{} / {}", waveIndex + 1, waveNum));
}

void BattleUI::SetTotalPointEnableRender(bool flag) {
    m_TotalEventPoint->GetNode()->SetActive(flag);
}

void BattleUI::SetTotalPointValue(int64_t value, bool isMove) {
    // The cap is applied while the value is still 64 bits wide, so a huge total cannot wrap in the
    // cast: 120000 shows as 99999. Nothing limits it from below.
    m_TotalEventPoint->Apply(static_cast<int>(std::min(value, TOTAL_POINT_SHOWN_MAX)), isMove);
}

void BattleUI::SetAutoFlag(bool flag) {
    m_AutoButton->SetIsDecided(flag);
    // Switching auto on abandons the current selection and closes input. Switching it off changes
    // only the button, and input stays closed until StartCommandInput.
    if (flag) {
        ForceInteraction(eInteraction::CommandInput);
        EndCommandInput();
    }
}

void BattleUI::SetSpeedFlag(bool flag) {
    m_SpeedButton->SetIsDecided(flag);
}

// Clears the screen and reports the click but does not open the window itself;
// OpenBattleMenuWindow does that. Closing the window comes back through
// OnCancelBattleMenuWindowCallBack.
void BattleUI::OnClickMenuButtonCallBack() {
    ForceInteraction(eInteraction::CommandInput);
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatus();
    OnClickMenuButton();
}

// Only reports the click. The button's decided look changes through SetAutoFlag, so it follows the
// battle's setting and not the press.
void BattleUI::OnClickAutoButtonCallBack() {
    OnClickAutoButton();
}

void BattleUI::OnClickSpeedButtonCallBack() {
    OnClickSpeedButton();
}

// Owner picture.

void BattleUI::SetOwnerImage(int charaID, bool isChangeOnOutOfScreen) {
    const auto entry = std::ranges::find(m_CharaResourceList, charaID, &CharaUIResource::m_CharaID);
    // An unknown character, or one without a handler, clears the picture by passing an empty
    // sprite instead of leaving the last owner's.
    const bool found = entry != m_CharaResourceList.end() && entry->m_BustSpriteHandler;
    m_OwnerImage->SetSprite(found ? entry->m_BustSpriteHandler->Obj() : Ref<Sprite>{}, isChangeOnOutOfScreen);
}

Handle<Node> BattleUI::GetOwnerImageObject() const {
    return m_OwnerImage->GetNode();
}

void BattleUI::AppearOwnerImage() {
    // A picture already on display is left alone, so its entrance does not start over.
    if (!m_OwnerImage->IsDisplay()) {
        m_OwnerImage->Appear();
    }
}

// Markers.

void BattleUI::SetTurnOwnerMarker(bool flg, Vector3 worldPoint) {
    if (flg) {
        const Vector2 place = WorldToUIPosition(worldPoint);
        m_TurnOwnerMarker->SetPosition(place.x, place.y);
    } else {
        // Taking the marker away also removes the target cursors from the order strip, since they
        // belong to the turn that ends with it.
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
    // When a marker is switched off, the node and offset passed in are ignored and it keeps those
    // it had. The mode is set in both cases.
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

// The position in the list is the member. Members beyond its end keep the cursor they had, so a
// shorter list does not clear them. The enemy version works the same way.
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

void BattleUI::UpdateOnPlayerChange(const Handle<CharacterHandler>& ch, float togetherValue) {
    if (ch) {
        // The last argument seals the button, both for a character that has no battler and for one
        // that cannot take part at present. An empty character leaves the gauge as it was.
        m_TogetherButton->Apply(togetherValue, false, !ch->CharaBattle() || !ch->CharaBattle()->CanBeTogetherAttack());
    }
}

// The enemy's bars stay on screen while the player's leave. The candidates and the limit are set
// and the old choice is cleared before Open, so the selection never appears with the last attack's
// data.
void BattleUI::OpenTogetherSelect(const std::vector<int>& charaIDs, const std::vector<eElementType>& elements,
                                  const std::vector<eJoinMember>& join, const std::vector<int>& skillIDs,
                                  int selectableMax) {
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatusPlayer();
    m_TogetherSelect->GetNode()->SetActive(true);
    m_TogetherSelect->SetCharacter(charaIDs, elements, skillIDs, join);
    m_TogetherSelect->SetSelectableMax(selectableMax);
    m_TogetherSelect->ResetSelectOrder();
    m_TogetherSelect->Open();
}

// Only the characters are used; the other parameters are unnamed because the cut-in needs nothing
// else.
void BattleUI::OpenTogetherCutInSkipSelect(const std::vector<int>& charaIDs, const std::vector<eElementType>&,
                                           const std::vector<eJoinMember>&, const std::vector<int>&,
                                           const std::vector<eJoinMember>&) {
    PlayTogetherCutIn(charaIDs);
}

void BattleUI::PlayTogetherCutIn(const std::vector<int>& charaIDs) {
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatus();
    m_TogetherCutIn->Play(charaIDs);
    m_TogetherCutIn->ShowChara();
}

void BattleUI::FinishTogetherCutIn() {
    m_TogetherCutIn->End();
}

// The battle is told only after the change is accepted, so the button does nothing during a friend
// join or member change.
void BattleUI::OnClickTogetherButtonCallBack() {
    if (ChangeInteraction(eInteraction::TogetherSelect)) {
        OnClickTogetherButton();
    }
}

// The battle receives the chosen members before the cut-in covers the screen. The interaction
// stays at TogetherSelect, and the next StartCommandInput forces it back.
void BattleUI::OnDecideTogetherCallBack() {
    PlayOutStatus();
    OnDecideTogether(m_TogetherSelect->GetSelectOrderJoin());
    PlayTogetherCutIn(m_TogetherSelect->GetSelectOrderCharaIDs());
}

void BattleUI::OnCancelTogetherCallBack() {
    // The state changes first, so a repeated cancel is refused unless the selection is still the
    // current interaction, and input opens only after the battle has dealt with the cancel.
    if (ChangeInteraction(eInteraction::CommandInput)) {
        OnCancelTogether();
        StartCommandInput();
    }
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
    // Set before the hook runs, so whoever handles the retire can already tell a back key from the
    // menu window's button.
    m_IsExectuteRetireFromDirect = fromBackKey;
    EndCommandInput();
    PlayOutTopUI(true);
    OnClickRetireButton();
}

void BattleUI::UpdateAndroidBackKey() {
    // The back key goes straight to retiring, without passing through the menu window.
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

// Everything is cleared only once the change of state is accepted; a refusal leaves the owner
// picture and the input as they were.
void BattleUI::StartMemberChange() {
    if (!ChangeInteraction(eInteraction::MemberChange)) {
        return;
    }
    m_OwnerImage->Disappear();
    EndCommandInput();
    PlayOutTopUI(true);
    PlayOutStatus();
    OnMemberChange();
}

// Returns the state to CommandInput but leaves input closed and the screen cleared; that needs a
// later StartCommandInput. CancelMemberChange does the same.
void BattleUI::DecideMemberChange(int idx) {
    if (ChangeInteraction(eInteraction::CommandInput)) {
        OnSelectMemberChange(idx);
    }
}

// MasterSkill is current only while the hook runs. For command 2, the stored index goes from 2 to
// -1 after the hook returns, so it must be read during the call; the target keeps its last value.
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

// The order of steps matters: a refused transition returns before input is closed, so a call at
// the wrong moment cannot leave the player without commands.
void BattleUI::OpenInterruptFriendJoinSelect() {
    if (!ChangeInteraction(eInteraction::FriendJoin)) {
        return;
    }
    EndCommandInput();
    PlayOutTopUI(true);
    m_InterruptFriendJoinSelect->PlayIn();
}

bool BattleUI::JudgeInterruptFriendJoinSelect() {
    // With no listener attached the answer is false.
    return OnJudgeInterruptFriendJoinSelect ? OnJudgeInterruptFriendJoinSelect() : false;
}

// Unlike cancelling, deciding does not reopen command input, as the turn goes on with the join.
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
    // The content is applied before the open check, so calling this for another character while
    // the window is open swaps the content without opening it again.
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

void BattleUI::DisplayDamage(int value, bool isCritical, int hitKind, bool isUnhappy, bool isPoison,
                             const Handle<Node>& targetTransform, float offsetYfromTargetTransform) {
    // Display takes the hit kind after the two flags, while this method takes it before them. The
    // types convert into each other, so a mix-up here would still compile.
    m_DamageValueDisplay->Display(value, isCritical, isUnhappy, isPoison, hitKind, targetTransform,
                                  offsetYfromTargetTransform);
}

int BattleUI::GetDispAbnormalInput(bool isUnhappy, bool isPoison) {
    // Packs the two flags into bits: unhappy adds 1, poison adds 2, both together give 3.
    return (isUnhappy ? 1 : 0) | (isPoison ? 2 : 0);
}

void BattleUI::DisplayEventPoint(int value, const Handle<Node>& target, float offsetY) {
    m_EventPointValueDisplay->Display(value, target, offsetY);
}

void BattleUI::PopUpIcon(const std::vector<SkillActionEffectSet::IconData>& iconDatas, const Handle<Node>& target,
                         float offsetY) {
    m_PopUpIconDisplay->Display(iconDatas, target, offsetY);
}

bool BattleUI::IsPlayingPopUpIcon() const {
    return m_PopUpIconDisplay->IsPlaying();
}

// Positions.

Vector3 BattleUI::UIPositionToWorld(Vector3 uiPosition) const {
    const auto scaler = GetComponent<CanvasScaler>();
    if (!scaler || !m_MainCamera) {
        return {};
    }
    // Half the reference height corresponds to the camera's orthographic size. With a height of
    // 1080 and a size of 5, y = 270 becomes 270 / 540 * 5 = 2.5. The camera's position is not
    // added, so the result is relative to the view's centre. Without a scaler or camera it is
    // zero.
    return uiPosition / (scaler->ReferenceResolution().y / 2) * m_MainCamera->OrthographicSize();
}

Vector2 BattleUI::GetWorldRewardPosition() const {
    const Handle<Camera> uiCamera = GameSystem::Inst() ? GameSystem::Inst()->UICamera() : Handle<Camera>{};
    const Handle<Camera>& mainCamera = m_MainCamera;
    if (!uiCamera || !mainCamera) {
        return {};
    }
    const Vector3 box = m_RewardBox->Position();
    const Vector3 main = mainCamera->GetNode()->Position();
    // Converts between the two cameras by the ratio of their sizes. With 5 for the main and 10 for
    // the UI camera, a box at x = 4 and the main camera at x = 3 give 4 * 0.5 + 3 = 5. The UI
    // camera's own position is not subtracted, so it is taken to stand at the origin.
    const float scale = mainCamera->OrthographicSize() / uiCamera->OrthographicSize();
    return {box.x * scale + main.x, box.y * scale + main.y};
}

// The calls of the battle's turns.

void BattleUI::SetOrderFrames(BattleOrder& order, int selectIndex, eOrderFrameMode mode) {
    using eMove = BattleOrderIndicator::eMoveType;
    // A mode that is neither Immediate nor Slide falls through to Selecting.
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

// Sets the number, mode, face and gauge before the button is shown, so the last owner's command
// does not flash up. An empty owner is allowed: the class falls back to its default value and the
// skill counts as not silenced.
void BattleUI::SetupCommandButton(int index, BattleCommandData& command, const Handle<CharacterHandler>& owner) {
    const Handle<CommandButton> button = GetCommandButton(index);
    if (!button) {
        return;
    }
    button->SetCommandIndex(index);
    button->SetMode(CommandButton::eMode::None);
    const eSkillType type = command.SkillParam().m_SkillType;
    const std::vector<eElementType> elements = command.GetAttackSkillElementTypes();
    const Handle<CharacterBattle> battler = owner ? owner->CharaBattle() : Handle<CharacterBattle>{};
    // Every command but the normal attack is faced as a skill, not only the class and weapon skills: a button shown
    // with its face left as it was would wear the last turn owner's command. A player's list holds no other kind.
    if (command.CommandType() == BattleCommandData::eCommandType::NormalAttack) {
        button->SetupNormalAttack(type, elements);
    } else {
        const eClassType classType = owner && owner->CharaParam() ? owner->CharaParam()->ClassType() : eClassType{};
        // Silence is looked up for skills alone; the normal attack's setup takes no such flag, so
        // it is not blocked by it here.
        const bool isSilence =
            battler && battler->Param() && battler->Param()->IsEnableStateAbnormal(eStateAbnormal::Silence);
        button->SetupSkill(type, command.IsCharaCutIn(), elements, classType, isSilence);
    }
    button->SetRecastGauge(command.RecastVal, command.RecastMax(), command.RecastRecoveredFlg(), battler);
    button->SetEnableRender(true);
}

// The button still receives its index while it leaves, and its mode is cleared so no selection
// mark is carried over to its next command.
void BattleUI::HideCommandButton(int index) {
    if (const Handle<CommandButton> button = GetCommandButton(index)) {
        button->SetCommandIndex(index);
        button->SetMode(CommandButton::eMode::None);
        button->PlayOut();
    }
}

// The plate of the description stands over the middle of the stage, not in the command area: emptied, it goes with its
// text, or it would stay there as a blank panel through the enemy's turns.
void BattleUI::SetDescriptionText(const std::string& text) {
    m_Description->SetText(text);
    m_Description->SetEnableRender(!text.empty());
}

void BattleUI::ApplyTogetherButton(float value, bool isImmediate, bool isSeal) {
    m_TogetherButton->Apply(value, isImmediate, isSeal);
}

void BattleUI::SetTogetherButtonEnable(bool flg) {
    m_TogetherButton->SetExecutableTogetherAttack(flg);
}

void BattleUI::SetTogetherButtonEnableRender(bool flg) {
    m_TogetherButton->SetEnableRender(flg);
}

bool BattleUI::IsTogetherSelectEnd() const {
    return m_TogetherSelect->IsSelectEnd();
}

bool BattleUI::IsTogetherCutInFilledScreen() const {
    return m_TogetherCutIn->IsFilledScreen();
}

void BattleUI::PlayTotalDamage(float sec, int totalDamage, int totalRecover, int bonus) {
    m_TotalDamageDisplay->Play(sec, totalDamage, totalRecover, bonus);
}

void BattleUI::PlayTotalDamageOnly(float sec, int totalDamage, int bonus) {
    m_TotalDamageDisplay->PlayTotalDamageOnly(sec, totalDamage, bonus);
}

void BattleUI::PlayTotalRecoverOnly(float sec, int totalRecover, int bonus) {
    m_TotalDamageDisplay->PlayTotalRecoverOnly(sec, totalRecover, bonus);
}

void BattleUI::SetFriendButtonEnableInput(bool flg) {
    m_BattleFriendButton->SetEnableInput(flg);
}

void BattleUI::SetFriendRemainTurn(int turn) {
    m_BattleFriendButton->SetRemainTurn(turn);
}

void BattleUI::SetRewardNum(const CommonLogic::BattleDropItem& drop, int count, bool isAnimation) {
    m_BattleReward->SetRewardNum(BattleUtility::GetTreasureBoxIndex(&drop), count, isAnimation);
}

void BattleUI::DisplayEventPoint(int64_t point, const Handle<CharacterHandler>& chara) {
    // Without a character or its animation there is no body point to place the number at, so
    // nothing is shown.
    if (!chara || !chara->CharaAnim()) {
        return;
    }
    const CharacterAnim::LocatorPos body =
        chara->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false);
    // Limits the value before narrowing, so 3000000000 shows as 2147483647 instead of turning
    // negative. The int and node arguments pick the other overload, so this does not call itself.
    DisplayEventPoint(static_cast<int>(std::min<int64_t>(point, std::numeric_limits<int>::max())), body.locator,
                      body.offsetYfromLocator);
}

void BattleUI::PlayWarningStart() {
    // The warning is made visible first and then played; IsPlayingWarningStart lets the battle
    // wait for its end.
    m_Warning->SetEnableRender(true);
    m_Warning->Play();
}

bool BattleUI::IsPlayingWarningStart() const {
    return m_Warning->IsPlaying();
}

bool BattleUI::IsTransitFadeRender() const {
    return m_TransitFade->IsEnableRender();
}

// Starts the cover only. Its end is asked for with IsTransitFadeShowComplete, and that of
// PlayOutTransitFade with IsTransitFadeHideComplete.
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
