/*
 * Carries a turn from the choice of a command to its aftermath. The choice comes from the player's
 * buttons, auto, confusion or the AI; it is written to m_InputData and applied to m_Order, so the
 * interface can preview the new order. Execution reads that input, or the card frame at the front
 * of the order, and keeps the running command in m_ExecCommand. Afterwards the solved result
 * becomes deaths, drops and revivals, while the two completion checks report when the animations
 * are over. ClearExecCommand empties both the command and the input.
 */
#include "battle/BattleDefine.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/ai/BattleAIParser.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/cutin/BattleCharaCutIn.h"
#include "battle/drop/BattleDropObjectManager.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "system/GameSystem.h"

using eJoinMember = BattleDefine::eJoinMember;
using eCommandType = BattleCommandData::eCommandType;
using eResult = BattleInputData::eResult;

namespace {

// The positions whose dead and revive animations IsCompletePostAfterExecCommand waits for, in each
// party.
constexpr std::array FIELD_POSITIONS{eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3};

} // namespace

// Refills the buttons for the character at the front of the order. With an empty order, a card in
// front or an enemy in front it returns early and the buttons keep what they showed.
// isUpdateSlideUIOnUnSelect counts only together with isUnSelect.
void BattleSystem::SetupCommandButton(bool isUnSelect, bool isUpdateSlideUIOnUnSelect) {
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    if (!top || top->IsCardType() || !IsPlayerSide(top->m_Owner)) {
        return;
    }
    const Handle<CharacterHandler> owner = top->m_Owner;
    if (m_BattleUI) {
        for (int i = 0; i < m_BattleUI->GetCommandButtonNum(); ++i) {
            // Spare buttons are hidden so they cannot keep another character's command: with 3
            // commands and 5 buttons, indexes 3 and 4 go.
            if (i >= owner->CharaBattle()->CommandNum()) {
                m_BattleUI->HideCommandButton(i);
                continue;
            }
            BattleCommandData& command = *owner->CharaBattle()->GetCommandDataAt(i);
            m_BattleUI->SetupCommandButton(i, command, owner);
            // Reset only after the button was set up, so this showing still gets the flag as it
            // was and the next refill finds it cleared.
            command.ResetRecastRecoverdFlg();
        }
    }
    if (!isUnSelect) {
        return;
    }
    // -1 means no command is selected. It is written before the interface check, so a battle
    // without an interface drops its selection too.
    m_InputData.SelectCommandIndex = -1;
    if (!m_BattleUI) {
        return;
    }
    if (isUpdateSlideUIOnUnSelect) {
        m_BattleUI->SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Immediate);
    }
    m_BattleUI->SetAllCommandButtonNotSelect();
    m_BattleUI->SetDescriptionText("");
    m_BattleUI->AppearOwnerImage();
    UpdateTargetMarker();
}

// Confusion comes first, so it overrides the player, auto and the AI alike, and it alone returns
// true. The solver branches have set m_InputData.Result by the time they return; the manual branch
// leaves it to the interface's callbacks.
bool BattleSystem::CommandInputStart() {
    const Handle<CharacterHandler> owner = TurnOwner();
    if (owner->CharaBattle()->Param()->IsEnableStateAbnormal(eStateAbnormal::Confusion)) {
        CommandDecisonByConfusion();
        return true;
    }
    if (!IsPlayerSide(owner)) {
        CommandDecisionByAI();
    } else if (m_Option.GetIsAuto()) {
        CommandDecisonByAuto();
    } else {
        m_IsEnableTouchChangeTarget = true;
        if (m_BattleUI) {
            m_BattleUI->StartCommandInput();
            m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
            m_BattleUI->SetCommandButtonSelecting(0);
        }
        // Command 0 is selected from the start, because OnClickCommandButton stores no index: a
        // player who decides without changing buttons acts with this one.
        SelectCommandButton(0, true);
    }
    return false;
}

// Goes through SelectCommandButton as a button change would, then marks the input as decided. The
// index refers to the ordinary command list, hence SelectIsUniqueSkill is false.
void BattleSystem::CommandDecisonByConfusion() {
    const Handle<CharacterHandler> owner = TurnOwner();
    const int index = BattleCommandParser::SolveConfusionCommand(owner);
    // A confused enemy gets here too, and the command buttons belong to the player's side.
    if (IsPlayerSide(owner) && m_BattleUI) {
        m_BattleUI->SetCommandButtonDecided(index, true);
    }
    SelectCommandButton(index, true);
    m_InputData.Result = eResult::Command;
    m_InputData.SelectIsUniqueSkill = false;
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    ShowBattleMessage(Format(db.GetTextCommon(eText_CommonDB::BattleNoticeConfusion, owner->GetNickName())), false);
}

