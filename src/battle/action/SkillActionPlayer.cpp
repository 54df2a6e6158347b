/*
 * Drives one command from start to end: its timed events, projectiles, weapon throws, effects and
 * result pop-ups. Setup gives it the battle, Play resets the state and raises m_IsPlaying, and
 * LateUpdate then advances the clock, fires the events that are due, moves what is in flight and
 * checks whether anything still holds the play. One cursor for each event kind, in
 * m_CurrentDataIndices, is shared by firing, skipping and the end check. Skip solves what is left
 * at once, and Destroy hands the effects back to the cache.
 */
#include "battle/action/SkillActionPlayer.h"

#include "battle/BattleDefine.h"
#include "battle/action/SkillActionBattle.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterHandler.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "engine/effects/TrailHandler.h"
#include "platform/core/Time.h"

FIELDS(SkillActionPlayer);

namespace {

using eCommandType = BattleCommandData::eCommandType;

void ReturnToCache(const Handle<EffectHandlerBase>& effect) {
    if (effect && EffectManager::Inst()) {
        EffectManager::Inst()->DestroyToCache(effect);
    }
}

} // namespace

void SkillActionPlayer::Setup(SkillActionBattle* battleSystem) {
    m_BattleSystem = battleSystem;
    if (m_BattleSystem) {
        m_PlayerPartyCenter = m_BattleSystem->CenterLocator(true);
        m_EnemyPartyCenter = m_BattleSystem->CenterLocator(false);
    }
}

Handle<Node> SkillActionPlayer::OwnerTransform() const {
    return m_Owner ? m_Owner->CacheTransform()->Parent() : Handle<Node>();
}

bool SkillActionPlayer::Play(const SkillActionPlan* sap, const SkillActionGraphics* sag,
                             const Handle<CharacterHandler>& owner, Ref<BattleCommandData> command,
                             CharaList tgtCharaList, CharaList myCharaList,
                             GetRefAnimTimeDelegate getRefAnimTimeCallback) {
    m_SAP = sap;
    if (!m_SAP) {
        return false;
    }
    m_SAG = sag;
    if (!m_SAG) {
        return false;
    }
    m_Owner = owner;
    if (!m_Owner) {
        return false;
    }
    const Handle<CharacterBattle>& battler = m_Owner->CharaBattle();
    // The caller's command goes first, then the one the battler is executing; with neither it is
    // null, and DarkenForSkill then does nothing.
    m_Command = command ? std::move(command) : battler ? battler->ExecCommand() : nullptr;
    m_BaseElementType = m_BattleSystem ? m_BattleSystem->ElementOf(m_Owner) : eElementType::None;
    GetRefAnimTimeCallback = std::move(getRefAnimTimeCallback);
    m_TgtCharaList = std::move(tgtCharaList);
    m_MyCharaList = std::move(myCharaList);

    // This only forgets what the last play left. Destroy is what returns those effects to the
    // cache and empties m_CallbackEnd, so it belongs between two plays.
    m_ActiveEffectList.clear();
    m_AttachedEffectList.clear();
    m_AttachedTrailList.clear();
    m_ProjectileEffectList.clear();
    for (WeaponThrowData& data : m_WeaponThrowDatas) {
        data = {};
    }
    m_StackEffectSets.Clear();
    m_PlayingEffectSets.Clear();

    m_IsOverRefAnimTime = false;
    m_PlayingSec = 0;
    // Both frames start at 0, so the first update's window begins at frame 0 and events placed
    // there still fire.
    m_PlayingKeyFrame = 0;
    m_PlayingKeyFrameOld = 0;
    m_CurrentDataIndices.fill(0);
    // Needs the owner, the command and both character lists, so it comes after they are stored.
    DarkenForSkill();
    m_IsPlaying = true;
    return true;
}

