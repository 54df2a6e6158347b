/*
 * Swaps members between the field and the bench of the player's party, as chains of main steps
 * that are polled until a walk, a load or a fade is over. A chain sends the leaving member out,
 * starts the newcomer's walk if it is prepared, and otherwise goes through two waiting steps, one
 * for its resources and one for the party's effects. Until the walk in has ended the newcomer
 * still holds its bench slot; only then are the party slots, the order frames and the interface
 * changed together. The choices travel in m_InputData for the changes the player asks for and in
 * m_AutoMemberChangeDatas for the fallen, so these must be filled before the first step of their
 * chain runs.
 */
#include "assets/sound/SoundManager.h"
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/action/BattlePosLocator.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/cutin/BattleFriendCutIn.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleOrderIndicator.h"
#include "battle/ui/BattleUI.h"
#include "character/CharacterDefine.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/scene/World.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"

// Member changes on the field: the player's own change, the bench stepping in for the fallen, and the support
// character's call and leaving. Each change walks the same way: out to the back, in from the back.

using eMainStep = BattleSystem::eMainStep;
using eJoinMember = BattleDefine::eJoinMember;
using eSituation = BattleSystem::eInterruptFriendOccurredSituation;
using eRender = BattleSystem::eUIEnableRenderChange;
using eFrameType = BattleOrder::eFrameType;

namespace {

/// A member coming in walks from the back to its place in this many frames of the app's frame rate.
constexpr float GOTO_JOIN_FRAMES = 6;

// A null handle or a character without a battler counts as not alive, so an empty slot and a
// fallen member are treated alike by the callers.
bool IsAlive(const Handle<CharacterHandler>& chara) {
    return chara && chara->CharaBattle() && !chara->CharaBattle()->Param()->IsDead();
}

// Nobody there means nobody moving, so a wait for the end of a walk passes at once for an empty
// slot.
bool IsMoving(const Handle<CharacterHandler>& chara) {
    return chara && chara->CharaBattle() && chara->CharaBattle()->IsMoveTo();
}

// Counts an absent member as already out, so that waiting for it cannot hold up the step.
bool HasArrivedOut(const Handle<CharacterHandler>& chara) {
    return !chara || !chara->CharaBattle() || chara->CharaBattle()->IsArrivalOutToPos();
}

/// Whether a member's preparation is over. One whose resources failed to load comes in as it stands, as a battler
/// without a model plays all the same, rather than holding the battle in the wait for ever.
bool IsPrepareSettled(const Handle<CharacterHandler>& chara) {
    // The handle is used unchecked, so callers test it for null first.
    return chara->IsDonePreparePerfect() || chara->IsErroPrepare();
}

/// Asks an unprepared member to prepare again; true when it was ready already.
bool EnsurePrepared(const Handle<CharacterHandler>& chara) {
    if (IsPrepareSettled(chara)) {
        return true;
    }
    // The request only starts the preparation. The caller gets false now and has to ask again once
    // IsPrepareSettled holds, which is what the waiting steps are for.
    chara->PrepareWithoutResourceSetup(false);
    return false;
}

} // namespace

// --- Moves shared by every change ---

void BattleSystem::ChangePlayerJoinMember_GotoBenchMove(const Handle<CharacterHandler>& member) {
    // The member leaves behind its own slot, so this has to run while the party still has it
    // there, before ChangeJoinMember.
    const int slot = ToInt(member->CharaBattle()->Join());
    Vector3 back = m_PosLocator_Player->GetBackLocatorPos(slot);
    // Only x and y come from the back locator; the member keeps the depth its node has now.
    back.z = member->GetNode()->LocalPosition().z;
    member->CharaBattle()->RequestOutMode(back, 0, false);
}

// The target slot is passed in because the newcomer's own Join() still names its bench slot at
// this point; the party is swapped after the walk.
void BattleSystem::ChangePlayerJoinMember_GotoJoinMove(const Handle<CharacterHandler>& member, eJoinMember join) {
    const int slot = ToInt(join);
    member->CharaBattle()->RequestInMode(0);
    // The duration is in seconds: 6 frames at a target rate of 60 give 0.1, at 30 they give 0.2.
    member->CharaBattle()->MoveToPositionTime(m_PosLocator_Player->GetBackLocatorPos(slot),
                                              m_PosLocator_Player->GetLocatorPos(slot),
                                              GOTO_JOIN_FRAMES / static_cast<float>(World::TargetFrameRate()), 0);
    // A member that left the field in an earlier change had its rendering switched off, so it has
    // to be switched on again for the walk in.
    member->SetEnableRender(true);
}

