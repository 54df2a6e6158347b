#pragma once

class ADVPlayer;
class SoundHandler;
enum class eCharaNamedType;
enum class eSoundCueSheetDB;
enum class eSoundVoiceListDB;

/// A row at which a character is heard.
struct ADVVoiceLoadParam {
    /// The story character's id; its sheet is looked up when it is loaded.
    std::string m_CueSheet;
    int m_CommandIdx = 0;
};

/// The cue sheets and the playing sounds of one story. Voice sheets follow the script, a few rows ahead.
class ADVSoundManager {
public:
    static constexpr int VOICE_CUESHEET_MAX = 10;
    static constexpr int VOICE_CUESHEET_RECENTLY_LOAD_NUM = 8;

    void Prepare(const Handle<ADVPlayer>& player);
    void LoadFullVoiceCueSheet(const std::string& fullVoiceCueSheet);
    bool IsDonePrepare() const;
    /// Lets go of what has ended or is paused.
    void Update();
    void UnloadCueSheet();
    void UnloadVoice();

    void ClearNeedSE() { m_SENeedList.clear(); }
    void AddNeedSE(const std::string& cueName) { m_SENeedList.push_back(cueName); }
    void LoadNeedSE();
    void LoadSeCueSheet(const std::string& cueSheet);
    /// A fade of 0 or less is none.
    void PlaySE(const std::string& cueName, float fadeInSec = 0, float fadeOutSec = 0);
    void StopAllSE();
    bool IsPlayingSE() const { return !m_SEList.empty(); }

    // With `isTalkText` the voice is that of the line on screen, and ends the one before it.
    void PlayVOICE(eCharaNamedType namedType, eSoundVoiceListDB cue, bool isTalkText);
    void PlayVOICE(eCharaNamedType namedType, const std::string& cue, bool isTalkText);
    void PlayVOICE(const std::string& cueSheet, const std::string& cue, bool isTalkText);
    void PlayVOICEFullVoice(const std::string& cue, bool isTalkText);
    void StopTalkVoice();
    void StopAllVOICE();
    bool IsPlayingVOICE() const { return !m_VOICEList.empty(); }
    bool IsPlayingTalkVoice() const { return static_cast<bool>(m_TalkTextVoice); }

    void ClearNeedVoice() { m_VoiceNeedList.clear(); }
    /// In the order of the rows.
    void AddNeedVoice(const std::string& advCharaID, int commandIdx);
    std::vector<std::string> GetRecentlyNeed(int currentIdx) const;
    std::string GetCueSheetByADVCharaID(const std::string& advCharaID) const;
    void LoadRecentlyNeed(int currentIdx);
    void LoadVOICECueSheet(const std::string& cueSheet);
    void LoadVOICECharaID(const std::string& advCharaID);

private:
    void UnloadFullVoice();
    /// Empty when the sheet is not loaded.
    Ref<SoundHandler> StartVoice(const std::string& cueSheet, const std::string& cue);
    void TrackVoice(const Ref<SoundHandler>& voice, bool isTalkText);
    void LookAhead();

    Handle<ADVPlayer> m_Player;
    std::vector<Ref<SoundHandler>> m_VOICEList;
    std::vector<Ref<SoundHandler>> m_SEList;
    Ref<SoundHandler> m_TalkTextVoice;
    /// The least recently wanted first.
    std::vector<std::string> m_LoadedVOICECueSheetList;
    std::vector<eSoundCueSheetDB> m_LoadedCueSheetList;
    std::vector<std::string> m_LoadedSeCueSheetList;
    std::string m_FullVoiceCueSheet;
    std::vector<ADVVoiceLoadParam> m_VoiceNeedList;
    std::vector<std::string> m_SENeedList;
};