// Tints the background and everyone who takes no part in the command. A Skill or WeaponSkill does
// this for the player's party only, a UniqueSkill for either side unless its own scene is running;
// other commands leave the colors alone.
void SkillActionPlayer::DarkenForSkill() {
    const Handle<CharacterBattle>& battler = m_Owner->CharaBattle();
    if (!m_BattleSystem || !m_Command || !battler || !battler->MyParty()) {
        return;
    }
    const eCommandType type = m_Command->CommandType();
    Color bgColor;
    Color charaColor;
    if (battler->MyParty()->IsPlayerParty() && (type == eCommandType::Skill || type == eCommandType::WeaponSkill)) {
        bgColor = BattleDefine::BG_COLOR_SKILL;
        charaColor = BattleDefine::CHARA_COLOR_SKILL;
    } else if (type == eCommandType::UniqueSkill && !m_BattleSystem->IsInUniqueSkillScene()) {
        bgColor = BattleDefine::BG_COLOR_UNIQUESKILL;
        charaColor = BattleDefine::CHARA_COLOR_UNIQUESKILL;
    } else {
        return;
    }
    m_BattleSystem->ChangeBGColorFromCurrent(bgColor, BattleDefine::CHANGE_COLOR_SKILL_TIME);
    // Characters are matched by lifeline, that is by identity. The owner takes part even when no
    // list names it, and a list that was not given adds nobody.
    const auto takesPart = [&](const Handle<CharacterHandler>& member, const CharaList& list) {
        if (member.GetLifeline() == m_Owner.GetLifeline()) {
            return true;
        }
        return list && std::ranges::any_of(
                           *list, [&](const auto& chara) { return chara.GetLifeline() == member.GetLifeline(); });
    };
    for (int slot = 0; slot < BattleDefine::JOIN_NUM; ++slot) {
        const auto join = static_cast<BattleDefine::eJoinMember>(slot);
        // Pairs each party with its own list: the battler's side is checked against m_MyCharaList,
        // the opposing side against m_TgtCharaList.
        for (const auto& [party, list] :
             {std::pair(battler->MyParty(), &m_MyCharaList), std::pair(battler->TgtParty(), &m_TgtCharaList)}) {
            const Handle<CharacterHandler> member = party ? party->GetMember(join) : Handle<CharacterHandler>();
            if (!member) {
                continue;
            }
            if (takesPart(member, *list)) {
                // A participant gets its color back here, so a tint left from an earlier command
                // does not stay on it.
                m_BattleSystem->ResetMeshColor(member);
            } else {
                m_BattleSystem->ChangeMeshColor(member, Color::White(), charaColor,
                                                BattleDefine::CHANGE_COLOR_SKILL_TIME);
            }
        }
    }
}

void SkillActionPlayer::LateUpdate() {
    if (!m_IsPlaying) {
        return;
    }
    // The order matters. The clock sets the window that FireEvents reads, and the end check comes
    // last so that whatever this update started can still hold the play.
    AdvanceClock();
    FireEvents();
    UpdateEffectSet();
    UpdateWeaponThrows();
    ReturnEndedEffects();
    // A projectile's arrival may add to the list while it is walked.
    std::vector<SkillActionProjectile*> projectiles;
    // The map owns each projectile through a pointer, so adding an entry moves none of them.
    // Nothing called during the walk may remove or replace one, or the copied pointer would
    // dangle.
    for (auto& [id, projectile] : m_ProjectileEffectList) {
        projectiles.push_back(projectile.get());
    }
    for (SkillActionProjectile* projectile : projectiles) {
        projectile->Update();
    }
    KeepAttachedEffectsFacing();
    UpdatePlayingStatus();
}

// Follows the actor's animation while it runs and counts on by frame time once it has ended or
// there is none. Events therefore stay in step with an animation that is played slower or faster.
void SkillActionPlayer::AdvanceClock() {
    if (GetRefAnimTimeCallback && GetRefAnimTimeCallback().wrapMode == WrapMode::Loop) {
        // A looping animation never ends, so it cannot lead the clock.
        GetRefAnimTimeCallback = nullptr;
    }
    if (m_IsOverRefAnimTime || !GetRefAnimTimeCallback) {
        m_PlayingSec += Time::Delta();
    } else {
        const RefAnimTime ref = GetRefAnimTimeCallback();
        if (ref.playingSec < ref.maxSec) {
            m_PlayingSec = ref.playingSec;
        } else {
            // Moves on by at least one frame's time when the animation ends. With the clock at
            // 0.98 s, the animation at 1.00 s and a delta of 0.03 s, the clock goes to 1.01 s;
            // with the animation at 1.05 s it goes to 1.05 s. From the next update on it runs by
            // itself.
            m_PlayingSec += std::max(ref.playingSec - m_PlayingSec, Time::Delta());
            m_IsOverRefAnimTime = true;
        }
    }
    m_PlayingKeyFrameOld = m_PlayingKeyFrame;
    // Rounds down, so 0.05 s is frame 1. The old frame has to be saved first, as it opens the
    // window.
    m_PlayingKeyFrame = static_cast<int>(m_PlayingSec / FRAME_SEC);
}

