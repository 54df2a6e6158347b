#pragma once

class AnimUIPlayer;
class CharaIllust;
class Text;
enum class eSoundVoiceListDB;

/// Darkens the screen while one of the player's characters says a line. It leaves when the voice has ended, or when it
/// is skipped.
class SpecialTweet : public Component {
    COMPONENT(SpecialTweet, Component);

public:
    /// The fewest seconds for which it stays.
    static constexpr float SKIP_TIME = 2;

    enum class eStep { None, Loading, Play, PlayOut };

    /// For a character whom the player does not own, both complete at once.
    void Play(int64_t mngID, int tweetID);
    void PlayVoiceOnly(int64_t mngID, eSoundVoiceListDB voiceID);
    void PlayOut();
    bool IsPlaying() const { return m_Step != eStep::None; }
    void OnClickSkipButtonCallBack();

    Callback<> OnComplete;

private:
    void Update() override;

    bool SelectCharacter(int64_t mngID);
    void Begin(std::string_view text);
    void Speak();
    void WaitForVoice();
    void Finish();

    Handle<CharaIllust> m_CharaIllust;
    Handle<AnimUIPlayer> m_DarkBG;
    Handle<AnimUIPlayer> m_CharaAnim;
    Handle<AnimUIPlayer> m_TextAnim;
    Handle<Text> m_TalkText;

    float m_TimeCount = 0;
    int m_CharaID = -1;
    bool m_IsVoiceOnly = false;
    std::string m_VoiceCueName;
    eSoundVoiceListDB m_VoiceID{};
    /// -1 when no voice could be played; it then waits to be skipped.
    int m_ReqVocieID = -1;
    eStep m_Step = eStep::None;
};
