#pragma once

class AnimUIPlayer;
class CharaIllust;
class GachaCharaFlavorTalkWindowGroup;

/// Introduces cards one after another, each with its picture, its few lines and its voice.
class GachaCharaFlavor : public Component {
    COMPONENT(GachaCharaFlavor, Component);

public:
    enum class eStep { None, Prepare, CharaIn, CharaInWait, Talk, CharaOut, CharaOutWait, End };

    /// At least one.
    void SetCharaIDs(std::vector<int> charaIDs) { m_CharaIDs = std::move(charaIDs); }
    void Open();
    /// A tap, which ends the introduction that is being spoken.
    void GoNext();
    /// Closes the talk box only.
    void Close();
    void Destroy();
    /// The last card has gone out.
    Event<>& OnEnd() { return m_OnEnd; }

private:
    void Update() override;
    void LoadCharacter();
    void BeginTalk();
    void UpdateTalk();
    void EndTalk();
    void GoToNextCharacter();

    std::vector<int> m_CharaIDs;
    int m_CurrentCharaIdx = 0;
    bool m_IsEndVoice = false;
    Handle<CharaIllust> m_CharaIllust;
    Handle<AnimUIPlayer> m_CharaIllustAnim;
    Handle<GachaCharaFlavorTalkWindowGroup> m_TalkWindowGroup;
    Event<> m_OnEnd;
    eStep m_Step = eStep::None;
    int m_RequestVoiceUniqueID = -1;
};
