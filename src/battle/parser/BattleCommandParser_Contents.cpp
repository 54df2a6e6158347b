// Solving a command one content at a time: its targets, and every kind of content but the hits. The kinds that need
// more than a line or two have a solver of their own; the rest are solved where the dispatch names them.
#include "battle/BattleSystem.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/BattleRandomStatusChangeDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "ui/framework/UIUtility.h"

namespace BattleCommandParser {

namespace {

using eCommandType = BattleCommandData::eCommandType;
using eStatus = BattleDefine::eStatus;
using eTurnIncrease = BattlePassiveSkillParam_TurnIncrease::eTarget;
using K = eSkillContentType;
using Effects = std::vector<SkillActionEffectSet>;
using Members = std::vector<Handle<CharacterHandler>>;

// Indexed by the number of an eStateAbnormal, so the order must follow that enum, and there must
// be an entry for each state up to ABNORMAL_NUM. SolveSkillContent_Abnormal reads it without a
// bounds check of its own.
constexpr std::array ABNORMAL_TURNS{
    eBattleDefineDB::StateAbnormalConfusion_Turn, eBattleDefineDB::StateAbnormalParalysis_Turn,
    eBattleDefineDB::StateAbnormalPoison_Turn,    eBattleDefineDB::StateAbnormalBearish_Turn,
    eBattleDefineDB::StateAbnormalSleep_Turn,     eBattleDefineDB::StateAbnormalUnhappy_Turn,
    eBattleDefineDB::StateAbnormalSilence_Turn,   eBattleDefineDB::StateAbnormalIsolation_Turn,
};

CharacterBattle& BattlerOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle();
}

// Needs a set handle with a battle part. The solvers therefore call IsGone, which also tests for
// null, before they touch a target's parameters.
CharacterBattleParam& ParamOf(const Handle<CharacterHandler>& chara) {
    return *chara->CharaBattle()->Param();
}

// Takes the table apart from the content because Spd changes replace the content's table with one
// of their own.
float Scaled(int skillLv, int table, float value) {
    return SkillLvCoefDB_Ext::CalcValueFromSkillLv(DatabaseManager::Current().GetSkillLvCoefDB(), skillLv, table,
                                                   value);
}

// Only Dead_Complete counts as gone. A target with any other death detail is still solved and
// still gets its pop-up.
bool IsGone(const Handle<CharacterHandler>& chara) {
    return !chara || ParamOf(chara).GetDeadDetail() == BattleDefine::eDeadDetail::Dead_Complete;
}

/// What a content is solved with.
struct Solve {
    // The solvers fill this struct by position, so reordering the fields breaks those
    // initialisers. Targets, set and result are references: what they refer to must outlive the
    // solve, which holds because each Solve is used up within the call that builds it.
    Handle<CharacterHandler> executor;
    bool isMaster = false;
    bool isCard = false;
    const Members& targets;
    const SkillContentSet& set;
    int skillLv = 1;
    BattleCommandSolveResult& result;

