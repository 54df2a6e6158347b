/*
 * Keeps one side's characters in fixed slots and maps battle positions onto those slots, so a
 * member change swaps two map entries and moves no character. Position lookups go through
 * GetMember, which turns a position into a slot for GetMemberAt; counts, searches and turn hooks
 * build on it through ForEachAt, while wave and effect work walks the slots directly. Battlers
 * hold their own position too, so a change to the map has to be passed on with SetJoin. Destroy
 * drops the slot array, after which lookups give null and SetMemberAt must not be called.
 */
#include "battle/party/BattlePartyData.h"

#include "battle/BattleDefine.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/passive/BattlePassiveSkillSolve.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterManager.h"
#include "character/runtime/CharacterResource.h"
#include "engine/effects/EffectManager.h"
#include "system/GameSystem.h"

FIELDS(BattlePartyDataParam, TogetherChainBoost);
FIELDS(BattleSystemDataForPLPT, Param);
ENUM(BattlePartyData::eActionCountType, NormalAttackUseCount, SkillUseCount, TogetherAttackUseCount, MemberChangeCount,
     Num);

using namespace BattleDefine;

namespace {

constexpr int FIELD_POSITIONS = 3;
// The three field positions and the two bench positions after them; the sixth and last position is
// left out.
constexpr int RESERVE_POSITIONS = 5;
constexpr int ATTACH_EFFECT_SORTING_ORDER = 1000;

// Dereferences without a check, so callers pass only members that a lookup has already found to be
// non-null.
CharacterBattle& BattlerOf(const Handle<CharacterHandler>& member) {
    return *member->CharaBattle();
}

bool IsAlive(const Handle<CharacterHandler>& member) {
    return !BattlerOf(member).Param()->IsDead();
}

void AddDistinct(std::vector<std::string>& ids, const std::string& id) {
    if (!Contains(ids, id)) {
        ids.push_back(id);
    }
}

} // namespace

// The slot array exists from the start with six empty handles, which differs from the destroyed
// state, where there is no array. A join list that is not empty is taken as it stands; the setters
// index it with at(), so a position beyond a shorter list throws.
BattlePartyData::BattlePartyData(ePartyType partyType, const std::vector<int>& joinMemberIndices)
    : m_Members(std::array<Handle<CharacterHandler>, MEMBER_NUM>{}), m_JoinMemberIndices(joinMemberIndices),
      m_PartyType(partyType) {
    if (m_JoinMemberIndices.empty()) {
        m_JoinMemberIndices = {0, 1, 2, 3, 4, 5};
    }
}

void BattlePartyData::SetSingleTargetIndex(eJoinMember index, eSkillTargetType skillType) {
    switch (skillType) {
    case eSkillTargetType::Self:
    case eSkillTargetType::MySingle:
    case eSkillTargetType::MyAll: m_SingleDefTargetIndex = index; break;
    case eSkillTargetType::TgtSingle:
    case eSkillTargetType::TgtAll: m_SingleAtkTargetIndex = index; break;
    default: break;
    }
}

// Types that SetSingleTargetIndex ignores still get an answer here: whatever is not one of the
// three own-side types reads the attack aim.
BattlePartyData::eJoinMember BattlePartyData::GetSingleTargetIndex(eSkillTargetType skillType) const {
    const bool isOwnSide = skillType == eSkillTargetType::Self || skillType == eSkillTargetType::MySingle ||
                           skillType == eSkillTargetType::MyAll;
    return isOwnSide ? m_SingleDefTargetIndex : m_SingleAtkTargetIndex;
}

// Returns the side to an unassigned state: with the type None it is neither the player nor the
// enemy party. The action counts and the shared record stay as they are. A second call finds no
// slot array and destroys no character.
void BattlePartyData::Destroy() {
    m_SingleAtkTargetIndex = eJoinMember::Join_1;
    m_SingleDefTargetIndex = eJoinMember::Join_1;
    m_PartyType = ePartyType::None;
    if (m_Members) {
        for (Handle<CharacterHandler>& member : *m_Members) {
            if (member) {
                GameSystem::Inst()->CharaMng()->DestroyChara(member);
            }
            member = nullptr;
        }
    }
    m_Members.reset();
    // GetMemberAt rejects negative slots, so -1 makes each position read as empty.
    m_JoinMemberIndices.assign(ALL_POSITIONS, -1);
}

// Only fills the slot and does not tell the battler its position. Fill the slot before calling
// SetJoinMemberIndex, which can inform only a member that is already there. A slot outside the
// array throws.
void BattlePartyData::SetMemberAt(int slotIndex, Handle<CharacterHandler> member) {
    m_Members->at(slotIndex) = std::move(member);
}