// The steps call this after the swap, so that the owner it reads is the battler who came in and
// not the one who left.
void BattleSystem::RefreshTurnOwnerInterface() {
    if (m_BattleUI) {
        m_BattleUI->UpdateOnPlayerChange(TurnOwner(), m_Order->GetGauge()->GetValue());
    }
}

/// Starts command input for the battler now owning frame 0, with its first command selected.
void BattleSystem::StartCommandInputAfterChange() {
    // The input is cleared first, so callers copy the bench index or the slot they still need into
    // locals before coming here.
    m_InputData.Reset();
    if (m_BattleUI) {
        m_BattleUI->StartCommandInput();
        // The support character's button stays closed once the call has been spent in
        // ExecInterruptFriend.
        m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
    }
    SetupCommandButton(false, true);
    if (m_BattleUI) {
        m_BattleUI->SetCommandButtonSelecting(0);
    }
    SelectCommandButton(0, true);
}

// --- The player's own change ---

void BattleSystem::ChangePlayerJoinMember_GotoBench() {
    if (const Handle<CharacterHandler> owner = TurnOwner()) {
        ChangePlayerJoinMember_GotoBenchMove(owner);
    }
    // The marker is hidden for the length of the walk; ChangePlayerJoinMember shows it again on
    // the new owner.
    SetTurnOwnerMarker(false);
}

bool BattleSystem::IsCompleteGotoBench() const {
    const Handle<CharacterHandler> owner = TurnOwner();
    return owner && HasArrivedOut(owner);
}

Handle<CharacterHandler> BattleSystem::SelectedBenchMember() const {
    // A negative index means that no bench member is picked.
    if (m_InputData.SelectBenchIndex < 0) {
        return nullptr;
    }
    // The index counts from the first bench slot while the party counts from the first field slot,
    // so index 0 becomes the slot with the value JOIN_NUM, index 1 the one after it.
    return PlayerParty()->GetMember(static_cast<eJoinMember>(m_InputData.SelectBenchIndex + BattleDefine::JOIN_NUM));
}

// Returns true only when the walk has been started. False means either that there is no one to
// move or that the newcomer has just been asked to prepare, and the step then goes on to the
// waiting steps.
bool BattleSystem::ChangePlayerJoinMember_GotoJoin() {
    const Handle<CharacterHandler> coming = SelectedBenchMember();
    const Handle<CharacterHandler> owner = TurnOwner();
    if (!coming || !owner || !EnsurePrepared(coming)) {
        return false;
    }
    // The owner is still registered in its field slot here, which makes its Join() the newcomer's
    // destination.
    ChangePlayerJoinMember_GotoJoinMove(coming, owner->CharaBattle()->Join());
    return true;
}

bool BattleSystem::IsDonePrepareChangePlayerJoinMember() const {
    const Handle<CharacterHandler> coming = SelectedBenchMember();
    // With nobody selected there is nothing to wait for, so the step may go on.
    return !coming || IsPrepareSettled(coming);
}

bool BattleSystem::IsCompleteGotoJoin() const {
    // The bench slots are polled, not the field ones, because whoever is walking in stays
    // registered on the bench until the swap. This lets the player's change and the one for the
    // fallen share the check.
    for (const eJoinMember bench : {eJoinMember::Bench_1, eJoinMember::Bench_2, eJoinMember::Bench_Friend}) {
        if (IsMoving(PlayerParty()->GetMember(bench))) {
            return false;
        }
    }
    return true;
}

void BattleSystem::ChangePlayerJoinMember() {
    BattlePartyData& party = *PlayerParty();
    party.IncrementActionCount(BattlePartyData::eActionCountType::MemberChangeCount);
    const Handle<CharacterHandler> leaving = TurnOwner();
    if (!leaving || m_InputData.SelectBenchIndex < 0) {
        return;
    }
    // Both slots are settled before the swap: afterwards the same join gives the newcomer, which
    // is how it is fetched below.
    const eJoinMember join = leaving->CharaBattle()->Join();
    const auto bench = static_cast<eJoinMember>(m_InputData.SelectBenchIndex + BattleDefine::JOIN_NUM);
    leaving->SetEnableRender(false);
    party.ChangeJoinMember(join, bench);
    const Handle<CharacterHandler> coming = party.GetMember(join);
    // Reverting comes before the edit, as it would undo it otherwise, and saving comes last, so
    // that a later revert brings back the order with the newcomer in it.
    m_Order->RevertFrames();
    if (BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0)) {
        // The newcomer takes over the running turn in frame 0 instead of getting a frame of its
        // own, so the change does not cost the party its turn.
        top->m_Owner = coming;
        top->m_OrderValue = 0;
    }
    m_Order->SaveFrames();
    UpdateUIPlayerStatus(join, eRender::Visible, false, false);
    if (m_BattleUI && coming) {
        m_BattleUI->SetOwnerImage(coming->CharaParam()->ViewCharaID(), true);
    }
    SetTurnOwnerMarker(true);
    // Clears m_InputData, so it has to stay behind the last use of SelectBenchIndex.
    StartCommandInputAfterChange();
    if (coming) {
        coming->PlayVoice(BattleDefine::VOICE_START);
    }
}