void BattleSystem::CommandDecisonByAuto() {
    const Handle<CharacterHandler> owner = TurnOwner();
    const int index = BattleCommandParser::SolveAutoCommand(owner);
    if (IsPlayerSide(owner) && m_BattleUI) {
        m_BattleUI->SetCommandButtonDecided(index, true);
    }
    SelectCommandButton(index, true);
    m_InputData.Result = eResult::Command;
    m_InputData.SelectIsUniqueSkill = false;
}

// Writes the input itself instead of calling SelectCommandButton, which reads ordinary commands
// only, while the AI may pick a charge skill. The index is a place in one of two lists and
// m_IsChargeSkill says which: 0 with the flag set is the first unique skill, not the first
// command.
void BattleSystem::CommandDecisionByAI() {
    const Handle<CharacterHandler> owner = TurnOwner();
    const BattleAISolveResult choice = BattleAIParser::SolveBattleAI(owner);
    m_InputData.SelectCommandIndex = choice.m_CommandIndex;
    const int selecting =
        BattleCommandParser::UpdateOrder(*m_Order, choice.m_CommandIndex, choice.m_IsChargeSkill, true);
    const Ref<BattleCommandData> command = choice.m_IsChargeSkill
                                               ? owner->CharaBattle()->GetUniqueSkillCommandData(choice.m_CommandIndex)
                                               : owner->CharaBattle()->GetCommandDataAt(choice.m_CommandIndex);
    if (command) {
        BattleCommandParser::OptimizeTargetIndex(owner, command->MainSkillTargetType());
    }
    if (m_BattleUI) {
        m_BattleUI->SetOrderFrames(*m_Order, selecting, BattleUI::eOrderFrameMode::Selecting);
    }
    m_InputData.Result = eResult::Command;
    m_InputData.SelectIsUniqueSkill = choice.m_IsChargeSkill;
}

// Selects without deciding: the index, order, target and interface follow the command, but Result
// stays untouched. With isUpdateOrder the parser reworks the order and returns the frame to
// highlight; otherwise the order stays and the frame is looked up.
void BattleSystem::SelectCommandButton(int commandIndex, bool isUpdateOrder) {
    m_InputData.SelectCommandIndex = commandIndex;
    const Handle<CharacterHandler> owner = TurnOwner();
    int selecting = 0;
    if (isUpdateOrder) {
        selecting = BattleCommandParser::UpdateOrder(*m_Order, commandIndex, false, true);
    } else {
        // Searched from the back, so the owner's last frame wins: with frames at 0 and 4, 4 is
        // highlighted. If none matches, 0 remains.
        for (int i = m_Order->GetFrameNum() - 1; i >= 0; --i) {
            const BattleOrder::FrameData* frame = m_Order->GetFrameDataAt(i);
            if (frame->IsCharaType() && frame->CompareOwnerCharaOnly(owner)) {
                selecting = i;
                break;
            }
        }
    }
    const Ref<BattleCommandData> command = owner->CharaBattle()->GetCommandDataAt(commandIndex);
    // Done before the interface check, so the target is adjusted in a battle without an interface
    // too, and before UpdateTargetMarker below.
    if (command) {
        BattleCommandParser::OptimizeTargetIndex(owner, command->MainSkillTargetType());
    }
    if (!m_BattleUI) {
        return;
    }
    m_BattleUI->SetOrderFrames(*m_Order, selecting, BattleUI::eOrderFrameMode::Selecting);
    // On an enemy's turn only the order frames change and the description is emptied; markers,
    // owner image and skill text are for the player's side.
    if (!IsPlayerSide(owner)) {
        m_BattleUI->SetDescriptionText("");
        return;
    }
    UpdateTargetMarker();
    m_BattleUI->SetOwnerImage(owner->CharaParam()->ViewCharaID(), true);
    m_BattleUI->AppearOwnerImage();
    m_BattleUI->SetDescriptionText(command ? command->SkillParam().m_SkillDetail : "");
}