// Fires the events from the old frame to the current one, both included, so a long update from
// frame 3 to 7 misses nothing in between. The shared edge does not fire twice, because the cursor
// already stands behind an event fired at frame 3. Events have to be sorted by frame, since the
// first one still ahead ends the walk.
template <class Event, class Fire>
void SkillActionPlayer::FireWindow(eSkillActionEventType kind, const std::vector<Event>& events, Fire fire) {
    int& cursor = m_CurrentDataIndices[ToInt(kind)];
    int passed = -1;
    for (int i = cursor; i < Count(events); ++i) {
        const Event& ev = events[i];
        if (ev.m_Frame > m_PlayingKeyFrame) {
            break;
        }
        if (ev.m_Frame >= m_PlayingKeyFrameOld) {
            fire(ev);
        }
        // An event before its window (out of order, or at a negative frame) can never fire; the cursor moves past
        // it all the same, or the play would wait for it for ever.
        passed = i;
    }
    // Stays at -1 when nothing was due, and the cursor is then left where it was.
    if (passed >= 0) {
        cursor = passed + 1;
    }
}

// Kinds fire in this fixed order within one update, whatever their frames. Attaching comes before
// detaching, so an effect or trail that does both in the same window is attached first and then
// let go.
void SkillActionPlayer::FireEvents() {
    using K = eSkillActionEventType;
    FireWindow(K::Solve, m_SAP->m_evSolve, [&](const auto& ev) { UpdateEventSolve_Exec(ev, {}, false); });
    FireWindow(K::DamageAnim, m_SAP->m_evDamageAnim, [&](const auto& ev) { UpdateEventDamageAnim_Exec(ev, {}); });
    FireWindow(K::DamageEffect, m_SAP->m_evDamageEffect, [&](const auto& ev) { UpdateEventDamageEffect_Exec(ev, {}); });
    FireWindow(K::WeaponThrow_Parabola, m_SAG->m_evWeaponThrow_Parabola,
               [&](const auto& ev) { UpdateEventWeaponThrow_Exec(ev); });
    FireWindow(K::WeaponVisible, m_SAG->m_evWeaponVisible, [&](const auto& ev) { UpdateEventWeaponVisible_Exec(ev); });
    FireWindow(K::WeaponReset, m_SAG->m_evWeaponReset, [&](const auto&) { UpdateEventWeaponReset_Exec(); });
    FireWindow(K::EffectPlay, m_SAG->m_evEffectPlay, [&](const auto& ev) { UpdateEventEffectPlay_Exec(ev); });
    FireWindow(K::EffectProjectile_Straight, m_SAG->m_evEffectProjectile_Straight,
               [&](const auto& ev) { LaunchProjectile(ev); });
    FireWindow(K::EffectProjectile_Parabola, m_SAG->m_evEffectProjectile_Parabola,
               [&](const auto& ev) { LaunchProjectile(ev); });
    FireWindow(K::EffectProjectile_Penetrate, m_SAG->m_evEffectProjectile_Penetrate,
               [&](const auto& ev) { LaunchProjectile(ev); });
    FireWindow(K::EffectAttach, m_SAG->m_evEffectAttach, [&](const auto& ev) { UpdateEventEffectAttach_Exec(ev); });
    FireWindow(K::EffectDetach, m_SAG->m_evEffectDetach, [&](const auto& ev) { DetachEffect(ev.m_UniqueID); });
    FireWindow(K::TrailAttach, m_SAG->m_evTrailAttach, [&](const auto& ev) { UpdateEventTrailAttach_Exec(ev); });
    FireWindow(K::TrailDetach, m_SAG->m_evTrailDetach, [&](const auto& ev) { DetachTrail(ev.m_UniqueID); });
    FireWindow(K::PlaySE, m_SAG->m_evPlaySE, [&](const auto& ev) {
        if (m_BattleSystem) {
            m_BattleSystem->PlayBattleCue(ev.m_CueName);
        }
    });
    FireWindow(K::PlayVoice, m_SAG->m_evPlayVoice, [&](const auto& ev) { UpdateEventPlayVoice_Exec(ev); });
}

