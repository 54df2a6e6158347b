#pragma once

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundIds.h"

#include <vector>

class SoundManager;

/// Plays cues at given frames of an animation. Voices are prepared some frames ahead, so that they start on time.
class SoundFrameController {
public:
    static constexpr int DEFAULT_PREPARE_START_FRAME = 15;
    enum class eStatus { None = -1, Preparing_CueSheet, Preparing_FirstStream, Stop, Play, Error };

    /// The names may be empty for a controller that plays only ids of the effect table.
    explicit SoundFrameController(SoundManager* soundManager, std::string cueSheetName = {}, std::string cbkFile = {},
                                  std::string wbkFile = {});

    /// `isLoopReset` plays the cue again each time the animation loops.
    void AddRequestParam(int playFrame, std::string cueName, bool isVoice, bool isLoopReset);
    void AddRequestParam(int playFrame, eSoundSeListDB cueID, bool isLoopReset);

    /// Registers the cue sheet. When that fails, or it is registered already, the controller is ready at once.
    void Prepare(int prepareStartFrame = DEFAULT_PREPARE_START_FRAME);
    /// For a cue sheet that somebody else has registered.
    void PrepareQuick(int prepareStartFrame = DEFAULT_PREPARE_START_FRAME);
    bool IsCompletePrepare() const { return !m_IsPreparing; }
    /// Prepares the voices that are due at frame 0; gives how many.
    int FirstPrepareCues() { return PrepareCues(0); }
    /// False while preparing.
    bool Play();
    void Update(int currentFrame);
    void Destroy(bool stopIfStatusIsNotRemoved, bool isUnloadCueSheet);

    const std::string& CueSheetName() const { return m_CueSheetName; }
    eStatus GetStatus() const { return m_Status; }

private:
    enum class eRequestParamStatus { None, Preparing, CompletePrepare, Played };
    struct RequestParam {
        int m_PlayFrame = 0;
        std::string m_CueName;
        eSoundSeListDB m_CueID = eSoundSeListDB::Max;
        eRequestParamStatus m_Status = eRequestParamStatus::None;
        bool m_LoopReset = false;
        /// The frame counter has gone past this request since it played.
        bool m_LoopResetCheck = false;
        bool m_IsVoice = false;
        Ref<SoundHandler> m_Hndl;
    };

    int PrepareCues(int currentFrame);
    bool PrepareCue(RequestParam& request);
    void FinishPreparing();
    static void RearmIfLooped(RequestParam& request, int currentFrame);
    void PlayCue(RequestParam& request);

    int m_PrepareStartFrame = 0;
    SoundManager* m_SoundManager;
    std::string m_CueSheetName;
    std::string m_CbkFile;
    std::string m_WbkFile;
    std::vector<RequestParam> m_RequestParams;
    eStatus m_Status = eStatus::None;
    bool m_IsPreparing = false;
};
