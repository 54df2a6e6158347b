/*
 * Moves and colours the frames of a battle order row, and animates two decorations for it. A frame
 * travels towards a goal or chases another node, and m_DetourState decides what may change: the
 * frame rises, passes over the others, then sinks back into the lane. Update handles height and
 * travel to a goal, while LateUpdate handles the chase; starting one drops the other. The derived
 * frames add a battler's or a card's picture and share the tint and fade of the base, so their
 * Setup calls the base Setup first.
 */
#include "battle/ui/BattleOrderFrames.h"

#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleIcons.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/effects/Blink.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/skills/SkillIcon.h"

FIELDS(BattleOrderFrameBase, m_BaseColorGroup, m_Blink);
// m_Blink is not listed here, and SetBlink tests it before use; m_BaseColorGroup is used without a
// test.
REQUIRED(BattleOrderFrameBase, m_BaseColorGroup);
FIELDS(BattleOrderFrame, m_TypeSprite, m_OrderIcon, m_Type, m_ColorGroup, m_TargetObj, m_DarkObj, m_StunIconObj,
       m_AbnormalIcon);
REQUIRED(BattleOrderFrame, m_OrderIcon, m_Type, m_ColorGroup, m_TargetObj, m_DarkObj, m_StunIconObj, m_AbnormalIcon);
FIELDS(BattleOrderSkillFrame, m_SkillIcon, m_AliveNum, m_PopAnim, m_PopEffectAnim, m_PopEffectImage);
REQUIRED(BattleOrderSkillFrame, m_SkillIcon, m_AliveNum, m_PopAnim, m_PopEffectAnim);
FIELDS(OrderTogetherFrame, m_RainbowImage, m_ScrollSpeed);
FIELDS(OrderArrowEffect, m_TargetRects);
ENUM(BattleOrderFrameBase::eMoveType, Lane, Free, FreeStop);
ENUM(BattleOrderFrameBase::eDetourState, None, Down, Up, Detour);

namespace {

/// The share of its width that a frame counts as when frames pass each other.
constexpr float COLLISION_HALF_WIDTH = 0.495f;
/// A chase that has reached its target sticks to it.
constexpr float CHASE_STICK_SPEED = 100000;
constexpr Color GREY{0.5f, 0.5f, 0.5f};

} // namespace

// Moving.

void BattleOrderFrameBase::Setup() {
    // The group is optional: without it Alpha reports 1 and setting the alpha does nothing. It is
    // looked up here only, so fades need Setup first.
    m_CanvasGroup = GetComponent<CanvasGroup>();
    SetBlink(false);
}

void BattleOrderFrameBase::SetX(float x) {
    const Vector3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({x, p.y, p.z});
}

void BattleOrderFrameBase::SetHeight(float y) {
    const Vector3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({p.x, y, p.z});
}

// Puts the frame back at lane height at once and ends a chase, but leaves m_MoveParam alone. With
// FreeStop set, a goal that remains does not move the frame while it is in the lane.
void BattleOrderFrameBase::ResetMove() {
    m_MoveType = eMoveType::FreeStop;
    SetHeight(DETOUR_DOWN_Y);
    m_DetourState = eDetourState::None;
    m_ChaseTarget = {};
}

void BattleOrderFrameBase::MoveToConstSpeed(float goalPosX, float speed, bool detour) {
    // A goal and a chase exclude each other, so setting one ends the other.
    m_ChaseTarget = {};
    m_MoveParam = MoveParam{.m_Goal = goalPosX, .m_Speed = speed};
    // Up and Detour both count as raised. A raised frame told to detour carries on from its
    // present height, and one told not to sinks from there without a jump.
    const bool rising = m_DetourState == eDetourState::Up || m_DetourState == eDetourState::Detour;
    if (detour) {
        if (!rising) {
            m_DetourState = eDetourState::Up;
        }
    } else if (rising) {
        m_DetourState = eDetourState::Down;
    }
    m_IsFreeDetour = false;
}

void BattleOrderFrameBase::LaneMove(float goalPosX, float speed) {
    // Only a frame resting in the lane is reset. Resetting one in the middle of a detour would
    // snap its height; instead MoveToConstSpeed lets it sink.
    if (m_DetourState == eDetourState::None) {
        ResetMove();
    }
    m_MoveType = eMoveType::Lane;
    MoveToConstSpeed(goalPosX, speed, false);
}