// Returns true only if a cut-in was started. The unique skill list is read when the owner is not
// under user control and its charge is full; in every other case the index means an ordinary
// command.
bool BattleSystem::ExecCharaCutInOfTurnOwner() {
    const Handle<CharacterHandler> owner = TurnOwner();
    CharacterBattle& battler = *owner->CharaBattle();
    const int index = m_InputData.SelectCommandIndex;
    const Ref<BattleCommandData> command = owner->IsUserControll() || !battler.Param()->IsChargeCountMax()
                                               ? battler.GetCommandDataAt(index)
                                               : battler.GetUniqueSkillCommandData(index);
    // A scene without the character cut-in plays the skill without it.
    if (!command || !command->IsCharaCutIn() || !m_CharaCutIn) {
        return false;
    }
    m_CharaCutIn->Play(owner->CharaParam()->ViewCharaID(), ElementOf(owner));
    return true;
}

// Needs SelectCommandIndex and SelectIsUniqueSkill as the decision left them, since the index
// alone does not say which list is meant. If the battler returns no command the message is
// skipped, but the owner's frame still moves.
void BattleSystem::ExecCommandOfTurnOwner() {
    const Handle<CharacterHandler> owner = TurnOwner();
    m_ExecCommand = owner->CharaBattle()->RequestCommandMode(m_SkillActionPlayer.Get(), m_InputData.SelectCommandIndex,
                                                             m_InputData.SelectIsUniqueSkill, 0);
    if (m_ExecCommand) {
        ShowBattleMessage(m_ExecCommand->SkillParam().m_SkillName, false);
    }
    if (m_BattleUI) {
        m_BattleUI->MoveOwnerFrameToSelectFrame();
    }
}

// Plays the card at the front of the order. Unlike ExecCommandOfTurnOwner it requests no mode from
// a battler: plan, graphics and targets are gathered here and given straight to the skill player.
void BattleSystem::ExecSkillCard() {
    // A copy, not a pointer: UpdateOrder changes the order on the next line, and a pointer into it
    // might then show another frame.
    BattleOrder::FrameData top = *m_Order->GetFrameDataAt(0);
    const int selecting = BattleCommandParser::UpdateOrder(*m_Order, -1, false, true);
    if (m_BattleUI) {
        m_BattleUI->SetOrderFrames(*m_Order, selecting, BattleUI::eOrderFrameMode::Selecting);
        m_BattleUI->MoveOwnerFrameToSelectFrame();
    }
    // Checked after the order update, so the order moves on even when the card has no command to
    // play.
    if (!top.m_CardArgs || !top.m_CardArgs->m_Command) {
        return;
    }
    m_ExecCommand = top.m_CardArgs->m_Command;
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    const SkillActionPlan* plan = db.FindSAP(m_ExecCommand->SAP_ID());
    const SkillActionGraphics* graphics = db.FindSAG(m_ExecCommand->SAG_ID());
    const Handle<CharacterHandler>& maker = top.m_Owner;
    BattleCommandParser::CharaList targets;
    BattleCommandParser::CharaList own;
    const eSkillTargetType targetType = m_ExecCommand->MainSkillTargetType();
    // For a single target the AI solver gives only a position, and the target type decides whose
    // it is: Join_2 is looked up in the opposing party for TgtSingle and in the maker's own for
    // MySingle. Other types get whole lists from the parser.
    if (targetType == eSkillTargetType::TgtSingle || targetType == eSkillTargetType::MySingle) {
        const BattleAIData* ai = maker && maker->CharaBattle() ? maker->CharaBattle()->GetBattleAIData() : nullptr;
        const eJoinMember join = BattleAIParser::SolveSingleCardTargetJoin(maker, *m_ExecCommand,
                                                                           ai ? ai->m_SingleTargetPriorityWhenHateSame
                                                                              : eSingleTargetPriorityWhenHateSame::ABC);
        const CharacterBattle& battler = *maker->CharaBattle();
        if (targetType == eSkillTargetType::TgtSingle) {
            const Handle<CharacterHandler> target = battler.TgtParty()->GetMember(join);
            targets = std::vector{target};
            // Kept on the command as well, so the chosen target travels with it and not only in
            // the list handed to the player.
            m_ExecCommand->solvedSingleCardTarget = target;
        } else {
            const Handle<CharacterHandler> target = battler.MyParty()->GetMember(join);
            own = std::vector{target};
            m_ExecCommand->solvedSingleCardTarget = target;
        }
    } else {
        BattleCommandParser::GetTakeCharaList(*m_ExecCommand, targets, own);
    }
    if (m_SkillActionPlayer) {
        m_SkillActionPlayer->Play(plan, graphics, maker, m_ExecCommand, targets, own, nullptr);
    }
    ShowBattleMessage(m_ExecCommand->SkillParam().m_SkillName, false);
}

