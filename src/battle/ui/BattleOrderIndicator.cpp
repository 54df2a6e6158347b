/*
 * Lays the battle's turn order out as a row of frames that runs left from x 0, and animates the
 * changes. SetFrames is the hub: it releases frames that have left the order, takes a frame from
 * the pools for each entry, works out its goal and starts a move that depends on the move type.
 * Update then sends free movers round lane movers, while LateUpdate keeps the arrow, the together
 * rings and the row's scale in step. Setup must come first, since it fills the pools and picks the
 * select frame that the layout code uses unchecked.
 */
#include "battle/ui/BattleOrderIndicator.h"

#include "assets/sound/SoundManager.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/ui/BattleDecorations.h"
#include "battle/ui/BattleOrderFrames.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"

FIELDS(BattleOrderIndicator, m_FrameTemplate, m_FrameSkillTemplate, m_FrameRoot, m_Arrow, m_ArrowHead, m_TogetherLine,
       m_TogetherFrameTemplate, m_TurnEffect, m_GearParent, m_GoObj, m_ScaleTarget, m_Anim);
// m_Anim is left out of this list, which is why HideAnim tests it before use.
REQUIRED(BattleOrderIndicator, m_FrameTemplate, m_FrameSkillTemplate, m_FrameRoot, m_Arrow, m_ArrowHead, m_TogetherLine,
         m_TogetherFrameTemplate, m_TurnEffect, m_GearParent, m_GoObj, m_ScaleTarget);
ENUM(BattleOrderIndicator::eMoveType, Immediate, Selecting, Slide, Stun);

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;

namespace {

/// A frame this far from its goal is moving, and says so once a layout.
constexpr float MOVE_SOUND_DISTANCE = 10;
/// An arrow shorter than this is not shown.
constexpr float ARROW_MIN_LENGTH = 16;
// The resting height, about which UpdateArrow swings the head with a sine.
constexpr float ARROW_HEAD_HEIGHT = 29;
/// Together members are looked for among the frames on the row, from here on.
constexpr float TOGETHER_SCAN_FAR = -2000;
/// The line overlaps each outermost ring by this much.
constexpr float TOGETHER_LINE_OVERLAP = 4;

// A null owner gives a null battler, so callers need only test the result.
Handle<CharacterBattle> Battler(const Handle<CharacterHandler>& owner) {
    return owner ? owner->CharaBattle() : Handle<CharacterBattle>{};
}

// False as well when the owner, the battler or its party is missing, so LookLike draws such a
// frame as an enemy.
bool IsPlayerOwner(const Handle<CharacterHandler>& owner) {
    const Handle<CharacterBattle> battler = Battler(owner);
    return battler && battler->MyParty() && battler->MyParty()->IsPlayerParty();
}

// Appends at the back while the pools are used from the front, so the frame released longest ago
// is reused first and a fresh one has time to fade. `frame` must not refer to an element of
// `from`: the erase shifts the elements, and the reference would then name another frame. Callers
// pass a copy.
template <class T>
void MoveTo(std::vector<Handle<T>>& from, std::vector<Handle<T>>& to, const Handle<T>& frame) {
    std::erase(from, frame);
    to.push_back(frame);
}

} // namespace

// Set-up and pools.

