#include "platform/audio/AudioEngine.h"

#include "platform/assets/AssetBundle.h"
#include "platform/core/Threads.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/FrameReads.h"
#include "support/RealThreads.h"
#include "support/TestSounds.h"
#include "support/WorldTest.h"

#include <fstream>
#include <future>
#include <latch>
#include <semaphore>
#include <thread>

using TestSounds::LevelAfter;

namespace {

constexpr float NEAR = 0.005f;

class AudioEngineTest : public testing::Test {
protected:
    AudioEngineTest() {
        TestSounds::WriteBank(
            path, {{"beep", "SE"}, {"hum", "SE", 0.5f, 0.1, true, 1000}, {"line", "Voice", 0.1f, 1, false, 0, 0.2f}});
        EXPECT_TRUE(audio.AddCueSheet("Sheet", path + ".cbk", path + ".wbk"));
    }

    static CueRequest Named(std::string cue) {
        CueRequest request;
        request.cueSheet = "Sheet";
        request.cueName = std::move(cue);
        return request;
    }

    std::string path = Device::DataFolder() + "/sheet";
    AudioEngine& audio = AudioEngine::Get();
    Mixer& mixer = Mixer::Main();
};

/// A looped 1 kHz sine of exactly ten periods.
class Sine : public SoundSource {
public:
    SoundFormat Format() const override { return {32000, 1, 320, 0}; }
    void Read(int64_t frame, std::span<int16_t> samples) const override {
        for (int16_t& sample : samples)
            sample = static_cast<int16_t>(16384 * std::sin(static_cast<double>(frame++) * M_PI / 16));
    }
};

/// A steady tone whose every read waits until it is let go, as a read from a busy disk does.
class SlowSource : public SoundSource {
public:
    SoundFormat Format() const override { return {Mixer::RATE, 1, 10 * Mixer::RATE, SoundFormat::NO_LOOP}; }
    void Read(int64_t, std::span<int16_t> samples) const override {
        reading.release();
        letGo.acquire();
        std::ranges::fill(samples, int16_t{8192});
    }

