// The automatic battle's choice of a command and its target, and a confused battler's.
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/save/LocalSaveData.h"

namespace BattleCommandParser {

namespace {

using eJoinMember = BattleDefine::eJoinMember;
using eStatus = BattleDefine::eStatus;
using K = eSkillContentType;
using O = eAutoSkillTypeOrdinal;
using Members = std::vector<Handle<CharacterHandler>>;

// Rating for content kinds that carry no comparable number. On equal rank the smaller scaled power
// wins in GetSkillAutoTargetType, so this huge value makes such a content lose to a rated one. It
// still fits an int after TruncToInt.
constexpr float NO_POWER = 1.0E8f;
/// Timeline frames that the attack rule looks at.
constexpr int ORDER_LOOK_AHEAD = 10;

// Dereferences without a check, so the handle must be set and its character must already have a
// battle part.
CharacterBattle& BattlerOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle();
}

CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle()->Param();
}

// Applies the command's skill level through the content's own coefficient table, so powers of
// commands with different levels can be compared.
float Scaled(const BattleCommandData& command, const SkillContentSet& set, float value) {
    return SkillLvCoefDB_Ext::CalcValueFromSkillLv(DatabaseManager::Current().GetSkillLvCoefDB(), command.SkillLv(),
                                                   set.m_Data.m_SkillLvCoef, value);
}

/// The argument from `from` on with the largest square, the first on a tie; -1 when there is none.
int LargestArgIndex(const std::vector<float>& args, int from) {
    // Squares are compared so that a negative value competes by its size: {10, -30, 20} from 0
    // gives index 1. Arguments that are all zero still give `from`, not -1, as long as one exists
    // there.
    int found = -1;
    for (int k = from; k < Count(args); ++k) {
        if (found == -1 || args[k] * args[k] > args[found] * args[found]) {
            found = k;
        }
    }
    return found;
}

float ArgOrZero(const SkillContentSet& set, int index) {
    return ElementOrZero(set.m_Data.m_Args, index);
}

bool IsMainTgtAll(const BattleCommandData& command) {
    return command.MainSkillTargetType() == eSkillTargetType::TgtAll;
}

// WaveIdx counts from zero, so with a WaveNum of 3 the last wave has index 2. A battler without a
// system or battle data is treated as being in the last wave.
bool IsLastWave(const CharacterBattle& battler) {
    const Ref<BattleSystemData>& bsd = battler.System() ? battler.System()->m_BSD : nullptr;
    return !bsd || bsd->WaveIdx == bsd->WaveNum - 1;
}

eJoinMember JoinOf(const Handle<CharacterHandler>& chara) {
    return BattlerOf(chara).Join();
}

// A member is physical when its normal attack's first content is not marked magical.
bool IsMagicalAttacker(const Handle<CharacterHandler>& member) {
    // Command 0 serves as the normal attack. When it or its contents are missing the member counts
    // as physical, which keeps it eligible for Atk buffs in GetBuffTarget.
    const Ref<BattleCommandData> normal = BattlerOf(member).GetCommandDataAt(0);
    if (!normal || !normal->SkillContentSets() || normal->SkillContentSets()->empty()) {
        return false;
    }
    const std::vector<float>& args = normal->SkillContentSets()->front().m_Data.m_Args;
    return args.size() >= 2 && args[1] == 1.0f;
}