void BattleSystem::Step_MemberChangeExecute_0() {
    ChangePlayerJoinMember_GotoBench();
    m_MainStep = eMainStep::MemberChangeExecute_1;
}

void BattleSystem::Step_MemberChangeExecute_1() {
    RequestSort();
    if (!IsCompleteGotoBench()) {
        return;
    }
    // A newcomer that is ready starts walking in this same pass and the two waiting steps are
    // skipped.
    m_MainStep =
        ChangePlayerJoinMember_GotoJoin() ? eMainStep::MemberChangeExecute_4 : eMainStep::MemberChangeExecute_2;
}

void BattleSystem::Step_MemberChangeExecute_2() {
    if (!IsDonePrepareChangePlayerJoinMember()) {
        return;
    }
    // Reached once per change, since the step moves on right after; the next step polls for the
    // end of it.
    PlayerParty()->PrepareEffect();
    m_MainStep = eMainStep::MemberChangeExecute_3;
}

void BattleSystem::Step_MemberChangeExecute_3() {
    if (PlayerParty()->IsPreparingEffect()) {
        return;
    }
    // The first attempt, in step 1, only asked for the preparation, so the walk is started here.
    // The result is not needed: step 2 has already waited until the newcomer was settled.
    ChangePlayerJoinMember_GotoJoin();
    m_MainStep = eMainStep::MemberChangeExecute_4;
}

void BattleSystem::Step_MemberChangeExecute_4() {
    RequestSort();
    if (!IsCompleteGotoJoin()) {
        return;
    }
    // The swap comes before the refresh, which reads the turn owner, and both come before the
    // input step, so that commands are given to the newcomer.
    ChangePlayerJoinMember();
    RefreshTurnOwnerInterface();
    m_MainStep = eMainStep::CommandInput_Wait;
}

// --- The bench stepping in for the fallen ---

bool BattleSystem::CalcAutoMemberChange() {
    m_AutoMemberChangeDatas.clear();
    BattlePartyData& party = *PlayerParty();
    const std::vector<Handle<CharacterHandler>> bench = party.GetBenchMembers(true);
    size_t cursor = 0;
    for (const DeadCharaData& dead : m_DeadPlayerDatas) {
        const Handle<CharacterHandler> member = party.GetMember(dead.m_Join);
        if (!member) {
            // A slot that holds nobody any more needs no replacement.
            continue;
        }
        if (member->IsFriendChara()) {
            if (m_BattleUI) {
                // The remaining turns mean nothing once the support character has fallen.
                m_BattleUI->GetFriendButton()->SetRemainTurnVisible(false);
            }
            // The member the support character stood in for takes its place back before the bench is used.
            if (IsAlive(party.GetMember(eJoinMember::Bench_Friend))) {
                m_AutoMemberChangeDatas.push_back(
                    {dead.m_Join, eJoinMember::Bench_Friend, dead.m_OrderIndex, dead.m_OrderValue});
                // This return does not advance the cursor, so the bench member it would have taken
                // is free for the next of the fallen.
                continue;
            }
        }
        if (cursor >= bench.size()) {
            // The loop goes on with the bench used up, because a later entry may be the support
            // character, whose replacement comes from Bench_Friend and not from this list.
            continue;
        }
        const Handle<CharacterHandler>& coming = bench[cursor++];
        // The order value of the fallen goes along, so that the newcomer can be put in at the same
        // place in the order.
        m_AutoMemberChangeDatas.push_back(
            {dead.m_Join, coming->CharaBattle()->Join(), dead.m_OrderIndex, dead.m_OrderValue});
    }
    // The deaths are used up here, so a second call does not replace the same members again.
    m_DeadPlayerDatas.clear();
    return !m_AutoMemberChangeDatas.empty();
}