void BattleOrderFrameBase::FreeMove(float goalPosX, float speed) {
    if (m_DetourState == eDetourState::None) {
        ResetMove();
    }
    m_MoveType = eMoveType::Free;
    MoveToConstSpeed(goalPosX, speed, false);
}

void BattleOrderFrameBase::FreeWaitMove(float goalPosX, float speed) {
    if (m_DetourState == eDetourState::None) {
        ResetMove();
    }
    // With FreeStop the goal is stored but the frame stands still in the lane. Landing from a
    // detour changes the type to Free, and the frame then sets off.
    m_MoveType = eMoveType::FreeStop;
    MoveToConstSpeed(goalPosX, speed, false);
}

void BattleOrderFrameBase::MoveToKeepSpeed(float goalPosX, float speed) {
    m_ChaseTarget = {};
    // A frame already under way keeps its own speed and the argument is ignored: at 200, a call
    // with 500 only changes the goal. The given speed counts only when there is no move or its
    // speed is not positive.
    if (m_MoveParam && m_MoveParam->m_Speed > 0) {
        m_MoveParam = MoveParam{.m_Goal = goalPosX, .m_Speed = m_MoveParam->m_Speed};
        if (m_DetourState == eDetourState::Up || m_DetourState == eDetourState::Detour) {
            m_DetourState = eDetourState::Down;
        }
        m_IsFreeDetour = false;
        return;
    }
    MoveToConstSpeed(goalPosX, speed, false);
    m_MoveType = eMoveType::Free;
}

void BattleOrderFrameBase::ChaseTo(const Handle<Node>& chaseTarget, float speed) {
    ResetMove();
    // ResetMove keeps the goal, so it is dropped here; otherwise the frame would travel to that
    // goal at the top of its detour.
    m_MoveParam.reset();
    m_ChaseTarget = chaseTarget;
    m_ChaseSpeed = speed;
    if (chaseTarget) {
        m_DetourState = eDetourState::Up;
        m_IsFreeDetour = false;
    }
}

// The rise uses the free speed. At the top, a frame with neither goal nor chase target sinks again
// straight away.
void BattleOrderFrameBase::Detour() {
    if (m_DetourState != eDetourState::Up && m_DetourState != eDetourState::Detour) {
        m_DetourState = eDetourState::Up;
    }
    m_IsFreeDetour = true;
}

// Changes height only, so a goal or chase target already set stays in force.
void BattleOrderFrameBase::MoveWithLaneChange(bool detourMode, bool isFree) {
    const bool rising = m_DetourState == eDetourState::Up || m_DetourState == eDetourState::Detour;
    if (detourMode) {
        if (!rising) {
            m_DetourState = eDetourState::Up;
        }
    } else if (rising) {
        m_DetourState = eDetourState::Down;
    }
    m_IsFreeDetour = isFree;
}

void BattleOrderFrameBase::SetPos(Vector3 position) {
    StopMove();
    GetNode()->SetLocalPosition(position);
}

void BattleOrderFrameBase::StopMove() {
    ResetMove();
}

float BattleOrderFrameBase::GetGoalPos() const {
    // Without a goal the frame's own place is its goal, which makes GetNextPos return the present
    // position.
    return m_MoveParam ? m_MoveParam->m_Goal : X();
}

Vector2 BattleOrderFrameBase::GetNextPos(float sec) const {
    const float d = GetGoalPos() - X();
    // The step is cut to the remaining distance, so the forecast does not pass the goal: 5 away at
    // speed 300 for 0.1 s gives 5, not 30.
    const float step = m_MoveParam ? std::min(std::abs(d), m_MoveParam->m_Speed * sec) : std::abs(d);
    const float sign = d < 0 ? -1.0f : 1.0f;
    return {X() + sign * step, GetNode()->LocalPosition().y};
}

void BattleOrderFrameBase::MoverCollision(float sec, float& left, float& right) const {
    const float next = GetNextPos(sec).x;
    // The span covers both the present and the next place, so a fast frame cannot skip over
    // another between two frames. At a width of 100, moving from 0 to 10 gives -49.5 to 59.5.
    // Neighbours standing one width apart do not overlap, as their halves add up to 99.
    const float half = COLLISION_HALF_WIDTH * GetNode()->Size().x;
    left = std::min(next, X()) - half;
    right = std::max(next, X()) + half;
}