void BattleOrderIndicator::Setup(const Handle<StateIconOwner>& stateIconOwner) {
    // Must be set before the frames are created, because CreateCharaFrame hands it to each one.
    m_StateIconOwner = stateIconOwner;
    m_FrameWidth = m_FrameTemplate->GetNode()->Size().x;
    m_SkillFrameWidth = m_FrameSkillTemplate->GetNode()->Size().x;
    const float range =
        BattleUtility::DefVal(eBattleDefineDB::OrderValueMax) - BattleUtility::DefVal(eBattleDefineDB::OrderValueMin);
    const float width = m_FrameRoot->Size().x;
    m_FrameSpacePerOrderValue = range > 0 ? (width - CHARA_FRAME_NUM * m_FrameWidth) / range : 0;
    // Runs one time more than CHARA_FRAME_NUM: the first frame becomes the select frame and stays
    // out of the pool, the rest fill it. The skill frames below are built the same way.
    for (int i = 0; i <= CHARA_FRAME_NUM; ++i) {
        const Handle<BattleOrderFrame> frame = CreateCharaFrame();
        if (i == 0) {
            m_SelectFrameChara = frame;
        } else {
            m_EmptyCharaFrameInsts.push_back(frame);
        }
    }
    SetCursorEnableRender(true);
    for (Handle<Node>& ring : m_TogetherFrames) {
        ring = m_TogetherFrameTemplate->Clone(m_FrameRoot);
        ring->SetLocalScale(Vector3::One());
        ring->SetActive(false);
    }
    for (int i = 0; i <= SKILL_FRAME_INST_DEFAULT; ++i) {
        const Handle<BattleOrderSkillFrame> frame = CreateSkillFrame();
        if (i == 0) {
            m_SelectFrameCard = frame;
        } else {
            m_EmptySkillFrameInsts.push_back(frame);
        }
    }
    m_GoObj->SetActive(false);
    m_SelectFrame = m_SelectFrameChara;
}

// Adds the frame to m_Frames, the list that Update, IsSlideWithOutFirstFrameMove and Destroy walk.
// The pools hold further handles to the same frames, so one left out of m_Frames would be neither
// steered nor destroyed.
Handle<BattleOrderFrame> BattleOrderIndicator::CreateCharaFrame() {
    const Handle<Node> node = m_FrameTemplate->GetNode()->Clone(m_FrameRoot);
    const Handle<BattleOrderFrame> frame = node->GetComponent<BattleOrderFrame>();
    frame->Setup(m_StateIconOwner);
    node->SetLocalScale(Vector3::One());
    node->SetActive(false);
    m_Frames.push_back(frame);
    return frame;
}

Handle<BattleOrderSkillFrame> BattleOrderIndicator::CreateSkillFrame() {
    const Handle<Node> node = m_FrameSkillTemplate->GetNode()->Clone(m_FrameRoot);
    const Handle<BattleOrderSkillFrame> frame = node->GetComponent<BattleOrderSkillFrame>();
    frame->Setup();
    node->SetLocalScale(Vector3::One());
    node->SetActive(false);
    m_Frames.push_back(frame);
    return frame;
}

// Must be applied whenever a frame may have changed hands, as pooled frames and the select frame
// serve one owner after another. Both branches set the type, so a player's frame loses the badge
// that an enemy left on it. Without a resource the id is -1.
void BattleOrderIndicator::LookLike(const Handle<BattleOrderFrame>& frame,
                                    const Handle<CharacterHandler>& owner) const {
    const Handle<CharacterBattle> battler = Battler(owner);
    // The character's resource is its view for a player and its model for an enemy.
    const int id = owner && owner->CharaResource() ? owner->CharaResource()->ResourceID() : -1;
    if (IsPlayerOwner(owner)) {
        frame->ApplyPL(id);
        frame->SetType(eJoinMember::None);
    } else {
        frame->ApplyEN(id);
        frame->SetType(battler ? battler->Join() : eJoinMember::None);
    }
}

// Gives an owner the frame it already has, so the frame can slide from its old place, and
// otherwise takes one from the pool. An owner has one pooled frame at most; a second entry for it,
// such as the previewed next turn, needs the select frame. Null when the pool is empty, and
// SetFrames then skips the entry without giving it room.
Handle<BattleOrderFrame> BattleOrderIndicator::GetCharaFrame(const Handle<CharacterHandler>& owner) {
    for (const auto& frame : m_ActiveCharaFrameInsts) {
        if (frame->CharaHandler() == owner) {
            return frame;
        }
    }
    if (m_EmptyCharaFrameInsts.empty()) {
        return {};
    }
    const Handle<BattleOrderFrame> frame = m_EmptyCharaFrameInsts.front();
    frame->SetTargetCursor(false);
    frame->SetCharaHandler(owner);
    LookLike(frame, owner);
    MoveTo(m_EmptyCharaFrameInsts, m_ActiveCharaFrameInsts, frame);
    return frame;
}

