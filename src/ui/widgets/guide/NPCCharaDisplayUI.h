#pragma once

#include "assets/sprites/Npc.h"
#include "ui/widgets/guide/GuideDisplayUI.h"

class NpcIllust;
enum class eSoundVoiceControllListDB;

/// The guide of a screen, who may greet the player as she comes in.
class NPCCharaDisplayUI : public GuideDisplayUI {
    COMPONENT(NPCCharaDisplayUI, GuideDisplayUI);

public:
    static constexpr float DEFAULT_MOVESEC = 0.2f;

    /// When she is the one on show, she only speaks a voice reserved for her.
    void PlayInNpc(eNpc npc);
    /// It plays when the picture next begins to come in, or at `PlayInNpc` of the one already in.
    void PlayInVoice(eSoundVoiceControllListDB voice);
    /// Moves her from her own place. A negative time does so at once.
    void SetOffset(float x, float y, float seconds);
    void SetOffset(float x, float y, bool immediate) { SetOffset(x, y, immediate ? -1 : DEFAULT_MOVESEC); }
    void PlayOut() override;
    void Destroy() override;

private:
    void Update() override;
    void UpdateMove();
    void UpdatePlayOut();
    void PlayReservedVoice();
    bool HasPictureBegunToPlayIn() const;
    void StopVoice();
    Vector2 TargetPosition() const;
    Handle<AnimUIPlayer> PictureAnim() const;

    /// Carries the picture.
    Handle<Node> m_OffsetObj;
    Handle<NpcIllust> m_NPCIllust;
    eNpc m_Current = eNpc::None;
    bool m_IsReserveVocieCtrl = false;
    eSoundVoiceControllListDB m_VoiceCtrl{};
    int m_VoiceReqID = -1;
    Vector2 m_Offset;
    Vector2 m_StartPos;
    float m_LerpSec = 0;
    float m_LerpTimeCount = 0;
};
