/*
 * Computes how long a battler or card waits for its next turn and rearranges the frames of a
 * BattleOrder to match. Speed gives a base count, which the command's load, the load reduction and
 * the order coefficient turn into a truncated, clamped order value. UpdateOrder applies that value
 * to the frame at index 0, for real or as a preview. The stun functions instead add a share of the
 * attacker's value to a target's last frame. Code that edits frames directly must finish with
 * SortOrder, since index 0 is read as the acting frame.
 */
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/runtime/CharacterHandler.h"

using namespace BattleDefine;

namespace BattleCommandParser {
namespace {

constexpr float PER_CENT = 0.01f;

float Def(eBattleDefineDB key) {
    return BattleUtility::DefVal(key);
}

CharacterBattle& BattlerOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle();
}

const CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *BattlerOf(chara).Param();
}

/// A coefficient of 0 stands for none.
float OrderCoefOf(const CharacterBattleParam& param) {
    // Multiplying by an unset 0 would wipe out speed and load and leave just the lower limit.
    const float coef = param.GetOrderCoef();
    return coef == 0 ? 1 : coef;
}

/// The last battler frame of the owner, searched from the end.
BattleOrder::FrameData* LastCharaFrameOf(BattleOrder& order, const Handle<CharacterHandler>& owner) {
    // A battler can hold several frames, and the callers want to delay the furthest one, not the
    // one about to act. The pointer is meant for use before the next sort.
    for (int i = order.GetFrameNum() - 1; i >= 0; --i) {
        if (order.GetFrameDataAt(i)->CompareOwnerCharaOnly(owner)) {
            return order.GetFrameDataAt(i);
        }
    }
    return nullptr;
}

} // namespace

float CalcOrderBaseCount(int spd) {
    float base = Def(eBattleDefineDB::OrderValueBaseMax);
    const int start = TruncToInt(Def(eBattleDefineDB::OrderValueDecreaseStart));
    // Reaching the start speed already costs one step. With a start of 100 and an interval of 10,
    // speed 99 loses nothing, 100 loses 1 and 125 loses 3.
    if (spd >= start) {
        // The table promises an interval of one or more; a smaller one is read as one rather than divide by zero.
        const int interval = std::max(TruncToInt(Def(eBattleDefineDB::OrderValueDecreaseInterval)), 1);
        base -= static_cast<float>((spd - start) / interval + 1);
    }
    return std::max(base, Def(eBattleDefineDB::OrderValueBaseMin));
}

float CalcOrderValue(int spd, float loadFactor, float loadFactorCoef, float orderCoef) {
    // A base count of 50, a load of 2, a reduction of 0.25 and an order coefficient of 1 give 75.
    // Truncation comes before the clamp, so the table's limits are returned exactly as written.
    const float v =
        static_cast<float>(TruncToInt((1 - loadFactorCoef) * (CalcOrderBaseCount(spd) * loadFactor) * orderCoef));
    // Any load reduction, however small, switches to the quick-move limits.
    if (loadFactorCoef != 0) {
        return std::clamp(v, Def(eBattleDefineDB::QuickMoveOrderValueMin),
                          Def(eBattleDefineDB::QuickMoveOrderValueMax));
    }
    return std::clamp(v, Def(eBattleDefineDB::OrderValueMin), Def(eBattleDefineDB::OrderValueMax));
}

float CalcOrderValue(const Handle<CharacterHandler>& charaHndl, const BattleCommandData* command) {
    const CharacterBattleParam& param = ParamOf(charaHndl);
    // With no command the load is 1, or the table's load for sleep if the battler is asleep. A
    // given command's load takes precedence over sleep.
    const float loadFactor = command ? command->LoadFactor()
                             : param.IsEnableStateAbnormal(eStateAbnormal::Sleep)
                                 ? Def(eBattleDefineDB::StateAbnormalSleep_LoadFactor)
                                 : 1.0f;
    return CalcOrderValue(param.FixedSpd(), loadFactor, param.GetLoadFactorReduceRate(), OrderCoefOf(param));
}