bool BattleOrderFrameBase::IsMoveEnd() const {
    // True when this frame's step would reach or pass the goal. It is false without a goal, so it
    // stops being true once Update drops the finished move.
    return m_MoveParam && std::abs(X() - m_MoveParam->m_Goal) <= m_MoveParam->m_Speed * Time::Delta();
}

bool BattleOrderFrameBase::isMove() const {
    // A fully transparent frame does not count as moving, even with a goal set.
    return (m_MoveParam || m_DetourState != eDetourState::None) && Alpha() > 0;
}

float BattleOrderFrameBase::GetMoveDistance() const {
    return m_MoveParam ? m_MoveParam->m_Goal - X() : 0.0f;
}

bool BattleOrderFrameBase::UpdateMoveX() {
    if (!m_MoveParam) {
        return true;
    }
    if (IsMoveEnd()) {
        // Set exactly on the goal, since a full step could overshoot and make the frame swing back
        // and forth.
        SetX(m_MoveParam->m_Goal);
        return true;
    }
    const float step = m_MoveParam->m_Speed * Time::Delta();
    SetX(X() + (m_MoveParam->m_Goal < X() ? -step : step));
    return false;
}

void BattleOrderFrameBase::Update() {
    const float dt = Time::Delta();
    const float y = GetNode()->LocalPosition().y;
    switch (m_DetourState) {
    case eDetourState::None:
        if (m_MoveParam) {
            // A waiting frame is only tested for its arrival; the other types also advance.
            const bool ended = m_MoveType == eMoveType::FreeStop ? IsMoveEnd() : UpdateMoveX();
            if (ended) {
                m_MoveParam.reset();
            }
        }
        break;
    case eDetourState::Down:
        if (y <= DETOUR_FREEDOWN_SPEED * dt) {
            SetHeight(DETOUR_DOWN_Y);
            // Free lets a goal that was left over from an interrupted detour be finished in the
            // lane.
            m_MoveType = eMoveType::Free;
            m_DetourState = eDetourState::None;
        } else {
            SetHeight(y - DETOUR_FREEDOWN_SPEED * dt);
        }
        break;
    case eDetourState::Up: {
        // Sideways travel to a goal does not happen during Up or Down; it waits for Detour or the
        // lane.
        const float rise = m_IsFreeDetour ? DETOUR_FREEUP_SPEED : DETOUR_LANEMOVE_SPEED;
        if (DETOUR_UP_Y - y <= rise * dt) {
            SetHeight(DETOUR_UP_Y);
            m_DetourState = eDetourState::Detour;
        } else {
            SetHeight(y + rise * dt);
        }
        break;
    }
    case eDetourState::Detour:
        if (m_MoveParam) {
            if (UpdateMoveX()) {
                m_MoveParam.reset();
                m_DetourState = eDetourState::Down;
            }
        } else if (!m_ChaseTarget) {
            m_DetourState = eDetourState::Down;
        }
        break;
    }
}

void BattleOrderFrameBase::LateUpdate() {
    if (m_DetourState == eDetourState::Up || !m_ChaseTarget) {
        return;
    }
    const Vector3 target = m_ChaseTarget->LocalPosition();
    // Once the frame has landed it copies the target's whole position, height included, and so
    // stays attached to it. Both positions are local, which fits only nodes with the same parent
    // space.
    if (m_DetourState == eDetourState::None) {
        GetNode()->SetLocalPosition(target);
        return;
    }
    const float step = m_ChaseSpeed * Time::Delta();
    if (std::abs(X() - target.x) > step) {
        SetX(X() + (target.x < X() ? -step : step));
        return;
    }
    SetX(target.x);
    // From here the frame keeps up with the target while it sinks: at 0.016 s a frame, this speed
    // covers 1600 units per step.
    m_ChaseSpeed = CHASE_STICK_SPEED;
    if (m_DetourState == eDetourState::Detour) {
        m_DetourState = eDetourState::Down;
    }
    m_IsFreeDetour = false;
}

// Looks.

float BattleOrderFrameBase::Alpha() const {
    return m_CanvasGroup ? m_CanvasGroup->Alpha() : 1.0f;
}

void BattleOrderFrameBase::SetBlink(bool flag) {
    if (m_Blink) {
        m_Blink->SetEnabled(flag);
    }
}