// Narrows the foes to those close to death if there are some, then looks for the earliest one in
// the timeline by element: first the favoured element, then anything but the unfavoured one, and
// at last whoever of the pool comes first.
eJoinMember AttackTarget(const Handle<CharacterHandler>& chara) {
    const CharacterBattle& battler = BattlerOf(chara);
    // The table holds a percentage while GetHpRatio is a fraction, so an entry of 30 would become
    // 0.3 here.
    const float dying = BattleUtility::DefVal(eBattleDefineDB::AutoAIDyingHpRatio) / 100;
    Members pool;
    for (const Handle<CharacterHandler>& member : battler.TgtParty()->GetAvailableMembers()) {
        if (!ParamOf(member).IsDead() && ParamOf(member).GetHpRatio() <= dying) {
            pool.push_back(member);
        }
    }
    // With no dying foe the whole available party is the pool. This list is not filtered for the
    // dead here, which is why `earliest` tests IsDead again.
    if (pool.empty()) {
        pool = battler.TgtParty()->GetAvailableMembers();
    }
    const eElementType own = chara->CharaParam()->ElementType();
    const auto earliest = [&](auto accept) -> Handle<CharacterHandler> {
        Handle<CharacterHandler> found;
        // Starting at the look-ahead limit with a strict comparison means a foe whose first frame
        // is at index 10 or later is not picked; index 9 still is.
        int foundIndex = ORDER_LOOK_AHEAD;
        for (const Handle<CharacterHandler>& member : pool) {
            if (ParamOf(member).IsDead() || !accept(member)) {
                continue;
            }
            const int index = GetOrderFrameIndex(member);
            if (index < foundIndex) {
                found = member;
                foundIndex = index;
            }
        }
        return found;
    };
    // First pass: only foes whose element is the one GetStrongElementType gives for the attacker's
    // own element.
    Handle<CharacterHandler> found = earliest(
        [&](const Handle<CharacterHandler>& m) { return m->CharaParam()->ElementType() == GetStrongElementType(own); });
    if (!found) {
        // Second pass: elements that are neither favoured nor unfavoured are welcome too; only the
        // one from GetWeakElementType is still turned down.
        found = earliest([&](const Handle<CharacterHandler>& m) {
            return m->CharaParam()->ElementType() != GetWeakElementType(own);
        });
    }
    if (found) {
        return JoinOf(found);
    }
    // Reached when both passes found nobody, for example when the whole pool has the unfavoured
    // element. It walks the entire timeline instead of ten frames, ignores elements, and takes the
    // first frame owner that belongs to the pool.
    if (battler.System() && battler.System()->m_Order) {
        BattleOrder& order = *battler.System()->m_Order;
        for (int i = 0; i < order.GetFrameNum(); ++i) {
            const Handle<CharacterHandler> owner = order.GetFrameOwnerAt(i);
            for (const Handle<CharacterHandler>& member : pool) {
                if (owner && member.GetLifeline() == owner.GetLifeline()) {
                    return JoinOf(member);
                }
            }
        }
    }
    return eJoinMember::None;
}

} // namespace

// Gives the raw argument a content is rated by, before any skill level scaling; callers scale it
// themselves. targetIndex tells which status, element or state the number belongs to, and matters
// to GetAISkillOrdinal only for StatusChange.
float GetAISkillContentPower(const SkillContentSet& set, int& targetIndex) {
    targetIndex = 0;
    const std::vector<float>& args = set.m_Data.m_Args;
    switch (set.m_Data.m_Type) {
    case K::Attack:
    case K::Recover:
    case K::Barrier:
    case K::RecastChange:
    case K::ChargeChange:
    case K::ChainCoefChange:
    case K::LoadFactorReduce:
    case K::AttackSelf: return ArgOrZero(set, 0);
    case K::StatusChange:
    case K::ElementResist: {
        // Arguments 0 and 1 hold how the effect is used up and its turns, so values start at 2.
        // With {0, 3, 0, 20, -30} the largest is at 4, giving targetIndex 2 and a power of -30.
        const int index = LargestArgIndex(args, 2);
        targetIndex = index < 0 ? 0 : index - 2;
        return index < 0 ? 0 : args[index];
    }
    case K::Abnormal: {
        // Here the arguments are indexed by the state itself, without the two leading entries, so
        // the index needs no shift. An empty list gives index 0 and power 0.
        const int index = LargestArgIndex(args, 0);
        targetIndex = std::max(index, 0);
        return index < 0 ? 0 : args[index];
    }
    case K::AbnormalAdditionalProbability:
    case K::WeakElementBonus:
    case K::HateChange:
    case K::CriticalDamageChange:
    case K::MireloJumpGaugeUpOnDamage: targetIndex = 2; return ArgOrZero(set, 2);
    case K::NextAttackUp:
    case K::Regene: targetIndex = 1; return ArgOrZero(set, 1);
    case K::Card: {
        // Argument 1 is the skill the card will fire. The card is rated by the first argument of
        // that skill's first content, and by zero if the skill has no contents.
        const SkillContentListDB_Param& card = SkillContentListDB_Ext::GetParam(
            DatabaseManager::Current().GetSkillContentListDB(DatabaseManager::IDX_SKILL_CARD),
            TruncToInt(ArgOrZero(set, 1)));
        return card.m_Datas.empty() ? 0 : ElementOrZero(card.m_Datas.front().m_Args, 0);
    }
    default: return NO_POWER;
    }
}