    // A missing argument reads as zero, so contents with short lists need no length checks. That
    // is also why a zero entry cannot be told from an absent one.
    float Arg(int index) const { return ElementOrZero(set.m_Data.m_Args, index); }
    int ArgInt(int index) const { return TruncToInt(Arg(index)); }
    // Valid only for kinds that keep the consumption type in argument 0. Barrier, ChargeChange,
    // Card and Regene, among others, use that place for something else.
    eSkillTurnConsume Consume() const { return static_cast<eSkillTurnConsume>(ArgInt(0)); }
    /// args[1] and, outside master skills, the executor's passive increase.
    int Turns(eTurnIncrease target, bool isUp) const {
        // With 3 turns in the content and a passive increase of 1 the effect lasts 4 turns, or 3
        // when it comes from a master skill.
        return ArgInt(1) + (isMaster ? 0 : ParamOf(executor).GetPassiveTurnIncrease(target, isUp));
    }
    float ScaledArg(int index) const { return Scaled(skillLv, set.m_Data.m_SkillLvCoef, Arg(index)); }
    void FaceOfJoy(const Handle<CharacterHandler>& target) const {
        result.AddCharaResult_Safe(target).SetAutoFacialID(BattleDefine::FACIAL_ID_PLUSEVENT);
    }
};

/// Each target that is still on the field, with its pop-up made.
template <class Act>
Effects ForEachTarget(const Solve& s, Act act) {
    Effects effects;
    for (const Handle<CharacterHandler>& target : s.targets) {
        if (!IsGone(target)) {
            // The pop-up is created inside the vector and handed over by reference. The action
            // must not keep that reference, since the next target's entry may move the storage.
            act(target, effects.emplace_back(target));
        }
    }
    return effects;
}

// Makes pop-ups only. It serves effects that are stored once for a party or the whole battle,
// where the caller applies the value itself.
Effects OnLivingMembers(const BattlePartyData& party, const std::function<void(SkillActionEffectSet&)>& setup) {
    Effects effects;
    for (const Handle<CharacterHandler>& member : party.GetJoinMembers(true)) {
        setup(effects.emplace_back(member));
    }
    return effects;
}

// Applies each status entry on its own, while the pop-ups are gathered into at most one for buffs
// and one for debuffs per target. Values are stored scaled but shown as the raw arguments.
Effects SolveSkillContent_StatusChange(const Solve& s) {
    Effects effects;
    const std::vector<float>& args = s.set.m_Data.m_Args;
    for (const Handle<CharacterHandler>& target : s.targets) {
        if (IsGone(target)) {
            continue;
        }
        CharacterBattleParam& param = ParamOf(target);
        // Left empty unless the content has an entry of that direction, which
        // SetStatusChangeEffect takes as nothing to show.
        std::optional<std::vector<float>> buffs;
        std::optional<std::vector<float>> debuffs;
        for (int i = 0; i < ToInt(eStatus::Num) && i + 2 < Count(args); ++i) {
            const auto status = static_cast<eStatus>(i);
            float src = args[i + 2];
            int table = s.set.m_Data.m_SkillLvCoef;
            // Percentages become fractions, 20 turning into 0.2. Spd is already a factor around 1
            // and must not be divided.
            if (status != eStatus::Spd) {
                src = src * 0.01f;
            } else if (table != -1) {
                // A Spd factor gets better as it falls, so buffs and debuffs need separate level
                // tables. A content whose table is -1 keeps it and is not switched.
                table = src <= 1 ? BattleDefine::STATUSCHANGE_SPDBUFF_REF_SKILL_LV_TABLE_ID
                                 : BattleDefine::STATUSCHANGE_SPDDEBUFF_REF_SKILL_LV_TABLE_ID;
            }
            const float v = Scaled(s.skillLv, table, src);
            // Zero means the content leaves this status alone. Going on would store an empty
            // change and, for Spd, count it as a buff.
            if (v == 0) {
                continue;
            }
            const bool isBuff = status == eStatus::Spd ? v <= 1 : v > 0;
            // A blocked direction stores nothing, but the entry is still recorded below so that
            // the pop-up step can report a miss.
            if (!param.IsStsBuffDisable(isBuff)) {
                param.SetStatusBuff(status, s.Consume(), s.Turns(eTurnIncrease::StatusChange, isBuff), v);
            }
            // The list is created full of zeros at the first entry of its direction, so untouched
            // statuses stay zero in the pop-up.
            std::optional<std::vector<float>>& raw = isBuff ? buffs : debuffs;
            if (!raw) {
                raw.emplace(ToInt(eStatus::Num));
            }
            (*raw)[i] = args[i + 2];
        }
        // Buffs go first and their outcome is passed on to the debuffs. If both directions are
        // blocked, the target shows one miss instead of two.
        const bool missed = SetStatusChangeEffect(target, buffs ? &*buffs : nullptr, true, false, effects);
        SetStatusChangeEffect(target, debuffs ? &*debuffs : nullptr, false, missed, effects);
    }
    return effects;
}

// Rolls for each state separately, so a single content can inflict several states on one target. A
// target that takes none gets exactly one miss.
Effects SolveSkillContent_Abnormal(const Solve& s) {
    Effects effects;
    const std::vector<float>& args = s.set.m_Data.m_Args;
    for (const Handle<CharacterHandler>& target : s.targets) {
        if (IsGone(target)) {
            continue;
        }
        CharacterBattleParam& param = ParamOf(target);
        // General protection is tested before any roll and answers with one miss, however many
        // states the content has.
        if (param.IsStateAbnormalDisable()) {
            SetSkillMissEffect(target, effects, K::Abnormal);
            continue;
        }
        bool took = false;
        for (int k = 0; k < Count(args) && k < CharacterBattleParam::ABNORMAL_NUM; ++k) {
            const auto state = static_cast<eStateAbnormal>(k);
            float p = args[k];
            // Tested before the bonuses are added, so a bonus cannot inflict a state the content
            // does not have. A state marked IsRegist is passed over in the same way.
            if (p <= 0 || param.GetStateAbnormal(state).IsRegist) {
                continue;
            }
            // All parts are percentage points: 30 from the content, 10 from the target's buff and
            // 5 from the executor's passive make 45. Master skills leave out the passive.
            p += param.GetStateAbnormalAddProbabilityBuffValue();
            if (!s.isMaster) {
                p += ParamOf(s.executor).GetPassiveAbnormalAdditionalProbability(state);
            }
            // The bonuses can be negative, so the sum is tested again. Without that test a roll of
            // exactly 0 would succeed at a chance of 0.
            if (p > 0 && Random::Range(0.0f, 100.0f) <= p) {
                param.SetStateAbnormal(state, TruncToInt(BattleUtility::DefVal(ABNORMAL_TURNS[k])));
                s.result.AddCharaResult_Safe(target).SetIsSpecialReasonFlg(
                    BattleCommandSolveResult::eSpecialReason::BecameStateAbnormal, true);
                effects.emplace_back(target).SetupTo_Abnormal(state);
                took = true;
            }
        }
        if (!took) {
            SetSkillMissEffect(target, effects, K::Abnormal);
        }
    }
    return effects;
}

// Stores the scaled resistance of each element and collects the pop-ups in display order, which
// may differ from the order of the element enum.
Effects SolveSkillContent_ElementResist(const Solve& s) {
    Effects effects;
    const std::vector<float>& args = s.set.m_Data.m_Args;
    for (const Handle<CharacterHandler>& target : s.targets) {
        if (IsGone(target)) {
            continue;
        }
        // One place per display position, filled in any order and emptied from front to back at
        // the end.
        std::array<std::optional<SkillActionEffectSet>, 6> slots;
        for (int e = 0; e < 6 && e + 2 < Count(args); ++e) {
            const float v = Scaled(s.skillLv, s.set.m_Data.m_SkillLvCoef, args[e + 2] * 0.01f);
            if (v == 0) {
                continue;
            }
            const auto element = static_cast<eElementType>(e);
            // Applied before the display position is looked up, so an element without one still
            // changes and merely has no pop-up. The turns come straight from argument 1, with no
            // passive increase.
            ParamOf(target).SetElementResist(element, s.Consume(), s.ArgInt(1), v);
            const int slot = UIUtility::ElementEnumToSortIdx(element);
            if (!HasIndex(slots, slot)) {
                continue;
            }
            SkillActionEffectSet& popUp = slots[slot].emplace(target);
            if (v > 0) {
                popUp.SetupTo_ElementResist_Up(element, args[e + 2]);
            } else {
                popUp.SetupTo_ElementResist_Down(element, args[e + 2]);
            }
        }
        // Empty places are skipped, so only changed elements are shown.
        for (std::optional<SkillActionEffectSet>& slot : slots) {
            if (slot) {
                effects.push_back(std::move(*slot));
            }
        }
    }
    return effects;
}

Effects SolveSkillContent_ElementChange(const Solve& s) {
    const auto element = static_cast<eElementType>(s.ArgInt(0));
    return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
        // Must be read before ElementChange, because the status display needs both the old and the
        // new element.
        const eElementType before = target->CharaParam()->ElementType();
        ParamOf(target).ElementChange(element);
        popUp.SetupTo_ElementChange(element);
        const CharacterBattle& battler = BattlerOf(target);
        const Handle<BattleSystem>& system = BattlerOf(s.executor).System();
        // The display is optional: without a system, a UI or a party the element still changes and
        // only the refresh is left out.
        if (system && system->m_BattleUI && battler.MyParty()) {
            system->m_BattleUI->ChangeCharacterStatusElement(battler.MyParty()->PartyType(), battler.Join(), before,
                                                             element);
        }
    });
}