void BattlePartyData::SetJoinMemberIndex(eJoinMember join, int slotIndex) {
    m_JoinMemberIndices.at(ToInt(join)) = slotIndex;
    if (const Handle<CharacterHandler> member = GetMember(join)) {
        BattlerOf(member).SetJoin(join);
    }
}

// Searches the map backwards, from slot to position: with the map {0, 3, 2, 1, 4, 5}, slot 3
// stands at position 1. A slot that no position holds gives None.
BattlePartyData::eJoinMember BattlePartyData::SlotIndexToJoin(int slotIndex) const {
    const int join = IndexOf(m_JoinMemberIndices, slotIndex);
    return join < 0 ? eJoinMember::None : static_cast<eJoinMember>(join);
}

Handle<CharacterHandler> BattlePartyData::GetMember(eJoinMember join) const {
    // Targeting records a missing position as None; it reads as nobody, as a slot outside the party does.
    if (!HasIndex(m_JoinMemberIndices, ToInt(join))) {
        return nullptr;
    }
    return GetMemberAt(m_JoinMemberIndices[ToInt(join)]);
}

Handle<CharacterHandler> BattlePartyData::GetMemberAt(int slotIndex) const {
    if (!m_Members || slotIndex < 0 || slotIndex >= MEMBER_NUM) {
        return nullptr;
    }
    const Handle<CharacterHandler>& member = (*m_Members)[slotIndex];
    return member ? member : nullptr;
}

// Goes by slot, so the order stays the same when members change position, and a member is listed
// even if no position refers to its slot.
std::vector<Handle<CharacterHandler>> BattlePartyData::GetAvailableMembers() const {
    std::vector<Handle<CharacterHandler>> members;
    for (int slot = 0; slot < MEMBER_NUM; ++slot) {
        if (Handle<CharacterHandler> member = GetMemberAt(slot)) {
            members.push_back(std::move(member));
        }
    }
    return members;
}

std::vector<int> BattlePartyData::GetAvailableCharaIDs() const {
    std::vector<int> ids;
    for (const auto& member : GetAvailableMembers()) {
        ids.push_back(member->CharaParam()->CharaID());
    }
    return ids;
}

// Walks the members in the same order as GetAvailableCharaIDs, so equal indices in the two lists
// belong to the same member.
std::vector<int> BattlePartyData::GetAvailableViewCharaIDs() const {
    std::vector<int> ids;
    for (const auto& member : GetAvailableMembers()) {
        ids.push_back(member->CharaParam()->ViewCharaID());
    }
    return ids;
}

// Keeps the order of the request but skips empty positions, so the result can be shorter than
// `joins` and its indices need not line up.
std::vector<Handle<CharacterHandler>> BattlePartyData::GetMembers(const std::vector<eJoinMember>& joins) const {
    std::vector<Handle<CharacterHandler>> members;
    for (eJoinMember join : joins) {
        if (Handle<CharacterHandler> member = GetMember(join)) {
            members.push_back(std::move(member));
        }
    }
    return members;
}

// The loop cannot be stopped from inside a visit, which is why the searches built on it carry a
// `found` flag and ignore later members once it is set.
template <class Visit>
void BattlePartyData::ForEachAt(int positions, Visit visit) const {
    for (int join = 0; join < positions; ++join) {
        if (const Handle<CharacterHandler> member = GetMember(static_cast<eJoinMember>(join))) {
            visit(member);
        }
    }
}

int BattlePartyData::GetJoinCharaNum(bool isAliveOnly) const {
    int num = 0;
    ForEachAt(FIELD_POSITIONS, [&](const auto& member) { num += !isAliveOnly || IsAlive(member); });
    return num;
}

int BattlePartyData::GetAliveCount(bool isIncludeReserve) const {
    int num = 0;
    ForEachAt(isIncludeReserve ? RESERVE_POSITIONS : FIELD_POSITIONS,
              [&](const auto& member) { num += IsAlive(member); });
    return num;
}

// Dead members do not count. The wide scope takes in all six positions, the last one included,
// unlike GetAliveCount with its reserve.
int BattlePartyData::GetStateAbnormalCountAny(bool isJoinOnly) const {
    int num = 0;
    ForEachAt(isJoinOnly ? FIELD_POSITIONS : ALL_POSITIONS, [&](const auto& member) {
        num += IsAlive(member) && BattlerOf(member).Param()->IsEnableStateAbnormalAny();
    });
    return num;
}