    mutable std::counting_semaphore<> reading{0};
    mutable std::counting_semaphore<> letGo{0};
};

TEST(Mixer, TheGameNeverWaitsWhileTheMixReadsASourceAndWhatItChangedMeanwhileHolds) {
    Mixer mixer;
    const auto source = std::make_shared<SlowSource>();
    const PlaybackId slow = mixer.Start({.source = source, .category = "SE"});
    const PlaybackId quiet = mixer.Start({.source = std::make_shared<Sine>(), .category = "SE"});
    std::vector<float> output(2 * 512 * Mixer::CHANNELS);
    std::thread mixing([&] { mixer.Render(output); });
    source->reading.acquire();
    auto game = std::async(std::launch::async, [&] {
        const PlaybackId started = mixer.Start({.source = std::make_shared<Sine>(), .category = "SE"});
        mixer.Stop(slow);
        mixer.SetHold(quiet, PlaybackHold::Paused, true);
        return mixer.IsAlive(started) && !mixer.IsAlive(slow);
    });
    // The mix is held until the calls have answered, so calls that waited for it would wait for good: only such a wait
    // runs out a bound this long, which a loaded machine's queues never do.
    const bool answered = game.wait_for(REAL_TIME_WAIT) == std::future_status::ready;
    source->letGo.release(100);
    mixing.join();
    ASSERT_TRUE(answered) << "the game's calls waited for the mix";
    EXPECT_TRUE(game.get());
    // The stop and the hold given during the mix are not undone by it.
    EXPECT_FALSE(mixer.IsAlive(slow));
    EXPECT_TRUE(mixer.IsHeld(quiet, PlaybackHold::Paused));
    EXPECT_GT(mixer.Position(quiet), 0);
    const double held = mixer.Position(quiet);
    mixer.Render(output);
    EXPECT_EQ(mixer.Position(quiet), held);
    EXPECT_EQ(mixer.PlaybackCount(), 2u);
}

TEST_F(AudioEngineTest, ResamplingAndLoopingKeepAToneClean) {
    PlaybackRequest request;
    request.source = std::make_shared<Sine>();
    mixer.Start(request);
    audio.Listen();
    for (int i = 0; i < 30; ++i)
        audio.Advance(0.00737);

    const std::vector<float> heard = audio.TakeHeard();
    for (size_t frame = 2; frame < heard.size() / 2; ++frame) {
        ASSERT_NEAR(heard[frame * 2 + 1], 0.5 * std::sin(static_cast<double>(frame) * M_PI / 24), 0.001) << frame;
    }
}

TEST_F(AudioEngineTest, SoundsEndOnTimeWithNobodyListening) {
    CueRequest late = Named("beep");
    late.startMs = 500;
    const PlaybackId half = audio.Start(late);
    const PlaybackId whole = audio.Start(Named("beep"));
    const PlaybackId looped = audio.Start(Named("hum"));
    EXPECT_FALSE(mixer.IsAlive(audio.Start(Named("unknown"))));

    RunFrames(16);
    EXPECT_FALSE(mixer.IsAlive(half));
    RunFrames(13);
    EXPECT_TRUE(mixer.IsAlive(whole));
    RunFrames(2);
    EXPECT_FALSE(mixer.IsAlive(whole));
    EXPECT_TRUE(mixer.IsAlive(looped));
}

TEST_F(AudioEngineTest, FadesInAndOutOverTheRequestedOrTheCuesOwnTime) {
    CueRequest request = Named("hum");
    request.attackMs = 400;
    const PlaybackId id = audio.Start(request);
    EXPECT_NEAR(LevelAfter(0.1), 0.125f, NEAR);
    EXPECT_NEAR(LevelAfter(0.5), 0.5f, NEAR);

    mixer.Stop(id);
    mixer.SetHold(id, PlaybackHold::Paused, true);
    EXPECT_NEAR(LevelAfter(0.5), 0.25f, NEAR);
    EXPECT_TRUE(mixer.IsAlive(id));
    EXPECT_EQ(LevelAfter(0.51), 0);
    EXPECT_FALSE(mixer.IsAlive(id));

    request.releaseMs = 0;
    const PlaybackId cut = audio.Start(request);
    mixer.Stop(cut);
    EXPECT_FALSE(mixer.IsAlive(cut));
}

TEST_F(AudioEngineTest, APreparedOrPausedSoundWaitsSilentlyAndKeepsItsPlace) {
    const PlaybackId id = audio.Prepare(Named("beep"));
    EXPECT_EQ(LevelAfter(2), 0);
    mixer.SetHold(id, PlaybackHold::Prepared, false);
    EXPECT_NEAR(LevelAfter(0.5), 0.25f, NEAR);
    mixer.SetHold(id, PlaybackHold::Paused, true);
    EXPECT_EQ(LevelAfter(2), 0);
    EXPECT_NEAR(mixer.Position(id), 0.5, 0.001);

    audio.RemoveCueSheet("Sheet");
    EXPECT_FALSE(mixer.IsAlive(id));
}

TEST_F(AudioEngineTest, ALabelPicksItsTrackOrFallsBackOnThePlainOne) {
    for (const auto& [label, level] : {std::pair{"other", 0.2f}, {"unknown", 0.1f}, {"", 0.1f}}) {
        CueRequest request = Named("line");
        request.selector = "chara_version";
        request.label = label;
        audio.Start(request);
        EXPECT_NEAR(LevelAfter(0.5), level, NEAR) << label;
        audio.Advance(1);
    }
}

TEST_F(AudioEngineTest, ACrowdedMixDoesNotClip) {
    for (int i = 0; i < 8; ++i)
        audio.Start(Named("hum"));
    EXPECT_LE(LevelAfter(0.1), 1);
}

TEST_F(AudioEngineTest, ADamagedBankIsRefusedByName) {
    const auto expectRefused = [&](const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
        const Result<SoundBank> bank = SoundBank::Open(path + ".cbk", path + ".wbk");
        ASSERT_FALSE(bank);
        EXPECT_EQ(bank.Error(), file + " is damaged");
    };
    const std::string bank = *Files::ReadText(path + ".cbk");
    const std::string waves = *Files::ReadText(path + ".wbk");

    expectRefused(path + ".wbk", waves.substr(0, waves.size() - 2));
    constexpr size_t HEADER_BYTES = 16;
    for (size_t i = 0; i < bank.size(); ++i) {
        expectRefused(path + ".cbk", bank.substr(0, i));
        std::string changed = bank;
        changed[i] ^= 0x40;
        if (i >= HEADER_BYTES)
            expectRefused(path + ".cbk", changed);
    }

    // What was registered before its files were damaged plays silence.
    std::ofstream(path + ".wbk").flush();
    audio.Start(Named("beep"));
    EXPECT_EQ(LevelAfter(0.5), 0);
}

/// Nor with a look at its files, which would wait for the disk in the frame where the folder's entries have left the
/// system's cache, unless the game has changed a file beside them since.
TEST_F(AudioEngineTest, ABankReadAheadIsAddedWithoutAReadUnlessItsFilesWereReplacedSince) {
    const std::string ahead = Device::DataFolder() + "/ahead";
    const std::string other = Device::DataFolder() + "/other";
    int looksOfAdding = 0;
    const auto readsOfAdding = [&](const std::string& sheet) {
        Files::StartTally();
        EXPECT_TRUE(audio.AddCueSheet(sheet, ahead + ".cbk", ahead + ".wbk"));
        std::vector<std::string> reads = TalliedReadsOf(".cbk");
        looksOfAdding = Files::LookTally().files;
        Files::StopTally();
        return reads;
    };
    const auto levelOf = [&](const std::string& sheet) {
        CueRequest request = Named("tone");
        request.cueSheet = sheet;
        const PlaybackId id = audio.Start(request);
        const float level = LevelAfter(0.1);
        mixer.Stop(id);
        return level;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> bank{ahead + ".cbk"};

    // A worker that reads it, or, in lockstep, the call itself in a worker's place.
    for (const bool lockstep : {true, false}) {
        // The wave file alone fits the bank as well, as its index is the same.
        for (const bool bankToo : {true, false}) {
            SCOPED_TRACE(testing::Message() << "lockstep " << lockstep << ", bank replaced " << bankToo);
            audio.Reset();
            TestSounds::WriteBank(ahead, {{"tone", "SE", 0.25f}});
            AssetBundle::SetLockstep(lockstep);
            audio.ReadBanksAhead({{ahead + ".cbk", ahead + ".wbk"}, {ahead + ".cbk", ahead + ".wbk"}});
            AssetBundle::SetLockstep(true);
            EXPECT_EQ(readsOfAdding("Ahead"), none);
            EXPECT_EQ(looksOfAdding, 0);
            EXPECT_EQ(readsOfAdding("Twice"), none);
            EXPECT_EQ(looksOfAdding, 0);
            EXPECT_NEAR(levelOf("Ahead"), 0.25f, NEAR);

            audio.RemoveCueSheet("Ahead");
            TestSounds::WriteBank(other, {{"tone", "SE", 0.5f}});
            ASSERT_TRUE(Files::Copy(other + ".wbk", ahead + ".wbk"));
            if (bankToo)
                ASSERT_TRUE(Files::Copy(other + ".cbk", ahead + ".cbk"));
            EXPECT_EQ(readsOfAdding("Ahead"), bank);
            EXPECT_GT(looksOfAdding, 0);
            EXPECT_NEAR(levelOf("Ahead"), 0.5f, NEAR);
            // A sheet added before keeps the files that it opened.
            EXPECT_NEAR(levelOf("Twice"), 0.25f, NEAR);
        }
    }

    // Nor does the reset keep what was read ahead.
    audio.ReadBanksAhead({{ahead + ".cbk", ahead + ".wbk"}});
    audio.Reset();
    EXPECT_EQ(readsOfAdding("Ahead"), bank);
}

TEST_F(AudioEngineTest, ABankMissingAtItsReadAheadOrDeletedSinceFailsItsAddingAsBeforeAndIsReadOnceItIsThere) {
    const std::string late = Device::DataFolder() + "/late";
    CueRequest request = Named("tone");
    request.cueSheet = "Late";
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted since" : "missing");
        if (deleted)
            TestSounds::WriteBank(late, {{"tone", "SE", 0.5f}});
        audio.ReadBanksAhead({{late + ".cbk", late + ".wbk"}});
        if (deleted)
            ASSERT_TRUE(Files::Remove(late + ".cbk"));
        {
            const CapturedLog log;
            EXPECT_FALSE(audio.AddCueSheet("Late", late + ".cbk", late + ".wbk"));
            EXPECT_EQ(log.Text(), "Cue sheet Late: " + late + ".cbk cannot be opened\n");
        }
        EXPECT_FALSE(audio.HasCueSheet("Late"));

        TestSounds::WriteBank(late, {{"tone", "SE", 0.25f}});
        EXPECT_TRUE(audio.AddCueSheet("Late", late + ".cbk", late + ".wbk"));
        audio.Start(request);
        EXPECT_NEAR(LevelAfter(0.1), 0.25f, NEAR);
        audio.RemoveCueSheet("Late");
    }
}

// With no thread to read on, nothing is read ahead, and the adding opens its bank itself, as without a read-ahead.
TEST_F(AudioEngineTest, ABankThatNoThreadCanReadAheadIsOpenedByItsAdding) {
    const std::string ahead = Device::DataFolder() + "/ahead";
    TestSounds::WriteBank(ahead, {{"tone", "SE", 0.25f}});
    const CapturedLog log;
    AssetBundle::SetLockstep(false);
    Threads::RefuseNext(1);
    audio.ReadBanksAhead({{ahead + ".cbk", ahead + ".wbk"}});
    AssetBundle::SetLockstep(true);
    EXPECT_FALSE(audio.IsReadingAhead());
    EXPECT_TRUE(log.Has("Sound banks are read as they are added, not ahead: no thread can be started to read it"))
        << log.Text();
    Files::StartTally();
    EXPECT_TRUE(audio.AddCueSheet("Ahead", ahead + ".cbk", ahead + ".wbk"));
    EXPECT_EQ(TalliedReadsOf(".cbk"), std::vector<std::string>{ahead + ".cbk"});
    Files::StopTally();
}

// In real time an adding neither waits for a read-ahead still under way nor reads the bank in the frame: the sheet
// is added at the start of the frame after the worker has read it, and a cue asked for before then opens it at once.
TEST_F(AudioEngineTest, InRealTimeAnAddingWaitsForTheReadAheadOverFramesWithoutReadingTheBankItself) {
    const std::string ahead = Device::DataFolder() + "/ahead";
    TestSounds::WriteBank(ahead, {{"tone", "SE", 0.25f}});
    // Both workers busy with what was asked for before, as bundles being opened, while the banks are read ahead.
    // Shared with the workers, which may still be leaving them when the test ends.
    const auto release = std::make_shared<std::counting_semaphore<4>>(0);
    const auto readAheadBehindBusyWorkers = [&] {
        const auto busy = std::make_shared<std::latch>(2);
        AssetBundle::SetLockstep(false);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(AssetBundle::RunOnOpeners([busy, release] {
                busy->count_down();
                release->acquire();
            }));
        }
        busy->wait();
        audio.ReadBanksAhead({{ahead + ".cbk", ahead + ".wbk"}});
        AssetBundle::SetLockstep(true);
    };
    // Run aside, so that a wait for the worker fails the test instead of holding it.
    const auto readsOfAdding = [&](const std::string& sheet) {
        std::future<std::vector<std::string>> added = std::async(std::launch::async, [&] {
            Files::StartTally();
            EXPECT_TRUE(audio.AddCueSheet(sheet, ahead + ".cbk", ahead + ".wbk"));
            std::vector<std::string> reads = TalliedReadsOf(".cbk");
            Files::StopTally();
            return reads;
        });
        const bool answered = added.wait_for(REAL_TIME_WAIT) == std::future_status::ready;
        EXPECT_TRUE(answered) << "the adding waited for the worker";
        if (!answered)
            release->release(2);
        return added.get();
    };
    const auto levelOf = [&](const std::string& sheet) {
        CueRequest request = Named("tone");
        request.cueSheet = sheet;
        const PlaybackId id = audio.Start(request);
        const float level = LevelAfter(0.1);
        mixer.Stop(id);
        return level;
    };
    const std::vector<std::string> none;
    readAheadBehindBusyWorkers();
    {
        const CapturedLog log;
        audio.OpenDevice();
    }
    ASSERT_TRUE(audio.IsRealTime());