// Matches on the card's arguments, so a card keeps its frame from layout to layout and pops up
// only when it is given one.
Handle<BattleOrderSkillFrame> BattleOrderIndicator::GetSkillFrame(const Ref<BattleOrder::CardArguments>& cardArg) {
    for (const auto& frame : m_ActiveSkillFrameInsts) {
        if (frame->CardArg() == cardArg) {
            return frame;
        }
    }
    // Cards are drawn however many there are: the pool grows.
    const Handle<BattleOrderSkillFrame> frame =
        m_EmptySkillFrameInsts.empty() ? CreateSkillFrame() : m_EmptySkillFrameInsts.front();
    // Does nothing for a frame that was just created, as that one was never in the pool.
    std::erase(m_EmptySkillFrameInsts, frame);
    frame->SetCardArg(cardArg);
    m_ActiveSkillFrameInsts.push_back(frame);
    frame->Popup();
    return frame;
}

// Returns to the pool the frames whose owner has no entry left. The frame keeps its old owner
// until GetCharaFrame overwrites it, and fades out while already free for reuse.
void BattleOrderIndicator::RemoveInactiveChara(BattleOrder& order) {
    // Walks a copy, because MoveTo erases from the real list inside the loop.
    for (const auto& frame : std::vector(m_ActiveCharaFrameInsts)) {
        bool inOrder = false;
        for (int i = 0; i < order.GetFrameNum() && !inOrder; ++i) {
            const BattleOrder::FrameData* data = order.GetFrameDataAt(i);
            inOrder = data->IsCharaType() && data->m_Owner == frame->CharaHandler();
        }
        if (!inOrder) {
            MoveTo(m_ActiveCharaFrameInsts, m_EmptyCharaFrameInsts, frame);
            // Update asks only Free and FreeStop frames to detour, so a Lane frame fades out where
            // it is instead of hopping aside.
            frame->SetMoveType(BattleOrderFrameBase::eMoveType::Lane);
            frame->Fade(0, FRAME_FADE_TIME);
        }
    }
}

void BattleOrderIndicator::RemoveInactiveSkill(BattleOrder& order) {
    for (const auto& frame : std::vector(m_ActiveSkillFrameInsts)) {
        bool inOrder = false;
        for (int i = 0; i < order.GetFrameNum() && !inOrder; ++i) {
            const BattleOrder::FrameData* data = order.GetFrameDataAt(i);
            inOrder = data->IsCardType() && data->m_CardArgs == frame->CardArg();
        }
        if (!inOrder) {
            MoveTo(m_ActiveSkillFrameInsts, m_EmptySkillFrameInsts, frame);
            frame->SetMoveType(BattleOrderFrameBase::eMoveType::Lane);
            frame->Fade(0, FRAME_FADE_TIME);
        }
    }
}

// Layout.

