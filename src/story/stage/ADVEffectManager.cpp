/*
 * Plays the effects of a story under the manager's own node and keeps one list entry for each
 * playing, which goes from playing or looping to done. Every way of starting an effect ends in the
 * PlayProcess that takes a PlayProcessArgument, which borrows an instance from the shared effect
 * manager and adds the entry. Update then drives the rest: it ends what has finished, starts the
 * requests that waited for it, moves the preset on through its start, loop and end, and drops
 * ended entries without a unique id. Prepare has to come first, because emotions are looked up
 * through the player it stores.
 */
#include "story/stage/ADVEffectManager.h"

#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "story/player/ADVPlayer.h"
#include "system/GameSystem.h"

FIELDS(ADVEffectManager);

namespace {

using Playing = ADVEffectManager::ADVEffectHandlerWrapper;
using State = ADVEffectManager::eEffectPlayState;

// Unloaded as a whole pack when the story is over, besides the single effects recorded in the
// loaded list.
constexpr const char* EMOTION_PACK = "ef_ADV_emo";
constexpr float SCREEN_EFFECT_SCALE = 0.18740629f;
/// Over the cast's canvas.
constexpr int SORTING_ORDER = 1;

EffectManager& Effects() {
    return *GameSystem::Inst()->EffectMng();
}

WrapMode PlayModeOf(bool loop) {
    return loop ? WrapMode::Loop : WrapMode::ClampForever;
}

} // namespace

// Without a handler the state stays at its initial Done, which is how an effect that could not be
// played counts as ended. With one, the handler's own wrap mode decides between Play and PlayLoop,
// not the mode in the request.
ADVEffectManager::ADVEffectHandlerWrapper::ADVEffectHandlerWrapper(const PlayProcessArgument& request,
                                                                   const Handle<EffectHandler>& handler)
    : m_PlayType(request.m_PlayType), m_UniqueId(request.m_EffectUniqueId), m_EffectID(request.m_EffectID),
      m_EffectHandler(handler) {
    if (handler) {
        m_PlayState = handler->GetWrapMode() == WrapMode::Loop ? State::PlayLoop : State::Play;
    }
}

Handle<Node> Playing::GetEffectTransform() const {
    return m_EffectHandler ? m_EffectHandler->GetNode() : nullptr;
}

bool Playing::IsEffectPlaying() const {
    return m_EffectHandler && m_EffectHandler->IsPlaying();
}

// The handle is emptied before the instance is given back, so a second call finds nothing to
// return. The checks on the game system matter because OnDestroy also leads here, and the system
// may be gone by then.
void Playing::DestroyEffectHandler() {
    const auto handler = std::exchange(m_EffectHandler, {});
    if (handler && GameSystem::Inst() && GameSystem::Inst()->EffectMng()) {
        Effects().DestroyToCache(handler);
    }
}

// Leaves the entry in the manager's list, since callers do this while they iterate over that list.
// Erasing is left to ReleaseRemovedEffect, and calling this twice does no harm.
void Playing::Remove() {
    DestroyEffectHandler();
    m_PlayState = State::Done;
}

// Only drops the handle. Returning the instance to the cache here would take it away from the
// newer entry that now plays it.
void Playing::Abandon() {
    m_EffectHandler = nullptr;
    m_PlayState = State::Done;
}

// Does nothing unless it is looping. The change to Play makes the manager count it from here on as
// an effect that plays once.
void Playing::LoopEnd() {
    if (m_PlayState != State::PlayLoop || !m_EffectHandler) {
        return;
    }
    CorvelAnimCtrl& animation = *m_EffectHandler->GetAnimCtrl();
    // Puts the time inside a single cycle before looping is switched off. With a clip of 2 seconds
    // at a normalized time of 0.25 it becomes 0.5, which leaves 1.5 seconds to play; a normalized
    // time above 1 gives the clip's end.
    animation.m_AnimationPlayTime = m_EffectHandler->GetMaxSec() * Clamp01(animation.m_NormalizedPlayTime);
    animation.m_WrapMode = WrapMode::ClampForever;
    m_PlayState = State::Play;
}

// A request that waits by unique id holds no instance and reads as Done here, so StartFollowUps
// has to check the id as well.
State ADVEffectManager::WaitPrecedingEffectInformation::GetPrecedingEffectState() const {
    return m_PrecedingInstance ? m_PrecedingInstance->GetPlayState() : State::Done;
}