void BattleOrderFrameBase::Fade(float value, float duration) {
    SetBlink(false);
    m_IsFade = true;
    // Starts from the present alpha, so a fade begun during another one does not jump.
    Tween::ValueTo(
        GetNode(), Alpha(), value, Bind(this, &BattleOrderFrameBase::OnUpdateAlpha),
        {.time = duration, .ease = Ease::OutQuad, .onComplete = Bind(this, &BattleOrderFrameBase::OnCompleteAlpha)});
}

void BattleOrderFrameBase::SetAlpha(float value) {
    if (GetNode()->IsActiveInHierarchy()) {
        Tween::Stop(GetNode(), TweenKind::Value);
    }
    // Cleared by hand, because stopping the tween is not relied on to call OnCompleteAlpha.
    m_IsFade = false;
    OnUpdateAlpha(value);
}

void BattleOrderFrameBase::OnUpdateAlpha(float value) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(value);
    }
}

void BattleOrderFrameBase::OnCompleteAlpha() {
    m_IsFade = false;
}

void BattleOrderFrameBase::Tint(const Color& color) {
    m_BaseColorGroup->ChangeColor(color, ColorGroup::eColorBlendMode::Mul, 1);
}

void BattleOrderFrameBase::SetCurrent(bool) {
    Tint(m_IsPlayer ? PLAYER_COLOR : ENEMY_COLOR);
}

// A battler's frame.

void BattleOrderFrame::Setup(const Handle<StateIconOwner>& stateIconOwner) {
    BattleOrderFrameBase::Setup();
    m_AbnormalIcon->SetStateIconOwner(stateIconOwner);
    m_AbnormalIcon->Setup();
    SetTargetCursor(false);
}

void BattleOrderFrame::ApplyPL(int charaID) {
    m_OrderIcon->ApplyPL(charaID);
    Tint(PLAYER_COLOR);
    m_IsPlayer = true;
}

void BattleOrderFrame::ApplyEN(int resourceID) {
    m_OrderIcon->ApplyEN(resourceID);
    Tint(ENEMY_COLOR);
    m_IsPlayer = false;
}

void BattleOrderFrame::SetType(BattleDefine::eJoinMember member) {
    const int slot = static_cast<int>(member);
    // A negative member, or one without a sprite in the table, hides the mark.
    if (slot < 0 || !HasIndex(m_TypeSprite, slot)) {
        m_Type->GetNode()->SetActive(false);
        return;
    }
    m_Type->GetNode()->SetActive(true);
    m_Type->SetSprite(m_TypeSprite[slot]);
}

void BattleOrderFrame::UpdateDark() {
    // Stun outranks the other states: its own icon shows instead of the abnormal one, while the
    // dark cover shows for either.
    m_AbnormalIcon->GetNode()->SetActive(!m_IsStun && m_IsAbnormal);
    m_DarkObj->SetActive(m_IsStun || m_IsAbnormal);
}

void BattleOrderFrame::SetStunIcon(bool flg) {
    m_IsStun = flg;
    m_StunIconObj->SetActive(flg);
    UpdateDark();
}

void BattleOrderFrame::SetAbnormal(const std::vector<bool>& abnormal) {
    m_AbnormalIcon->Clear();
    m_IsAbnormal = std::ranges::any_of(abnormal, [](bool flag) { return flag; });
    for (size_t i = 0; i < abnormal.size(); ++i) {
        m_AbnormalIcon->GetNode()->SetActive(true);
        // Flag i stands for the icon type numbered i + 1, so the order of the flags must match the
        // enumeration: the first flag goes to type 1.
        m_AbnormalIcon->SetIcon(static_cast<eStateIconType>(i + 1), abnormal[i]);
    }
    m_DarkObj->SetActive(m_IsStun || m_IsAbnormal);
}

void BattleOrderFrame::ClearAbnormalIcon() {
    m_AbnormalIcon->Clear();
    m_IsAbnormal = false;
    UpdateDark();
}

void BattleOrderFrame::SetTargetCursor(bool flg) {
    m_TargetObj->SetActive(flg);
}

void BattleOrderFrame::SetInteractableFrame(bool flg) {
    if (flg) {
        // True greys the frame by halving its colours, and false restores them.
        m_ColorGroup->ChangeColor(GREY, ColorGroup::eColorBlendMode::Mul, 1);
    } else {
        m_ColorGroup->RevertColor();
    }
}