// The complement of GetStateAbnormalCountAny among the living: with three living field members,
// one of them in an abnormal state, that method gives 1 and this one 2.
int BattlePartyData::GetStateAbnormalCountNone(bool isJoinOnly) const {
    int num = 0;
    ForEachAt(isJoinOnly ? FIELD_POSITIONS : ALL_POSITIONS, [&](const auto& member) {
        num += IsAlive(member) && !BattlerOf(member).Param()->IsEnableStateAbnormalAny();
    });
    return num;
}

int BattlePartyData::GetStateAbnormalCountSpecific(eStateAbnormal state, bool isJoinOnly) const {
    int num = 0;
    ForEachAt(isJoinOnly ? FIELD_POSITIONS : ALL_POSITIONS, [&](const auto& member) {
        num += IsAlive(member) && BattlerOf(member).Param()->IsEnableStateAbnormal(state);
    });
    return num;
}

int BattlePartyData::GetStateAbnormalCountSpecificNone(eStateAbnormal state, bool isJoinOnly) const {
    int num = 0;
    ForEachAt(isJoinOnly ? FIELD_POSITIONS : ALL_POSITIONS, [&](const auto& member) {
        num += IsAlive(member) && !BattlerOf(member).Param()->IsEnableStateAbnormal(state);
    });
    return num;
}

// A member must be alive and pass both filters, so a class together with an element counts only
// those who match the two at once.
int BattlePartyData::GetMemberClassCount(eClassType memberClass, eElementType elemType, bool isJoinOnly) const {
    int num = 0;
    ForEachAt(isJoinOnly ? FIELD_POSITIONS : ALL_POSITIONS, [&](const auto& member) {
        const CharacterParam& chara = *member->CharaParam();
        num += IsAlive(member) && (memberClass == eClassType::None || chara.ClassType() == memberClass) &&
               (elemType == eElementType::None || chara.ElementType() == elemType);
    });
    return num;
}

std::vector<Handle<CharacterHandler>> BattlePartyData::GetJoinMembers(bool isAliveOnly) const {
    std::vector<Handle<CharacterHandler>> members;
    ForEachAt(FIELD_POSITIONS, [&](const auto& member) {
        if (!isAliveOnly || IsAlive(member)) {
            members.push_back(member);
        }
    });
    return members;
}

// Names the two bench positions outright, so whoever stands at Bench_Friend is not in the result.
std::vector<Handle<CharacterHandler>> BattlePartyData::GetBenchMembers(bool isAliveOnly) const {
    std::vector<Handle<CharacterHandler>> members;
    for (eJoinMember bench : {eJoinMember::Bench_1, eJoinMember::Bench_2}) {
        const Handle<CharacterHandler> member = GetMember(bench);
        if (member && (!isAliveOnly || IsAlive(member))) {
            members.push_back(member);
        }
    }
    return members;
}

// Compares the class exactly; None is no wildcard here, as it is in GetMemberClassCount.
std::vector<Handle<CharacterHandler>> BattlePartyData::GetJoinClassMembers(eClassType ct, bool isAliveOnly) const {
    std::vector<Handle<CharacterHandler>> members;
    for (const auto& member : GetJoinMembers(isAliveOnly)) {
        if (member->CharaParam()->ClassType() == ct) {
            members.push_back(member);
        }
    }
    return members;
}

bool BattlePartyData::IsExistCharaID(int charaID, bool isIncludeFriend) const {
    bool found = false;
    ForEachAt(isIncludeFriend ? ALL_POSITIONS : RESERVE_POSITIONS,
              [&](const auto& member) { found = found || member->CharaParam()->CharaID() == charaID; });
    return found;
}

// When several members share the name, the first in position order wins, so field members come
// before the bench.
Handle<CharacterHandler> BattlePartyData::FindMemberByName(const std::string& gameObjectName) const {
    Handle<CharacterHandler> found;
    ForEachAt(ALL_POSITIONS, [&](const auto& member) {
        if (!found && member->GetNode()->Name() == gameObjectName) {
            found = member;
        }
    });
    return found;
}

// Needs a living member at one of the two ordinary bench positions; one at Bench_Friend does not
// make a change possible by itself.
bool BattlePartyData::CanChangeJoinMember() const {
    return !GetBenchMembers(true).empty();
}