void ADVEffectManager::Prepare(const Handle<ADVPlayer>& player) {
    m_Player = player;
    // What a story before left playing goes back to the pool before its list is dropped: dropped as it is, it would
    // play on, lent out for good. The loaded list stays, so that what it names is still unloaded in the end.
    StopAllEffect();
    m_NeedList.clear();
    m_EffectHandlerList.clear();
    m_WaitInfoList.clear();
}

bool ADVEffectManager::IsDonePrepare() const {
    return !Effects().IsLoadingAny();
}

std::string ADVEffectManager::GetEffectIDByEmotionID(const std::string& emotionID) const {
    return m_Player->GetADVEmotionParam(emotionID).m_EffectID;
}

// An id is recorded only when the effect manager accepts the load. A repeated id is therefore
// loaded once, while one that was refused is tried again at the next call.
void ADVEffectManager::LoadEffect(const std::string& effectID) {
    if (!effectID.empty() && !Contains(m_LoadedList, effectID) && Effects().LoadSingleEffect(effectID, true)) {
        m_LoadedList.push_back(effectID);
    }
}

void ADVEffectManager::LoadAllNeedEffect() {
    for (const std::string& effectID : m_NeedList) {
        LoadEffect(effectID);
    }
}

// Everything is stopped first, so that no entry still holds an instance of an effect about to be
// unloaded. Effects that stay loaded are stopped too.
void ADVEffectManager::UnloadAllNotNeedEffect() {
    StopAllEffect();
    // Goes over a copy, because RemoveFirst changes the loaded list inside the loop.
    for (const std::string& effectID : std::vector(m_LoadedList)) {
        if (!Contains(m_NeedList, effectID)) {
            Effects().UnloadSingleEffect(effectID);
            RemoveFirst(m_LoadedList, effectID);
        }
    }
}

// The story is over: besides stopping and unloading everything, nothing is left to start later (a follow-up or a
// preset stage of an effect no longer loaded), and the lists are emptied, so that a next story loads its effects
// again instead of taking them for loaded still.
void ADVEffectManager::DestroyAllEffect() {
    m_WaitInfoList.clear();
    m_Preset.reset();
    // With nothing marked as needed, the next call unloads every effect in the loaded list.
    ClearNeedList();
    UnloadAllNotNeedEffect();
    Effects().UnloadPack(EMOTION_PACK);
}

void ADVEffectManager::Play(const std::string& effectID, Vector3 position, Quaternion rotation, bool loop,
                            bool isBehind) {
    PlayProcess(ePlayType::Normal, effectID, position, rotation, loop, isBehind);
}

void ADVEffectManager::PlayScreen(const std::string& effectID, Vector3 position, Quaternion rotation, bool loop,
                                  bool isBehind) {
    PlayProcess(ePlayType::Screen, effectID, position, rotation, loop, isBehind);
}

// The emotion is turned into an effect id at once, so the entry is stored, stopped and waited for
// under the effect id.
void ADVEffectManager::PlayEmo(const std::string& emotionID, Vector3 position, Quaternion rotation, bool loop,
                               bool isBehind) {
    PlayProcess(ePlayType::Emo, GetEffectIDByEmotionID(emotionID), position, rotation, loop, isBehind);
}

void ADVEffectManager::PlayLoopProcess(ePlayType type, const std::string& effectID, Vector3 position,
                                       Quaternion rotation, bool isBehind) {
    PlayProcess(type, effectID, position, rotation, true, isBehind);
}

void ADVEffectManager::PlayNormalProcess(ePlayType type, const std::string& effectID, Vector3 position,
                                         Quaternion rotation, bool isBehind) {
    PlayProcess(type, effectID, position, rotation, false, isBehind);
}

void ADVEffectManager::PlayProcess(ePlayType type, const std::string& effectID, Vector3 position, Quaternion rotation,
                                   bool loop, bool isBehind) {
    PlayProcess(type, effectID, position, rotation, PlayModeOf(loop), isBehind);
}

// Playings started without an id share the default of -1. They never replace one another, and
// Update erases them once they have ended.
void ADVEffectManager::PlayProcess(ePlayType type, const std::string& effectID, Vector3 position, Quaternion rotation,
                                   WrapMode playMode, bool isBehind) {
    PlayProcess(type, DEFAULT_UNIQUE_EFFECT_ID, effectID, position, rotation, playMode, isBehind);
}

void ADVEffectManager::PlayProcess(ePlayType type, int effectUniqueId, const std::string& effectID, Vector3 position,
                                   Quaternion rotation, WrapMode playMode, bool isBehind) {
    PlayProcess({type, effectUniqueId, effectID, position, rotation, playMode, isBehind});
}

