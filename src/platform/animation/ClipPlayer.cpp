#include "platform/animation/ClipPlayer.h"
#include "platform/core/CurveReading.h"
#include "platform/scene/FrameAccount.h"

FIELDS(ClipPlayer, clips, autoPlay);

static PerRun<std::vector<Handle<ClipPlayer>>> s_Players;

EVERY_FRAME_AS(Animation, "clips") {
    for (size_t i = 0; i < s_Players->size(); ++i) {
        if (ClipPlayer* player = (*s_Players)[i].Get()) {
            World::Guard(player, [&] { player->Advance(Time::Delta()); });
        }
    }
    std::erase(*s_Players, nullptr);
}

float ClipState::WrappedTime() const {
    switch (wrapMode) {
    case WrapMode::Loop: return time == Length() ? time : Repeat(time, Length());
    case WrapMode::PingPong: return PingPong(time, Length());
    default: return Clamp(time, 0, Length());
    }
}

void ClipState::SetEnabled(bool isEnabled) {
    if (m_IsEnabled != isEnabled) {
        m_IsEnabled = isEnabled;
        TellPlayer();
    }
}

void ClipState::SetLayer(int layer) {
    if (m_Layer != layer) {
        m_Layer = layer;
        TellPlayer();
    }
}

void ClipState::TellPlayer() const {
    if (ClipPlayer* player = m_Player.Get()) {
        player->m_IsPlayingChanged = true;
    }
}

void ClipState::FadeTo(float target, float seconds) {
    m_TargetWeight = target;
    m_FadeRate = std::max(std::abs(target - weight), 1e-3f) / seconds;
}

void ClipPlayer::OnFieldsSet() {
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip && !State(clip->Name())) {
            AddClip(clip);
        }
    }
}

void ClipPlayer::OnEnable() {
    s_Players->emplace_back(this);
    if (!autoPlay.empty()) {
        Play(autoPlay);
    }
}

void ClipPlayer::OnDisable() {
    // Emptied and not erased, since the list may be being walked.
    std::replace(s_Players->begin(), s_Players->end(), Handle<ClipPlayer>(this), Handle<ClipPlayer>());
}

Ref<ClipState> ClipPlayer::AddClip(const Ref<AnimationClip>& clip, std::string name) {
    const auto state = MakeRef<ClipState>();
    state->name = name.empty() ? clip->Name() : std::move(name);
    state->clip = clip;
    state->wrapMode = clip->wrapMode;
    state->m_Player = this;
    RemoveClip(state->name);
    m_IsPlayingChanged = true;
    return m_States.emplace_back(state);
}

void ClipPlayer::RemoveClip(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) {
        state->m_Player = nullptr;
        RemoveFirst(m_States, state);
        m_IsPlayingChanged = true;
    }
}

Ref<ClipState> ClipPlayer::State(std::string_view name) const {
    return FindFirst(m_States, [&](const Ref<ClipState>& state) { return state->name == name; });
}

ClipState* ClipPlayer::StateAt(const StateHint& hint) const {
    if (!HasIndex(m_States, hint.index)) {
        return nullptr;
    }
    // The same owner is the same state: the hint's weak share keeps its owner from being made again for another.
    const std::shared_ptr<ClipState>& held = m_States[size_t(hint.index)].Shared();
    return !hint.found.owner_before(held) && !held.owner_before(hint.found) ? held.get() : nullptr;
}

ClipState* ClipPlayer::FindState(std::string_view name, StateHint& hint) const {
    if (ClipState* kept = StateAt(hint)) {
        return kept;
    }
    hint.index = FindIndex(m_States, [&](const Ref<ClipState>& state) { return state->name == name; });
    if (hint.index < 0) {
        hint.found.reset();
        return nullptr;
    }
    hint.found = m_States[size_t(hint.index)].Shared();
    return m_States[size_t(hint.index)].Get();
}

