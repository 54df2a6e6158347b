/*
 * Plays a list of cue requests against a frame number that the caller passes to Update. Requests
 * are added first, Prepare or PrepareQuick sorts them, and Play starts the run. Update drives both
 * the loading stages of the controller and the state of each request. A voice normally passes
 * through Preparing before it is Played, while other cues go there directly.
 */
#include "assets/sound/SoundFrameController.h"

#include "assets/sound/SoundManager.h"

SoundFrameController::SoundFrameController(SoundManager* soundManager, std::string cueSheetName, std::string cbkFile,
                                           std::string wbkFile)
    : m_SoundManager(soundManager), m_CueSheetName(std::move(cueSheetName)), m_CbkFile(std::move(cbkFile)),
      m_WbkFile(std::move(wbkFile)) {}

void SoundFrameController::AddRequestParam(int playFrame, std::string cueName, bool isVoice, bool isLoopReset) {
    RequestParam& request = m_RequestParams.emplace_back();
    request.m_PlayFrame = playFrame;
    request.m_CueName = std::move(cueName);
    request.m_IsVoice = isVoice;
    request.m_LoopReset = isLoopReset;
}

void SoundFrameController::AddRequestParam(int playFrame, eSoundSeListDB cueID, bool isLoopReset) {
    // The cue name stays empty, which is how PlayCue later knows to play by id.
    AddRequestParam(playFrame, {}, false, isLoopReset);
    m_RequestParams.back().m_CueID = cueID;
}

void SoundFrameController::Prepare(int prepareStartFrame) {
    // Called for the sorting and the start frame; the status it sets is replaced just below. Play
    // looks only at m_IsPreparing, so it is allowed even from the Error status.
    PrepareQuick(prepareStartFrame);
    m_IsPreparing = m_SoundManager && m_SoundManager->LoadCueSheet(m_CueSheetName, m_CbkFile, m_WbkFile);
    m_Status = m_IsPreparing ? eStatus::Preparing_CueSheet : eStatus::Error;
}

void SoundFrameController::PrepareQuick(int prepareStartFrame) {
    m_PrepareStartFrame = prepareStartFrame;
    // The sort is stable, so requests for the same frame are played in the order they were added.
    std::ranges::stable_sort(m_RequestParams, {}, &RequestParam::m_PlayFrame);
    FinishPreparing();
}

void SoundFrameController::FinishPreparing() {
    m_Status = eStatus::Stop;
    m_IsPreparing = false;
}

bool SoundFrameController::Play() {
    if (m_IsPreparing)
        return false;
    m_Status = eStatus::Play;
    return true;
}

void SoundFrameController::Update(int currentFrame) {
    if (!m_SoundManager)
        return;
    // Runs in every status, since voices are prepared before Play as well as during it. A request
    // is Preparing only while it has a handle, so the handle needs no test.
    for (RequestParam& request : m_RequestParams) {
        // An unknown cue ends without ever being ready, and must not be waited for.
        if (request.m_Status == eRequestParamStatus::Preparing && !request.m_Hndl->IsPrepare()) {
            request.m_Status = eRequestParamStatus::CompletePrepare;
        }
    }

    switch (m_Status) {
    case eStatus::Preparing_CueSheet:
        // Any other answer moves on, a failed load included, so a missing sheet cannot block Play
        // for good.
        if (m_SoundManager->GetCueSheetLoadStatus(m_CueSheetName) == SoundDefine::eLoadStatus::Loading)
            break;
        m_Status = eStatus::Preparing_FirstStream;
        if (FirstPrepareCues() == 0)
            FinishPreparing();
        break;
    case eStatus::Preparing_FirstStream:
        if (std::ranges::count(m_RequestParams, eRequestParamStatus::Preparing, &RequestParam::m_Status) == 0)
            FinishPreparing();
        break;
    case eStatus::Play:
        // Preparing comes before playing, so a voice that is first seen on its own frame is
        // prepared and started in the same update.
        PrepareCues(currentFrame);
        for (RequestParam& request : m_RequestParams) {
            RearmIfLooped(request, currentFrame);
            // Comparing with <= catches up on skipped frames: a request for frame 10 still plays
            // when the counter jumps from 9 to 12.
            if (request.m_Status != eRequestParamStatus::Played && request.m_PlayFrame <= currentFrame)
                PlayCue(request);
        }
        break;
    default: break;
    }
}

int SoundFrameController::PrepareCues(int currentFrame) {
    int started = 0;
    for (RequestParam& request : m_RequestParams) {
        // With a lead of 15, a voice for frame 40 is prepared from frame 25 on.
        const bool isDue = request.m_PlayFrame - m_PrepareStartFrame <= currentFrame;
        if (isDue && request.m_Status == eRequestParamStatus::None && PrepareCue(request))
            ++started;
    }
    return started;
}

bool SoundFrameController::PrepareCue(RequestParam& request) {
    if (!request.m_IsVoice || !m_SoundManager)
        return false;
    const auto handle = MakeRef<SoundHandler>();
    // A request that fails here keeps the status None and is tried again on the next update. Once
    // its frame has come, PlayCue asks for the cue without a handle.
    if (!m_SoundManager->RequestPrepare(m_CueSheetName, request.m_CueName, handle))
        return false;
    request.m_Hndl = handle;
    request.m_Status = eRequestParamStatus::Preparing;
    return true;
}

void SoundFrameController::RearmIfLooped(RequestParam& request, int currentFrame) {
    if (request.m_Status != eRequestParamStatus::Played || !request.m_LoopReset)
        return;
    // A loop shows as the counter having been past the request and then no longer being so. For
    // frame 10, frame 11 sets the check and a return to frame 0 rearms the request. It goes back
    // to CompletePrepare, not None, so a voice is not prepared again but replayed through its
    // handle.
    const bool isPast = request.m_PlayFrame < currentFrame;
    if (request.m_LoopResetCheck && !isPast)
        request.m_Status = eRequestParamStatus::CompletePrepare;
    request.m_LoopResetCheck = isPast;
}

void SoundFrameController::PlayCue(RequestParam& request) {
    // Marked before the attempt, so a cue that cannot be played is not asked for again on each
    // frame.
    request.m_Status = eRequestParamStatus::Played;
    if (request.m_Hndl) {
        request.m_Hndl->Play();
    } else if (request.m_IsVoice || !request.m_CueName.empty()) {
        m_SoundManager->RequestPlay(m_CueSheetName, request.m_CueName);
    } else {
        m_SoundManager->PlaySE(request.m_CueID);
    }
}

void SoundFrameController::Destroy(bool stopIfStatusIsNotRemoved, bool isUnloadCueSheet) {
    m_IsPreparing = false;
    m_Status = eStatus::None;
    for (const RequestParam& request : m_RequestParams) {
        if (request.m_Hndl)
            request.m_Hndl->OnMngDestruct(stopIfStatusIsNotRemoved);
    }
    m_RequestParams.clear();
    // The sheet may belong to somebody else, as with PrepareQuick, so the caller decides whether
    // it goes.
    if (isUnloadCueSheet && m_SoundManager)
        m_SoundManager->UnloadCueSheet(m_CueSheetName);
}