// Works in two passes, so that the newcomers come in together: nobody walks until each of them is
// prepared.
bool BattleSystem::ChangePlayerJoinMember_GotoJoinOnPlayerDead() {
    bool isReady = true;
    for (const AutoMemberChangeData& change : m_AutoMemberChangeDatas) {
        if (const Handle<CharacterHandler> coming = PlayerParty()->GetMember(change.m_Bench)) {
            // EnsurePrepared stands on the left of the && on purpose. The other way round, the
            // first unready member would short-circuit the rest, and their preparations would
            // start one after another instead of at the same time.
            isReady = EnsurePrepared(coming) && isReady;
        }
    }
    if (!isReady) {
        return false;
    }
    for (const AutoMemberChangeData& change : m_AutoMemberChangeDatas) {
        if (const Handle<CharacterHandler> coming = PlayerParty()->GetMember(change.m_Bench)) {
            // The target is the slot of the fallen, while the newcomer is still looked up by its
            // bench slot.
            ChangePlayerJoinMember_GotoJoinMove(coming, change.m_Join);
        }
    }
    return true;
}

// One member still loading keeps the whole group waiting, to match the walk that starts for all at
// once.
bool BattleSystem::IsDonePrepareChangePlayerJoinMember_GotoJoinOnPlayerDead() const {
    for (const AutoMemberChangeData& change : m_AutoMemberChangeDatas) {
        const Handle<CharacterHandler> coming = PlayerParty()->GetMember(change.m_Bench);
        if (coming && !IsPrepareSettled(coming)) {
            return false;
        }
    }
    return true;
}

void BattleSystem::ChangePlayerDeadMember() {
    BattlePartyData& party = *PlayerParty();
    try {
        for (const AutoMemberChangeData& change : m_AutoMemberChangeDatas) {
            // Taken before the swap, since the bench slot holds the fallen member afterwards.
            const Handle<CharacterHandler> coming = party.GetMember(change.m_Bench);
            party.ChangeJoinMember(change.m_Join, change.m_Bench);
            // The newcomer gets a new frame with the order value the fallen one had, so it waits
            // for its turn as long as the other would have.
            m_Order->AddFrameData(eFrameType::Chara, coming, change.m_OrderValue, nullptr);
            UpdateUIPlayerStatus(change.m_Join, eRender::Visible, false, false);
        }
        // One sort is enough after the loop, when the frames of all newcomers are in.
        m_Order->SortOrder();
    } catch (const std::exception& e) {
        // A change that cannot be applied stops the rest, as a half-sorted order is better than a wrong one.
        Log::Warning("the bench could not step in: {}", e.what());
    }
}

// There is no walk out in this chain, as the members being replaced have fallen.
// CalcAutoMemberChange must have filled the list before.
void BattleSystem::Step_AutoMemberChangeExecute_0() {
    m_MainStep = ChangePlayerJoinMember_GotoJoinOnPlayerDead() ? eMainStep::AutoMemberChangeExecute_3
                                                               : eMainStep::AutoMemberChangeExecute_1;
}

void BattleSystem::Step_AutoMemberChangeExecute_1() {
    if (!IsDonePrepareChangePlayerJoinMember_GotoJoinOnPlayerDead()) {
        return;
    }
    PlayerParty()->PrepareEffect();
    m_MainStep = eMainStep::AutoMemberChangeExecute_2;
}

void BattleSystem::Step_AutoMemberChangeExecute_2() {
    if (PlayerParty()->IsPreparingEffect()) {
        return;
    }
    // The group is checked again before it walks; if any of them is not settled, the chain goes
    // back to wait for it rather than moving a part of the group.
    if (ChangePlayerJoinMember_GotoJoinOnPlayerDead()) {
        m_MainStep = eMainStep::AutoMemberChangeExecute_3;
    } else {
        m_MainStep = eMainStep::AutoMemberChangeExecute_1;
    }
}

void BattleSystem::Step_AutoMemberChangeExecute_3() {
    RequestSort();
    if (!IsCompleteGotoJoin()) {
        return;
    }
    ChangePlayerDeadMember();
    // Emptied only after the swap, which still reads it.
    m_AutoMemberChangeDatas.clear();
    RefreshTurnOwnerInterface();
    // The fallen are replaced between turns, so the battle goes on after the command instead of
    // opening the input.
    m_MainStep = eMainStep::PostCommandExecute;
}

// --- The support character's call ---

void BattleSystem::OnClickFriendButton() {
    // Calling the support character is a manual decision, so auto battle ends with the click, in
    // the option as well as on its button.
    m_Option.SetIsAuto(false);
    if (m_BattleUI) {
        m_BattleUI->SetAutoFlag(false);
    }
    InterruptFriendJoinSelect();
}