void BattleOrderIndicator::SetFrames(BattleOrder& battleOrder, int selectingIndex, eMoveType moveType) {
    const int frameNum = battleOrder.GetFrameNum();
    const BattleOrder::FrameData* top = frameNum > 0 ? battleOrder.GetFrameDataAt(0) : nullptr;
    int cards = 0;
    for (int i = 0; i < frameNum; ++i) {
        const BattleOrder::FrameData* data = battleOrder.GetFrameDataAt(i);
        // A firing card's own next frame takes no room of its own.
        if (data->IsCardType() && (i == 0 || data->m_CardArgs != top->m_CardArgs)) {
            ++cards;
        }
    }
    const float width = m_FrameRoot->Size().x;
    const float content = CHARA_FRAME_NUM * m_FrameWidth + static_cast<float>(cards) * m_SkillFrameWidth;
    const float range =
        BattleUtility::DefVal(eBattleDefineDB::OrderValueMax) - BattleUtility::DefVal(eBattleDefineDB::OrderValueMin);
    // The room left over by the frames, shared out per unit of order value. A bar 1200 wide with
    // 1000 of frames and a range of 100 gives 2 units per value. Never negative, so a crowded row
    // has no gaps and is shrunk instead.
    m_FrameSpacePerOrderValue = range > 0 ? std::max((width - content) / range, 0.0f) : 0;
    // One more frame width is reckoned in before the row must shrink. With a width of 1000,
    // content of 1150 and frames 100 wide, the scale is 1000 / 1250 = 0.8. LateUpdate eases
    // towards it.
    m_FinalScl = content + m_FrameWidth > width ? width / (content + m_FrameWidth) : 1;

    // Has to be read before m_SelectingIndex is overwritten on the next line, as it compares the
    // previous layout with this one.
    const bool firstSelect = m_SelectingIndex == 0 && selectingIndex > 0;
    m_SelectingIndex = std::max(selectingIndex, 0);
    SetCursorEnableRender(selectingIndex > 0);
    // A selection begins: the select frame of the top entry's kind starts at the first place, so
    // that it is seen to slide out from there. While m_IsSelecting stays true, later layouts move
    // it on from where it stands.
    if (m_SelectingIndex > 0 && !m_IsSelecting) {
        m_SelectFrame->SetAlpha(0);
        m_SelectFrame->SetBlink(false);
        m_SelectFrame = top && top->IsCardType() ? Handle<BattleOrderFrameBase>(m_SelectFrameCard)
                                                 : Handle<BattleOrderFrameBase>(m_SelectFrameChara);
        m_SelectFrame->SetPos({-m_SelectFrame->GetNode()->Size().x / 2, 0, 0});
        m_SelectFrame->SetBlink(true);
        m_IsSelecting = true;
    }
    // An immediate layout drops any chase and selection first, so that no frame goes on riding
    // another after being placed.
    if (moveType == eMoveType::Immediate) {
        if (m_ActionFrame) {
            m_ActionFrame->SetAlpha(0);
            m_ActionFrame->SetBlink(false);
            m_ActionFrame->ChaseTo({}, 0);
            m_ActionFrame = {};
        }
        m_SelectFrame->SetAlpha(0);
        m_SelectFrame->SetBlink(false);
        m_IsSelecting = false;
    }
    // Released before the loop below asks for frames: the character pool does not grow, and a
    // newcomer may need the frame that a leaver gives up.
    RemoveInactiveChara(battleOrder);
    RemoveInactiveSkill(battleOrder);
    std::optional<std::vector<eJoinMember>> together;
    // Outside a selection `together` stays empty and no frame is collected for the rings. The list
    // is rebuilt in each layout, because frames change owners.
    if (m_SelectingIndex > 0) {
        int togetherTop = 0;
        int togetherCount = 0;
        together = battleOrder.CalcTogetherAttackDefaultOrders(togetherTop, togetherCount, true);
        if (!together) {
            together.emplace();
        }
    }
    m_TogetherFrameList.clear();

    bool soundPlayed = false;
    float previousH = 0;
    float previousHalf = 0;
    float previousValue = 0;
    for (int i = 0; i < frameNum; ++i) {
        const BattleOrder::FrameData& data = *battleOrder.GetFrameDataAt(i);
        const float v = data.m_OrderValue;
        const bool atSelect = m_SelectingIndex > 0 && i == m_SelectingIndex;
        Handle<BattleOrderFrameBase> frame;
        if (data.IsCardType()) {
            Handle<BattleOrderSkillFrame> card;
            // The entry at the selecting index is drawn by a select frame, not a pooled one. Its
            // kind may differ from the top entry's, so the current select frame is switched off
            // and the matching one takes over; SetActive(true) further down switches it on again.
            if (atSelect) {
                m_SelectFrame->SetActive(false);
                m_SelectFrame = m_SelectFrameCard;
                card = m_SelectFrameCard;
                card->SkipPopup();
            } else {
                card = GetSkillFrame(data.m_CardArgs);
            }
            if (data.m_CardArgs) {
                card->ApplySkill(data.m_CardArgs->m_RefID, data);
                card->SetAliveNumCount(data.m_CardArgs->m_AliveNum);
            }
            frame = card;
        } else {
            Handle<BattleOrderFrame> chara;
            if (atSelect) {
                m_SelectFrame->SetActive(false);
                m_SelectFrame = m_SelectFrameChara;
                chara = m_SelectFrameChara;
            } else {
                chara = GetCharaFrame(data.m_Owner);
            }
            if (!chara) {
                continue;
            }
            LookLike(chara, data.m_Owner);
            const Handle<CharacterBattle> battler = Battler(data.m_Owner);
            if (together && !atSelect && IsPlayerOwner(data.m_Owner) && battler) {
                for (const eJoinMember join : *together) {
                    if (join == battler->Join()) {
                        m_TogetherFrameList.push_back(chara);
                    }
                }
            }
            frame = chara;
        }
        const float w = data.IsCardType() ? m_SkillFrameWidth : m_FrameWidth;
        // Centre to centre: half of each neighbour plus the gap for the difference in order value.
        // With frames 100 wide, 2 units per value and values 0 and 10, the first h is 50 and the
        // second is 50 + 50 + 50 + 20 = 170, so the goals are -50 and -170.
        const float h =
            i == 0 ? w / 2 : previousH + previousHalf + w / 2 + (v - previousValue) * m_FrameSpacePerOrderValue;
        previousH = h;
        previousHalf = w / 2;
        previousValue = v;
        const float goal = -h;
        // A frame that was hidden or still fading appears at its goal rather than sliding in from
        // wherever it was last used. The select frame is exempt: it may just have been switched
        // off above, and would jump instead of sliding.
        if (frame != m_SelectFrame && (!frame->GetNode()->IsActiveSelf() || frame->Alpha() < 1)) {
            frame->SetPos({goal, 0, 0});
        }
        frame->SetActive(true);
        frame->SetAlpha(1);
        if (i == 0) {
            m_FirstFrame = frame;
        }
        if (const Handle<BattleOrderFrame> chara = frame->GetComponent<BattleOrderFrame>()) {
            const Handle<CharacterBattle> battler = Battler(data.m_Owner);
            chara->SetStunIcon(battler && battler->IsStun());
            if (battler && battler->Param()) {
                const auto flags = battler->Param()->GetStateAbnormalFlags();
                chara->SetAbnormal(std::vector<bool>(flags.begin(), flags.end()));
            }
        }
        if (moveType == eMoveType::Immediate) {
            frame->SetPos({goal, 0, 0});
            frame->SetMoveType(BattleOrderFrameBase::eMoveType::Lane);
        } else {
            // Measured before the move starts, and silenced after the first hit, so a layout that
            // shifts many frames plays one sound.
            if (!soundPlayed && std::abs(goal - frame->GetNode()->LocalPosition().x) > MOVE_SOUND_DISTANCE) {
                soundPlayed = true;
                if (const auto system = GameSystem::Inst()) {
                    system->SoundMng()->PlaySE(eSoundSeListDB::BTL_TIMELINE_MOVE);
                }
            }
            const bool isSelect = frame == m_SelectFrame && m_SelectingIndex > 0;
            // While selecting, the select frame goes straight along the row and the others move
            // freely, so Update can lift them out of its way. On the first selection the top frame
            // keeps to the lane too.
            switch (moveType) {
            case eMoveType::Selecting:
                if (isSelect) {
                    frame->LaneMove(goal, firstSelect ? FRAME_FIRSTSELECT_SPEED : FRAME_SELECT_SPEED);
                } else if (i == 0 && firstSelect) {
                    frame->LaneMove(goal, FRAME_SELECT_SPEED);
                } else {
                    frame->FreeMove(goal, FRAME_SELECT_SPEED);
                }
                break;
            default:
                if (frame == m_ActionFrame) {
                    // The acting frame rides the select frame, which moves in its stead.
                    m_SelectFrame->MoveToKeepSpeed(goal, FRAME_SELECT_SPEED);
                } else if (moveType == eMoveType::Slide) {
                    frame->LaneMove(goal, FRAME_SLIDE_SPEED);
                } else if (frame->OrderValue() != v) {
                    frame->LaneMove(goal, FRAME_MOVE_SPEED);
                } else {
                    frame->MoveToKeepSpeed(goal, FRAME_SELECT_SPEED);
                }
                break;
            }
        }
        // Later entries are drawn over earlier ones. After the loop the select frame is raised
        // above them, and the acting frame above that.
        frame->GetNode()->SetAsLastSibling();
        frame->SetOrderValue(v);
    }
    if (m_IsSelecting) {
        m_SelectFrame->GetNode()->SetAsLastSibling();
    }
    if (m_ActionFrame) {
        m_ActionFrame->GetNode()->SetAsLastSibling();
    }
    if (m_FirstFrame) {
        m_FirstFrame->SetCurrent(false);
        m_GoObj->SetActive(m_FirstFrame->IsPlayer());
    }
    // Left until the loop is over, because PlayTurnEffect reads the m_FirstFrame that the loop
    // sets.
    if (firstSelect) {
        PlayTurnEffect();
    }
    // The sign of the select frame's remaining distance picks the gear's direction. At 0 the gear
    // is left as it is, and Update stops it once nothing slides.
    const float distance = m_SelectFrame->GetMoveDistance();
    if (distance < 0) {
        m_GearParent->SetSpeed(-1, true);
    } else if (distance > 0) {
        m_GearParent->SetSpeed(-1, false);
    }
}

