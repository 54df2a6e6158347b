#pragma once

#include "assets/sound/SoundIds.h"
#include "assets/sprites/Npc.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIDefine.h"

class AnimUIPlayer;
class NpcIllust;

/// The guide who stands beside a screen. It is a child scene of its own, so that it can stay while screens change.
class NPCCharaDisplayUI : public MenuUIBase {
    COMPONENT(NPCCharaDisplayUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    static constexpr float DEFAULT_MOVESEC = 0.2f;

    void Setup() {}
    void PlayIn() override;
    /// Does nothing when that guide is shown already.
    void PlayInNpc(eNpc npc);
    /// It is heard when the picture next starts to appear.
    void PlayInVoice(eSoundVoiceControllListDB voice) { m_VoiceCtrl = voice; }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsIdle() const { return m_Step == eStep::Idle; }
    bool IsDisplay() const { return m_Step != eStep::Hide && m_Step != eStep::End; }
    void Destroy() override;

    /// Moves the guide away from her own place.
    void SetOffset(float x, float y, bool immediate) { SetOffset(x, y, immediate ? -1.0f : DEFAULT_MOVESEC); }
    /// A negative time jumps.
    void SetOffset(float x, float y, float seconds);
    void SetSortOrder(UIDefine::eSortOrderTypeID layer, int offset);
    void SetCompletePlayInCallBack(Callback<> callback) { m_OnCompletePlayIn = std::move(callback); }

private:
    void Update() override;
    void ChangeStep(eStep step);
    void UpdateMove();
    void UpdateIn();
    void UpdateOut();
    void StopVoice();
    Vector2 Target() const;
    Handle<AnimUIPlayer> PictureAnim() const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    /// Carries the picture.
    Handle<Node> m_OffsetObj;
    Handle<NpcIllust> m_NPCIllust;
    eNpc m_Current = eNpc::None;
    Callback<> m_OnCompletePlayIn;
    /// The voice that waits for the picture.
    std::optional<eSoundVoiceControllListDB> m_VoiceCtrl;
    int m_VoiceReqID = -1;
    Vector2 m_Offset;
    Vector2 m_StartPos;
    float m_LerpSec = 0;
    float m_LerpTimeCount = 0;
};