// A smaller ordinal is preferred wherever the callers compare ranks. The sign of the power splits
// the up and down variants, and a power of zero falls on the down side.
eAutoSkillTypeOrdinal GetAISkillOrdinal(eSkillContentType sct, int power, eStatus buffCategory) {
    switch (sct) {
    case K::Attack: return O::Attack;
    case K::Recover: return O::Recover;
    case K::StatusChange:
        // Atk and Mgc share one rank, and Def and MDef another, so their contents compete by power
        // alone. The remaining statuses, Spd among them, end up as Unknown.
        if (buffCategory == eStatus::Atk || buffCategory == eStatus::Mgc) {
            return power > 0 ? O::AtkBuff : O::AtkDebuff;
        }
        if (buffCategory == eStatus::Def || buffCategory == eStatus::MDef) {
            return power > 0 ? O::DefBuff : O::DefDebuff;
        }
        return O::Unknown;
    case K::StatusChangeReset: return O::StatusChangeReset;
    case K::AbnormalRecover: return O::AbnormalRecover;
    case K::ElementResist: return power > 0 ? O::ElemBuff : O::ElemDebuff;
    case K::HateChange: return power > 0 ? O::HateUp : O::HateDown;
    case K::Card: return O::Card;
    case K::Regene: return O::Regene;
    case K::RandomStatusChange: return O::RandomBuffDebuff;
    case K::MireloJumpGaugeUpOnDamage: return O::GaugeUpOnDamage;
    case K::StatusChangeDisable: return O::StatusChangeDisable;
    default: return O::Unknown;
    }
}

// Picks the one content that stands for the whole command in the automatic choice. The pointer
// leads into the command's own content list, so it is valid only while that list is unchanged; it
// is null when there are no contents.
const SkillContentSet* GetSkillAutoTargetType(const BattleCommandData& bcd, int& skillPower, int& skillIndex) {
    skillPower = 0;
    skillIndex = 0;
    if (!bcd.SkillContentSets()) {
        return nullptr;
    }
    const SkillContentSet* best = nullptr;
    O bestRank = O::Num;
    for (const SkillContentSet& set : *bcd.SkillContentSets()) {
        int category = 0;
        const int power = TruncToInt(GetAISkillContentPower(set, category));
        const O rank = GetAISkillOrdinal(set.m_Data.m_Type, power, static_cast<eStatus>(category));
        bool weaker = true;
        if (best) {
            // Both powers are scaled and cut to whole numbers before comparing. On equal rank the
            // smaller one replaces the current best: of two Recover contents worth 50 and 30, the
            // one worth 30 is kept.
            weaker = TruncToInt(Scaled(bcd, set, static_cast<float>(power))) <
                     TruncToInt(Scaled(bcd, *best, static_cast<float>(skillPower)));
        }
        // Once an attack has been chosen, the search ends. No later content of the command can
        // replace it, whatever its rank.
        if (bestRank == O::Attack) {
            break;
        }
        if (rank < bestRank || (rank == bestRank && weaker)) {
            best = &set;
            bestRank = rank;
            skillPower = power;
            skillIndex = category;
        }
    }
    return best;
}