bool ClipPlayer::Play(std::string_view name) {
    return CrossFade(name, 0);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Ref<ClipState> next = State(name);
    if (!next) {
        return false;
    }
    for (const Ref<ClipState>& state : m_States) {
        if (state != next && state->m_IsEnabled && state->m_Layer == next->m_Layer) {
            seconds > 0 ? state->FadeTo(0, seconds) : StopState(*state);
        }
    }
    next->SetEnabled(true);
    if (seconds > 0) {
        next->FadeTo(1, seconds);
    } else {
        next->weight = 1;
        next->m_FadeRate = 0;
    }
    return true;
}

void ClipPlayer::StopState(ClipState& state) {
    state.SetEnabled(false);
    state.time = state.weight = state.m_FadeRate = 0;
    state.m_IsAtStart = true;
}

void ClipPlayer::Stop(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) {
        StopState(*state);
    }
}

void ClipPlayer::Stop() {
    for (const Ref<ClipState>& state : m_States) {
        StopState(*state);
    }
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return State(name) && State(name)->m_IsEnabled;
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(),
                       [](const Ref<ClipState>& state) { return state->m_IsEnabled; });
}

void ClipPlayer::Rebind() {
    m_Channels.clear();
    m_LastSampled.reset();
    for (const Ref<ClipState>& state : m_States) {
        state->m_Bindings.reset();
    }
}

void ClipPlayer::Bind(ClipState& state) {
    state.m_Bindings.emplace();
    state.m_BoundClip = state.clip;
    const ClipKeys& layout = state.clip->Keys();
    for (size_t i = 0; i < state.clip->tracks.size(); ++i) {
        const ClipTrack& track = state.clip->tracks[i];
        // One clip serves models that lack some of its joints.
        const Handle<Node> node = GetNode()->Find(track.path);
        const std::optional<ClipProperty> property = ClipProperty::Parse(track.property);
        if (!node || !property) {
            continue;
        }
        int channel = FindIndex(m_Channels, [&](const ClipChannel& known) { return known.Serves(node, *property); });
        if (channel < 0) {
            channel = Count(m_Channels);
            m_Channels.emplace_back(node, *property);
        }
        const ClipKeys::Track& keys = layout.tracks[i];
        state.m_Bindings->push_back({layout.KeysOf(keys), keys.held, channel, property->axis});
    }
}

bool ClipPlayer::Sampled::operator==(const Sampled& other) const {
    return state == other.state && clip == other.clip && layer == other.layer &&
           std::bit_cast<uint32_t>(weight) == std::bit_cast<uint32_t>(other.weight) &&
           std::bit_cast<uint32_t>(time) == std::bit_cast<uint32_t>(other.time);
}

void ClipPlayer::Sample() {
    Sample(std::nullopt);
}

void ClipPlayer::ListPlaying() {
    m_Playing.clear();
    m_AreStatesInLayersOrder = true;
    const ClipState* above = nullptr;
    for (const Ref<ClipState>& state : m_States) {
        m_AreStatesInLayersOrder = m_AreStatesInLayersOrder && (!above || state->m_Layer <= above->m_Layer);
        if (state->m_IsEnabled) {
            m_Playing.push_back(state);
        }
        above = state.Get();
    }
    m_IsPlayingChanged = false;
}