// Two things must end: the skill player, then the owner's Command mode. A command without an owner
// or battler counts as complete, as there is no mode left to wait for.
bool BattleSystem::IsCompleteExecCommandAnim() const {
    if (m_SkillActionPlayer && m_SkillActionPlayer->IsPlaying()) {
        return false;
    }
    if (!m_ExecCommand || !m_ExecCommand->Owner() || !m_ExecCommand->Owner()->CharaBattle()) {
        return true;
    }
    return m_ExecCommand->Owner()->CharaBattle()->Mode() != CharacterBattle::eMode::Command;
}

// Applies a solved command's deaths first, then its revivals, and refreshes the status display
// once at the end, when both are in. Each of the dead leaves the order before its dead mode is
// requested.
void BattleSystem::PostAfterExecCommand(BattleCommandSolveResult& result) {
    for (auto& [dead, killer] : result.m_CharaDiedWithThisCommand) {
        if (!dead || !dead->CharaBattle()) {
            continue;
        }
        CharacterBattle& battler = *dead->CharaBattle();
        int index = -1;
        float value = 0;
        m_Order->RemoveFrameData(BattleOrder::eFrameType::Chara, dead, index, value);
        if (!IsPlayerSide(dead)) {
            if (std::optional<CommonLogic::BattleDropItem> drop = JudgeDropItem(m_BSD->WaveIdx, battler.Join())) {
                // The drop is only set aside here. OnEndDeadAnimation releases it, so the box
                // appears after the enemy has fallen and not at the blow.
                m_DropItemsFromChara.Set(dead, std::move(*drop));
            }
        } else {
            // Position, order index and value are recorded together, so the place the character
            // held in the order is not lost with its frame.
            m_DeadPlayerDatas.push_back({battler.Join(), index, value});
        }
        battler.RequestDeadMode();
        battler.Param()->UpdateDeadDetailIfReady();
        // A death with no damage hit on record is no card's: the killer's kill passives run for it.
        BattleCommandSolveResult::CharaResult* charaResult = result.m_CharaResults.Find(dead);
        // Only the first hit is asked: if a card dealt it, the kill counts as the card's whatever
        // the later hits were.
        const bool isCardKill =
            charaResult && charaResult->GetDamageHitDataNum() > 0 && charaResult->GetDamageHitDataAt(0).m_IsCard;
        if (killer && killer->CharaBattle() && !isCardKill) {
            killer->CharaBattle()->OnPassiveTrigger_OnKilledEnemy();
        }
        // Drawn again for each death handled while a dead player is on record, so the last draw
        // stands. The check keeps the draw from running on an empty list.
        if (!m_DeadPlayerDatas.empty()) {
            const DeadCharaData& speaker = m_DeadPlayerDatas[Random::Range(0, Count(m_DeadPlayerDatas))];
            m_CharaHndlForGameOver = PlayerParty()->GetMember(speaker.m_Join);
        }
    }
    for (auto& [revived, reviver] : result.m_CharaRevivedWithThisCommand) {
        if (revived && revived->CharaBattle() && revived->CharaBattle()->Param()->IsExistRevive()) {
            revived->CharaBattle()->RequestReviveMode();
        }
    }
    UpdateAllCharacterStatus(eUIEnableRenderChange::Keep, true, false);
    if (m_BattleUI) {
        m_BattleUI->PlayInReward();
    }
}

// True once no field member of either party plays a dead or revive animation and no treasure box
// is flying. A missing party, member or box manager counts as finished.
bool BattleSystem::IsCompletePostAfterExecCommand() const {
    for (const Ref<BattlePartyData>& party : m_Parties) {
        for (const eJoinMember join : FIELD_POSITIONS) {
            const Handle<CharacterHandler> member = party ? party->GetMember(join) : nullptr;
            if (member && member->CharaBattle() &&
                (member->CharaBattle()->IsPlayingDeadAnim() || member->CharaBattle()->IsPlayingReviveAnim())) {
                return false;
            }
        }
    }
    return !m_DropObjectManager || !m_DropObjectManager->IsPlayingTreasureBox();
}