// Tells whether a content that only affects its user is being tried on someone else. Only the join
// position is compared, so both battlers have to be of the same party for the answer to mean
// anything.
bool IsSelfTargetSkill_OnOthers(const CharacterBattle& other, const Handle<CharacterHandler>& myself,
                                eSkillTargetType skillRange) {
    return skillRange == eSkillTargetType::Self && other.Join() != BattlerOf(myself).Join();
}

// Finds the first timeline frame owned by the battler, matching by party and join position rather
// than by handle. Gives -1 both when there is no timeline and when no frame belongs to the
// battler.
int GetOrderFrameIndex(const Handle<CharacterHandler>& chara) {
    const CharacterBattle& battler = BattlerOf(chara);
    if (!battler.System() || !battler.System()->m_Order) {
        return -1;
    }
    BattleOrder& order = *battler.System()->m_Order;
    for (int i = 0; i < order.GetFrameNum(); ++i) {
        const Handle<CharacterHandler> owner = order.GetFrameOwnerAt(i);
        if (owner && owner->CharaBattle() && BattlerOf(owner).MyParty() == battler.MyParty() &&
            BattlerOf(owner).Join() == battler.Join()) {
            return i;
        }
    }
    return -1;
}

// Aims by the strongest entry of the content: a buff goes to the member with the lowest value of
// that status, a debuff to the one with the highest. None comes back if the content has no value
// or the list is empty.
eJoinMember GetBuffTarget(const SkillContentSet& scs, bool isPlayerExecute, const Members& chl) {
    const int a = LargestArgIndex(scs.m_Data.m_Args, 2);
    if (a < 0) {
        return eJoinMember::None;
    }
    const float v = scs.m_Data.m_Args[a];
    const auto status = static_cast<eStatus>(a - 2);
    // Spd is a factor around 1 where less is better, so 0.8 is a buff and 1.2 a debuff. The other
    // statuses are signed: 20 is a buff, -20 a debuff.
    const bool isBuff = status == eStatus::Spd ? v < 1 : v > 0;
    const auto statusOf = [&](const Handle<CharacterHandler>& m) {
        return ParamOf(m).GetFixedStatus(status, isPlayerExecute);
    };
    Handle<CharacterHandler> chosen;
    if (isBuff) {
        Members suitable;
        for (const Handle<CharacterHandler>& member : chl) {
            // An Atk buff is of use to physical attackers and a Mgc buff to magical ones, so the
            // others are left out. Buffs of other statuses accept everyone.
            const bool fits = status == eStatus::Atk   ? !IsMagicalAttacker(member)
                              : status == eStatus::Mgc ? IsMagicalAttacker(member)
                                                       : true;
            if (fits) {
                suitable.push_back(member);
            }
        }
        // If nobody suits the buff, the whole list is used so that the command still gets a
        // target. The strict comparison keeps the first member when values are equal.
        for (const Handle<CharacterHandler>& member : suitable.empty() ? chl : suitable) {
            if (!chosen || statusOf(member) < statusOf(chosen)) {
                chosen = member;
            }
        }
    } else {
        // A debuff is not filtered by kind of attacker; the highest current value alone decides,
        // and the first member wins a tie.
        for (const Handle<CharacterHandler>& member : chl) {
            if (!chosen || statusOf(member) > statusOf(chosen)) {
                chosen = member;
            }
        }
    }
    return chosen ? JoinOf(chosen) : eJoinMember::None;
}