// Swapping positions 1 and 3 of the map {0, 1, 2, 3, 4, 5} gives {0, 3, 2, 1, 4, 5}. The range
// checks come first, so a refused call changes nothing. Bench_Friend is accepted as the bench
// side.
bool BattlePartyData::ChangeJoinMember(eJoinMember join, eJoinMember bench) {
    const bool isField = join >= eJoinMember::Join_1 && join <= eJoinMember::Join_3;
    const bool isBench = bench >= eJoinMember::Bench_1 && bench <= eJoinMember::Bench_Friend;
    if (!isField || !isBench) {
        return false;
    }
    std::swap(m_JoinMemberIndices.at(ToInt(join)), m_JoinMemberIndices.at(ToInt(bench)));
    // Runs after the swap, so GetMember already finds the newcomer at each position and both
    // battlers learn their new place; an empty position is skipped.
    for (eJoinMember position : {join, bench}) {
        if (const Handle<CharacterHandler> member = GetMember(position)) {
            BattlerOf(member).SetJoin(position);
        }
    }
    return true;
}

void BattlePartyData::WavePreProcess(int waveIndex) {
    for (const auto& member : GetAvailableMembers()) {
        BattlerOf(member).WavePreProcess(waveIndex);
    }
    // Drops the counts along with any pending reset requests, so the new wave starts from zero.
    ResetAllActionCountDatas();
}

// A friend character keeps the side alive only while on the field, whereas other members do so
// from any slot. If the five others are dead and a living friend waits on the bench, the side
// counts as wiped out.
bool BattlePartyData::CheckDeadAll() const {
    if (!m_Members) {
        return true;
    }
    for (int join = 0; join < FIELD_POSITIONS; ++join) {
        const Handle<CharacterHandler> member = GetMember(static_cast<eJoinMember>(join));
        if (member && member->IsFriendChara() && IsAlive(member)) {
            return false;
        }
    }
    for (const auto& member : GetAvailableMembers()) {
        if (!member->IsFriendChara() && IsAlive(member)) {
            return false;
        }
    }
    return true;
}

// Only field members take part in the turn start. The two ordinary bench members, dead ones
// included, have their member change recast lowered instead.
void BattlePartyData::TurnStartProcess(const Handle<CharacterHandler>& turnOwner) {
    ForEachAt(FIELD_POSITIONS, [&](const auto& member) { BattlerOf(member).TurnStartProcess(turnOwner); });
    for (const auto& member : GetBenchMembers(false)) {
        BattlerOf(member).Param()->MemberChangeRecastDecrement();
    }
}

void BattlePartyData::TurnEndProcess(const Handle<CharacterHandler>& turnOwner) {
    ForEachAt(FIELD_POSITIONS, [&](const auto& member) { BattlerOf(member).TurnEndProcess(turnOwner); });
    // Comes after the battlers' own turn end, so a reset requested while that runs takes effect in
    // this same call.
    ResetRequestedActionCounts();
}

void BattlePartyData::ResetOnRetry() {
    ForEachAt(ALL_POSITIONS, [&](const auto& member) { BattlerOf(member).ResetOnRetry(); });
    ResetTogetherAttackChainCoefChange();
}

// A smaller or equal value changes nothing: after 0.2, a call with 0.1 leaves 0.2. The write goes
// to the record given to SetBattlePartyParam, so whoever shares that record sees it.
void BattlePartyData::SetTogetherAttackChainCoefChange(float value) {
    if (IsPlayerParty() && m_Param && value > m_Param->TogetherChainBoost) {
        m_Param->TogetherChainBoost = value;
    }
}

void BattlePartyData::ResetTogetherAttackChainCoefChange() {
    if (m_Param) {
        m_Param->TogetherChainBoost = 0;
    }
}

void BattlePartyData::ResetRequestedActionCounts() {
    for (ActionCountData& counter : m_ActionCountDatas) {
        if (counter.m_RequestResetFlg) {
            // Clears the count and the flag together, so one request causes one reset; counters
            // without a request keep their value.
            counter = {};
        }
    }
}

void BattlePartyData::ResetAllActionCountDatas() {
    m_ActionCountDatas = {};
}

bool BattlePartyData::IsExistPassiveSkill() const {
    bool found = false;
    ForEachAt(ALL_POSITIONS, [&](const auto& member) { found = found || BattlerOf(member).IsExistPassiveSkill(); });
    return found;
}

// Battlers solve in position order, the field before the bench, and dead members are asked as
// well.
BattlerMap<std::vector<Ref<BattlePassiveSkillSolve>>>
BattlePartyData::SolvePassiveSkills(ePassiveSkillTrigger trigger) {
    BattlerMap<std::vector<Ref<BattlePassiveSkillSolve>>> fired;
    ForEachAt(ALL_POSITIONS,
              [&](const auto& member) { fired.Set(member, BattlerOf(member).SolvePassiveSkills(trigger)); });
    return fired;
}