// Closes the row up after a turn. The acting frame is let go before the layout; otherwise
// SetFrames would move the select frame in its stead. Clearing m_IsSelecting makes the next
// selection start from the first place again.
void BattleOrderIndicator::SlideFrames(BattleOrder& battleOrder) {
    if (m_ActionFrame) {
        m_ActionFrame->ChaseTo({}, 0);
        m_ActionFrame = {};
    }
    SetFrames(battleOrder, 0, eMoveType::Slide);
    m_IsSelecting = false;
    m_SelectFrame->SetAlpha(0);
    m_SelectFrame->SetBlink(false);
    m_GearParent->SetSpeed(-1, false);
}

// Unlike SlideFrames, keeps the acting frame on the select frame, so the layout moves the pair by
// moving the select frame.
void BattleOrderIndicator::SlideStunFrames(BattleOrder& battleOrder) {
    SetFrames(battleOrder, 0, eMoveType::Stun);
    m_IsSelecting = false;
}

// Sends the first frame flying to the previewed place. If frames are still moving, it only notes
// the request, and Update calls again each frame until the row is at rest.
void BattleOrderIndicator::MoveOwnerFrameToSelectFrame() {
    ClearTogetherFrame();
    if (!m_FirstFrame) {
        return;
    }
    if (const auto card = m_FirstFrame->GetComponent<BattleOrderSkillFrame>()) {
        if (card->CardArg() && card->CardArg()->m_AliveNum < 1) {
            // A spent card stays where it is, and the next layout takes it away.
            return;
        }
    }
    m_ActionFrame = m_FirstFrame;
    if (IsSlideWithOutFirstFrameMove()) {
        m_IsReserveMoveFirstFrame = true;
        return;
    }
    // The select frame has to be visible and in place, as it is the target that the acting frame
    // follows and then rides.
    m_SelectFrame->SetAlpha(1);
    m_ActionFrame->ChaseTo(m_SelectFrame->GetNode(), FRAME_MOVE_SPEED);
    m_ActionFrame->GetNode()->SetAsLastSibling();
    SetCursorEnableRender(false);
    m_IsReserveMoveFirstFrame = false;
}