// Prefers members whose element is the one GetStrongElementType gives for the content's element,
// and falls back to all members when none has it.
eJoinMember GetElementTarget(const SkillContentSet& scs, const Members& chl) {
    const int a = LargestArgIndex(scs.m_Data.m_Args, 2);
    if (a < 0) {
        return eJoinMember::None;
    }
    const bool isUp = scs.m_Data.m_Args[a] > 0;
    const eElementType wanted = GetStrongElementType(static_cast<eElementType>(a - 2));
    const auto pick = [&](bool onlyWanted) -> Handle<CharacterHandler> {
        Handle<CharacterHandler> chosen;
        // Raising a resistance looks for the lowest HP, lowering it for the highest. Since
        // lowering starts at 0 and needs a strictly larger value, a member with 0 HP is not chosen
        // for it.
        int best = isUp ? std::numeric_limits<int>::max() : 0;
        for (const Handle<CharacterHandler>& member : chl) {
            if (onlyWanted && member->CharaParam()->ElementType() != wanted) {
                continue;
            }
            const int hp = ParamOf(member).GetHp();
            if (isUp ? hp < best : hp > best) {
                best = hp;
                chosen = member;
            }
        }
        return chosen;
    };
    // HP is compared as an absolute amount, not as a ratio, in both passes. The second pass runs
    // only when no member of the wanted element was picked.
    Handle<CharacterHandler> chosen = pick(true);
    if (!chosen) {
        chosen = pick(false);
    }
    return chosen ? JoinOf(chosen) : eJoinMember::None;
}

eJoinMember GetHateTarget(const SkillContentSet& scs, const Members& chl) {
    // Must stay in front of the rest: the code below takes chl[0] and chl.back() without a further
    // check.
    if (chl.empty()) {
        return eJoinMember::None;
    }
    // Drawing attacks, or filling the gauge on damage, suits a Knight, so the first one in the
    // list is taken, else simply the first member.
    if (ArgOrZero(scs, 2) > 0 || scs.m_Data.m_Type == K::MireloJumpGaugeUpOnDamage) {
        for (const Handle<CharacterHandler>& member : chl) {
            if (member->CharaParam()->ClassType() == eClassType::Knight) {
                return JoinOf(member);
            }
        }
        return JoinOf(chl[0]);
    }
    const auto lowest = [&](bool priestsOnly) -> Handle<CharacterHandler> {
        Handle<CharacterHandler> chosen;
        for (const Handle<CharacterHandler>& member : chl) {
            if (priestsOnly && member->CharaParam()->ClassType() != eClassType::Priest) {
                continue;
            }
            // Lowering hate shields the member with the least HP, Priests before others. Because
            // of the <= the last one wins a tie: HP of 80, 50 and 50 picks the third member.
            if (!chosen || ParamOf(member).GetHp() <= ParamOf(chosen).GetHp()) {
                chosen = member;
            }
        }
        return chosen;
    };
    Handle<CharacterHandler> chosen = lowest(true);
    if (!chosen) {
        chosen = lowest(false);
    }
    return JoinOf(chosen ? chosen : chl.back());
}