// Begins the call and returns whether it was accepted. With a free slot the support character goes
// there directly; with all three field members alive the player first chooses who makes room.
bool BattleSystem::InterruptFriendJoinSelect() {
    // The call can be made once; only ExecRetry gives it back, after a continue.
    if (m_BSD->FrdUsed) {
        return false;
    }
    // Remembers where the call broke in, because ReturnFromCancelInterruptFriend has to lead back
    // to that place. In any other step the request is refused.
    switch (m_MainStep) {
    case eMainStep::OrderSlide_Wait:
    case eMainStep::OrderSlide_AfterWait: m_InterruptFriendOccurredSituation = eSituation::OrderSliding; break;
    case eMainStep::CommandInput_Wait: m_InterruptFriendOccurredSituation = eSituation::CommandInput; break;
    default: m_InterruptFriendOccurredSituation = eSituation::None; return false;
    }
    eJoinMember open = eJoinMember::None;
    eJoinMember firstAlive = eJoinMember::None;
    for (const eJoinMember join : {eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3}) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(join);
        // The first slot without a living member wins. With Join_1 alive and Join_2 fallen, Join_2
        // is taken and Join_3 is not looked at.
        if (!IsAlive(member)) {
            open = join;
            break;
        }
        if (firstAlive == eJoinMember::None) {
            firstAlive = join;
        }
    }
    SetTurnOwnerMarker(false);
    m_InputData.Result = BattleInputData::eResult::InterruptFriend;
    if (open == eJoinMember::None) {
        m_InputData.InterruptJoin = eJoinMember::None;
        m_InputData.IsDecideInterruptJoin = false;
        m_IsEnableTouchChangeTarget = true;
        // Puts the first living member into InterruptJoin again, so the choice starts with a valid
        // slot preselected. All three are alive in this branch, so that is Join_1.
        UpdateTargetMarkerOnInterruptFriend(firstAlive);
        if (m_BattleUI) {
            m_BattleUI->OpenInterruptFriendJoinSelect();
        }
        m_MainStep = eMainStep::InterruptFriendJoinSelect_Wait;
        return true;
    }
    // Nobody has to make room, so the call is committed at once, without the choice and without a
    // way to cancel.
    m_InputData.InterruptJoin = open;
    ExecInterruptFriend();
    if (m_BattleUI) {
        m_BattleUI->PlayOutTopUI(true);
    }
    m_MainStep = eMainStep::InterruptFriendExecute_0;
    return true;
}

void BattleSystem::UpdateTargetMarkerOnInterruptFriend(eJoinMember join) {
    m_InputData.Result = BattleInputData::eResult::InterruptFriend;
    // The slot under the marker is also the current choice, so confirming takes whoever is marked
    // at that moment.
    m_InputData.InterruptJoin = join;
    if (m_BattleUI) {
        // All markers go out first, so that just the one placed below remains.
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
    const Handle<CharacterHandler> member = PlayerParty()->GetMember(join);
    if (!member) {
        return;
    }
    PlaceTargetMarker(0, member, TargetMarker::eMode::Normal);
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_SELECT);
}

// Undoes the choice and returns the step to go on with. Nothing of the call itself has to be taken
// back, as ExecInterruptFriend runs only on the decision.
eMainStep BattleSystem::ReturnFromCancelInterruptFriend() {
    // Has to be read before the reset, which clears the input data.
    const int selected = m_InputData.SelectCommandIndex;
    m_InputData.Reset();
    if (m_BattleUI) {
        m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
        m_BattleUI->AppearOwnerImage();
    }
    if (m_InterruptFriendOccurredSituation == eSituation::CommandInput) {
        // The player finds the command selected as before the call: 2 stays 2, and -1, for none
        // selected, becomes the first one.
        const int index = selected == -1 ? 0 : selected;
        if (m_BattleUI) {
            m_BattleUI->StartCommandInput();
            m_BattleUI->SetCommandButtonSelecting(index);
        }
        SelectCommandButton(index, true);
        SetTurnOwnerMarker(true);
        return eMainStep::CommandInput_Wait;
    }
    if (m_BattleUI) {
        // The call broke into the sliding order, so the frames are set to their final places at
        // once instead of resuming the slide.
        m_BattleUI->SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Immediate);
        // Takes back the enabling above, since no command input is open on this path.
        m_BattleUI->SetFriendButtonEnableInput(false);
    }
    m_IsEnableTouchChangeTarget = false;
    return eMainStep::OrderCheck;
}