Effects SolveSkillContent_ChargeChange(const Solve& s) {
    Effects effects;
    // The chance is an optional second argument. A content with one argument always succeeds,
    // since the missing entry must not be read as zero here.
    const float chance = s.set.m_Data.m_Args.size() > 1 ? s.Arg(1) : 100;
    for (const Handle<CharacterHandler>& target : s.targets) {
        const bool success = chance > 0 && Random::Range(0.0f, 100.0f) <= chance;
        if (!success) {
            SetSkillMissEffect(target, effects, K::ChargeChange);
        } else if (!IsGone(target)) {
            // The sign of argument 0 gives the direction: 1 adds a charge and shows the gain, -1
            // takes one away and shows the loss.
            ParamOf(target).CalcChargeCount(s.ArgInt(0));
            effects.emplace_back(target).SetupTo_ChargeChange(s.ArgInt(0) > 0);
        }
    }
    return effects;
}

// Puts a card into the timeline that fires a skill later, or renews the one already there. A card
// is identified by its executor, the skill that made it and whether that was a master skill.
void SolveSkillContent_Card(const Solve& s, const BattleCommandData& command) {
    CharacterBattle& battler = BattlerOf(s.executor);
    // Argument 0 is the number of firings. With 3 and a passive change of 1 the card fires 4
    // times; a master skill's card ignores the passive.
    const int firings = s.ArgInt(0) + (s.isMaster ? 0 : ParamOf(s.executor).GetCardTurnChange());
    const int cardSkill = s.ArgInt(1);
    const int index = command.CommandIndex();
    Ref<BattleCommandData> maker;
    if (index == -1) {
        maker = battler.GetUniqueSkillCommandData(0);
    } else if (!s.executor->IsUserControll() && ParamOf(s.executor).IsChargeCountMax()) {
        // A fully charged battler not under user control is using its unique commands, so the
        // index refers to that list instead of the normal one.
        maker = HasIndex(battler.GetUniqueSkillCommandDatas(), index) ? battler.GetUniqueSkillCommandDatas()[index]
                                                                      : nullptr;
    } else {
        maker = battler.GetCommandDataAt(index);
    }
    // A master skill's card has no maker among the battler's commands: it is its own.
    const int madeBy = maker ? maker->SkillID() : command.SkillID();
    // Set before the timeline is looked for, so the result reports a card even when there is none
    // to put it in.
    s.result.m_IsCreatedCard = true;
    if (!battler.System() || !battler.System()->m_Order) {
        return;
    }
    BattleOrder& order = *battler.System()->m_Order;
    // Using the same skill again resets the remaining firings of the existing card to the full
    // number. It neither adds them up nor creates a second frame.
    if (BattleOrder::FrameData* frame = order.FindCardFrameData(s.executor, madeBy, s.isMaster)) {
        frame->m_CardArgs->m_AliveNum = firings;
        return;
    }
    const Ref<BattleCommandData> card = MakeRef<BattleCommandData>();
    // The card acts through a command of its own. Its Card type is what SolveSkillContent later
    // goes by, and it carries on the skill level of the skill that made it.
    card->Setup(eCommandType::Card, -1, s.executor, cardSkill, s.skillLv, s.skillLv, 0, -1, true, false);
    const Ref<BattleOrder::CardArguments> args = MakeRef<BattleOrder::CardArguments>();
    args->m_AliveNum = firings;
    args->m_RefID = cardSkill;
    args->m_CreatedSkillID = madeBy;
    args->m_Command = card;
    args->m_isCreatedByMasterSkill = s.isMaster;
    // The place in the timeline follows from the executor's speed and the card's own load factor,
    // so the card command has to be set up before this point.
    order.AddFrameData(BattleOrder::eFrameType::Card, s.executor,
                       CalcOrderValue(ParamOf(s.executor).FixedSpd(), card->LoadFactor(), 0, 1), args);
    // The frame was added with an order value only; sorting afterwards brings it to its place
    // among the others.
    order.SortOrder();
}