// Always adds and returns an entry, even when no instance could be had, so callers can wait on the
// result without checking it for null.
Ref<Playing> ADVEffectManager::PlayProcess(const PlayProcessArgument& argument) {
    // Only ids from 0 up are unique. The default -1 is shared by many entries, so looking it up
    // would end an unrelated playing.
    if (const auto former = argument.m_EffectUniqueId >= 0 ? GetEffect(argument.m_EffectUniqueId) : nullptr) {
        if (former->GetPlayState() != State::Done) {
            // Stopping goes by effect id, so other playings of the same effect end together with
            // the former one.
            Stop(former->GetEffectId());
        }
        // Also once it has just been stopped: a question about the id is answered by its first instance, which would
        // otherwise stay the stopped one and report the new playing as ended from its start.
        ReleaseRemovedEffect(argument.m_EffectUniqueId);
    }
    const Vector3 scale = GetNode()->LocalScale();
    // Makes up for the node's scale: with an x scale of 2, a requested x of 10 is passed on as 5.
    // The z value goes through unchanged, and neither the x nor the y scale may be zero.
    const Vector3 position{argument.m_Position.x / scale.x, argument.m_Position.y / scale.y, argument.m_Position.z};
    const auto handler = Effects().PlayUnManaged(argument.m_EffectID, position, argument.m_Rotation, GetNode(), true,
                                                 argument.m_PlayMode, SORTING_ORDER, 1, m_IsPlaySE);
    if (handler) {
        // A pool that is used up lends out an instance that still plays.
        for (const auto& playing : m_EffectHandlerList) {
            // The older entry has to let go before the new one is added. If both held the
            // instance, ending the older one would return it to the cache while the new one plays.
            if (playing->GetEffectHandler() == handler) {
                playing->Abandon();
            }
        }
        handler->SetLayer(Layers::IndexOf(argument.m_isBehind ? "BG" : "Default"));
        // The only place where the type changes how the instance is set up; Normal and Emo are
        // treated alike here.
        if (argument.m_PlayType == ePlayType::Screen) {
            handler->SetScale(SCREEN_EFFECT_SCALE);
        }
    }
    // With an empty handler the entry is Done from the start, so whatever waits for it goes ahead
    // at the next StartFollowUps.
    return m_EffectHandlerList.emplace_back(MakeRef<Playing>(argument, handler));
}

// The waiting request keeps its own reference to the first playing, so its state can still be read
// after the entry has been erased from the list.
void ADVEffectManager::PlayAndReserveNextEffect(const PlayProcessArgument& argument,
                                                const PlayProcessArgument& nextEffectArgument) {
    AddWaitPrecedingEffectInformation({.m_PrecedingInstance = PlayProcess(argument), .m_Request = nextEffectArgument});
}

// Both effects share the position, the rotation and the side of the cast; only type, id and play
// mode differ.
void ADVEffectManager::PlayAndReserveNextEffect(ePlayType playType, const std::string& effectID, Vector3 position,
                                                Quaternion rotation, WrapMode playMode, ePlayType nextPlayType,
                                                const std::string& nextEffectID, WrapMode nextPlayMode, bool isBehind) {
    PlayAndReserveNextEffect(
        {playType, DEFAULT_UNIQUE_EFFECT_ID, effectID, position, rotation, playMode, isBehind},
        {nextPlayType, DEFAULT_UNIQUE_EFFECT_ID, nextEffectID, position, rotation, nextPlayMode, isBehind});
}

void ADVEffectManager::AddWaitPrecedingEffectInformation(WaitPrecedingEffectInformation info) {
    m_WaitInfoList.push_back(std::move(info));
}

// The preceding effect need not have started yet. As long as no entry has the id its state is
// None, not Done, and the request goes on waiting.
void ADVEffectManager::AddWaitPrecedingEffectInformation(int precedingUniqueId, const PlayProcessArgument& request) {
    AddWaitPrecedingEffectInformation({.m_PrecedingUniqueId = precedingUniqueId, .m_Request = request});
}

// The order matters. Finished entries must become Done first, so that follow-ups and the next
// preset stage start in this same update without a gap, and entries are erased only after both
// have looked at them.
void ADVEffectManager::Update() {
    for (const auto& effect : m_EffectHandlerList) {
        if (!effect->IsEffectPlaying()) {
            effect->Remove();
        }
    }
    StartFollowUps();
    UpdatePreset();
    // Ended entries with a unique id stay, since the script may still ask whether they are done.
    ReleaseRemovedEffect(DEFAULT_UNIQUE_EFFECT_ID);
}

