#pragma once

#include "platform/animation/AnimationClip.h"

class ABResourceObjectHandler;
class CorvelAnimCtrl;
class RoomObjectCtrlChara;

/// Loads the clips of a furniture action on demand, for one room character, and plays them on its head and body.
/// A loaded action stays until the character leaves.
class RoomAdditionalAnimCtrl : public Component {
    COMPONENT(RoomAdditionalAnimCtrl, Component);

public:
    enum class eDestroyState { State_None, State_DisableAutoRetry, State_WaitDone, State_Release, State_Complated };

    /// One bundle of clips: the head's (0) or the body's (1).
    struct AnimeSet {
        Ref<ABResourceObjectHandler> m_LoadHandler;
        Handle<CorvelAnimCtrl> m_AnimCtrl;
        /// The clips' object names in the bundle, one a clip.
        std::vector<std::string> m_Paths;
    };

    struct LoadAsset {
        std::array<AnimeSet, 2> m_Anime;
        std::string m_AccessKey;
        std::vector<std::string> m_Clips;
    };

    void Setup(const Handle<RoomObjectCtrlChara>& owner);
    /// True also when the action is loaded or loading already; false for a key no group has.
    bool Load(const std::string& key);
    bool IsLoading() const { return !m_LoadingList.empty(); }
    bool IsLoadedFromAccessKey(const std::string& key) const;
    bool IsLoadingFromAccessKey(const std::string& key) const;
    bool IsLoadedFromClipName(const std::string& clipName) const;
    bool IsLoadingFromClipName(const std::string& clipName) const;
    Ref<LoadAsset> GetLoadAssetFromClipName(const std::string& clipName) const;
    bool Play(const std::string& clipName, float blendSec, WrapMode wrap, float spdScale);
    bool Pause();
    void FrameReset();
    void ChangeSpdScale(float spdScale);
    float GetPlayingSec() const;
    float GetPlayingSec(const std::string& clipName) const;
    int GetPlayingFrame(const std::string& clipName) const;
    float GetMaxSec(const std::string& clipName) const;
    /// Of the active action, whatever the key.
    bool IsPlayingAnim(const std::string& actionKey) const;
    void Destroy();
    bool IsDestroyProc() const { return m_state != eDestroyState::State_None; }
    bool IsCompleteDestroy() const { return m_state == eDestroyState::State_Complated; }
    void AnimProc() {}

    const std::vector<Ref<LoadAsset>>& LoadingList() const { return m_LoadingList; }
    const std::vector<Ref<LoadAsset>>& LoadedList() const { return m_LoadedList; }

private:
    void Update() override;
    void LoadStep();
    void MakePlayable(LoadAsset& action);
    void DestroyStep();
    /// The first controller of the active action, head then body, that has the clip.
    Handle<CorvelAnimCtrl> ControllerWith(const std::string& clipName) const;

    std::vector<Ref<LoadAsset>> m_LoadingList;
    std::vector<Ref<LoadAsset>> m_LoadedList;
    Ref<LoadAsset> m_ActiveData;
    Handle<RoomObjectCtrlChara> m_Owner;
    Handle<Node> m_Transform;
    eDestroyState m_state = eDestroyState::State_None;
};
