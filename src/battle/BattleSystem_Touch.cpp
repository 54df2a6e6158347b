/*
 * Turns touches on battlers into target choices, status windows and voices, and places the markers
 * that show the result. The update methods first check whether touch is allowed, then cast a ray
 * from the touch to find a living battler, and pass it to the marker methods. During command
 * input, m_TouchChara carries the touched battler and its hold time from frame to frame; the other
 * modes react just to the frame on which a touch begins. Target indices are kept in the turn
 * owner's party, and the markers are drawn from them.
 */
#include "assets/sound/SoundManager.h"
#include "battle/BattleSystem.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"

using eMainStep = BattleSystem::eMainStep;
using eJoinMember = BattleDefine::eJoinMember;
using ePartyType = BattleDefine::ePartyType;

namespace {

/// Held this long, a touch on a battler opens its status window.
constexpr float TOUCH_HOLD_SEC = 0.5f;
// The touch handlers here read this one slot, so touches in other slots do not affect targeting.
constexpr int TOUCH_INDEX = 0;

/// The touch that began on this frame, with its place.
std::optional<TOUCH_INFO> BeganTouch() {
    const Ref<InputTouch>& touch = InputTouch::Inst();
    if (!touch || !touch->IsAvailable(TOUCH_INDEX)) {
        return std::nullopt;
    }
    TOUCH_INFO info = touch->GetInfo(TOUCH_INDEX);
    if (info.m_TouchPhase != TouchPhase::Began) {
        return std::nullopt;
    }
    return info;
}

// Also false for an empty handle and for a character without a battle part. Callers can therefore
// use CharaBattle() freely after a true result.
bool IsAlive(const Handle<CharacterHandler>& chara) {
    return chara && chara->CharaBattle() && !chara->CharaBattle()->Param()->IsDead();
}

} // namespace

// --- The touch record ---

void BattleTouchChara::Reset() {
    // The battler and the time are cleared together, so that time spent on one battler does not
    // count towards the next.
    m_TouchingCharaHndl = nullptr;
    m_TouchHoldCount = 0;
}

// Adds this frame's time and reports whether the limit is reached. With frames of 0.2 seconds the
// sum goes 0.2, 0.4, 0.6, so the third call returns true.
bool BattleTouchChara::UpdateHold(float delta) {
    m_TouchHoldCount += delta;
    return m_TouchHoldCount >= TOUCH_HOLD_SEC;
}

// --- Picking ---

Handle<CharacterHandler> BattleSystem::GetRayCastCharaHndl(float x, float y) const {
    // The battle's own camera is preferred, with the main camera as the fallback.
    const Handle<Camera> camera = m_MainCamera ? m_MainCamera : Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const std::optional<RayHit> hit = Collision::Raycast(camera->ScreenPointToRay({x, y}), LayerMask::Of("Character"));
    if (!hit || !hit->node) {
        return nullptr;
    }
    // The ray may hit a node below the character's own, so the handler is searched for upwards
    // from there.
    return hit->node->GetComponentInParent<CharacterHandler>();
}

bool BattleSystem::IsPlayerTurnOnTop() const {
    // The frame at index 0 is the current turn. A frame that does not belong to a character gives
    // false, as does a missing order.
    const BattleOrder::FrameData* top = m_Order ? m_Order->GetFrameDataAt(0) : nullptr;
    return top && top->IsCharaType() && IsPlayerSide(top->m_Owner);
}

bool BattleSystem::IsSameSide(const Handle<CharacterHandler>& a, const Handle<CharacterHandler>& b) const {
    return IsPlayerSide(a) == IsPlayerSide(b);
}

// --- What a touch does ---