void ADVEffectManager::StartFollowUps() {
    for (auto waiting = m_WaitInfoList.begin(); waiting != m_WaitInfoList.end();) {
        const int uniqueId = waiting->m_PrecedingUniqueId;
        // Both conditions must hold. For a request that waits on id 5, the state None before it
        // starts and Play while it runs keep it waiting, and Done releases it. With the default id
        // only the instance counts.
        if (waiting->GetPrecedingEffectState() == State::Done &&
            (uniqueId == DEFAULT_UNIQUE_EFFECT_ID || IsDonePlaying(uniqueId))) {
            // The request is read in place, so it is erased only after it has been played.
            // PlayProcess adds to the effect list and leaves the waiting list alone, which keeps
            // the iterator valid.
            PlayProcess(waiting->m_Request);
            waiting = m_WaitInfoList.erase(waiting);
        } else {
            ++waiting;
        }
    }
}

// Only stores the three stages and replaces any earlier preset; nothing plays before PlayPreset or
// PlayPresetScreen. Those also overwrite the isBehind given here with their own.
void ADVEffectManager::PresetEffectLoop(const std::string& st, const std::string& lp, const std::string& ed,
                                        bool ignoreParticle, bool isBehind) {
    m_Preset = EffectPreset{.st = st, .lp = lp, .ed = ed, .m_ignoreParticle = ignoreParticle, .isBehind = isBehind};
}

void ADVEffectManager::PlayPreset(Vector3 position, Quaternion rotation, bool isBehind) {
    StartPreset(ePlayType::Normal, position, rotation, isBehind);
}

void ADVEffectManager::PlayPresetScreen(Vector3 position, Quaternion rotation, bool isBehind) {
    StartPreset(ePlayType::Screen, position, rotation, isBehind);
}

void ADVEffectManager::StartPreset(ePlayType type, Vector3 position, Quaternion rotation, bool isBehind) {
    // A preset played before any was defined plays nothing: there are no stages to play.
    if (!m_Preset) {
        return;
    }
    m_Preset->pos = position;
    m_Preset->rot = rotation;
    m_Preset->isBehind = isBehind;
    // Stays true until LoopEnd names the loop effect. If that happens during the start stage, the
    // loop stage is played once instead of looping.
    m_Preset->isLoop = true;
    m_Preset->m_Step = EffectPreset::eStep::Start;
    PlayPresetStage(type, m_Preset->st, false);
}

// Needs a preset to be set. A stage that cannot be played has no handler, so the next UpdatePreset
// moves straight on to the one after it.
void ADVEffectManager::PlayPresetStage(ePlayType type, const std::string& effectID, bool loop) {
    m_Preset->m_Stage = PlayProcess(
        {type, DEFAULT_UNIQUE_EFFECT_ID, effectID, m_Preset->pos, m_Preset->rot, PlayModeOf(loop), m_Preset->isBehind});
}

// Advances by at most one stage a call. Normally a stage is over when Update has ended its entry
// and the handler is empty; with m_ignoreParticle it is over as soon as its clip has run out.
void ADVEffectManager::UpdatePreset() {
    using eStep = EffectPreset::eStep;
    if (!m_Preset || !m_Preset->m_Stage || m_Preset->m_Step == eStep::Finished) {
        return;
    }
    const Ref<Playing> stage = m_Preset->m_Stage;
    if (const auto handler = stage->GetEffectHandler()) {
        // A looping stage is in PlayLoop and so never counts as over, whatever its time. LoopEnd
        // turns it to Play, and then reaching the clip's length ends it.
        const bool isClipOver =
            stage->GetPlayState() == State::Play && handler->GetPlayingSec() >= handler->GetMaxSec();
        if (!m_Preset->m_ignoreParticle || !isClipOver) {
            return;
        }
        // The remaining particles play on beside the next stage. The entry stays in the list, and
        // Update ends it when the handler stops playing.
        handler->DisableOtherThanParticles(0);
    }
    if (m_Preset->m_Step == eStep::Start) {
        m_Preset->m_Step = eStep::Loop;
        PlayPresetStage(stage->GetPlayType(), m_Preset->lp, m_Preset->isLoop);
    } else {
        // Finished means that the end stage has been started, not that it has ended. Nothing is
        // left to follow it, so the preset needs no more updates.
        m_Preset->m_Step = eStep::Finished;
        PlayPresetStage(stage->GetPlayType(), m_Preset->ed, false);
    }
}