void SkillActionPlayer::UpdateWeaponThrows() {
    for (WeaponThrowData& data : m_WeaponThrowDatas) {
        if (!data.m_Movement) {
            continue;
        }
        std::vector<SkillActionMovementBase::Arrival> arrivals;
        // The arrival list is not read; the false return alone marks the landing. A stopped mover
        // goes on returning false, so OnWeaponArrival runs each update for as long as the slot
        // holds its m_Movement.
        if (!data.m_Movement->Update(arrivals)) {
            OnWeaponArrival(data);
        } else if (data.m_RotationLinkAnim && data.m_RotationTarget && data.m_RotationSource) {
            // While in flight the weapon copies the world rotation of the hand it left, so it
            // keeps turning with the animation.
            data.m_RotationTarget->SetRotation(data.m_RotationSource->Rotation());
        }
    }
}

void SkillActionPlayer::ReturnEndedEffects() {
    // Walks backwards because erasing shifts the later entries: removing index 1 of 4 moves only 2
    // and 3, which have been checked. Empty handles are dropped too.
    for (int i = Count(m_ActiveEffectList) - 1; i >= 0; --i) {
        const Handle<EffectHandler> effect = m_ActiveEffectList[i];
        if (!effect || !effect->IsPlaying()) {
            ReturnToCache(effect);
            m_ActiveEffectList.erase(m_ActiveEffectList.begin() + i);
        }
    }
}

bool SkillActionPlayer::HasWaitingEvent() const {
    using K = eSkillActionEventType;
    // A cursor reaches the size once every event of its kind has been passed, fired or not. A new
    // event kind needs a line below as well, or the play could end before its frame comes.
    // EffectAttach and EffectDetach have no line; TrailAttach and TrailDetach do.
    const auto waits = [&](K kind, int size) { return m_CurrentDataIndices[ToInt(kind)] < size; };
    // Attach and detach events that are still to come do not hold the play.
    return waits(K::Solve, Count(m_SAP->m_evSolve)) || waits(K::DamageAnim, Count(m_SAP->m_evDamageAnim)) ||
           waits(K::DamageEffect, Count(m_SAP->m_evDamageEffect)) ||
           waits(K::EffectPlay, Count(m_SAG->m_evEffectPlay)) ||
           waits(K::EffectProjectile_Straight, Count(m_SAG->m_evEffectProjectile_Straight)) ||
           waits(K::EffectProjectile_Parabola, Count(m_SAG->m_evEffectProjectile_Parabola)) ||
           waits(K::EffectProjectile_Penetrate, Count(m_SAG->m_evEffectProjectile_Penetrate)) ||
           waits(K::TrailAttach, Count(m_SAG->m_evTrailAttach)) ||
           waits(K::TrailDetach, Count(m_SAG->m_evTrailDetach)) ||
           waits(K::WeaponThrow_Parabola, Count(m_SAG->m_evWeaponThrow_Parabola)) ||
           waits(K::WeaponVisible, Count(m_SAG->m_evWeaponVisible)) ||
           waits(K::WeaponReset, Count(m_SAG->m_evWeaponReset)) || waits(K::PlaySE, Count(m_SAG->m_evPlaySE)) ||
           waits(K::PlayVoice, Count(m_SAG->m_evPlayVoice));
}