// Draws one entry from a weighted table and solves it as an ordinary status change. The draw
// happens once, so all targets receive the same change.
Effects SolveSkillContent_RandomStatusChange(const Solve& s) {
    const BattleRandomStatusChangeDB_Param* row = BattleRandomStatusChangeDB_Ext::GetParam(
        DatabaseManager::Current().GetBattleRandomStatusChangeDB(), s.ArgInt(2));
    if (!row || row->m_Datas.empty()) {
        return {};
    }
    std::vector<float> weights;
    for (const auto& data : row->m_Datas) {
        weights.push_back(static_cast<float>(data.m_Prob));
    }
    // The list is known to have entries here, so the clamp always yields a valid index, even if
    // the draw returns one outside it.
    const int i = std::clamp(GetProbabilityIndexByWeighting(weights), 0, Count(row->m_Datas) - 1);
    // The first two arguments come from the content, the rest from the drawn entry. {1, 3} and
    // {20, 0} become {1, 3, 20, 0}, the layout the status change solver expects.
    std::vector<float> args = {s.Arg(0), s.Arg(1)};
    args.insert(args.end(), row->m_Datas[i].m_Args.begin(), row->m_Datas[i].m_Args.end());
    // Has to live until the call below returns, as Solve only refers to it. The target type given
    // here has no effect: the targets are already resolved and the solver reads only m_Data.
    const SkillContentSet drawn(eSkillTargetType::TgtAll,
                                {s.set.m_Data.m_SkillLvCoef, s.set.m_Data.m_Target, K::StatusChange, args});
    return SolveSkillContent_StatusChange({s.executor, s.isMaster, s.isCard, s.targets, drawn, s.skillLv, s.result});
}

} // namespace