// Leaves the reservation out on purpose: MoveOwnerFrameToSelectFrame waits for this to turn false,
// and would wait for ever if its own pending request counted. Frames that are faded out or
// inactive do not hold it up.
bool BattleOrderIndicator::IsSlideWithOutFirstFrameMove() const {
    return std::ranges::any_of(m_Frames, [](const Handle<BattleOrderFrameBase>& frame) {
        return frame->GetNode()->IsActiveSelf() &&
               (frame->HasMove() || frame->GetDetourState() != BattleOrderFrameBase::eDetourState::None) &&
               frame->Alpha() > 0;
    });
}

// Counts a reserved move as sliding, so there is no moment between the row coming to rest and the
// first frame setting off when this reads false.
bool BattleOrderIndicator::IsSlide() const {
    return IsSlideWithOutFirstFrameMove() || m_IsReserveMoveFirstFrame;
}

bool BattleOrderIndicator::IsPopup() const {
    return std::ranges::any_of(m_ActiveSkillFrameInsts,
                               [](const Handle<BattleOrderSkillFrame>& frame) { return frame->IsPopup(); });
}

// Searches only the pooled frames in use, so the select frame never shows a target cursor through
// this call.
void BattleOrderIndicator::SetTargetCursor(ePartyType party, eJoinMember join, bool flg) {
    for (const auto& frame : m_ActiveCharaFrameInsts) {
        const Handle<CharacterBattle> battler = Battler(frame->CharaHandler());
        if (battler && battler->MyParty() && battler->MyParty()->PartyType() == party && battler->Join() == join) {
            frame->SetTargetCursor(flg);
        }
    }
}