// Ends the play once nothing holds it. Each check returns early while its part is still busy, so
// m_IsPlaying falls only when all of them pass in the same update.
void SkillActionPlayer::UpdatePlayingStatus() {
    // ReturnEndedEffects has already taken out the finished ones in this update, so a plain test
    // for entries is enough.
    if (!m_ActiveEffectList.empty()) {
        return;
    }
    // An attached effect holds the play only while it is playing; one that has stopped may stay in
    // the list.
    for (const auto& [id, attached] : m_AttachedEffectList) {
        if (attached.m_EffectHndl && attached.m_EffectHndl->IsPlaying()) {
            return;
        }
    }
    for (const auto& [id, projectile] : m_ProjectileEffectList) {
        // A projectile counts by its movement, so one that has landed no longer holds the play
        // though its entry remains.
        if (projectile->Movement() && projectile->Movement()->IsMoving()) {
            return;
        }
    }
    for (const WeaponThrowData& data : m_WeaponThrowDatas) {
        if (data.m_Movement && data.m_Movement->IsMoving()) {
            return;
        }
    }
    for (const auto& [chara, set] : m_PlayingEffectSets) {
        if (set && set->IsPlaying(false)) {
            return;
        }
    }
    if (HasWaitingEvent()) {
        return;
    }
    m_IsPlaying = false;
}

void SkillActionPlayer::SolveCallback(const std::string& callbackKey, const Handle<CharacterHandler>& target,
                                      bool isSkip) {
    const SkillActionPlan::CallbackData* callback = m_SAP ? m_SAP->FindCallback(callbackKey) : nullptr;
    if (!callback) {
        return;
    }
    // With a target the record is key plus node name, so a shot through three characters solves
    // once for each of them. For key "hit" and a node "A" the record is "hitA". Names have to
    // differ between targets, or the second would count as done.
    const std::string endKey = target ? callbackKey + target->GetNode()->Name() : callbackKey;
    // The insert fails when this record exists, which is how several shots with one key solve it a
    // single time. The record is made before the solves run, so a repeated call from within them
    // finds it.
    if (!m_CallbackEnd.insert(endKey).second) {
        return;
    }
    for (const SkillActionEvent_Solve& ev : callback->m_evSolve) {
        // Left out when a shot arrives; a skip runs them all.
        if (isSkip || ev.m_Frame != -1) {
            UpdateEventSolve_Exec(ev, target, false);
        }
    }
}

// Runs the solves that have not happened yet, first the plan's own and then those of each shot and
// throw. Of the plan's events only solves are made up for; damage animations and damage effects
// are not run from here.
void SkillActionPlayer::Skip() {
    if (!m_SAP || !m_SAG) {
        m_IsPlaying = false;
        return;
    }
    // Starts at the cursor, so solves already fired are not repeated, and moves it along so that
    // none is left waiting.
    int& solveCursor = m_CurrentDataIndices[ToInt(eSkillActionEventType::Solve)];
    for (; solveCursor < Count(m_SAP->m_evSolve); ++solveCursor) {
        UpdateEventSolve_Exec(m_SAP->m_evSolve[solveCursor], {}, true);
    }
    // Each callback is recorded as an arrival records it, so that shots sharing a key solve it once, as in a play. A
    // shot without a key has no callback to skip to.
    const auto skipTo = [this](const std::string& callbackKey) {
        if (!callbackKey.empty()) {
            SolveCallback(callbackKey, {}, true);
        }
    };
    for (const auto& ev : m_SAG->m_evEffectProjectile_Straight) {
        skipTo(ev.m_CallbackKey);
    }
    for (const auto& ev : m_SAG->m_evEffectProjectile_Parabola) {
        skipTo(ev.m_CallbackKey);
    }
    // A penetrating shot solves for each target separately, so its callback is run with the
    // targets themselves and not with the bare key.
    for (const auto& ev : m_SAG->m_evEffectProjectile_Penetrate) {
        if (ev.m_CallbackKey.empty() || !m_SAP->FindCallback(ev.m_CallbackKey)) {
            continue;
        }
        std::vector<Handle<CharacterHandler>> targets;
        // Called only for the characters it writes to targets; the positions it returns are
        // dropped.
        GetEffectPos(ev.m_TargetPosType, ev.m_TargetPosLocatorType, {}, false, &targets);
        for (const auto& target : targets) {
            SolveCallback(ev.m_CallbackKey, target, true);
        }
    }
    for (const auto& ev : m_SAG->m_evWeaponThrow_Parabola) {
        skipTo(ev.m_CallbackKey);
    }
    // Lowering the flag stops LateUpdate, so shots in flight stay where they are. Their effects
    // remain held until Destroy.
    m_IsPlaying = false;
}