// Returns the index of the command to use and, on the way, stores the single target in the
// battler's own party. An empty command list gives 0 and leaves the target untouched.
int SolveAutoCommand(const Handle<CharacterHandler>& charaHndl) {
    CharacterBattle& battler = BattlerOf(charaHndl);
    CharacterBattleParam& param = ParamOf(charaHndl);
    const Members allies = battler.MyParty()->GetJoinMembers(true);
    const int enemies = battler.TgtParty()->GetJoinCharaNum(true);
    const std::vector<Ref<BattleCommandData>>& list = battler.GetCommandDatas();
    if (list.empty()) {
        return 0;
    }
    int best = 0;
    eJoinMember found = eJoinMember::None;
    const LocalSaveData* settings = LocalSaveData::Inst();
    // Without save data skills are allowed. When the setting is off or the battler is silenced,
    // the loop is skipped and `best` stays 0, so only a target for command 0 is worked out.
    const bool useSkills = !settings || settings->BattleUseSkillInAuto();
    if (useSkills && !param.IsEnableStateAbnormal(eStateAbnormal::Silence)) {
        // Remembers which kind of search last set `found`. The reset and cure branches search only
        // while this rank is still above their own, so a find of a more preferred kind is not
        // overwritten by them.
        O searchRank = O::Unknown;
        for (int i = 0; i < Count(list); ++i) {
            // Read anew in each round because `best` may have moved in the previous one. It
            // indexes the list with a CommandIndex, so each command's index must equal its
            // position in the list.
            const BattleCommandData& bestCommand = *list[best];
            int bestPower = 0;
            int bestCat = 0;
            const SkillContentSet* bestSet = GetSkillAutoTargetType(bestCommand, bestPower, bestCat);
            const BattleCommandData& command = *list[i];
            // A command that is still recasting is no candidate. Command 0 remains the starting
            // choice without passing this test.
            if (command.RecastVal != 0) {
                continue;
            }
            int p = 0;
            int cat = 0;
            const SkillContentSet* set = GetSkillAutoTargetType(command, p, cat);
            if (!set) {
                continue;
            }
            const eSkillTargetType range = set->m_Data.m_Target;
            const std::vector<float>& args = set->m_Data.m_Args;
            // Allies this content could reach: everyone for a party skill, but only the user when
            // the content's own range is Self.
            const auto candidates = [&] {
                Members open;
                for (const Handle<CharacterHandler>& ally : allies) {
                    if (!IsSelfTargetSkill_OnOthers(BattlerOf(ally), charaHndl, range)) {
                        open.push_back(ally);
                    }
                }
                return open;
            };
            const K kind = set->m_Data.m_Type;
            if (kind == K::StatusChangeReset && searchRank > O::StatusChangeReset) {
                bool hit = false;
                // Exactly six arguments means there is no direction entry and both buffs and
                // debuffs are cleared. With a seventh, a value above zero picks buffs, anything
                // else debuffs.
                const bool both = args.size() == 6;
                const bool wantBuff = ElementOrZero(args, 6) > 0;
                for (int s = 0; s < 6; ++s) {
                    if (ElementOrZero(args, s) == 0) {
                        continue;
                    }
                    const Members open = candidates();
                    // After a first hit, the remaining statuses are checked on the first candidate
                    // only. If status 0 was found on the third ally and status 2 is held by the
                    // first, the aim moves to the first.
                    const Members looked =
                        searchRank == O::StatusChangeReset && !open.empty() ? Members{open.front()} : open;
                    for (const Handle<CharacterHandler>& ally : looked) {
                        const auto status = static_cast<eStatus>(s);
                        const auto& stack = ParamOf(ally).GetStatusBuff(status).Stack;
                        const bool holds = std::ranges::any_of(
                            stack, [&](const auto& buff) { return both || buff.IsBuff(status) == wantBuff; });
                        if (holds) {
                            found = JoinOf(ally);
                            searchRank = O::StatusChangeReset;
                            hit = true;
                            break;
                        }
                    }
                }
                // Nobody holds anything to clear, so the command is dropped before ranks are
                // compared; otherwise it could win on rank and be wasted.
                if (!hit) {
                    continue;
                }
            } else if (kind == K::AbnormalRecover && searchRank > O::AbnormalRecover) {
                // Every state the content cures is looked at: a later state's sufferer takes the aim from an
                // earlier one's.
                bool hit = false;
                for (int s = 0; s < CharacterBattleParam::ABNORMAL_NUM; ++s) {
                    if (ElementOrZero(args, s) == 0) {
                        continue;
                    }
                    for (const Handle<CharacterHandler>& ally : candidates()) {
                        if (ParamOf(ally).IsEnableStateAbnormal(static_cast<eStateAbnormal>(s))) {
                            found = JoinOf(ally);
                            searchRank = O::AbnormalRecover;
                            hit = true;
                            break;
                        }
                    }
                }
                if (!hit) {
                    continue;
                }
            } else if (kind == K::Regene && (!bestSet || bestSet->m_Data.m_Type != K::Recover)) {
                bool hit = false;
                // The first ally without a running regeneration is enough; HP plays no part. This
                // search is left out while the best command so far is a heal.
                for (const Handle<CharacterHandler>& ally : candidates()) {
                    if (!ParamOf(ally).GetRegene().IsEnable()) {
                        found = JoinOf(ally);
                        searchRank = O::Regene;
                        hit = true;
                        break;
                    }
                }
                if (!hit) {
                    continue;
                }
            } else if (kind == K::Recover) {
                // Starts at full HP and shrinks with each hit, so the ally with the lowest ratio
                // remains: from 0.8, 0.5 and 0.6 the second wins. With an over-recover ratio of
                // 0.2 the start is 1.2, so an ally at 1.1 may be healed too.
                float limit = 1.0f;
                if (param.IsStateOverRecover()) {
                    limit = 1 + param.GetOverRecoverLimitRatio(command.CommandType());
                }
                bool hit = false;
                for (const Handle<CharacterHandler>& ally : candidates()) {
                    const CharacterBattleParam& allyParam = ParamOf(ally);
                    // The second test leaves out an ally who already has the most HP this command
                    // could give, even when the ratio is below the limit.
                    if (allyParam.GetHpRatio() < limit &&
                        allyParam.GetHp() != allyParam.GetMaxOverLimitHp(param, command.CommandType())) {
                        found = JoinOf(ally);
                        limit = allyParam.GetHpRatio();
                        searchRank = O::Recover;
                        hit = true;
                    }
                }
                if (!hit) {
                    continue;
                }
            }
            // A best command without contents gets the rank Num, the same starting value the
            // content search uses for having found nothing yet.
            const O e =
                bestSet ? GetAISkillOrdinal(bestSet->m_Data.m_Type, bestPower, static_cast<eStatus>(bestCat)) : O::Num;
            const O f = GetAISkillOrdinal(kind, p, static_cast<eStatus>(cat));
            if (f < e) {
                best = command.CommandIndex();
            } else if (f == e && f == O::Attack) {
                // Between two attacks the first argument decides after scaling. In the cases below
                // the smaller value is preferred, and command 0, the normal attack, gives way to a
                // skill.
                const int vBest = TruncToInt(Scaled(bestCommand, *bestSet, ElementOrZero(bestSet->m_Data.m_Args, 0)));
                const int vCand = TruncToInt(Scaled(command, *set, ElementOrZero(args, 0)));
                bool take = false;
                // Against one enemy an all-target attack is held back until the last wave, and
                // even then replaces only command 0 or a larger all-target attack. A single-target
                // attack also displaces an all-target one.
                if (enemies == 1) {
                    if (IsMainTgtAll(command)) {
                        take = IsLastWave(battler) && (best == 0 || (vBest > vCand && IsMainTgtAll(bestCommand)));
                    } else {
                        take = best == 0 || vBest > vCand || IsMainTgtAll(bestCommand);
                    }
                } else if (best != 0 && IsMainTgtAll(bestCommand)) {
                    // Otherwise all-target attacks lead. With one worth 80 as best, a
                    // single-target attack worth 50 is refused, but an all-target one worth 60
                    // takes over.
                    take = IsMainTgtAll(command) && vBest > vCand;
                } else {
                    take = IsMainTgtAll(command) || best == 0 || vBest > vCand;
                }
                if (take) {
                    best = command.CommandIndex();
                }
            } else if (f == e) {
                // Debuff powers are negative, so squares compare their size. With -30 as best and
                // -20 as candidate, 900 is greater than 400 and the candidate takes over.
                const float b = Scaled(bestCommand, *bestSet, static_cast<float>(bestPower));
                const float c = Scaled(command, *set, static_cast<float>(p));
                if (b * b > c * c) {
                    best = command.CommandIndex();
                }
            }
        }
    }
    // The list is not empty at this point, so the bounds are valid. The clamp covers a
    // CommandIndex outside the list and affects only the targeting; `best` itself is returned as
    // it is.
    const BattleCommandData& chosen = *list[std::clamp(best, 0, Count(list) - 1)];
    int power = 0;
    int category = 0;
    const SkillContentSet* scs = GetSkillAutoTargetType(chosen, power, category);
    const eSkillTargetType main = chosen.MainSkillTargetType();
    BattlePartyData& own = *battler.MyParty();
    const bool isPlayer = own.IsPlayerParty();
    const auto orFirst = [](eJoinMember join) { return join == eJoinMember::None ? eJoinMember::Join_1 : join; };
    // An ally found by one of the searches above comes before the aiming rules below.
    if (found != eJoinMember::None) {
        own.SetSingleTargetIndex(found, main);
    } else if (scs && main == eSkillTargetType::MySingle) {
        // Only hate, status and element contents have an aiming rule for allies; other kinds keep
        // the first position.
        eJoinMember target = eJoinMember::Join_1;
        switch (scs->m_Data.m_Type) {
        case K::HateChange:
        case K::MireloJumpGaugeUpOnDamage: target = GetHateTarget(*scs, allies); break;
        case K::StatusChange: target = GetBuffTarget(*scs, isPlayer, allies); break;
        case K::ElementResist: target = GetElementTarget(*scs, allies); break;
        default: break;
        }
        own.SetSingleTargetIndex(orFirst(target), main);
    } else if (scs && scs->m_Target == main && main == eSkillTargetType::TgtSingle) {
        // This branch also asks that the rated content itself is aimed at a single foe. If it is
        // aimed elsewhere, say a self buff on an attacking command, no index is stored here.
        const Members foes = battler.TgtParty()->GetJoinMembers(true);
        switch (scs->m_Data.m_Type) {
        case K::ElementResist: own.SetSingleTargetIndex(orFirst(GetElementTarget(*scs, foes)), main); break;
        case K::StatusChange: own.SetSingleTargetIndex(orFirst(GetBuffTarget(*scs, isPlayer, foes)), main); break;
        case K::Attack: own.SetSingleTargetIndex(AttackTarget(charaHndl), main); break;
        default: own.SetSingleTargetIndex(eJoinMember::Join_1, main); break;
        }
    }
    // Has to come after the aim is stored, and runs even when none of the branches above stored
    // one.
    OptimizeTargetIndex(charaHndl, main);
    return best;
}