void ClipPlayer::Sample(std::optional<float> advanceBy) {
    // One walk over the enabled states, which are read from all over memory: each is moved on in the order they are
    // in, as their events are due in it (moving one on changes only itself and the events due), and gathered while
    // they are in their layers' order, from the top down. Should they not be, they are sorted and gathered again.
    if (m_IsPlayingChanged) {
        ListPlaying();
    }
    m_Sampling.clear();
    const auto gather = [&](ClipState& state) {
        if (state.m_IsEnabled && state.weight > 0) {
            m_Sampling.push_back({&state, state.clip.Get(), state.weight, state.WrappedTime(), state.m_Layer});
        }
    };
    for (const Ref<ClipState>& state : m_Playing) {
        if (advanceBy && state->m_IsEnabled) {
            AdvanceState(*state, *advanceBy);
        }
        if (m_AreStatesInLayersOrder) {
            gather(*state);
        }
    }
    if (!m_AreStatesInLayersOrder) {
        std::stable_sort(m_States.begin(), m_States.end(),
                         [](const Ref<ClipState>& a, const Ref<ClipState>& b) { return a->m_Layer > b->m_Layer; });
        ListPlaying();
        for (const Ref<ClipState>& state : m_Playing) {
            gather(*state);
        }
    }
    const bool isBound = std::all_of(m_Sampling.begin(), m_Sampling.end(),
                                     [](const Sampled& sampled) { return sampled.state->IsBound(); });
    // Clips that stand still (held at an end, paused, their weights settled) give what they gave last time: the
    // curves are not read again, and the channels write what they gathered then, which is nothing while their nodes
    // still hold it, and puts back a value that something else changed since.
    if (!isBound || m_LastSampled != m_Sampling) {
        for (ClipChannel& channel : m_Channels) {
            channel.Clear();
        }
        for (const Sampled& sampled : m_Sampling) {
            ClipState& state = *sampled.state;
            if (!state.IsBound()) {
                Bind(state);
            }
            for (ClipState::Binding& binding : *state.m_Bindings) {
                const float value =
                    binding.keys.empty() ? binding.held : EvaluateNear(binding.keys, sampled.time, binding.nextKey);
                m_Channels[binding.channel].Add(binding.axis, value, sampled.weight, sampled.layer);
            }
        }
        m_LastSampled = m_Sampling;
    }
    for (ClipChannel& channel : m_Channels) {
        channel.Apply();
    }
}

void ClipPlayer::CollectEvents(const ClipState& state, float from, float to) {
    const float length = state.Length();
    const float period = state.wrapMode == WrapMode::Loop       ? length
                         : state.wrapMode == WrapMode::PingPong ? 2 * length
                                                                : 0;
    const auto isPassed = [&](float moment) {
        if (period > 0) {
            // Its latest coming, as seen from the end of the step.
            moment += period * (to >= from ? std::floor((to - moment) / period) : std::ceil((to - moment) / period));
        }
        return moment == from ? state.m_IsAtStart : moment >= std::min(from, to) && moment <= std::max(from, to);
    };
    for (const ClipEvent& event : state.clip->events) {
        if (isPassed(event.time) || (state.wrapMode == WrapMode::PingPong && isPassed(period - event.time))) {
            m_DueEvents.push_back(event);
        }
    }
}

void ClipPlayer::AdvanceState(ClipState& state, float seconds) {
    if (state.m_FadeRate > 0) {
        state.weight = MoveTowards(state.weight, state.m_TargetWeight, state.m_FadeRate * seconds);
        if (state.weight == state.m_TargetWeight) {
            state.m_FadeRate = 0;
            if (state.weight == 0) {
                StopState(state);
                return;
            }
        }
    }
    const float from = std::exchange(state.time, state.time + seconds * state.speed);
    if (state.time != from) {
        CollectEvents(state, from, state.time);
        state.m_IsAtStart = false;
    }
}

void ClipPlayer::Advance(float seconds) {
    Sample(seconds);
    // The pose the sample wrote may have been heard (a node shown, a field set) by code that plays, stops or removes
    // a state of this player, after the walk: the list is made again then, so that this frame's end stops exactly
    // the enabled states that the player holds now.
    if (m_IsPlayingChanged) {
        ListPlaying();
    }
    for (const Ref<ClipState>& state : m_Playing) {
        const bool playsOnce = state->wrapMode == WrapMode::Default || state->wrapMode == WrapMode::Once;
        if (state->m_IsEnabled && playsOnce &&
            ((state->speed > 0 && state->time >= state->Length()) || (state->speed < 0 && state->time <= 0))) {
            StopState(*state);
        }
    }
    for (const ClipEvent& event : std::exchange(m_DueEvents, {})) {
        if (!GetNode()->SendMessage(event.method, {&event.argument, 1})) {
            Log::Error("{}: no component lists {}, which its clip calls", GetNode()->Path(), event.method);
        }
    }
}