// Hands back or destroys what the play still holds, then forgets the plan, the graphics and the
// owner. What Setup stored is kept, so another Play needs no new Setup.
void SkillActionPlayer::Destroy() {
    m_TgtCharaList.reset();
    m_MyCharaList.reset();
    for (const auto& effect : m_ActiveEffectList) {
        ReturnToCache(effect);
    }
    m_ActiveEffectList.clear();
    for (auto& [id, projectile] : m_ProjectileEffectList) {
        // The projectile is told to clean up before the map deletes it.
        projectile->Destroy();
    }
    m_ProjectileEffectList.clear();
    for (auto& [id, attached] : m_AttachedEffectList) {
        ReturnToCache(attached.m_EffectHndl);
    }
    m_AttachedEffectList.clear();
    for (auto& [id, trail] : m_AttachedTrailList) {
        ReturnToCache(trail);
    }
    m_AttachedTrailList.clear();
    for (auto& [chara, sets] : m_StackEffectSets) {
        for (const auto& set : sets) {
            if (set) {
                set->Destroy();
            }
        }
        sets.clear();
    }
    m_StackEffectSets.Clear();
    for (auto& [chara, set] : m_PlayingEffectSets) {
        if (set) {
            set->Destroy();
        }
    }
    m_PlayingEffectSets.Clear();
    // Forgetting the records lets the same callback keys solve again in the next play.
    m_CallbackEnd.clear();
    GetRefAnimTimeCallback = nullptr;
    m_SAG = nullptr;
    m_Owner = {};
    m_SAP = nullptr;
    for (WeaponThrowData& data : m_WeaponThrowDatas) {
        data.Clear();
    }
    m_IsPlaying = false;
}

void SkillActionPlayer::StackEffectSetDictionary(const Ref<SkillActionEffectSet>& effectSet) {
    // The set must not be null. Sets for one target are appended and later played in that order,
    // while different targets have separate queues.
    const Handle<CharacterHandler>& target = effectSet->TargetCharaHndl();
    if (auto* sets = m_StackEffectSets.Find(target)) {
        sets->push_back(effectSet);
    } else {
        m_StackEffectSets.Add(target, {effectSet});
    }
}

void SkillActionPlayer::UpdateEffectSet() {
    // Sets that are playing move on first, so one that ends here makes room for the next in the
    // same update.
    for (auto& [chara, set] : m_PlayingEffectSets) {
        if (set) {
            set->Update();
        }
    }
    for (auto& [chara, sets] : m_StackEffectSets) {
        const Ref<SkillActionEffectSet>* playing = m_PlayingEffectSets.Find(chara);
        // A queue waits while its target's current set is playing, so pop-ups on one character do
        // not overlap.
        if (sets.empty() || (playing && *playing && (*playing)->IsPlaying(false)) || !sets.front()) {
            continue;
        }
        // Takes its own reference before the erase, which destroys the entry in the queue. The
        // emptied queue stays in the map, because IsPlayingEffect finds the running sets through
        // its keys.
        const Ref<SkillActionEffectSet> next = sets.front();
        sets.erase(sets.begin());
        m_PlayingEffectSets.Set(chara, next);
        StartRoutine(next->Play(m_BattleSystem ? m_BattleSystem->MainCamera() : Handle<Camera>(), OwnerTransform(),
                                m_BattleSystem ? m_BattleSystem->PopUpIconView() : nullptr));
    }
}

bool SkillActionPlayer::IsPlayingEffect() const {
    // True while a target has a set waiting or one playing. Walking the stack map covers the
    // playing sets too, since a set started by UpdateEffectSet leaves its target's key there.
    for (const auto& [chara, sets] : m_StackEffectSets) {
        if (!sets.empty()) {
            return true;
        }
        const Ref<SkillActionEffectSet>* playing = m_PlayingEffectSets.Find(chara);
        if (playing && *playing && (*playing)->IsPlaying(true)) {
            return true;
        }
    }
    return false;
}