void BattleSystem::UpdateTouchChangeTarget() {
    const Ref<InputTouch>& input = InputTouch::Inst();
    // Besides the general permission, a command must be selected, since its target type decides
    // what a touch means. Otherwise any hold in progress is dropped.
    if (!IsEnableTouchChangeTarget() || m_InputData.SelectCommandIndex == -1 || !input ||
        !input->IsAvailable(TOUCH_INDEX)) {
        m_TouchChara.Reset();
        return;
    }
    const TOUCH_INFO touch = input->GetInfo(TOUCH_INDEX);
    const Handle<CharacterHandler> touched = GetRayCastCharaHndl(touch.m_CurrentPos.x, touch.m_CurrentPos.y);
    if (!IsAlive(touched)) {
        return;
    }
    if (touch.m_TouchPhase == TouchPhase::Began) {
        // The first frame just records the battler and may change the target; hold time is added
        // from the next frame on.
        OnTouchBeganDuringCommandInput(touched);
        return;
    }
    // Ended counts as held so that the release frame reaches the checks below. A phase outside
    // these three, or a slide onto another living battler, cancels the hold.
    const bool isHeld = touch.m_TouchPhase == TouchPhase::Moved || touch.m_TouchPhase == TouchPhase::Stationary ||
                        touch.m_TouchPhase == TouchPhase::Ended;
    if (!isHeld || m_TouchChara.GetTochingCharaHndl() != touched) {
        m_TouchChara.Reset();
        return;
    }
    // Tested before the release, so a touch that reaches the limit on its last frame opens the
    // status window and plays no voice. The reset afterwards stops the same hold from opening it
    // again on the next frame.
    if (m_TouchChara.UpdateHold(Time::UnscaledDelta())) {
        m_InputData.InputViewStatusWindow_Start(touched);
        m_TouchChara.Reset();
        return;
    }
    if (touch.m_TouchPhase == TouchPhase::Ended) {
        if (m_IsPlayCharaTouchVoice) {
            touched->CharaBattle()->PlayCharaTouchVoice();
        }
        m_TouchChara.Reset();
    }
}

void BattleSystem::OnTouchBeganDuringCommandInput(const Handle<CharacterHandler>& touched) {
    if (!IsPlayerTurnOnTop()) {
        return;
    }
    const Handle<CharacterHandler> owner = TurnOwner();
    const Ref<BattleCommandData> command = owner->CharaBattle()->GetCommandDataAt(m_InputData.SelectCommandIndex);
    if (!command) {
        return;
    }
    const eSkillTargetType type = command->MainSkillTargetType();
    const bool isOwnSide = IsSameSide(touched, owner);
    // A touch changes the target only when the command aims at one battler on the touched side.
    // The tutorial check comes last, so it runs just for a touch on the opposing side with a
    // single-target command.
    const bool retarget =
        (type == eSkillTargetType::MySingle && isOwnSide) ||
        (type == eSkillTargetType::TgtSingle && !isOwnSide && UpdateTouchChangeTarget_TutorialTgtSingle(touched));
    if (retarget) {
        // The new target is stored first, so that the order frames below are worked out with it.
        UpdateTargetMarker(ToInt(touched->CharaBattle()->Join()), type, false);
        const int selecting = BattleCommandParser::UpdateOrder(*m_Order, m_InputData.SelectCommandIndex, false, true);
        if (m_BattleUI) {
            m_BattleUI->SetOrderFrames(*m_Order, selecting, BattleUI::eOrderFrameMode::Selecting);
        }
    }
    // Decided here and used when the touch is released early. Commands aimed at the owner's own
    // side leave the voice off.
    m_IsPlayCharaTouchVoice = (type == eSkillTargetType::TgtSingle || type == eSkillTargetType::TgtAll) &&
                              TutorialSequence() != TUTORIAL_TARGET;
    m_TouchChara.SetTochingCharaHndl(touched);
}

void BattleSystem::UpdateTouchChangeTargetOnTogetherAttack() {
    if (!IsEnableTouchChangeTarget()) {
        return;
    }
    const std::vector<eJoinMember> order = m_Order->CalcTogetherAttackDefaultOrders();
    if (order.empty()) {
        return;
    }
    // If no joining member's unique skill aims at a single target, choosing one would change
    // nothing, so touches are ignored.
    const auto aimsOne = [](const Handle<CharacterHandler>& member) {
        const Ref<BattleCommandData> unique = member->CharaBattle()->GetUniqueSkillCommandData(0);
        return unique && unique->MainSkillTargetType() == eSkillTargetType::TgtSingle;
    };
    if (std::ranges::none_of(PlayerParty()->GetMembers(order), aimsOne)) {
        return;
    }
    const std::optional<TOUCH_INFO> touch = BeganTouch();
    if (!touch) {
        return;
    }
    const Handle<CharacterHandler> touched = GetRayCastCharaHndl(touch->m_CurrentPos.x, touch->m_CurrentPos.y);
    if (!IsAlive(touched) || !IsPlayerTurnOnTop()) {
        return;
    }
    if (!IsPlayerSide(touched)) {
        // The last argument makes the marker follow the turn owner's unique skill and not the
        // selected command.
        UpdateTargetMarker(ToInt(touched->CharaBattle()->Join()), eSkillTargetType::TgtSingle, true);
    }
}