// Picks at random among the living field members whose voice is available. `voiced` holds indices
// into `members`: with {0, 2}, a draw of 1 selects the third member.
Handle<CharacterHandler> BattlePartyData::ChooseSpeaker() const {
    const std::vector<Handle<CharacterHandler>> members = GetJoinMembers(true);
    std::vector<int> voiced;
    for (int i = 0; i < Count(members); ++i) {
        if (members[i]->CharaResource() && members[i]->CharaResource()->IsAvailableVoice()) {
            voiced.push_back(i);
        }
    }
    if (voiced.empty()) {
        return nullptr;
    }
    // Needs Range to leave out its upper bound; the empty case has returned above because there
    // would be nothing to draw from.
    return members[voiced[Random::Range(0, Count(voiced))]];
}

// The result tells that a speaker was found, not that the sound started.
bool BattlePartyData::PlayVoice(const std::string& cueName) {
    const Handle<CharacterHandler> speaker = ChooseSpeaker();
    if (speaker) {
        speaker->PlayVoice(cueName, 1);
    }
    return static_cast<bool>(speaker);
}

bool BattlePartyData::PlayVoice(eSoundVoiceListDB cueID) {
    const Handle<CharacterHandler> speaker = ChooseSpeaker();
    if (speaker) {
        speaker->PlayVoice(cueID, 1);
    }
    return static_cast<bool>(speaker);
}

bool BattlePartyData::IsPlayingVoice() const {
    bool playing = false;
    ForEachAt(ALL_POSITIONS, [&](const auto& member) { playing = playing || member->IsPlayingVoice(); });
    return playing;
}

bool BattlePartyData::PrepareEffect() {
    EffectManager& effects = *GameSystem::Inst()->EffectMng();
    const auto load = [&](const std::optional<std::vector<std::string>>& ids) {
        for (const std::string& id : ids.value_or(std::vector<std::string>{})) {
            effects.LoadSingleEffect(id, true);
        }
    };
    // The skills' effects are on their way before the attached ones are gathered.
    const auto fromActions = GetEffectIDFromSkillAction();
    load(fromActions);
    const auto attached = SetupAttachEffects();
    load(attached);
    // Both gatherers return nullopt rather than an empty list, so having a value here means that
    // at least one id was requested.
    return fromActions || attached;
}

bool BattlePartyData::IsPreparingEffect() const {
    return GameSystem::Inst()->EffectMng()->IsLoadingAny();
}

// Each battler hands over its skill effects once. Members still preparing are skipped without
// being marked, so a later call picks them up, and a call that finds no newly prepared member
// returns nullopt. Ids keep the order in which they were first met: members with {A} and {A, B}
// give {A, B}.
std::optional<std::vector<std::string>> BattlePartyData::GetEffectIDFromSkillAction() {
    std::vector<std::pair<std::string, int>> merged;
    for (const auto& member : GetAvailableMembers()) {
        CharacterBattle& battler = BattlerOf(member);
        if (!member->IsDonePreparePerfect() || battler.PreparedEffectWasFromSkillAction()) {
            continue;
        }
        for (const auto& [id, uses] : battler.GetEffectIDFromSkillAction()) {
            const auto known = std::ranges::find(merged, id, &std::pair<std::string, int>::first);
            if (known == merged.end()) {
                merged.emplace_back(id, uses);
            } else {
                known->second += uses;
            }
        }
        // Set even when the battler had no effects, so it is not asked again.
        battler.SetPreparedEffectWasFromSkillAction(true);
    }
    if (merged.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const auto& entry : merged) {
        ids.push_back(entry.first);
    }
    return ids;
}

// Unlike the skill effects, nothing is marked here: each call asks each prepared battler again.
// Ids shared by several members are listed once.
std::optional<std::vector<std::string>> BattlePartyData::SetupAttachEffects() {
    std::vector<std::string> ids;
    for (const auto& member : GetAvailableMembers()) {
        if (!member->IsDonePreparePerfect()) {
            continue;
        }
        if (const auto attached = BattlerOf(member).SetupAttachEffects()) {
            for (const std::string& id : *attached) {
                AddDistinct(ids, id);
            }
        }
    }
    if (ids.empty()) {
        return std::nullopt;
    }
    return ids;
}

void BattlePartyData::ShowAttachEffects() {
    for (const auto& member : GetAvailableMembers()) {
        BattlerOf(member).ShowAttachEffects(ATTACH_EFFECT_SORTING_ORDER);
    }
}