// Ends the entries without erasing them. Requests that waited for one of them see it as Done and
// start at the next Update.
void ADVEffectManager::Stop(const std::string& effectID) {
    for (const auto& effect : m_EffectHandlerList) {
        if (effect->GetEffectId() == effectID) {
            effect->Remove();
        }
    }
}

void ADVEffectManager::StopAllEffect() {
    for (const auto& effect : m_EffectHandlerList) {
        effect->Remove();
    }
}

// Covers both a loop that already runs and one still to come in the preset, for which clearing
// isLoop makes the stage play once.
void ADVEffectManager::LoopEnd(const std::string& effectID) {
    for (const auto& effect : FilterEffects(State::PlayLoop, effectID)) {
        effect->LoopEnd();
    }
    if (m_Preset && m_Preset->lp == effectID) {
        m_Preset->isLoop = false;
    }
}

bool ADVEffectManager::IsDonePlayingAllFromEffectIdIgnoreLoop(const std::string& effectID) const {
    // A follow-up counts only while the effect before it plays once. If A is followed once by B,
    // asking for B gives false from the start of A to the end of B; behind a looping A it is not
    // counted, as that may never end.
    const auto followsOnce = [&](const WaitPrecedingEffectInformation& waiting) {
        return waiting.m_Request.m_EffectID == effectID && waiting.m_Request.m_PlayMode != WrapMode::Loop &&
               waiting.GetPrecedingEffectState() == State::Play;
    };
    return FilterEffects(State::Play, effectID).empty() && std::ranges::none_of(m_WaitInfoList, followsOnce) &&
           !IsComingInPreset(effectID);
}

/// Whether a stage that is yet to start plays it once, with no loop left in between.
bool ADVEffectManager::IsComingInPreset(const std::string& effectID) const {
    using eStep = EffectPreset::eStep;
    if (!m_Preset || !m_Preset->m_Stage || m_Preset->m_Step == eStep::Finished) {
        return false;
    }
    // The loop stage is the one playing now, so only the end is still to come, and it waits for as
    // long as the loop has not been told to end.
    if (m_Preset->m_Step == eStep::Loop) {
        return effectID == m_Preset->ed && m_Preset->m_Stage->GetPlayState() != State::PlayLoop;
    }
    // During the start stage both others are to come, but they count only once LoopEnd has cleared
    // isLoop.
    return !m_Preset->isLoop && (effectID == m_Preset->lp || effectID == m_Preset->ed);
}

bool ADVEffectManager::IsDonePlayingAllFromEmotionIdIgnoreLoop(const std::string& emotionID) const {
    return IsDonePlayingAllFromEffectIdIgnoreLoop(GetEffectIDByEmotionID(emotionID));
}

std::vector<Ref<Playing>> ADVEffectManager::FilterEffects(eEffectPlayState playState,
                                                          const std::string& effectID) const {
    std::vector<Ref<Playing>> found;
    std::ranges::copy_if(m_EffectHandlerList, std::back_inserter(found), [&](const auto& effect) {
        return effect->GetPlayState() == playState && effect->GetEffectId() == effectID;
    });
    return found;
}

// Returns the first entry with the id, or null. PlayProcess keeps this unambiguous by clearing an
// ended entry before it adds a new one with the same id.
Ref<Playing> ADVEffectManager::GetEffect(int uniqueId) const {
    return FindFirst(m_EffectHandlerList, [&](const auto& effect) { return effect->GetUniqueId() == uniqueId; });
}

// None is for an id without an entry: one not started yet, or one whose ended entry was erased.
// IsDonePlaying is false for it.
State ADVEffectManager::GetEffectPlayState(int uniqueId) const {
    const auto effect = GetEffect(uniqueId);
    return effect ? effect->GetPlayState() : State::None;
}

// Erases only Done entries. These hold no handler any more, so no borrowed instance is lost with
// them.
void ADVEffectManager::ReleaseRemovedEffect(int uniqueId) {
    std::erase_if(m_EffectHandlerList, [&](const auto& effect) {
        return effect->GetUniqueId() == uniqueId && effect->GetPlayState() == State::Done;
    });
}

// Includes entries with a unique id, whose state reads as None afterwards.
void ADVEffectManager::ReleaseRemovedEffectAll() {
    std::erase_if(m_EffectHandlerList, [](const auto& effect) { return effect->GetPlayState() == State::Done; });
}