void BattleSystem::UpdateTouchChangeTargetOnViewStatusWindow() {
    if (!IsEnableTouchChangeTarget()) {
        return;
    }
    const std::optional<TOUCH_INFO> touch = BeganTouch();
    if (!touch) {
        return;
    }
    const Handle<CharacterHandler> touched = GetRayCastCharaHndl(touch->m_CurrentPos.x, touch->m_CurrentPos.y);
    if (!IsAlive(touched) || !m_InputData.ViewStatusWindowChara ||
        !IsSameSide(touched, m_InputData.ViewStatusWindowChara) || !IsPlayerTurnOnTop()) {
        return;
    }
    UpdateTargetMarkerOnViewStatusWindow(touched, false);
    if (m_BattleUI) {
        m_BattleUI->OpenStatusWindow(touched);
    }
}

void BattleSystem::UpdateTouchChangeInterruptFriedJoin() {
    if (!IsEnableTouchChangeTarget()) {
        return;
    }
    const std::optional<TOUCH_INFO> touch = BeganTouch();
    if (!touch) {
        return;
    }
    const Handle<CharacterHandler> touched = GetRayCastCharaHndl(touch->m_CurrentPos.x, touch->m_CurrentPos.y);
    if (IsAlive(touched) && IsPlayerSide(touched)) {
        UpdateTargetMarkerOnInterruptFriend(touched->CharaBattle()->Join());
    }
}

// --- Markers ---

void BattleSystem::UpdateTargetMarker(int join, eSkillTargetType type, bool isUnique) {
    // Stores a new target when join is not -1, then redraws the markers. The given type decides
    // which index is stored, while the type of the command itself decides where the markers go.
    const Handle<CharacterHandler> owner = TurnOwner();
    if (!owner || !owner->CharaBattle()) {
        return;
    }
    CharacterBattle& battler = *owner->CharaBattle();
    BattlePartyData& myParty = *battler.MyParty();
    BattlePartyData& tgtParty = *battler.TgtParty();
    // Both indices live in the acting party: one for its own members and one for its opponents.
    // They are stored before the UI check, so a choice also holds without a battle UI.
    if (join != -1) {
        switch (type) {
        case eSkillTargetType::Self:
        case eSkillTargetType::MySingle:
        case eSkillTargetType::MyAll: myParty.SetSingleDefTargetIndex(static_cast<eJoinMember>(join)); break;
        case eSkillTargetType::TgtSingle:
        case eSkillTargetType::TgtAll: myParty.SetSingleAtkTargetIndex(static_cast<eJoinMember>(join)); break;
        default: break;
        }
    }
    if (!m_BattleUI) {
        return;
    }
    BattleUI& ui = *m_BattleUI;
    ui.SetTargetMarkerAllEnableRender(false);
    Ref<BattleCommandData> command;
    if (isUnique) {
        command = battler.GetUniqueSkillCommandData(0);
    } else if (m_InputData.SelectCommandIndex != -1) {
        command = battler.GetCommandDataAt(m_InputData.SelectCommandIndex);
    }
    if (!command) {
        return;
    }
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_SELECT);
    Handle<CharacterHandler> single;
    switch (command->MainSkillTargetType()) {
    case eSkillTargetType::Self:
        single = owner;
        PlaceTargetMarker(0, single, TargetMarker::eMode::Normal);
        break;
    case eSkillTargetType::TgtSingle:
        // The index comes from the acting party, but it is looked up in the opposing one.
        single = tgtParty.GetMember(myParty.SingleAtkTargetIndex());
        PlaceTargetMarker(0, single, MarkerModeAgainst(*command, single));
        break;
    // Returns here because the icons were already set for the whole party; the code after the
    // switch would clear them and mark a single battler.
    case eSkillTargetType::TgtAll: PlaceTargetMarkersOnAll(tgtParty, command.Get()); return;
    case eSkillTargetType::MySingle:
        BattleCommandParser::OptimizeTargetIndex(owner, eSkillTargetType::MySingle);
        single = myParty.GetMember(myParty.SingleDefTargetIndex());
        PlaceTargetMarker(0, single, TargetMarker::eMode::Normal);
        break;
    case eSkillTargetType::MyAll: PlaceTargetMarkersOnAll(myParty, nullptr); return;
    default: return;
    }
    ui.ClearTargetMarkerOrderIcon();
    if (single && single->CharaBattle()) {
        ui.SetTargetMarkerToOrderIcon(single->CharaBattle()->MyParty()->PartyType(), single->CharaBattle()->Join(),
                                      true);
    }
}

