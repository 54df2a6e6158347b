#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/World.h"

namespace {

constexpr size_t MAX_REMEMBERED_CUES = 256;
/// A limit for each category of sounds, a line each: 27 bytes in the packed content.
constexpr size_t MAX_CONFIGURATION_BYTES = 64 << 10;

std::string Locate(const std::string& path) {
    return path.empty()
               ? path
               : (std::filesystem::path(Device::BuiltInFolder()) / AudioEngine::BUILT_IN_FOLDER / path).string();
}

std::vector<const CueTrack*> TracksLabelled(const Cue& cue, const std::string& selector, const std::string& label) {
    std::vector<const CueTrack*> tracks;
    for (const CueTrack& track : cue.tracks) {
        if (track.selector == selector && track.label == label)
            tracks.push_back(&track);
    }
    return tracks;
}

} // namespace

EVERY_FRAME_AS(Audio, "mixer") {
    AudioEngine::Get().Advance(Time::UnscaledDelta());
}

ON_RUN_RESET {
    AudioEngine::Get().Reset();
}

Mixer& Mixer::Main() {
    return AudioEngine::Get().GetMixer();
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::Get() {
    static AudioEngine engine;
    return engine;
}

bool AudioEngine::OpenDevice() {
    m_IsRealTime = true;
    if (!m_Device)
        m_Device = AudioDevice::Open(m_Mixer);
    return m_Device != nullptr;
}

void AudioEngine::CloseDevice() {
    m_Device.reset();
    m_IsRealTime = false;
}

void AudioEngine::SetSuspended(bool suspended) {
    if (m_Device)
        m_Device->SetPaused(suspended);
}

void AudioEngine::Advance(double seconds) {
    AddReadSheets();
    if (m_Device)
        return;
    m_PendingFrames += seconds * Mixer::RATE;
    const auto frames = static_cast<int64_t>(m_PendingFrames);
    m_PendingFrames -= static_cast<double>(frames);
    if (!m_IsListening) {
        m_Mixer.Skip(frames);
        return;
    }
    const size_t count = frames * Mixer::CHANNELS;
    m_Heard.resize(m_Heard.size() + count);
    m_Mixer.Render(std::span(m_Heard).last(count));
}

void AudioEngine::Reset() {
    m_Mixer.Reset();
    m_CueSheets.clear();
    m_Adding.clear();
    m_Failures.clear();
    // A read-ahead still running ends on its worker, which alone holds it then.
    m_BanksAhead.clear();
    m_Turns.clear();
    m_StartedCues.clear();
    m_Heard = {};
    m_PendingFrames = 0;
    m_IsListening = false;
}

bool AudioEngine::RegisterConfiguration(const std::string& path) {
    const Result<std::string> text = Files::ReadTextWithin(path, MAX_CONFIGURATION_BYTES);
    std::istringstream file(text ? *text : "");
    std::map<std::string, int> limits;
    bool intact = true;
    for (std::string name; intact && file >> name;)
        intact = static_cast<bool>(file >> limits[name]);
    if (!intact || limits.empty()) {
        Log::Warning("The sound configuration {} is missing or damaged", path);
        return false;
    }
    m_Mixer.SetCategoryLimits(limits);
    return true;
}

void AudioEngine::ReadBanksAhead(const std::vector<BankFiles>& banks) {
    struct Reading {
        BankKey files;
        std::promise<std::shared_ptr<const SoundBank>> read;
    };
    auto readings = std::make_shared<std::vector<Reading>>();
    for (const auto& [bankPath, wavePath] : banks) {
        BankKey files{Locate(bankPath), Locate(wavePath)};
        if (const auto found = m_BanksAhead.find(files); found != m_BanksAhead.end()) {
            // Being read already, by this call or an earlier one.
            if (found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            // A bank held from the files still there stays ready, so that a sheet added meanwhile takes it; the
            // check asks the file system what the files are and reads nothing.
            const std::shared_ptr<const SoundBank>& held = found->second.get();
            if (held && held->IsStillAt(files.first, files.second))
                continue;
        }
        Reading& reading = readings->emplace_back(Reading{std::move(files), {}});
        m_BanksAhead[reading.files] = reading.read.get_future().share();
    }
    if (readings->empty())
        return;
    // With no thread to read on, none is read ahead: each adding opens its bank itself.
    if (const Status started = AssetBundle::RunOnOpeners([readings] {
            for (Reading& reading : *readings) {
                Result<SoundBank> bank = SoundBank::Open(reading.files.first, reading.files.second);
                reading.read.set_value(bank ? std::make_shared<const SoundBank>(std::move(*bank)) : nullptr);
            }
        });
        !started) {
        Log::Warning("Sound banks are read as they are added, not ahead: {}", started.Error());
        for (Reading& reading : *readings)
            reading.read.set_value(nullptr);
    }
}

bool AudioEngine::IsReadingAhead() const {
    return std::ranges::any_of(m_BanksAhead, [](const auto& entry) {
        return entry.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

std::shared_ptr<const SoundBank> AudioEngine::TakeReadAhead(const BankKey& files) {
    const auto found = m_BanksAhead.find(files);
    if (found == m_BanksAhead.end())
        return nullptr;
    // In real time a frame does not wait for the worker, which may be opening bundles asked for before: the adding
    // opens the bank itself, as it would without a read-ahead, and the reading goes on to be taken the next time.
    // Frames that stand still until their work is done (the tests' lockstep) wait.
    if (m_IsRealTime && found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    std::shared_ptr<const SoundBank> bank = found->second.get();
    if (bank && bank->IsStillAt(files.first, files.second))
        return bank;
    // Failed, or its files were replaced since: the adding opens them, and tells why they fail.
    m_BanksAhead.erase(found);
    return nullptr;
}

bool AudioEngine::AddCueSheet(const std::string& name, const std::string& bankPath, const std::string& wavePath) {
    const BankKey files{Locate(bankPath), Locate(wavePath)};
    m_Adding.erase(name);
    m_Failures.erase(name);
    if (std::shared_ptr<const SoundBank> bank = TakeReadAhead(files)) {
        m_CueSheets[name] = std::move(bank);
        return true;
    }
    // Its bank is on its way: the title's music, asked for as the game starts while the workers are still reading
    // the banks behind the bundles of the first scenes, waited here for a disk that other programs kept busy.
    const auto ahead = m_BanksAhead.find(files);
    if (m_IsRealTime && ahead != m_BanksAhead.end() &&
        ahead->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        m_CueSheets.erase(name);
        m_Adding[name] = {files, Time::Real()};
        return true;
    }
    return OpenCueSheet(name, files);
}

bool AudioEngine::OpenCueSheet(const std::string& name, const BankKey& files) {
    Result<SoundBank> bank = SoundBank::Open(files.first, files.second);
    if (!bank) {
        Log::Warning("Cue sheet {}: {}", name, bank.Error());
        m_Failures[name] = bank.Error();
        return false;
    }
    m_CueSheets[name] = std::make_shared<const SoundBank>(std::move(*bank));
    return true;
}

std::string AudioEngine::CueSheetFailure(const std::string& name) const {
    const auto failure = m_Failures.find(name);
    return failure == m_Failures.end() ? std::string() : failure->second;
}

void AudioEngine::AddReadSheets() {
    for (auto adding = m_Adding.begin(); adding != m_Adding.end();) {
        const auto& [name, waiting] = *adding;
        const auto ahead = m_BanksAhead.find(waiting.files);
        const bool isRead =
            ahead == m_BanksAhead.end() || ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!isRead && Time::Real() - waiting.since < MOST_SECONDS_ADDING) {
            ++adding;
            continue;
        }
        // A bank that failed, or whose files were replaced since, is opened here, which tells why it fails.
        if (std::shared_ptr<const SoundBank> bank = isRead ? TakeReadAhead(waiting.files) : nullptr)
            m_CueSheets[name] = std::move(bank);
        else
            OpenCueSheet(name, waiting.files);
        adding = m_Adding.erase(adding);
    }
}

void AudioEngine::RemoveCueSheet(const std::string& name) {
    m_Adding.erase(name);
    m_Failures.erase(name);
    if (m_CueSheets.erase(name) == 0)
        return;
    m_Mixer.StopIf([&](const PlaybackRequest& request) { return request.cueSheet == name; });
}

const Cue* AudioEngine::FindCue(const std::string& cueSheet, const std::string& cueName) {
    if (const auto adding = m_Adding.find(cueSheet); adding != m_Adding.end()) {
        const BankKey files = adding->second.files;
        m_Adding.erase(adding);
        OpenCueSheet(cueSheet, files);
    }
    const auto sheet = m_CueSheets.find(cueSheet);
    return sheet == m_CueSheets.end() ? nullptr : sheet->second->FindCue(cueName);
}

PlaybackId AudioEngine::Launch(const CueRequest& request, bool prepared) {
    const Cue* cue = FindCue(request.cueSheet, request.cueName);
    const CueTrack* track = cue ? PickTrack(*cue, request) : nullptr;
    if (!track)
        return PlaybackId::None;

    if (m_StartedCues.size() == MAX_REMEMBERED_CUES)
        m_StartedCues.erase(m_StartedCues.begin());
    m_StartedCues.push_back(cue->name);
    return m_Mixer.Start({
        .source = m_CueSheets.at(request.cueSheet)->WaveOf(*track),
        .category = cue->category,
        .cueSheet = request.cueSheet,
        .cueName = cue->name,
        .volume = request.volume,
        .startMs = request.startMs,
        .attackMs = request.attackMs,
        .releaseMs = request.releaseMs >= 0 ? request.releaseMs : static_cast<int>(cue->releaseMs),
        .prepared = prepared,
    });
}

const CueTrack* AudioEngine::PickTrack(const Cue& cue, const CueRequest& request) {
    std::vector<const CueTrack*> tracks = TracksLabelled(cue, request.selector, request.label);
    if (tracks.empty())
        tracks = TracksLabelled(cue, {}, {});
    if (tracks.size() <= 1)
        return tracks.empty() ? nullptr : tracks.front();
    return tracks[m_Turns[request.cueSheet + '/' + cue.name]++ % tracks.size()];
}

std::vector<float> AudioEngine::TakeHeard() {
    return std::exchange(m_Heard, {});
}

std::vector<std::string> AudioEngine::TakeStartedCues() {
    return std::exchange(m_StartedCues, {});
}
