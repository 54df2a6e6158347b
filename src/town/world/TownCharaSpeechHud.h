#pragma once

// The TownCharaSpeechHud family: TownCharaSpeechHud, a town character's spoken line over its icon, and
// TownHudMessageControll, which lets one of them speak at a time.

class ClipPlayer;
class ClipState;
class TownResourceObjectData;

/// A town character's line in a bubble over its icon, with its voice: it comes in, stays while the voice plays (or
/// four seconds without one) and goes. The town screens have a hud of their own, `TownCharaHud`, which this is not.
class TownCharaSpeechHud : public Component {
    COMPONENT(TownCharaSpeechHud, Component);

public:
    /// Seconds that a line without a voice stays.
    static constexpr float SILENT_TIME = 4.0f;
    /// Seconds that a line stays after its voice.
    static constexpr float AFTER_VOICE_TIME = 0.5f;

    /// The person's line of that tweet id, spoken.
    void SetMessageID(int messageID, int charaID);
    void PlayMotion(int index);
    /// Ends the line at its next step, and its voice at once.
    void CancelPlay();
    bool IsPlaying() const { return m_Step != 4; }
    int Step() const { return m_Step; }

private:
    void OnCreate() override;
    void Update() override;
    bool IsMotionPlaying() const;

    /// -1 without a voice.
    int m_VoicePlayID = -1;
    /// 0 coming in, 1 speaking, 2 after the voice, 3 going, 4 done.
    int m_Step = 0;
    float m_TimeUp = 0;
    std::vector<Ref<ClipState>> m_AnimeTable;
    Handle<ClipPlayer> m_PlayAnime;
};

/// Hands out the speech huds of the town, so that a new one ends the one before.
class TownHudMessageControll {
public:
    Handle<Node> GetHudObject(TownResourceObjectData& pool, int type);
    void ReleaseHudObject(TownResourceObjectData& pool, const Handle<Node>& object);

private:
    /// The hud handed out last.
    Handle<Node> m_PriFirstHud;
};