// Lists the targets of a range as seen from the executor. A single range may yield a null entry
// when its position is empty, so callers have to filter the result.
Members GetSkillTargets(eSkillTargetType type, const Handle<CharacterHandler>& executor) {
    const CharacterBattle& battler = BattlerOf(executor);
    const Ref<BattlePartyData>& own = battler.MyParty();
    const Ref<BattlePartyData>& tgt = battler.TgtParty();
    switch (type) {
    case eSkillTargetType::Self: return {executor};
    case eSkillTargetType::TgtSingle:
        // The index is kept in the executor's own party even when it points at a foe, which is
        // where SolveAutoCommand and SolveConfusionCommand store it.
        return tgt && own ? Members{tgt->GetMember(own->GetSingleTargetIndex(type))} : Members{};
    case eSkillTargetType::TgtAll: return tgt ? tgt->GetJoinMembers(false) : Members{};
    case eSkillTargetType::MySingle: return own ? Members{own->GetMember(own->GetSingleTargetIndex(type))} : Members{};
    case eSkillTargetType::MyAll: return own ? own->GetJoinMembers(false) : Members{};
    default: return {};
    }
}

// Returns false once the index is outside the contents, so a caller can tell the end of the
// command. True with an empty optional means that the content was solved but has no pop-ups to
// hand over.
bool SolveCommandAt(BattleCommandData& command, int contentIndex, const std::vector<float>* optionParams,
                    const Handle<CharacterHandler>& targetCharaHndl, std::optional<Effects>& out_effectSets) {
    if (!command.SkillContentSets() || !HasIndex(*command.SkillContentSets(), contentIndex)) {
        out_effectSets.reset();
        return false;
    }
    out_effectSets = SolveSkillContent(command, contentIndex, optionParams, targetCharaHndl);
    return true;
}

std::vector<SkillActionEffectSet> SolveSkillContent_StatusChange(const Handle<CharacterHandler>& executor,
                                                                 bool isMasterSkill,
                                                                 const std::vector<Handle<CharacterHandler>>& targets,
                                                                 const SkillContentSet& set, int skillLv,
                                                                 BattleCommandSolveResult& result) {
    // Status changes solved through this entry are treated as not coming from a card.
    return SolveSkillContent_StatusChange(Solve{executor, isMasterSkill, false, targets, set, skillLv, result});
}