// Needs a battle UI, which the caller has checked. A null command means that the targets are
// allies, who get the normal marker without an element check.
void BattleSystem::PlaceTargetMarkersOnAll(BattlePartyData& party, const BattleCommandData* against) {
    m_BattleUI->ClearTargetMarkerOrderIcon();
    int placed = 0;
    for (int slot = 0; slot < BattleDefine::JOIN_NUM; ++slot) {
        const auto join = static_cast<eJoinMember>(slot);
        const Handle<CharacterHandler> member = party.GetMember(join);
        if (!IsAlive(member)) {
            continue;
        }
        // Markers are numbered without gaps, while the order icons use the real slot. With slots 0
        // and 2 alive, markers 0 and 1 are used for joins 0 and 2.
        PlaceTargetMarker(placed++, member,
                          against ? MarkerModeAgainst(*against, member) : TargetMarker::eMode::Normal);
        m_BattleUI->SetTargetMarkerToOrderIcon(party.PartyType(), join, true);
    }
}

void BattleSystem::PlaceTargetMarker(int index, const Handle<CharacterHandler>& chara, TargetMarker::eMode mode) {
    if (!m_BattleUI || !chara) {
        return;
    }
    // A battler without a model of its own is marked at its place.
    CharacterAnim::LocatorPos body;
    if (chara->CharaAnim()) {
        body = chara->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false);
    }
    // Without a locator the character's own node is used, and the offset is the one the empty
    // position starts with.
    m_BattleUI->SetTargetMarker(index, true, body.locator ? body.locator : chara->GetNode(),
                                {0, body.offsetYfromLocator, 0}, mode);
}

TargetMarker::eMode BattleSystem::MarkerModeAgainst(const BattleCommandData& command,
                                                    const Handle<CharacterHandler>& target) const {
    if (!target) {
        return TargetMarker::eMode::Normal;
    }
    const std::vector<eElementType> elements = command.GetAttackSkillElementTypes();
    // The sign of the result picks the marker: above zero is Weak, below zero is Resist, and zero
    // stays Normal.
    const int compatibility = BattleCommandParser::JudgeElementCompatibility(&elements, ElementOf(target));
    if (compatibility > 0) {
        return TargetMarker::eMode::Weak;
    }
    return compatibility < 0 ? TargetMarker::eMode::Resist : TargetMarker::eMode::Normal;
}

void BattleSystem::UpdateTargetMarkerOnViewStatusWindow(const Handle<CharacterHandler>& chara, bool isNoSound) {
    // The selection is recorded even when there is no UI to show a marker.
    m_InputData.InputViewStatusWindow_Select(chara);
    if (m_BattleUI) {
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
    PlaceTargetMarker(0, chara, TargetMarker::eMode::Normal);
    if (!isNoSound) {
        GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_SELECT);
    }
}

void BattleSystem::SetTurnOwnerMarker(bool flg) {
    if (!m_BattleUI) {
        return;
    }
    const BattleOrder::FrameData* top = m_Order ? m_Order->GetFrameDataAt(0) : nullptr;
    if (flg && top && top->m_Owner) {
        const Handle<Node> node = top->m_Owner->GetNode();
        // The offset grows with the owner's size: at a world scale of 2 the marker sits twice as
        // far from the node. Only the x scale is read.
        const Vector3 offset = uiTurnOwnerMarkerPosOffset * node->WorldScale().x;
        m_BattleUI->SetTurnOwnerMarker(true, node->Position() + offset);
        return;
    }
    m_BattleUI->SetTurnOwnerMarker(flg, {});
}
