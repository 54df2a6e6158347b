/*
 * Keeps the turn order as a vector of frames whose front is the acting one, and works out from it
 * who can join a together attack. MoveTopFrameWhileFixing inserts the acting frame's next turn
 * while the front stays in place, working from the frames that SaveFrames recorded; SlideFrames
 * then drops the front, and UpdateOrderValue makes the values relative to the new one. Adding and
 * inserting never sort, so appended frames need SortOrder before the order can be relied on. Frame
 * pointers handed out lead into the vector and do not survive its changes.
 */
#include "battle/order/BattleOrder.h"

#include "battle/BattleTogetherGauge.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterHandler.h"
#include "ui/widgets/list/Sort.h"

using namespace BattleDefine;

namespace {

bool SameOwner(const Handle<CharacterHandler>& a, const Handle<CharacterHandler>& b) {
    return a.GetLifeline() == b.GetLifeline();
}

// An owner without a battler or a party counts as not on the player's side.
bool IsPlayerSide(const Handle<CharacterHandler>& chara) {
    const Handle<CharacterBattle> battler = chara ? chara->CharaBattle() : nullptr;
    return battler && battler->MyParty() && battler->MyParty()->IsPlayerParty();
}

} // namespace

eSkillContentType BattleOrder::CardArguments::SkillContentType() const {
    if (!m_Command || !m_Command->SkillContentSets() || m_Command->SkillContentSets()->empty()) {
        return eSkillContentType::Num;
    }
    return m_Command->SkillContentSets()->front().m_Data.m_Type;
}

bool BattleOrder::FrameData::CompareOwnerCharaOnly(const Handle<CharacterHandler>& charaHndl) const {
    return IsCharaType() && SameOwner(m_Owner, charaHndl);
}

void BattleOrder::TogetherData::SetupOnTurnStart(bool executable) {
    m_IsAvailable = false;
    m_JoinOrder.reset();
    m_Count = 0;
    m_Executable = executable;
}

// Without a join order the limit is 0, so right after SetupOnTurnStart this is already true.
bool BattleOrder::TogetherData::IsEnd() const {
    return m_Count >= (m_JoinOrder ? Count(*m_JoinOrder) : 0);
}

void BattleOrder::AddFrameData(eFrameType type, Handle<CharacterHandler> owner, float orderValue,
                               Ref<CardArguments> args) {
    m_Frames.push_back({type, std::move(owner), orderValue, std::move(args)});
}

// `index` must lie between 0 and the frame count; nothing here checks it.
void BattleOrder::InsertFrameData(int index, eFrameType type, Handle<CharacterHandler> owner, float orderValue,
                                  Ref<CardArguments> args) {
    m_Frames.insert(m_Frames.begin() + index, {type, std::move(owner), orderValue, std::move(args)});
}

void BattleOrder::RemoveFrameData(eFrameType type, const Handle<CharacterHandler>& owner, bool isRemoveIsFirstOnly) {
    const auto matches = [&](const FrameData& frame) {
        return frame.m_FrameType == type && SameOwner(frame.m_Owner, owner);
    };
    if (isRemoveIsFirstOnly) {
        const auto first = std::ranges::find_if(m_Frames, matches);
        if (first != m_Frames.end()) {
            m_Frames.erase(first);
        }
        return;
    }
    std::erase_if(m_Frames, matches);
}

void BattleOrder::RemoveFrameData(eFrameType type, const Handle<CharacterHandler>& owner, int& removeIndex,
                                  float& orderValue) {
    removeIndex = -1;
    orderValue = -1;
    // Runs from the back so that an erase shifts only frames already visited, and so that the last
    // match written is the one nearest the top. With matches at 2 and 5, 5 goes first, then 2, and
    // 2 is reported. Stopping at 1 spares the acting frame.
    for (int i = GetFrameNum() - 1; i >= 1; --i) {
        if (m_Frames[i].m_FrameType == type && SameOwner(m_Frames[i].m_Owner, owner)) {
            removeIndex = i;
            orderValue = m_Frames[i].m_OrderValue;
            RemoveFrameDataAt(i);
        }
    }
}

// Order values travel with their frames, so after a later SortOrder the shuffle survives only
// among frames of equal value.
void BattleOrder::Shuffle() {
    for (int i = 0; i < GetFrameNum(); ++i) {
        std::swap(m_Frames[Random::Range(0, GetFrameNum())], m_Frames[0]);
    }
}

void BattleOrder::SortOrder() {
    Sort::StableSort(m_Frames, &BattleOrder::CompareFrame);
}

int BattleOrder::CompareFrame(const FrameData& a, const FrameData& b) {
    return a.m_OrderValue > b.m_OrderValue ? 1 : a.m_OrderValue < b.m_OrderValue ? -1 : 0;
}

void BattleOrder::UpdateOrderValue() {
    if (m_Frames.empty()) {
        return;
    }
    // Copied before the loop, which sets the front's own value to 0 first. Values 3, 5 and 9
    // become 0, 2 and 6.
    const float top = m_Frames.front().m_OrderValue;
    for (FrameData& frame : m_Frames) {
        frame.m_OrderValue = std::max(frame.m_OrderValue - top, 0.0f);
    }
}

BattleOrder::FrameData* BattleOrder::GetFrameDataAt(int index) {
    return HasIndex(m_Frames, index) ? &m_Frames[index] : nullptr;
}