// Resolves the targets, then hands the content to the solver of its kind. The contents must exist
// and the index must be valid, which SolveCommandAt checks first; otherwise at() throws.
std::optional<Effects> SolveSkillContent(BattleCommandData& command, int contentIndex,
                                         const std::vector<float>* optionParams,
                                         const Handle<CharacterHandler>& targetCharaHndl) {
    const SkillContentSet& set = command.SkillContentSets()->at(contentIndex);
    const Handle<CharacterHandler>& executor = command.Owner();
    const bool isMaster = command.CommandType() == eCommandType::MasterSkill;
    const bool isCard = command.CommandType() == eCommandType::Card;
    Members targets;
    // A card fires after the turn that made it, so for a single target it uses the one stored on
    // the command and not the party's current selection.
    if (isCard && (set.m_Target == eSkillTargetType::TgtSingle || set.m_Target == eSkillTargetType::MySingle)) {
        targets = {command.solvedSingleCardTarget};
    } else {
        targets = GetSkillTargets(set.m_Target, executor);
        // Narrows the list to the given character, but only if the range reaches it. If it does
        // not, all the resolved targets stay.
        if (targetCharaHndl) {
            const auto given = std::ranges::find_if(targets, [&](const Handle<CharacterHandler>& t) {
                return t && t.GetLifeline() == targetCharaHndl.GetLifeline();
            });
            if (given != targets.end()) {
                targets = {*given};
            }
        }
    }
    // A position that holds nobody leaves a null entry, which every solver passes over.
    std::erase_if(targets, [](const Handle<CharacterHandler>& t) { return !t; });
    const Solve s{executor, isMaster, isCard, targets, set, command.SkillLv(), command.SolveResult()};
    switch (set.m_Data.m_Type) {
    case K::Attack:
        return SolveSkillContent_Attack(executor, isMaster, isCard, targets, set, command.SkillLv(), optionParams,
                                        CalcOrderValue(executor, &command), command.SolveResult());
    case K::AttackSelf:
        // The solver's work goes into the solve result; nothing is returned for the caller to
        // show.
        SolveSkillContent_AttackSelf(executor, isMaster, isCard, targets, set, command.SkillLv(), optionParams,
                                     CalcOrderValue(executor, &command), command.SolveResult());
        return std::nullopt;
    case K::Recover:
        return SolveSkillContent_Recover(executor, isMaster, isCard, targets, set, command.SkillLv(),
                                         command.SolveResult());
    case K::StatusChange: return SolveSkillContent_StatusChange(s);
    case K::StatusChangeReset: {
        // The same argument rule as in SolveAutoCommand: six entries clear both directions, a
        // seventh chooses between buffs and debuffs. The two places must stay in step, or the
        // automatic choice would aim at something that is not cleared.
        const bool both = set.m_Data.m_Args.size() == 6;
        const bool isBuff = s.Arg(6) > 0;
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            for (int i = 0; i < ToInt(eStatus::Num); ++i) {
                if (s.Arg(i) == 0) {
                    continue;
                }
                if (both) {
                    ParamOf(target).ResetStatusBuff(static_cast<eStatus>(i));
                } else {
                    ParamOf(target).ResetStatusBuff(static_cast<eStatus>(i), isBuff);
                }
            }
            popUp.SetupTo_StatusChangeReset(both, isBuff);
        });
    }
    case K::Abnormal: return SolveSkillContent_Abnormal(s);
    case K::AbnormalRecover:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // The states are cleared without asking whether the target has them, so the flag, the
            // face and the pop-up below are given in either case.
            for (int k = 0; k < CharacterBattleParam::ABNORMAL_NUM; ++k) {
                if (s.Arg(k) != 0) {
                    ParamOf(target).ResetStateAbnormal(static_cast<eStateAbnormal>(k));
                }
            }
            s.result.AddCharaResult_Safe(target).SetIsSpecialReasonFlg(
                BattleCommandSolveResult::eSpecialReason::RecoverdStateAbnormal, true);
            s.FaceOfJoy(target);
            popUp.SetupTo_AbnormalRecover();
        });
    case K::AbnormalDisable:
        // The returned pop-ups are dropped on purpose by the nullopt below, since the action
        // leaves them without content.
        ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet&) {
            ParamOf(target).SetStateAbnormalDisableBuff(s.Consume(), s.Turns(eTurnIncrease::AbnormalDisable, true));
        });
        return std::nullopt;
    case K::AbnormalAdditionalProbability:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // Argument 2 stays in percentage points and is not divided by 100, because
            // SolveSkillContent_Abnormal adds it directly to a chance between 0 and 100.
            ParamOf(target).SetStateAbnormalAddProbabilityBuff(s.Consume(), s.ArgInt(1), s.Arg(2));
            popUp.SetupTo_AbnormalAdditionalProbability(s.Arg(2) > 0);
        });
    case K::ElementResist: return SolveSkillContent_ElementResist(s);
    case K::ElementChange: return SolveSkillContent_ElementChange(s);
    case K::WeakElementBonus:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // The stored bonus has no sign, so 50 and -50 both give 0.5, while the pop-up receives
            // the signed argument.
            ParamOf(target).SetWeakElementBonusBuff(s.Consume(), s.Turns(eTurnIncrease::WeakElementBonus, true),
                                                    std::abs(s.Arg(2) * 0.01f));
            popUp.SetupTo_WeakElementBonus(s.Arg(2));
        });
    case K::NextAttackUp:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // Argument 0 chooses the kind here: zero strengthens the next physical attack,
            // anything else the next magical one.
            const bool isAttack = s.ArgInt(0) == 0;
            ParamOf(target).SetNextBuff(isAttack ? BattleDefine::eNextBuff::Attack : BattleDefine::eNextBuff::Magic,
                                        Scaled(s.skillLv, set.m_Data.m_SkillLvCoef, s.Arg(1) * 0.01f));
            popUp.SetupTo_NextAttackUp(isAttack, s.Arg(1));
        });
    case K::NextAttackCritical:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            ParamOf(target).SetNextBuff(BattleDefine::eNextBuff::Critical, 1.0f);
            popUp.SetupTo_NextAttackCritical();
        });
    case K::Barrier:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // The strength is in argument 0 and the second value in argument 1, so neither Consume
            // nor Turns fits this kind.
            ParamOf(target).SetBarrier(Scaled(s.skillLv, set.m_Data.m_SkillLvCoef, s.Arg(0) * 0.01f), s.ArgInt(1));
            const Ref<BattlePartyData>& party = BattlerOf(target).MyParty();
            popUp.SetupTo_Barrier(party && party->IsPlayerParty(), s.Arg(0));
        });
    case K::RecastChange:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            BattlerOf(target).RecastChange(s.Arg(0));
            popUp.SetupTo_RecastChange(s.Arg(0) > 0);
        });
    case K::MireloJumpGaugeChange: {
        const Handle<BattleSystem>& system = BattlerOf(executor).System();
        if (system) {
            // Added once for the whole battle, not once per target.
            system->AddTogetherAttackGauge(s.Arg(0));
        }
        const CharacterBattle& battler = BattlerOf(executor);
        // The gauge belongs to the players, so the pop-ups appear on their side even when an enemy
        // executes the content.
        const Ref<BattlePartyData>& players =
            battler.MyParty() && battler.MyParty()->IsEnemyParty() ? battler.TgtParty() : battler.MyParty();
        if (!players) {
            return Effects{};
        }
        return OnLivingMembers(*players,
                               [&](SkillActionEffectSet& popUp) { popUp.SetupTo_MireloJumpGaugeChange(s.Arg(0)); });
    }
    case K::HateChange:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            const bool isUp = s.Arg(2) > 0;
            // The percentage is stored as a fraction, -30 becoming -0.3. Its sign also picks which
            // passive turn increase applies.
            ParamOf(target).SetHateChange(s.Consume(), s.Turns(eTurnIncrease::HateChange, isUp), s.Arg(2) * 0.01f);
            popUp.SetupTo_HateChange(isUp, s.Arg(2));
        });
    case K::ChargeChange: return SolveSkillContent_ChargeChange(s);
    case K::ChainCoefChange: {
        const Ref<BattlePartyData>& own = BattlerOf(executor).MyParty();
        if (!own) {
            return Effects{};
        }
        // One value for the whole party, so it is set once and the members only get pop-ups.
        own->SetTogetherAttackChainCoefChange(s.Arg(0));
        return OnLivingMembers(*own, [&](SkillActionEffectSet& popUp) { popUp.SetupTo_ChainCoefChange(s.Arg(0)); });
    }
    case K::Card: SolveSkillContent_Card(s, command); return std::nullopt;
    case K::StunRecover:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            BattlerOf(target).ResetStun();
            s.FaceOfJoy(target);
            popUp.SetupTo_StunRecover();
        });
    case K::Regene:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // The power is cut to a whole number both before and after scaling, so a fraction in
            // the argument is lost before the level is applied.
            const int power = TruncToInt(Scaled(s.skillLv, set.m_Data.m_SkillLvCoef, static_cast<float>(s.ArgInt(1))));
            // This kind has its turns in argument 0 and the power in argument 1, the reverse of
            // what Turns reads, so the passive increase is added by hand.
            const int turns =
                s.ArgInt(0) + (isMaster ? 0 : ParamOf(executor).GetPassiveTurnIncrease(eTurnIncrease::Regene, true));
            ParamOf(target).SetRegene(executor->GetNode()->Name(), turns, power);
            s.FaceOfJoy(target);
            popUp.SetupTo_Regene();
        });
    case K::LoadFactorReduce:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            ParamOf(target).SetLoadFactorReduceRate(s.Consume(),
                                                    Scaled(s.skillLv, set.m_Data.m_SkillLvCoef, s.Arg(2) * 0.01f),
                                                    s.Turns(eTurnIncrease::LoadFactorReduce, true));
            popUp.SetupTo_LoadFactorReduce();
        });
    case K::CriticalDamageChange:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            const float v = Scaled(s.skillLv, set.m_Data.m_SkillLvCoef, s.Arg(2) * 0.01f);
            // The sign of the scaled value decides both the passive turn increase and the pop-up,
            // so the two cannot disagree.
            ParamOf(target).SetCriticalDamageBuff(s.Consume(), s.Turns(eTurnIncrease::CriticalDamageChange, v > 0), v);
            if (v > 0) {
                popUp.SetupTo_CriticalDamageUp(s.Arg(2));
            } else {
                popUp.SetupTo_CriticalDamageDown(s.Arg(2));
            }
        });
    case K::RandomStatusChange: {
        Effects effects = SolveSkillContent_RandomStatusChange(s);
        return effects;
    }
    case K::MireloJumpGaugeUpOnDamage:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            ParamOf(target).SetGaugeUpOnDamage(s.Consume(), s.Turns(eTurnIncrease::MireloJumpGaugeUpOnDamage, true),
                                               Scaled(s.skillLv, set.m_Data.m_SkillLvCoef, std::abs(s.Arg(2))));
            popUp.SetupTo_MireloJumpGaugeUpOnDamage();
        });
    case K::StatusChangeDisable:
        return ForEachTarget(s, [&](const Handle<CharacterHandler>& target, SkillActionEffectSet& popUp) {
            // The flag names the direction that is blocked: above zero blocks buffs, otherwise
            // debuffs. IsStsBuffDisable is asked with the same meaning when a status change is
            // solved.
            ParamOf(target).SetStsBuffDisableBuff(s.Consume(), s.ArgInt(1), s.Arg(2) > 0);
            popUp.SetupTo_StatusChangeDisable(s.Arg(2) > 0);
        });
    default:
        // MireloJumpGaugeCoef, OrderChange and NoOperation do nothing; a kind past the list is nothing at all.
        return std::nullopt;
    }
}

// Adds the pop-up for one direction of a status change and returns whether a miss has been shown
// for this receiver so far. A null list adds nothing and passes the earlier answer on.
bool SetStatusChangeEffect(const Handle<CharacterHandler>& receiver, const std::vector<float>* opt, bool isBuff,
                           bool isMissed, Effects& effectSets) {
    if (!opt) {
        return isMissed;
    }
    if (ParamOf(receiver).IsStsBuffDisable(isBuff)) {
        // Keeps a second miss from being added when the other direction has already reported one.
        if (!isMissed) {
            SetSkillMissEffect(receiver, effectSets, K::StatusChange);
        }
        return true;
    }
    SkillActionEffectSet& popUp = effectSets.emplace_back(receiver);
    if (isBuff) {
        popUp.SetupTo_StatusChange_Up(*opt);
    } else {
        popUp.SetupTo_StatusChange_Down(*opt);
    }
    return isMissed;
}

// The kind of content is ignored: whatever failed, the receiver gets the same miss pop-up.
void SetSkillMissEffect(const Handle<CharacterHandler>& receiver, Effects& effectSets, eSkillContentType) {
    effectSets.emplace_back(receiver).SetupTo_AbnormalMiss();
}

} // namespace BattleCommandParser