void BattleOrderFrame::Destroy() {
    m_OrderIcon->Destroy();
}

// A card's frame.

void BattleOrderSkillFrame::Setup() {
    BattleOrderFrameBase::Setup();
    m_SkillIcon->SetDefaultBlack(true);
}

void BattleOrderSkillFrame::ApplySkill(int skillID, const BattleOrder::FrameData& frameData) {
    const Handle<CharacterHandler>& owner = frameData.m_Owner;
    // A card without an owner gets no element, and one without a battler or party is treated as
    // the player's.
    const Handle<CharacterBattle> battler = owner ? owner->CharaBattle() : Handle<CharacterBattle>{};
    const eElementType element =
        owner ? CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), owner->CharaID()).m_Element
              : eElementType::None;
    m_SkillIcon->Apply(SkillIcon::eSkillDBType::Card, skillID, element);
    const bool isEnemy = battler && battler->MyParty() && battler->MyParty()->IsEnemyParty();
    const Color& color = isEnemy ? ENEMY_COLOR : PLAYER_COLOR;
    Tint(color);
    if (m_PopEffectImage) {
        m_PopEffectImage->SetColor(color);
    }
    m_IsPlayer = !isEnemy;
}

void BattleOrderSkillFrame::SetAliveNumCount(int count) {
    m_AliveNum->SetText(std::to_string(std::max(count, 0)));
}

void BattleOrderSkillFrame::Popup() {
    m_PopAnim->PlayIn();
    m_PopEffectAnim->PlayIn();
}

void BattleOrderSkillFrame::SkipPopup() {
    m_PopAnim->Show();
}

bool BattleOrderSkillFrame::IsPopup() const {
    // Either animation keeps this true, so the pop-up counts as over only when both have left
    // their opening state.
    return m_PopAnim->State() == AnimUIPlayer::STATE_IN || m_PopEffectAnim->State() == AnimUIPlayer::STATE_IN;
}

// Decorations.

void OrderTogetherFrame::Update() {
    m_ScrollRate += m_ScrollSpeed * Time::Delta();
    // Keeps only the fraction, so a long frame that brings the rate to 2.3 continues from 0.3.
    if (m_ScrollRate >= 1) {
        m_ScrollRate -= std::floor(m_ScrollRate);
    }
    // At a width of 200 and a rate of 0.25, the first image stands at -50 and the second at 148.
    for (int i = 0; i < Count(m_RainbowImage) && i < RAINBOW_IMAGE_NUM; ++i) {
        const float w = m_RainbowImage[i]->Size().x;
        // One width apart, overlapping by a hundredth, so that the seam never shows.
        m_RainbowImage[i]->SetAnchoredPosition({w * (0.99f * static_cast<float>(i) - m_ScrollRate), 0});
    }
}

void OrderArrowEffect::PlaceLight(float localOffsetX) {
    if (m_TargetRects.empty()) {
        return;
    }
    const Handle<Node>& first = m_TargetRects.front();
    // Starts from this node's own position each time, so the offset does not build up from call to
    // call. The other lights then copy the first one's world position, which works under different
    // parents.
    first->SetPosition(GetNode()->Position());
    const Vector3 p = first->LocalPosition();
    first->SetLocalPosition({p.x + localOffsetX, p.y, p.z});
    for (size_t i = 1; i < m_TargetRects.size(); ++i) {
        m_TargetRects[i]->SetPosition(first->Position());
    }
}

void OrderArrowEffect::OnEnable() {
    if (!m_TargetRects.empty()) {
        // Puts the lights at a starting place when the node is enabled, until LateUpdate first
        // moves them.
        PlaceLight(1.5f * m_TargetRects.front()->Size().x);
    }
}

void OrderArrowEffect::LateUpdate() {
    if (m_TargetRects.empty()) {
        return;
    }
    m_TimeCount += Time::Delta();
    // Subtracting instead of setting to zero keeps the remainder, so the sweep stays in step after
    // a slow frame.
    while (m_TimeCount > DURATION) {
        m_TimeCount -= DURATION;
    }
    const float w0 = m_TargetRects.front()->Size().x;
    const float w = GetNode()->Size().x;
    // The light moves left by its own width plus this node's width per second. With widths of 40
    // and 200 it is at 20 at the start and at -100 after half a second.
    PlaceLight(w0 / 2 - m_TimeCount * (w + w0));
}
