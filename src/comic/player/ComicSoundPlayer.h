#pragma once

class SoundHandler;

/// The music, sound effects and voices of a comic, and the cue sheets that it loaded for them.
class ComicSoundPlayer {
public:
    /// Stops the music and loads the story's two sheets.
    void Prepare();
    bool IsDonePrepare() const;
    void LoadVoiceCueSheet(const std::string& cueSheet);
    void LoadSeCueSheet(const std::string& cueSheet);
    void SetEnableSoundPlay(bool flag) { m_EnableSoundPlay = flag; }
    bool IsEnableSoundPlay() const { return m_EnableSoundPlay; }

    /// Music is reserved under the command's index, and changes only when another command's reservation comes.
    void PlayBGM(int commandIdx, const std::string& cueName, int inMiliSec, int outMiliSec);
    void StopBGM(int commandIdx);
    void PlaySE(const std::string& cueName);
    void PlayVoice(const std::string& cueSheet, const std::string& cueName);
    void StopSE();
    void StopVoice();
    bool IsPlayingSE() const { return !m_SEList.empty(); }
    bool IsPlayingVoice() const { return !m_VoiceList.empty(); }
    /// Lets go of what has ended, and applies a new reservation.
    void Update();
    /// Stops everything and unloads every sheet that it loaded.
    void Destroy();

    int CurrentBGMIdx() const { return m_CurrentBGMIdx; }

private:
    std::vector<Ref<SoundHandler>> m_SEList;
    std::vector<Ref<SoundHandler>> m_VoiceList;
    bool m_EnableSoundPlay = true;
    int m_CurrentBGMIdx = -1;
    int m_ReserveBGMIdx = -1;
    /// None is silence.
    std::optional<std::string> m_ReserveBGMCueName;
    int m_ReserveBGMInMiliSec = 0;
    int m_ReserveBGMOutMiliSec = 0;
    std::vector<std::string> m_LoadedVoiceCueSheetList;
    std::vector<std::string> m_LoadedSeCueSheetList;
};