// The point of no return: the call is spent and its length is set. FrdUsed blocks a second call,
// while FrdUseCount keeps the total for the battle result and is not cleared by a retry.
void BattleSystem::ExecInterruptFriend() {
    m_BSD->FrdUsed = true;
    m_BSD->FrdUseCount += 1;
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    const bool isRegistered = frd && frd->FriendType() == CharacterDefine::eFriendType::Registered;
    // The length depends on whether the friend is registered; a fractional table value loses its
    // fraction. Without a friend the value for the unregistered applies.
    m_BSD->FrdRemainTurn = TruncToInt(BattleUtility::DefVal(isRegistered ? eBattleDefineDB::RegistedFriendTurn
                                                                         : eBattleDefineDB::UnregistedFriendTurn));
    if (m_BattleUI) {
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
}

void BattleSystem::ChangePlayerJoinMember_GotoBenchOnInterruputFriend() {
    const Handle<CharacterHandler> replaced = PlayerParty()->GetMember(m_InputData.InterruptJoin);
    // An empty slot or a fallen member has nobody to walk out, and the matching wait below passes
    // at once for the same reason.
    if (IsAlive(replaced)) {
        ChangePlayerJoinMember_GotoBenchMove(replaced);
    }
}

bool BattleSystem::IsCompleteGotoBenchOnInterruputFriend() const {
    const Handle<CharacterHandler> replaced = PlayerParty()->GetMember(m_InputData.InterruptJoin);
    return !IsAlive(replaced) || HasArrivedOut(replaced);
}

bool BattleSystem::ChangePlayerJoinMember_GotoJoinOnInterruputFriend() {
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    if (!frd || !EnsurePrepared(frd)) {
        return false;
    }
    // The slot comes from the choice or from the free slot found, not from the turn owner: the one
    // replaced need not be the one whose turn it is.
    ChangePlayerJoinMember_GotoJoinMove(frd, m_InputData.InterruptJoin);
    return true;
}

bool BattleSystem::IsDonePrepareChangePlayerJoinMember_GotoJoinOnInterruputFriend() const {
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    return !frd || IsPrepareSettled(frd);
}

bool BattleSystem::IsCompleteGotoJoinOnInterruputFriend() const {
    // The support character is found by GetFriend whatever slot it holds, so this needs no bench
    // slot.
    return !IsMoving(PlayerParty()->GetFriend());
}

void BattleSystem::ChangePlayerJoinMemberOnInterruputFriend() {
    BattlePartyData& party = *PlayerParty();
    // Copied because StartCommandInputAfterChange resets the input data.
    const eJoinMember join = m_InputData.InterruptJoin;
    const Handle<CharacterHandler> replaced = party.GetMember(join);
    const Handle<CharacterHandler> frd = party.GetFriend();
    if (replaced) {
        replaced->SetEnableRender(false);
    }
    // The member replaced now waits in Bench_Friend. Both ways of filling the slot again, after
    // the support character's leaving or its death, look for it there.
    party.ChangeJoinMember(join, eJoinMember::Bench_Friend);
    // Only a battler's own turn goes back in behind the support character: a card frame's maker, dead or alive,
    // is no battler about to act, and an empty slot has no frames to remove.
    m_Order->InterruptAtTop(frd, replaced);
    m_Order->SaveFrames();
    UpdateUIPlayerStatus(join, eRender::Visible, false, false);
    SetTurnOwnerMarker(true);
    m_IsEnableTouchChangeTarget = true;
    StartCommandInputAfterChange();
    if (m_BattleUI) {
        m_BattleUI->PlayInTopUI();
    }
    if (frd) {
        frd->PlayVoice(BattleDefine::VOICE_START);
    }
}

void BattleSystem::Step_InterruptFriendJoinSelect_Wait() {
    // Cancel is looked at first, so it wins if a decision arrives in the same pass.
    if (m_InputData.IsCancel) {
        SetMainStep(ReturnFromCancelInterruptFriend());
        return;
    }
    if (m_InputData.IsDecideInterruptJoin) {
        ExecInterruptFriend();
        m_MainStep = eMainStep::InterruptFriendExecute_0;
        return;
    }
    UpdateTouchChangeInterruptFriedJoin();
}

void BattleSystem::Step_InterruptFriendExecute_0() {
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    if (m_FriendCutIn && frd) {
        m_FriendCutIn->Play(frd->CharaID());
    }
    m_MainStep = eMainStep::InterruptFriendExecute_1;
}

void BattleSystem::Step_InterruptFriendExecute_1() {
    // Tested before the end of playback, so that a cut-in that failed to load leads to the error
    // step instead of being waited for.
    if (m_FriendCutIn && m_FriendCutIn->IsPrepareError()) {
        m_MainStep = eMainStep::PrepareError;
        return;
    }
    if (m_FriendCutIn && !m_FriendCutIn->IsCompletePlay()) {
        return;
    }
    GameSystem::Inst()->FadeMng()->FadeInFromCurrentColor();
    m_MainStep = eMainStep::InterruptFriendExecute_2;
}

void BattleSystem::Step_InterruptFriendExecute_2() {
    // The member to be replaced starts walking only when the fade is over, so that the walk can be
    // seen.
    if (!GameSystem::Inst()->FadeMng()->IsComplete()) {
        return;
    }
    ChangePlayerJoinMember_GotoBenchOnInterruputFriend();
    m_MainStep = eMainStep::InterruptFriendExecute_3;
}

void BattleSystem::Step_InterruptFriendExecute_3() {
    RequestSort();
    if (!IsCompleteGotoBenchOnInterruputFriend()) {
        return;
    }
    m_MainStep = ChangePlayerJoinMember_GotoJoinOnInterruputFriend() ? eMainStep::InterruptFriendExecute_6
                                                                     : eMainStep::InterruptFriendExecute_4;
}

void BattleSystem::Step_InterruptFriendExecute_4() {
    if (!IsDonePrepareChangePlayerJoinMember_GotoJoinOnInterruputFriend()) {
        return;
    }
    PlayerParty()->PrepareEffect();
    m_MainStep = eMainStep::InterruptFriendExecute_5;
}

void BattleSystem::Step_InterruptFriendExecute_5() {
    if (PlayerParty()->IsPreparingEffect()) {
        return;
    }
    // Step 4 waited for the support character to settle, so this second attempt starts the walk.
    ChangePlayerJoinMember_GotoJoinOnInterruputFriend();
    m_MainStep = eMainStep::InterruptFriendExecute_6;
}

void BattleSystem::Step_InterruptFriendExecute_6() {
    RequestSort();
    if (!IsCompleteGotoJoinOnInterruputFriend()) {
        return;
    }
    ChangePlayerJoinMemberOnInterruputFriend();
    RefreshTurnOwnerInterface();
    if (m_BattleUI) {
        // Shows the count set in ExecInterruptFriend; CalcGoBackFriend takes it down later.
        m_BattleUI->SetFriendRemainTurn(m_BSD->FrdRemainTurn);
        m_BattleUI->GetFriendButton()->SetRemainTurnVisible(true);
    }
    m_MainStep = eMainStep::CommandInput_Wait;
}

// --- The support character's leaving ---

bool BattleSystem::CalcGoBackFriend() {
    // Guards against counting one turn twice. The flag is set only past the checks below, so a
    // call that stops there can be repeated.
    if (m_IsGoBackFriendCheck) {
        return false;
    }
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    // Counts only when frame 0 is the support character's own turn. After the last wave is cleared
    // it stays, as there is no battle left to return to.
    if (!top || !top->IsCharaType() || !frd || top->m_Owner != frd || CheckClearAllWave()) {
        return false;
    }
    m_IsGoBackFriendCheck = true;
    // An NPC's count is not taken down, so its stay does not run out by turns.
    if (frd->FriendType() != CharacterDefine::eFriendType::NPC) {
        m_BSD->FrdRemainTurn -= 1;
    }
    return m_BSD->FrdRemainTurn < 1;
}

void BattleSystem::ChangePlayerJoinMember_GotoBenchOnGoBackFriend() {
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    // A fallen support character does not walk out, and its replacement is found by
    // CalcAutoMemberChange.
    if (!IsAlive(frd)) {
        return;
    }
    ChangePlayerJoinMember_GotoBenchMove(frd);
    if (m_BattleUI) {
        m_BattleUI->GetFriendButton()->SetRemainTurnVisible(false);
    }
}

bool BattleSystem::IsCompleteGotoBenchOnGoBackFriend() const {
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    return !IsAlive(frd) || HasArrivedOut(frd);
}

bool BattleSystem::ChangePlayerJoinMember_GotoJoinOnGoBackFriend() {
    const Handle<CharacterHandler> returning = PlayerParty()->GetMember(eJoinMember::Bench_Friend);
    const Handle<CharacterHandler> frd = PlayerParty()->GetFriend();
    if (!returning || !frd) {
        return false;
    }
    if (!IsAlive(returning)) {
        // Reports success without a walk when the member to return has fallen. There is nothing to
        // load or wait for, and ChangePlayerJoinMemberOnGoBackFriend deals with the empty place.
        return true;
    }
    if (!EnsurePrepared(returning)) {
        return false;
    }
    // The support character is still registered on the field, so its slot is the destination.
    ChangePlayerJoinMember_GotoJoinMove(returning, frd->CharaBattle()->Join());
    return true;
}

bool BattleSystem::IsDonePrepareChangePlayerJoinMember_GotoJoinOnGoBackFriend() const {
    const Handle<CharacterHandler> returning = PlayerParty()->GetMember(eJoinMember::Bench_Friend);
    return !returning || IsPrepareSettled(returning);
}

bool BattleSystem::IsCompleteGotoJoinOnGoBackFriend() const {
    // The returning member stays registered in Bench_Friend until the swap, so that is where its
    // walk is watched.
    return !IsMoving(PlayerParty()->GetMember(eJoinMember::Bench_Friend));
}

void BattleSystem::ChangePlayerJoinMemberOnGoBackFriend() {
    BattlePartyData& party = *PlayerParty();
    const Handle<CharacterHandler> frd = party.GetFriend();
    if (!frd) {
        return;
    }
    // Read before the swap, after which the support character belongs to the bench.
    const eJoinMember join = frd->CharaBattle()->Join();
    frd->SetEnableRender(false);
    party.ChangeJoinMember(join, eJoinMember::Bench_Friend);
    if (m_BattleUI) {
        m_BattleUI->SetCommandButtonSelecting(0);
    }
    const Handle<CharacterHandler> returning = party.GetMember(join);
    if (!IsAlive(returning)) {
        // Runs from the back, because a removal shifts the frames behind it. Frame 0 is kept,
        // being the turn that is just ending: with the support character in frames 0, 2 and 4,
        // first 4 and then 2 go, and 0 stays.
        for (int i = m_Order->GetFrameNum() - 1; i > 0; --i) {
            const BattleOrder::FrameData* frame = m_Order->GetFrameDataAt(i);
            if (frame->IsCharaType() && frame->m_Owner == frd) {
                m_Order->RemoveFrameDataAt(i);
            }
        }
        UpdateUIPlayerStatus(join, eRender::Invisible, false, false);
        if (m_BattleUI) {
            m_BattleUI->ShowOrder();
            m_BattleUI->SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Slide);
        }
    } else {
        for (int i = 0; i < m_Order->GetFrameNum(); ++i) {
            BattleOrder::FrameData* frame = m_Order->GetFrameDataAt(i);
            if (frame->IsCharaType() && frame->m_Owner == frd) {
                // The returning member inherits the support character's turns, frame 0 included,
                // and the places in the order do not change. Frames that are not of the character
                // type keep their owner.
                frame->m_Owner = returning;
            }
        }
        UpdateUIPlayerStatus(join, eRender::Visible, false, false);
        if (m_BattleUI) {
            m_BattleUI->ShowOrder();
            // Only owners changed, not places, so the frames are redrawn without a slide and the
            // selected index is kept; without an order display it is 0.
            m_BattleUI->SetOrderFrames(*m_Order, m_BattleUI->GetOrder() ? m_BattleUI->GetOrder()->SelectingIndex() : 0,
                                       BattleUI::eOrderFrameMode::Immediate);
        }
    }
    if (m_BattleUI) {
        m_BattleUI->SetDescriptionText("");
        m_BattleUI->SetOwnerImage(-1, true);
    }
}