// The arrow shows only when it is both enabled and long enough. This sets the first condition and
// SetCursorPos the second, and each applies both, so they can be called in either order.
void BattleOrderIndicator::SetCursorEnableRender(bool flag) {
    m_EnableArrow = flag;
    m_Arrow->SetActive(m_EnableArrow && m_EnoughArrowLength);
}

void BattleOrderIndicator::SetCursorPos(float x) {
    m_Arrow->SetSize({x, m_Arrow->Size().y});
    m_EnoughArrowLength = x >= ARROW_MIN_LENGTH;
    m_Arrow->SetActive(m_EnableArrow && m_EnoughArrowLength);
}

// m_Frames also holds the select frames and those waiting in the pools, so one pass reaches every
// frame created here.
void BattleOrderIndicator::Destroy() {
    for (const auto& frame : m_Frames) {
        if (frame) {
            frame->Destroy();
        }
    }
}

void BattleOrderIndicator::HideAnim() {
    if (m_Anim) {
        m_Anim->Hide();
    }
}

void BattleOrderIndicator::PlayTurnEffect() {
    if (!m_FirstFrame) {
        return;
    }
    // Copies the first frame's place and size once; the effect does not follow the frame if it
    // moves afterwards.
    m_TurnEffect->SetPosition(m_FirstFrame->GetNode()->Position());
    m_TurnEffect->SetSize(m_FirstFrame->GetNode()->Size());
    if (const auto anim = m_TurnEffect->GetComponent<AnimUIPlayer>()) {
        anim->PlayIn();
    }
    if (const auto image = m_TurnEffect->GetComponent<Image>()) {
        image->SetColor(m_FirstFrame->IsPlayer() ? PLAYERCOLOR : ENEMYCOLOR);
    }
}

// The ring becomes a child of the frame, so it travels with it, detours included, without being
// placed again. The zero position puts it on the frame's own origin.
void BattleOrderIndicator::ApplyTogetherFrameState(int idx, const Handle<Node>& parent) {
    const Handle<Node>& ring = m_TogetherFrames.at(idx);
    ring->SetActive(true);
    ring->SetParent(parent, Keep::Local);
    ring->SetLocalPosition({});
}

// Emptying the list matters as much as hiding the rings: UpdateTogether would otherwise show them
// again in the next LateUpdate.
void BattleOrderIndicator::ClearTogetherFrame() {
    for (const auto& ring : m_TogetherFrames) {
        if (ring) {
            ring->SetActive(false);
        }
    }
    m_TogetherFrameList.clear();
}

// Each frame.

void BattleOrderIndicator::Update() {
    // Retried before the IsSlide test, so a move that starts now is taken into account when
    // deciding whether to stop the gear.
    if (m_IsReserveMoveFirstFrame) {
        MoveOwnerFrameToSelectFrame();
    }
    if (!IsSlide()) {
        m_GearParent->Stop();
    }
    const float dt = Time::Delta();
    using eMove = BattleOrderFrameBase::eMoveType;
    // Checks each moving lane frame against each free one over the span that both sweep in this
    // frame, so that fast frames cannot pass through each other between two updates. Only the free
    // one gives way.
    for (const auto& a : m_Frames) {
        if (!a->GetNode()->IsActiveSelf() || a->GetMoveType() != eMove::Lane || !a->HasMove()) {
            continue;
        }
        float aLeft = 0;
        float aRight = 0;
        a->MoverCollision(dt, aLeft, aRight);
        for (const auto& b : m_Frames) {
            if (b == a || !b->GetNode()->IsActiveSelf()) {
                continue;
            }
            // A Free frame counts even when it stands still; a FreeStop frame counts only until it
            // has reached its goal.
            const bool freeMover =
                b->GetMoveType() == eMove::Free ||
                (b->GetMoveType() == eMove::FreeStop && b->GetGoalPos() != b->GetNode()->LocalPosition().x);
            if (!freeMover) {
                continue;
            }
            float bLeft = 0;
            float bRight = 0;
            b->MoverCollision(dt, bLeft, bRight);
            // Spans that merely touch do not count. A sweep of -200 to -100 meets one of -150 to
            // -60, since -200 < -60 and -100 > -150, and the free frame hops up.
            if (aLeft < bRight && aRight > bLeft) {
                b->Detour();
            }
        }
    }
}