    EXPECT_EQ(readsOfAdding("Ahead"), none);
    EXPECT_TRUE(audio.HasCueSheet("Ahead"));
    EXPECT_TRUE(audio.IsAddingSheets());
    audio.Advance(0);
    EXPECT_TRUE(audio.IsAddingSheets()) << "added before its read-ahead";
    release->release(2);
    ASSERT_TRUE(WaitInTime([&] { return !audio.IsReadingAhead(); }));
    Files::StartTally();
    audio.Advance(0);
    EXPECT_FALSE(audio.IsAddingSheets());
    EXPECT_TRUE(audio.HasCueSheet("Ahead"));
    EXPECT_EQ(TalliedReadsOf(".cbk"), none) << "the frame read the bank that the worker had read";
    Files::StopTally();
    EXPECT_NEAR(levelOf("Ahead"), 0.25f, NEAR);

    // A cue asked for while its sheet waits opens the bank then, as an adding without a read-ahead does.
    audio.Reset();
    audio.OpenDevice();
    readAheadBehindBusyWorkers();
    EXPECT_EQ(readsOfAdding("Early"), none);
    Files::StartTally();
    EXPECT_NEAR(levelOf("Early"), 0.25f, NEAR);
    EXPECT_EQ(TalliedReadsOf(".cbk"), std::vector<std::string>{ahead + ".cbk"});
    Files::StopTally();
    EXPECT_FALSE(audio.IsAddingSheets());