float CalcOrderValue(const Handle<CharacterHandler>& charaHndl, int commandIndex, bool isUseUniqueSkill) {
    const CharacterBattle& battler = BattlerOf(charaHndl);
    // A negative index without a unique skill means no command, which leads to the default loads
    // above.
    const Ref<BattleCommandData> command = isUseUniqueSkill    ? battler.GetUniqueSkillCommandData(commandIndex)
                                           : commandIndex >= 0 ? battler.GetCommandDataAt(commandIndex)
                                                               : nullptr;
    return CalcOrderValue(charaHndl, command.Get());
}

float CalcWaveStartOrderValue(const Handle<CharacterHandler>& charaHndl) {
    const CharacterBattleParam& param = ParamOf(charaHndl);
    // At the start of a wave neither sleep nor load reduction counts, only speed and the order
    // coefficient.
    return CalcOrderValue(param.FixedSpd(), 1, 0, OrderCoefOf(param));
}

float CalcCardOrderValue(const Handle<CharacterHandler>& maker, const BattleCommandData& cardCommand) {
    // A card follows its maker's speed and its own load. The maker's load reduction and order
    // coefficient are left out on purpose of the fixed 0 and 1.
    return CalcOrderValue(ParamOf(maker).FixedSpd(), cardCommand.LoadFactor(), 0, 1);
}

int UpdateOrder(BattleOrder& order, int commandIndex, bool isUseUniqueSkill, bool isRealMove) {
    BattleOrder::FrameData* top = order.GetFrameDataAt(0);
    // The result is the frame's new index, or -1 when the order is empty or the card has no uses
    // left.
    if (!top) {
        return -1;
    }
    if (top->IsCharaType()) {
        // Kept as a handle of its own, because after the move the top pointer may no longer
        // describe this battler.
        const Handle<CharacterHandler> owner = top->m_Owner;
        const int placed =
            order.MoveTopFrameWhileFixing(CalcOrderValue(owner, commandIndex, isUseUniqueSkill), isRealMove);
        // A preview adds no frame, so the search below would only find the acting frame itself: give the place.
        if (!isRealMove) {
            return placed;
        }
        for (int i = order.GetFrameNum() - 1; i >= 0; --i) {
            if (order.GetFrameDataAt(i)->CompareOwnerCharaOnly(owner)) {
                return i;
            }
        }
        return placed;
    }
    const Ref<BattleOrder::CardArguments> card = top->m_CardArgs;
    if (isRealMove) {
        // Only a real move uses up the card. One with a single use left drops to 0 and returns -1
        // without its frame being moved.
        --card->m_AliveNum;
    }
    if (card->m_AliveNum < 1) {
        return -1;
    }
    const int placed = order.MoveTopFrameWhileFixing(CalcCardOrderValue(top->m_Owner, *card->m_Command), isRealMove);
    if (!isRealMove) {
        return placed;
    }
    for (int i = order.GetFrameNum() - 1; i >= 0; --i) {
        const BattleOrder::FrameData* frame = order.GetFrameDataAt(i);
        // Compares the shared arguments and not the owner, as one maker may have several cards in
        // the order.
        if (frame->IsCardType() && frame->m_CardArgs == card) {
            return i;
        }
    }
    return placed;
}

int GetMoveToOrder(BattleOrder& order, int commandIndex, bool isUseUniqueSkill) {
    return UpdateOrder(order, commandIndex, isUseUniqueSkill, false);
}

