#pragma once

#include "comic/tables/FlavorsDB.h"

class CharaIllust;
class FlavorTextWaitIcon;
class Text;
class UIGroup;
enum class eCharaNamedType;

/// Shows one flavor text: the work's scenery, the speaker's bust fading in, and the line typing itself out while the
/// voice plays. A tap shows the whole line; the next tap ends it.
class FlavorPlayer : public Component {
    COMPONENT(FlavorPlayer, Component);

public:
    static constexpr float CHARA_FADE_TIME = 0.2f;
    /// A press held this long is no tap.
    static constexpr float HOLD_THRESHOLD = 0.5f;

    enum class eState {
        Stay,
        BGPrepare,
        BGLoaded,
        CharaPrepare,
        Loaded,
        Ready2Play,
        PlayDisplayChar,
        WaitFinish,
        FadeOut,
        Finish,
    };

    /// Types a message out at a fixed speed, and says it.
    class SimpleTextPlayer {
    public:
        /// 60 characters a second.
        static constexpr float DEFAULT_TEXT_SPEED = 0.016666668f;

        void Setup(std::string message, std::string voice, eCharaNamedType namedType);
        void Play();
        /// The part of the message to show now.
        std::string Update();
        bool IsFinished() const { return m_MsgCharNum >= m_TotalCharNum; }
        void ForceFinish() { m_MsgCharNum = m_TotalCharNum; }
        void StopVoice();

        int VoiceRequestID() const { return m_voiveReqID; }

    private:
        float m_TextSpd = DEFAULT_TEXT_SPEED;
        float m_Timer = 0;
        std::string m_Message;
        std::string m_VoiceCueName;
        eCharaNamedType m_namedType{};
        /// In UTF-16 units, as is the total.
        int m_MsgCharNum = 0;
        int m_TotalCharNum = 0;
        int m_voiveReqID = -1;
    };

    /// False, and nothing is set up, when the condition has no row or its row names no speaker.
    bool Setup(eFlavorConditionType type, int conditionId);
    /// Once ready: opens the message window and starts typing.
    void Play();
    bool IsPrepare() const { return m_state < eState::Loaded; }
    bool IsReady2Play() const { return m_state == eState::Ready2Play; }
    bool IsFinished() const { return m_state == eState::Finish; }
    eState State() const { return m_state; }
    /// The card whose picture is shown.
    int CharaID() const { return m_CharaID; }
    const SimpleTextPlayer& TextPlayer() const { return m_textPlayer; }

private:
    void Update() override;
    void OnDestroy() override;

    void UpdateBGLoaded();
    void StartCharaFade();
    void UpdateFadeIn();
    void UpdateDisplayChar();
    void UpdateWaitFinish();
    void UpdateFadeOut();
    void SetCharaAlpha();
    /// Follows the first touch: 1 while pressed, 2 once it has been tapped.
    void UpdateTouch();

    Handle<CharaIllust> m_charaIllust;
    Handle<Text> m_txtCharaName;
    Handle<Text> m_txtMessage;
    Handle<FlavorTextWaitIcon> m_goNextPen;
    Handle<UIGroup> m_FlavorTxtWindow;
    SimpleTextPlayer m_textPlayer;
    int m_CharaID = -1;
    float m_CharaFadeTimer = 0;
    int m_stateTouch = 0;
    float m_holdTimer = 0;
    eState m_state = eState::Stay;
};