    // Nor does a sheet wait longer than its bound: past it, a frame opens the bank.
    EXPECT_EQ(readsOfAdding("Late"), none);
    audio.RemoveCueSheet("Late");
    EXPECT_FALSE(audio.IsAddingSheets()) << "a sheet removed while it waits is not added later";
    EXPECT_EQ(readsOfAdding("Late"), none);
    Time::Advance(static_cast<float>(AudioEngine::MOST_SECONDS_ADDING) / 2);
    audio.Advance(0);
    EXPECT_TRUE(audio.IsAddingSheets());
    for (int frame = 0; frame < 2 * AudioEngine::MOST_SECONDS_ADDING / Time::MAX_DELTA && audio.IsAddingSheets();
         ++frame) {
        Time::Advance(Time::MAX_DELTA);
        audio.Advance(0);
    }
    EXPECT_FALSE(audio.IsAddingSheets());
    EXPECT_NEAR(levelOf("Late"), 0.25f, NEAR);
    release->release(2);
    ASSERT_TRUE(WaitInTime([&] { return !audio.IsReadingAhead(); }));

    // Read ahead again, as each setting up of the tables does, a bank held from the files still there stays ready.
    readAheadBehindBusyWorkers();
    Files::StartTally();
    EXPECT_TRUE(audio.AddCueSheet("Again", ahead + ".cbk", ahead + ".wbk"));
    EXPECT_FALSE(audio.IsAddingSheets());
    release->release(2);
    EXPECT_EQ(TalliedReadsOf(".cbk"), none);
    Files::StopTally();
    audio.CloseDevice();
}