void UpdateOrderAfterTogetherAttack(BattleOrder& order, std::vector<Handle<CharacterHandler>> members) {
    const Handle<CharacterHandler> owner = order.GetTurnOwner();
    // Starts at 1 to leave the acting frame alone, and removes only the nearest further frame of
    // the turn owner.
    for (int i = 1; i < order.GetFrameNum(); ++i) {
        if (order.GetFrameDataAt(i)->CompareOwnerCharaOnly(owner)) {
            order.RemoveFrameDataAt(i);
            break;
        }
    }
    // Runs backwards so that an erase does not shift entries still to be checked. The list is a
    // copy, so the caller's members stay untouched.
    for (int i = Count(members) - 1; i >= 0; --i) {
        if (!members[i] || ParamOf(members[i]).IsDead()) {
            members.erase(members.begin() + i);
        }
    }
    // Old frames go before new ones are added below; in the other order the fresh frames would be
    // removed as well.
    for (const auto& member : members) {
        order.RemoveFrameData(BattleOrder::eFrameType::Chara, member, false);
    }
    if (owner && owner->IsFriendChara()) {
        const Handle<BattleSystem>& system = BattlerOf(owner).System();
        const Ref<BattleSystemData> bsd = system ? system->m_BSD : nullptr;
        // A friend with no turns remaining loses its frames too, so it does not come up again.
        if (bsd && bsd->FrdRemainTurn < 1) {
            order.RemoveFrameData(BattleOrder::eFrameType::Chara, owner, false);
        }
    }
    for (const auto& member : members) {
        order.AddFrameData(BattleOrder::eFrameType::Chara, member, CalcOrderValue(member, -1, true), nullptr);
    }
    order.SortOrder();
}

std::vector<Handle<CharacterHandler>> UpdateOrderOnStun(BattleOrder& order) {
    std::vector<Handle<CharacterHandler>> stunned;
    const BattleOrder::FrameData* top = order.GetFrameDataAt(0);
    if (!top || !top->m_Owner) {
        return stunned;
    }
    const Handle<CharacterHandler> actor = top->m_Owner;
    // The push-back is measured by what the actor is doing now: its command in execution, or the
    // card on top.
    const float value = top->IsCharaType() ? CalcOrderValue(actor, BattlerOf(actor).ExecCommand().Get())
                                           : CalcCardOrderValue(actor, *top->m_CardArgs->m_Command);
    const float pushBack = CalcAdditiveOrderValueOnStun(value);
    const Ref<BattlePartyData>& targets = BattlerOf(actor).TgtParty();
    if (!targets) {
        return stunned;
    }
    for (const auto& member : targets->GetAvailableMembers()) {
        // Immunity is tested first, so JudgeAndApplyStun, which changes the battler, is not run
        // for an immune member.
        if (ParamOf(member).IsStateStunDisable() || !BattlerOf(member).JudgeAndApplyStun()) {
            continue;
        }
        stunned.push_back(member);
        if (BattleOrder::FrameData* frame = LastCharaFrameOf(order, member)) {
            // Each stunned member is delayed by the same amount. A ratio of 50 and an order value
            // of 80 add 40.
            frame->m_OrderValue += pushBack;
        }
    }
    if (!stunned.empty()) {
        order.SortOrder();
    }
    return stunned;
}

void UpdateOrderOnStunWeakAttacked(BattleOrder& order, const Handle<CharacterHandler>& receiver, float orderValue,
                                   float ratio) {
    if (!receiver || ParamOf(receiver).IsDead()) {
        return;
    }
    if (BattleOrder::FrameData* frame = LastCharaFrameOf(order, receiver)) {
        frame->m_OrderValue += CalcAdditiveOrderValueOnStunWeakAttacked(orderValue, ratio);
    }
    order.SortOrder();
}

float CalcStunDecreaseValueOnTurnStart() {
    // Negative whichever sign the table uses, so the result can be added directly.
    return -std::abs(Def(eBattleDefineDB::StunDecreaseValueOnTurnStart));
}

float CalcAdditiveOrderValueOnStun(float orderValue) {
    return Def(eBattleDefineDB::StunAdditiveOrderValueRatioWhenStun) * PER_CENT * orderValue;
}

float CalcAdditiveOrderValueOnStunWeakAttacked(float orderValue, float ratio) {
    // The extra ratio weakens the delay for partial hits: a table ratio of 50, an order value of
    // 80 and a hit ratio of 0.5 add 20.
    return Def(eBattleDefineDB::StunAdditiveOrderValueRatioWhenAttacked) * PER_CENT * orderValue * ratio;
}

} // namespace BattleCommandParser
