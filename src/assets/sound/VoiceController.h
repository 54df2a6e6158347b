#pragma once

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundIds.h"
#include "character/CharacterEnums.h"
#include "platform/core/Core.h"

class SoundManager;

/// Plays one-off voice lines, and loads and releases their cue sheets for the caller.
/// A request gives the id by which it is followed and stopped, or -1 when it was not accepted. With
/// `isSaveLatestUniqueID` it cuts off the last line that was requested with that flag.
class VoiceController {
public:
    /// How many of the sheets that it loaded itself the controller keeps.
    static constexpr int CONTROLL_ACQUIRE_NUM = 4;
    static constexpr int REQUEST_CAPACITY = 32;

    /// Passing the two indices back as forced indices repeats the pick.
    struct SoundVoiceControllResult {
        int m_UniqueID = -1;
        int m_RequestCueSheetIndex = -1;
        int m_RequestNamedIndex = -1;
    };

    VoiceController() { m_Paths.reserve(REQUEST_CAPACITY); }

    void Setup(SoundManager& soundManager) { m_SoundManager = &soundManager; }
    void Update();
    /// Stops every voice, drops the waiting requests and releases the controller's sheets.
    void Release();

    int Request(eCharaNamedType namedType, eSoundVoiceListDB cueID, const std::string& selector = {},
                const std::string& label = {}, bool isSaveLatestUniqueID = false);
    /// By the cue name of a line of the voice list.
    int Request(eCharaNamedType namedType, const std::string& cueName, const std::string& selector = {},
                const std::string& label = {}, bool isSaveLatestUniqueID = false);
    /// Any cue of the person's sheet, in the voice list or not.
    int RequestByNamedAndCueName(eCharaNamedType namedType, const std::string& cueName,
                                 const std::string& selector = {}, const std::string& label = {},
                                 bool isSaveLatestUniqueID = false);
    int Request(const std::string& cueSheet, const std::string& cueName, const std::string& selector = {},
                const std::string& label = {}, const std::string& cbkFile = {}, const std::string& wbkFile = {},
                bool isSaveLatestUniqueID = false);
    int Request(eSoundCueSheetDB cueSheetID, const std::string& cueName, bool isSaveLatestUniqueID = false);
    /// One of the cues, at random.
    int Request(eSoundCueSheetDB cueSheetID, const std::vector<std::string>& cueNames,
                bool isSaveLatestUniqueID = false);
    int RequestFlavorText(int charaID, bool isSaveLatestUniqueID = false);
    int RequestCharaCutIn(int charaID, bool isSaveLatestUniqueID = false);
    /// A line for the time of day, from a cue sheet of the voice-control table or from a person. -1 forces nothing.
    SoundVoiceControllResult Request(eSoundVoiceControllListDB id, int forceCueSheetIndex = -1,
                                     int forceNamedIndex = -1, int charaIDForSelector = -1,
                                     bool isSaveLatestUniqueID = false);

    /// False while the request still waits for its sheet.
    bool IsPlaying(int uniqueID) const;
    /// A request that still waits for its sheet is not affected.
    void StopRequest(int uniqueID);
    void StopRequestLatestUniqueID(bool isSaveLatestUniqueID = true);
    void SaveLatestUniqueID(bool isSaveLatestUniqueID, int uniqueID);
    int GetNewUniqueID() { return ++m_UniqueIDGenerator; }

private:
    struct RequestParam {
        int m_UniqueID = -1;
        /// None when the request names its cue sheet.
        eCharaNamedType m_NamedType = eCharaNamedType::None;
        /// Counts when there is no cue name.
        eSoundVoiceListDB m_NamedVoiceCueID = eSoundVoiceListDB::Max;
        std::string m_CueSheet;
        std::string m_CueName;
        std::string m_Selector;
        std::string m_Label;
    };

    int RequestNamed(RequestParam request, bool isSaveLatestUniqueID);
    int RequestUniqueSkillVoice(int charaID, const std::string& cueName, bool isSaveLatestUniqueID);
    /// False when the sheet is not registered and `load` fails to register it.
    bool StartOrWait(const RequestParam& request, const std::function<bool()>& load);
    void Start(const RequestParam& request);
    void ForgetEndedVoices();
    void ReleaseOldSheets();
    void StartLoadedRequests();

    SoundManager* m_SoundManager = nullptr;
    /// The newest request of each sheet that is not loaded yet.
    OrderedMap<std::string, RequestParam> m_RequestDict;
    OrderedMap<int, Ref<SoundHandler>> m_SoundHndls;
    /// The sheets that were loaded for a request, oldest first.
    std::vector<std::string> m_Paths;
    int m_LatestUniqueID = -1;
    int m_UniqueIDGenerator = 0;
};
