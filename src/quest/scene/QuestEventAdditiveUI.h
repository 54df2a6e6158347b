#pragma once

#include "assets/sprites/Npc.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CharaIllust;
class NpcIllust;
struct EventQuestUISettingDB_Param;

/// The companion beside the event and character quest screens: a character, or the writer's guide, who says a line.
class QuestEventAdditiveUI : public MenuUIBase {
    COMPONENT(QuestEventAdditiveUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out };

    /// The voice waiting to be played.
    struct ReserveVoiceParam {
        /// -1 for none.
        int m_CharaID = -1;
        /// Empty for none.
        std::string m_VoiceCueName;

        void Clear() { *this = {}; }
    };

    /// An empty setting clears the companion.
    void Setup(const EventQuestUISettingDB_Param* setting);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::Hide; }
    bool IsIdle() const { return m_Step == eStep::Idle; }
    int GetDisplayCharaID() const { return m_CharaID; }
    bool IsExistChara() const { return m_CharaID != -1 || m_Npc != eNpc::None; }
    void PlayVoice(int charaID, const std::string& voiceCueName);
    void StopVoice();
    void ClearChara();

private:
    void Update() override;
    bool IsShownAnimEnded() const;
    bool IsShownPictureLoaded() const;
    void UpdateVoice();

    eStep m_Step = eStep::Hide;
    Handle<AnimUIPlayer> m_CharaAnim;
    Handle<AnimUIPlayer> m_NpcAnim;
    Handle<CharaIllust> m_CharaIllust;
    Handle<NpcIllust> m_NpcIllust;
    int m_CharaID = -1;
    eNpc m_Npc = eNpc::None;
    ReserveVoiceParam m_ReserveVoiveParam;
    int m_VoiceReqID = -1;
};