// Looks the drop up by wave, then by the enemy's position. Nothing is drawn at random here, so
// asking twice gives the same answer.
std::optional<CommonLogic::BattleDropItem> BattleSystem::JudgeDropItem(int waveIndex, eJoinMember join) const {
    // A schedule that lacks the wave or the position drops nothing there.
    if (!HasIndex(m_BSD->ScheduleItems, waveIndex)) {
        return std::nullopt;
    }
    const std::vector<CommonLogic::BattleDropItem>& items = m_BSD->ScheduleItems[waveIndex].Items;
    if (!HasIndex(items, ToInt(join)) || !items[ToInt(join)].IsDrop()) {
        return std::nullopt;
    }
    return items[ToInt(join)];
}

// The later half of a death: pays out the drop held since PostAfterExecCommand, then the points.
// The two are independent, so a character without a drop can still give points.
void BattleSystem::OnEndDeadAnimation(Handle<CharacterHandler> chara) {
    if (const CommonLogic::BattleDropItem* drop = m_DropItemsFromChara.Find(chara)) {
        // Copied because drop points into the map and would dangle after Remove. Removing it
        // before the flight means a second call for this character finds nothing to pay out.
        const CommonLogic::BattleDropItem flying = *drop;
        m_DropItemsFromChara.Remove(chara);
        if (m_DropObjectManager && chara) {
            const Vector2 reward = m_BattleUI ? m_BattleUI->GetWorldRewardPosition() : Vector2{};
            // The box gets one more than the character's sorting order, for instance 11 over 10,
            // or 1 when there is no animation to ask.
            const int sortingOrder = chara->CharaAnim() ? chara->CharaAnim()->GetSortingOrder() : 0;
            m_DropObjectManager->PlayTreasureBox(flying, chara->GetNode()->Position(), Vector3{reward.x, reward.y, 0},
                                                 nullptr, sortingOrder + 1,
                                                 Bind(this, &BattleSystem::OnCompleteDropItem));
        } else {
            // A battle system that was never woken has no boxes to fly: the drop still counts, at once.
            OnCompleteDropItem(flying);
        }
    }
    if (!chara || !chara->CharaBattle()) {
        return;
    }
    const int64_t point = chara->CharaBattle()->Param()->GetPoint();
    if (point < 1) {
        return;
    }
    m_TotalPoint += point;
    if (m_BattleUI) {
        m_BattleUI->SetTotalPointValue(m_TotalPoint, true);
        m_BattleUI->DisplayEventPoint(point, chara);
    }
}

// Reached when the box has landed, or directly when none can fly. The item is added before the
// count is read, so the displayed number takes it into account.
void BattleSystem::OnCompleteDropItem(const CommonLogic::BattleDropItem& drop) {
    m_Result->AddItem(drop);
    if (m_BattleUI) {
        m_BattleUI->SetRewardNum(drop, Count(m_Result->m_DropItems), true);
    }
}

// Acts once, when all enemies are dead in the final wave. WaveIdx counts from 0: with 3 waves the
// test holds at index 2, since 2 + 1 equals 3.
void BattleSystem::JudgeAndRequestLastBlow(const Handle<CharacterHandler>& chara) {
    if (m_IsRequestLastBlow || !EnemyParty()->CheckDeadAll() || m_BSD->WaveIdx + 1 != m_BSD->WaveNum) {
        return;
    }
    m_IsRequestLastBlow = true;
    m_LastBlowCharaHndl = chara;
    // Inside a unique skill scene the request and the character are still recorded; only the slow
    // motion and the camera shake are left out.
    if (IsInUniqueSkillScene()) {
        return;
    }
    m_Scaler.SetChangeTimeScale(BattleDefine::LAST_BLOW_TIME_SCALE, BattleDefine::LAST_BLOW_TIME_SCALE_SEC,
                                BattleDefine::LAST_BLOW_TIME_SCALE_SEC_REVERT_RATIO);
    if (m_BattleCamera) {
        m_BattleCamera->Shake(BattleCamera::eShakeType::LastBlow);
    }
}

// Command and input go together, so an old Result or index cannot be taken for the next decision.
// Call it once nothing needs m_ExecCommand any more.
void BattleSystem::ClearExecCommand() {
    m_ExecCommand = nullptr;
    m_InputData.Reset();
}
