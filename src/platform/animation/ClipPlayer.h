#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipChannel.h"

class ClipPlayer;

/// A clip in a player, under a name. Its fields but its name may be written, and it may be enabled or put on another
/// layer, at any time.
class ClipState {
public:
    float Length() const { return clip->Length(); }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float normalized) { time = normalized * Length(); }
    bool IsEnabled() const { return m_IsEnabled; }
    /// Its player, which walks only the enabled states, hears of it.
    void SetEnabled(bool isEnabled);
    int Layer() const { return m_Layer; }
    /// A higher layer wins over a lower one. Its player, which keeps its states in their layers' order, hears of it.
    void SetLayer(int layer);

    /// Its key in its player, set as it is added.
    std::string name;
    Ref<AnimationClip> clip;
    /// Seconds, not wrapped.
    float time = 0;
    float speed = 1;
    float weight = 0;
    /// Default plays once.
    WrapMode wrapMode = WrapMode::Default;

private:
    friend class ClipPlayer;
    struct Binding {
        /// The curve's keys in its clip's layout; none for a curve that gives `held` at every moment.
        std::span<const CurveKey> keys;
        float held;
        int channel;
        int axis;
        /// Where the curve's key after the last sample's moment lies, so that the next sample, close by, finds it
        /// without a search.
        int nextKey = 0;
    };

    float WrappedTime() const;
    void FadeTo(float target, float seconds);

    /// Whether its bindings were made for the clip it has now.
    bool IsBound() const { return m_Bindings && m_BoundClip == clip; }
    /// Tells the player that its list of enabled states, or their layers' order, may have changed.
    void TellPlayer() const;

    /// The player that holds it; empty once it is removed.
    Handle<ClipPlayer> m_Player;
    int m_Layer = 0;
    bool m_IsEnabled = false;

    std::optional<std::vector<Binding>> m_Bindings;
    /// The clip whose layout the bindings read, held so that they stay sound while `clip` is given another until the
    /// state is bound again.
    Ref<AnimationClip> m_BoundClip;
    float m_TargetWeight = 0;
    /// Weight a second; 0 when it is not fading.
    float m_FadeRate = 0;
    /// So that an event at the very start fires.
    bool m_IsAtStart = true;
};

/// Plays and blends clips on the tree under its node, after the frame's updates.
class ClipPlayer : public Component {
    COMPONENT(ClipPlayer, Component);

public:
    /// Under the clip's own name when none is given. Replaces a state of that name.
    Ref<ClipState> AddClip(const Ref<AnimationClip>& clip, std::string name = {});
    void RemoveClip(std::string_view name);
    /// Empty when there is none.
    Ref<ClipState> State(std::string_view name) const;
    /// Where a caller that asks for one state every frame found it last: its place in the list and the state itself.
    struct StateHint {
        int index = -1;
        /// Held weakly: it is told apart by its owner, which no other state can be given while the hint holds it.
        std::weak_ptr<ClipState> found;
    };
    /// The state of that name, as State(name) finds it, without a share of it (nothing past the call may keep it).
    /// While the very state that the hint found last stands at its place, that is the one, and no name is read: a
    /// state's name is set once, as it is added, and a state added under a name replaces the one of that name.
    /// Otherwise the list is searched and the hint moved.
    ClipState* FindState(std::string_view name, StateHint& hint) const;
    /// The state that the hint found last, while it stands at the hint's place; none otherwise.
    ClipState* StateAt(const StateHint& hint) const;
    const std::vector<Ref<ClipState>>& States() const { return m_States; }

    const std::string& AutoPlay() const { return autoPlay; }

    /// Stops the other states of its layer. One that already plays goes on. False for an unknown name.
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float seconds);
    /// Stopping rewinds, and leaves the pose as it is.
    void Stop(std::string_view name);
    void Stop();
    /// From now on nothing starts by itself when the player is enabled.
    void CancelAutoPlay() { autoPlay.clear(); }
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    /// Poses the tree by the states as they are now.
    void Sample();
    /// Moves the states on, fires their events and samples. The frame loop calls it.
    void Advance(float seconds);
    /// Looks the tracks' nodes up again, after the tree has changed.
    void Rebind();

    void OnFieldsSet() override;

private:
    friend class ClipState;

    void OnEnable() override;
    void OnDisable() override;
    void Bind(ClipState& state);
    void AdvanceState(ClipState& state, float seconds);
    /// Lists the enabled states in their order, and whether all states are in their layers' order.
    void ListPlaying();
    void CollectEvents(const ClipState& state, float from, float to);
    static void StopState(ClipState& state);

    std::vector<Ref<AnimationClip>> clips;
    /// The clip that starts whenever the player is enabled.
    std::string autoPlay;

    /// Samples; with a step, moves the enabled states on by it first.
    void Sample(std::optional<float> advanceBy);

    std::vector<Ref<ClipState>> m_States;
    /// The enabled states in `m_States`' order, listed again only after a state is enabled, disabled, given another
    /// layer, added or removed (`m_IsPlayingChanged`), so that a frame walks only what plays. A state that stops
    /// while the list is walked stays in it, disabled, until the states are listed again.
    std::vector<Ref<ClipState>> m_Playing;
    bool m_IsPlayingChanged = false;
    /// Whether `m_States` was in its layers' order, from the top down, when `m_Playing` was listed.
    bool m_AreStatesInLayersOrder = true;
    std::vector<ClipChannel> m_Channels;
    std::vector<ClipEvent> m_DueEvents;

    /// What a sample was made from: each state that weighed in, with its weight and the moment of its clip.
    struct Sampled {
        ClipState* state;
        const AnimationClip* clip;
        float weight;
        float time;
        int layer;
        bool operator==(const Sampled& other) const;
    };
    /// The last sample's, kept while its channels still hold its values; empty when there is none.
    std::optional<std::vector<Sampled>> m_LastSampled;
    std::vector<Sampled> m_Sampling;
};