// Draws a command at random and, if it needs a single target, a random position too. Returns the
// command index, with 0 as the fallback.
int SolveConfusionCommand(const Handle<CharacterHandler>& targetCharaHndl) {
    CharacterBattle& battler = BattlerOf(targetCharaHndl);
    const std::vector<Ref<BattleCommandData>>& list = battler.GetCommandDatas();
    int i = 0;
    if (targetCharaHndl->IsUserControll()) {
        // A user-controlled battler draws from all commands, and an unusable draw turns into
        // command 0 instead of being drawn again, so command 0 comes up more often. The drawn
        // number is used as an index, so the upper bound has to be exclusive.
        i = Random::Range(0, Count(list));
        if (!battler.CanBeExecCommand(i)) {
            i = 0;
        }
    } else {
        // Other battlers draw only among commands that permit use in confusion, each with the same
        // chance.
        std::vector<int> allowed;
        for (int k = 0; k < Count(list); ++k) {
            if (list[k]->CanUseOnConfusion()) {
                allowed.push_back(k);
            }
        }
        i = allowed.empty() ? 0 : allowed[Random::Range(0, Count(allowed))];
    }
    // An index outside the list, as with an empty one, counts as Self, so no single target is
    // drawn for it.
    const eSkillTargetType main = HasIndex(list, i) ? list[i]->MainSkillTargetType() : eSkillTargetType::Self;
    if (main == eSkillTargetType::TgtSingle || main == eSkillTargetType::MySingle) {
        // One of three positions is drawn without looking at who stands there; OptimizeTargetIndex
        // follows once the index is stored.
        battler.MyParty()->SetSingleTargetIndex(static_cast<eJoinMember>(Random::Range(0, 3)), main);
    }
    OptimizeTargetIndex(targetCharaHndl, main);
    return i;
}

} // namespace BattleCommandParser