TEST_F(AudioEngineTest, ACategoryScalesItsCuesAndANewOneEndsTheOldestBeyondItsLimit) {
    mixer.SetCategoryLimits({{"SE", 1}});
    mixer.SetCategoryVolume("SE", 0.5f);
    const PlaybackId first = audio.Start(Named("hum"));
    EXPECT_NEAR(LevelAfter(0.5), 0.25f, NEAR);
    const PlaybackId second = audio.Start(Named("hum"));
    EXPECT_TRUE(mixer.IsFadingOut(first));
    EXPECT_FALSE(mixer.IsFadingOut(second));
    EXPECT_NEAR(LevelAfter(1.1), 0.25f, NEAR);
    EXPECT_FALSE(mixer.IsAlive(first));
    EXPECT_EQ(mixer.SoundingCues("SE"), std::vector<std::string>{"hum"});

    // Voices are not limited, and their volume is their own.
    audio.Start(Named("line"));
    EXPECT_NEAR(LevelAfter(0.1), 0.35f, NEAR);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("SE"), 0.5f);
}

/// Sets an environment variable for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : m_Name(name) {
        if (const char* given = std::getenv(name))
            m_Given = given;
        setenv(name, value, 1);
    }
    Environment(const Environment&) = delete;
    ~Environment() { m_Given ? setenv(m_Name, m_Given->c_str(), 1) : unsetenv(m_Name); }

private:
    const char* m_Name;
    std::optional<std::string> m_Given;
};

TEST_F(AudioEngineTest, WithoutASoundDeviceTheGameSaysSoInOneLineAndGoesOnInSilence) {
    // A driver that SDL lacks; and ALSA looking for a card that is not there, as on a machine without one, where the
    // library under SDL would print eight lines of its own.
    const std::pair<const char*, const char*> machines[] = {{"no-such-driver", "default"}, {"alsa", "no-such-card"}};
    // The game's own printing, and the tests program's, which a shown run prints through: the line reads the same.
    const Log::Sink testsPrinting = Log::SetSink({});
    const std::pair<const char*, Log::Sink> printers[] = {{"the game", {}}, {"the tests", testsPrinting}};
    for (const auto& [driver, device] : machines) {
        for (const auto& [printer, sink] : printers) {
            SCOPED_TRACE(fmt::format("{}, printed by {}", driver, printer));
            const Environment drivers("SDL_AUDIODRIVER", driver);
            const Environment devices("AUDIODEV", device);
            Log::SetSink(sink);
            testing::internal::CaptureStderr();
            EXPECT_FALSE(audio.OpenDevice());
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                        testing::MatchesRegex("warning: There is no sound device to play on \\([^\n]+\\): the game "
                                              "goes on without sound\\.\n"));
        }
    }
    Log::SetSink(testsPrinting);
    EXPECT_TRUE(audio.IsRealTime());
    const PlaybackId beep = audio.Start(Named("beep"));
    RunSeconds(0.5f);
    EXPECT_TRUE(mixer.IsAlive(beep));
    RunSeconds(0.6f);
    EXPECT_FALSE(mixer.IsAlive(beep));
    audio.CloseDevice();
}

} // namespace