void BattleSystem::Step_GoBackFriendExecute_0() {
    ChangePlayerJoinMember_GotoBenchOnGoBackFriend();
    m_MainStep = eMainStep::GoBackFriendExecute_1;
}

void BattleSystem::Step_GoBackFriendExecute_1() {
    RequestSort();
    if (!IsCompleteGotoBenchOnGoBackFriend()) {
        return;
    }
    m_MainStep = ChangePlayerJoinMember_GotoJoinOnGoBackFriend() ? eMainStep::GoBackFriendExecute_4
                                                                 : eMainStep::GoBackFriendExecute_2;
}

void BattleSystem::Step_GoBackFriendExecute_2() {
    if (!IsDonePrepareChangePlayerJoinMember_GotoJoinOnGoBackFriend()) {
        return;
    }
    PlayerParty()->PrepareEffect();
    m_MainStep = eMainStep::GoBackFriendExecute_3;
}

void BattleSystem::Step_GoBackFriendExecute_3() {
    if (PlayerParty()->IsPreparingEffect()) {
        return;
    }
    // The returning member was settled in step 2, so this attempt can start its walk.
    ChangePlayerJoinMember_GotoJoinOnGoBackFriend();
    m_MainStep = eMainStep::GoBackFriendExecute_4;
}

void BattleSystem::Step_GoBackFriendExecute_4() {
    RequestSort();
    if (!IsCompleteGotoJoinOnGoBackFriend()) {
        return;
    }
    ChangePlayerJoinMemberOnGoBackFriend();
    RefreshTurnOwnerInterface();
    // The support character's turn is over, so the battle goes on after the command and no input
    // is opened.
    m_MainStep = eMainStep::PostCommandExecute;
}
