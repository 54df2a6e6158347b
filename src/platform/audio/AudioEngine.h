#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

class AudioDevice;
class SoundBank;
struct Cue;
struct CueTrack;

/// How a cue is to be played.
struct CueRequest {
    std::string cueSheet;
    std::string cueName;
    /// Picks the cue's tracks with this selector and label; when it has none, its plain tracks play.
    std::string selector;
    std::string label;
    float volume = 1;
    int startMs = 0;
    /// A negative fade keeps the cue's own.
    int attackMs = -1;
    int releaseMs = -1;
};

/// The registered cue sheets, the mixer and what drives it: the sound device, or else the frame loop, so that
/// sounds end on time whether or not anybody hears them. Main thread only.
class AudioEngine {
public:
    /// Where the shipped banks lie, inside the built-in folder.
    static constexpr const char* BUILT_IN_FOLDER = "sound";

    static AudioEngine& Get();

    /// Makes the game audible. False when there is no device; the game then runs silently.
    bool OpenDevice();
    void CloseDevice();
    /// True once a device was asked for: frames pass in real time, so nothing may wait for a worker.
    bool IsRealTime() const { return m_IsRealTime; }
    /// Holds every sound while the app is in the background.
    void SetSuspended(bool suspended);
    /// Called by the frame loop with the unscaled frame time.
    void Advance(double seconds);
    /// Back to the state at start, the device aside.
    void Reset();

    /// Replaces the category limits by those of a configuration file: lines of `name limit`, 0 for none.
    /// False, changing nothing, when the file is missing or damaged.
    bool RegisterConfiguration(const std::string& path);

    /// A bank's files, as AddCueSheet takes them.
    struct BankFiles {
        std::string bankPath;
        std::string wavePath;
    };
    /// Opens these banks on a worker and holds them until the reset, so that adding their sheets reads nothing. A
    /// bank held already is opened again only if its files were replaced since; one that fails is not held.
    void ReadBanksAhead(const std::vector<BankFiles>& banks);
    /// Whether a read-ahead is still under way.
    bool IsReadingAhead() const;
    /// Opens the bank before it returns, unless it was read ahead from the files that are still there. In real time a
    /// frame does not wait for a read-ahead still under way, nor read the bank itself: the sheet is added once the
    /// read-ahead has it, at a frame's start (`IsAddingSheets` meanwhile), or, should that take longer than
    /// `MOST_SECONDS_ADDING`, by opening the bank as without a read-ahead. A cue of such a sheet asked for before then
    /// is played from the bank opened in that call. A relative path names a file shipped in the app.
    bool AddCueSheet(const std::string& name, const std::string& bankPath, const std::string& wavePath);
    /// Also stops the sheet's sounds.
    void RemoveCueSheet(const std::string& name);
    bool HasCueSheet(const std::string& name) const { return m_CueSheets.contains(name) || m_Adding.contains(name); }
    int CueSheetCount() const { return static_cast<int>(m_CueSheets.size() + m_Adding.size()); }
    /// Whether a sheet waits for its bank's read-ahead.
    bool IsAddingSheets() const { return !m_Adding.empty(); }
    bool IsAdding(const std::string& name) const { return m_Adding.contains(name); }
    /// Why the last opening of this sheet's bank failed, within its adding or in a later frame; empty once it opened,
    /// and for a sheet removed or never added.
    std::string CueSheetFailure(const std::string& name) const;
    /// A sheet still waiting for its read-ahead has its bank opened first.
    const Cue* FindCue(const std::string& cueSheet, const std::string& cueName);

    /// The longest that a sheet waits for its bank's read-ahead, in real seconds, before its bank is opened in a frame:
    /// a disk that other programs keep busy answers a read in a second or less.
    static constexpr double MOST_SECONDS_ADDING = 3;

    /// An unknown cue gives a playback that is already over.
    PlaybackId Start(const CueRequest& request) { return Launch(request, false); }
    /// As Start, but the playback waits silently until its `PlaybackHold::Prepared` is lifted.
    PlaybackId Prepare(const CueRequest& request) { return Launch(request, true); }

    Mixer& GetMixer() { return m_Mixer; }
    float CategoryVolume(const std::string& category) const { return m_Mixer.CategoryVolume(category); }

    /// For tests: from now on, Advance mixes for real and keeps the output.
    void Listen() { m_IsListening = true; }
    /// The interleaved stereo output since the last call.
    std::vector<float> TakeHeard();
    /// For tests: the names of the cues started or prepared since the last call, oldest first; the last few hundred.
    std::vector<std::string> TakeStartedCues();

private:
    AudioEngine();
    ~AudioEngine();

    using BankKey = std::pair<std::string, std::string>;
    /// The bank read ahead from these files, which are still there; else null.
    std::shared_ptr<const SoundBank> TakeReadAhead(const BankKey& files);
    PlaybackId Launch(const CueRequest& request, bool prepared);
    /// Registers a sheet from the bank at these files, opened now: false, with a warning, where it cannot be.
    bool OpenCueSheet(const std::string& name, const BankKey& files);
    /// The sheets waiting for their banks that can be added: read ahead, failed, or waiting too long.
    void AddReadSheets();
    const CueTrack* PickTrack(const Cue& cue, const CueRequest& request);

    Mixer m_Mixer;
    std::unique_ptr<AudioDevice> m_Device;
    std::map<std::string, std::shared_ptr<const SoundBank>> m_CueSheets;
    /// By the located paths of their files. Null for a bank that failed.
    std::map<BankKey, std::shared_future<std::shared_ptr<const SoundBank>>> m_BanksAhead;
    /// The sheets added while their banks' read-ahead was still under way, with their files and when they were added.
    struct Adding {
        BankKey files;
        double since = 0;
    };
    std::map<std::string, Adding> m_Adding;
    /// By sheet: why its bank's last opening failed.
    std::map<std::string, std::string> m_Failures;
    /// How often each cue has been played: its takes come in turn, which leaves the game's random source alone.
    std::map<std::string, size_t> m_Turns;
    std::vector<std::string> m_StartedCues;
    std::vector<float> m_Heard;
    /// The part of an output frame that the last Advance left over.
    double m_PendingFrames = 0;
    bool m_IsRealTime = false;
    bool m_IsListening = false;
};