void BattleOrderIndicator::LateUpdate() {
    UpdateArrow();
    UpdateTogether();
    const Vector3 scale = m_ScaleTarget->LocalScale();
    if (scale.x != m_FinalScl) {
        // One unit of scale a second, so going from 1 to 0.8 takes 0.2 seconds. The clamp lands
        // exactly on m_FinalScl, which lets the inequality test above end the easing.
        const float step = Time::Delta();
        const float next =
            scale.x < m_FinalScl ? std::min(scale.x + step, m_FinalScl) : std::max(scale.x - step, m_FinalScl);
        m_ScaleTarget->SetLocalScale({next, next, 1});
    }
}

void BattleOrderIndicator::UpdateArrow() {
    if (!m_IsSelecting) {
        return;
    }
    // The length from the centre of a character frame in first place to the select frame. With
    // frames 100 wide and the select frame at -170 it is -50 + 170 = 120; at -60 it is 10, too
    // short to show.
    SetCursorPos(-m_FrameWidth / 2 - m_SelectFrame->GetNode()->AnchoredPosition().x);
    m_ArrowHeadAnimCount += ARROW_HEAD_ANIM_SPEED * Time::Delta();
    m_ArrowHead->SetSize(
        {m_ArrowHead->Size().x, ARROW_HEAD_HEIGHT + ARROW_HEAD_ANIM_RADIUS * std::sin(m_ArrowHeadAnimCount)});
}

// Runs each frame because the members may still be sliding, and the line has to stretch with them.
void BattleOrderIndicator::UpdateTogether() {
    if (m_TogetherFrameList.empty()) {
        m_TogetherLine->SetActive(false);
        for (const auto& ring : m_TogetherFrames) {
            // None before the bar is set up.
            if (ring) {
                ring->SetActive(false);
            }
        }
        return;
    }
    // `a` ends as the rightmost member and `b` as the leftmost, so each starts at the opposite
    // end. Members above the row are passed over, which keeps a detour from pulling the line
    // about.
    float a = TOGETHER_SCAN_FAR;
    float b = 0;
    for (const auto& frame : m_TogetherFrameList) {
        const Vector3 p = frame->GetNode()->LocalPosition();
        if (p.y <= 0) {
            a = std::max(a, p.x);
            b = std::min(b, p.x);
        }
    }
    m_TogetherLine->SetActive(true);
    const Vector3 line = m_TogetherLine->LocalPosition();
    m_TogetherLine->SetLocalPosition({(a + b) / 2, line.y, line.z});
    // Covers the gap between the outermost frames. With members at -50 and -350 and frames 100
    // wide, the centre is -200 and the width 300 - 100 + 4 = 204.
    m_TogetherLine->SetSize({a - b - m_FrameWidth + TOGETHER_LINE_OVERLAP, m_TogetherLine->Size().y});
    // Members beyond TOGETHER_FRAME_NUM get no ring, though they still stretch the line. Rings
    // left over are hidden, as they may still sit on frames from an earlier layout.
    for (int k = 0; k < TOGETHER_FRAME_NUM; ++k) {
        if (k < Count(m_TogetherFrameList)) {
            ApplyTogetherFrameState(k, m_TogetherFrameList[k]->GetNode());
        } else {
            m_TogetherFrames[k]->SetActive(false);
        }
    }
}