Handle<CharacterHandler> BattleOrder::GetFrameOwnerAt(int index) const {
    return HasIndex(m_Frames, index) ? m_Frames[index].m_Owner : nullptr;
}

BattleOrder::FrameData* BattleOrder::FindCardFrameData(const Handle<CharacterHandler>& executor, int skillID,
                                                       bool isMasterSkill) {
    for (FrameData& frame : m_Frames) {
        const CardArguments* card = frame.m_CardArgs.Get();
        // The executor is compared with the owner of the card's command, not with the frame's own
        // owner.
        if (frame.IsCardType() && card && card->m_Command && SameOwner(card->m_Command->Owner(), executor) &&
            card->m_CreatedSkillID == skillID && card->m_isCreatedByMasterSkill == isMasterSkill) {
            return &frame;
        }
    }
    return nullptr;
}

// The copies share their CardArguments, so RevertFrames restores places and order values but not a
// card's changed m_AliveNum.
void BattleOrder::SaveFrames() {
    m_SaveFrames = m_Frames;
}

void BattleOrder::RevertFrames() {
    m_Frames = m_SaveFrames;
}

int BattleOrder::MoveTopFrameWhileFixing(float newOrderValue, bool isRealMove) {
    if (isRealMove) {
        // Needs a SaveFrames from this turn, or older frames would come back.
        RevertFrames();
    }
    // Starts at 1 so that the next turn never lands before the acting frame. The scan expects
    // sorted frames: with values 0, 2, 4, 4, 7 and a new value of 4, the place is 4, just before
    // the 7.
    int place = 1;
    for (int i = 0; i < GetFrameNum() && m_Frames[i].m_OrderValue <= newOrderValue; ++i) {
        place = i + 1;
    }
    if (!isRealMove || m_Frames.empty()) {
        return place;
    }
    // A copy, because the insertion can move the vector's elements. The original stays at the
    // front until SlideFrames drops it.
    const FrameData top = m_Frames.front();
    InsertFrameData(place, top.m_FrameType, top.m_Owner, newOrderValue, top.m_CardArgs);
    return place;
}

void BattleOrder::SlideFrames() {
    if (!m_Frames.empty()) {
        m_Frames.erase(m_Frames.begin());
    }
}

void BattleOrder::InterruptAtTop(const Handle<CharacterHandler>& coming, const Handle<CharacterHandler>& replaced) {
    // Held by value, since the removals below erase the frame that it comes from. With frames A,
    // B, C, A, D coming in for B leaves D, A, C.
    const Handle<CharacterHandler> owner =
        !m_Frames.empty() && m_Frames.front().IsCharaType() ? m_Frames.front().m_Owner : nullptr;
    if (owner) {
        RemoveFrameData(eFrameType::Chara, owner, false);
    }
    if (replaced) {
        RemoveFrameData(eFrameType::Chara, replaced, false);
    }
    InsertFrameData(0, eFrameType::Chara, coming, 0, nullptr);
    if (owner && !SameOwner(owner, replaced)) {
        InsertFrameData(1, eFrameType::Chara, owner, 0, nullptr);
    }
}

bool BattleOrder::CanBeTogehterAttack() const {
    return !CalcTogetherAttackDefaultOrders().empty();
}

std::vector<eJoinMember> BattleOrder::CalcTogetherAttackDefaultOrders() const {
    int top = 0;
    int contiguous = 0;
    return CalcTogetherAttackDefaultOrders(top, contiguous, true).value_or(std::vector<eJoinMember>{});
}

std::optional<std::vector<eJoinMember>>
BattleOrder::CalcTogetherAttackDefaultOrders(int& togetherTopIndex, int& togetherContiguousNum, bool includeTop) const {
    togetherTopIndex = -1;
    togetherContiguousNum = 0;
    // Each full bar admits one position, so a gauge at 2.9 lets two join.
    const int bars = m_Gauge ? TruncToInt(m_Gauge->GetValue()) : 0;
    if (bars < 1) {
        return std::nullopt;
    }
    std::vector<eJoinMember> joins;
    Handle<CharacterHandler> first;
    int top = -1;
    int count = 0;
    for (int i = 0; i < GetFrameNum() && Count(joins) < bars; ++i) {
        const FrameData& frame = m_Frames[i];
        if (i == 0 && !includeTop) {
            continue;
        }
        const bool isPlayer = IsPlayerSide(frame.m_Owner);
        // Must come before the card test below, which ends the run: the player's own cards are
        // passed over, while a card of the other side stops the search.
        if (frame.IsCardType() && isPlayer) {
            continue;
        }
        // A frame whose owner is gone is skipped and does not break the run.
        if (!frame.m_Owner) {
            continue;
        }
        if (frame.IsCardType() || !frame.m_Owner->CharaBattle() ||
            !frame.m_Owner->CharaBattle()->CanBeTogetherAttack()) {
            break;
        }
        if (!first) {
            first = frame.m_Owner;
            // An index into all the frames, the acting one counted even when `includeTop` is
            // false.
            top = i;
        } else if (SameOwner(frame.m_Owner, first)) {
            continue;
        }
        ++count;
        const eJoinMember join = frame.m_Owner->CharaBattle()->Join();
        // A position is listed once, while the count goes by turns and can exceed the list's
        // length.
        if (!Contains(joins, join)) {
            joins.push_back(join);
        }
    }
    togetherTopIndex = top;
    togetherContiguousNum = count;
    // With a full bar but nobody able to join, this is an empty list rather than null, and the top
    // index stays -1.
    return joins;
}
