/*
 * Drives the sound manager, and the frame controller and delayed request built on it, through the
 * small tables of the fixture. Most checks follow one pattern: ask for a sound, let time pass,
 * then compare the level, the started cues or the number of free slots with what the tables imply.
 * Slots matter throughout, since all sounds share one pool of fixed size and a slot that is never
 * returned would in the end silence the game. One test leaves simulated time and opens a device,
 * to catch a bank that fails while it is read in the background.
 */
#include "assets/sound/SoundFixture.h"
#include "assets/sound/SoundFrameController.h"
#include "assets/sound/SoundSeRequest.h"
#include "data/save/LocalSaveData.h"
#include "platform/assets/AssetBundle.h"
#include "platform/device/Device.h"
#include "support/RealThreads.h"

#include <latch>
#include <semaphore>

using SoundDefine::eCategory;
using SoundDefine::eLoadStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using TestSounds::LevelAfter;

namespace {

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, NewMusicReplacesTheOldOverItsFade) {
    // Prepared music takes up its place but stays silent until it is resumed.
    ASSERT_TRUE(sound.PrepareBGM(DAY));
    EXPECT_TRUE(sound.IsCompletePrepareBGM());
    EXPECT_EQ(LevelAfter(1), 0);
    sound.ResumeBGM();
    EXPECT_NEAR(LevelAfter(3), 0.1f, NEAR);

    sound.PlayBGM(NIGHT);
    // The old tune no longer counts as playing from the moment it is replaced, although its fade
    // is still to be heard.
    EXPECT_FALSE(sound.IsPlayingBGM(DAY));
    // The new tune starts at its full 0.2 without fading in, while the old one is halfway through
    // its fade: 0.1 * 0.5 = 0.05.
    EXPECT_NEAR(LevelAfter(0.25), 0.2f + 0.05f, NEAR);
    EXPECT_NEAR(LevelAfter(1), 0.2f, NEAR);

    sound.SuspendBGM();
    EXPECT_FALSE(sound.IsPlayingBGM(NIGHT));
    sound.ResumeBGM();
    // A request that cannot be met must leave the current music alone, which the next line checks.
    EXPECT_FALSE(sound.PlayBGM("Unregistered", "day"));
    EXPECT_TRUE(sound.IsPlayingBGM(NIGHT));
    sound.StopBGM();
    EXPECT_FALSE(sound.IsPlayingBGM(NIGHT));
    EXPECT_EQ(LevelAfter(1), 0);
}

TEST_F(SoundManagerTest, EachCategoryHasItsOwnVolumeAndSavesIt) {
    LocalSaveData* save = LocalSaveData::Inst();
    sound.ApplySaveData(save);
    // The tune comes last because it loops and would sound on beneath any case after it. The
    // others have ended once the two seconds at the top of the loop have passed.
    const std::tuple<eCategory, const char*, float> cases[] = {{eCategory::SE, "click", 0.3f},
                                                               {eCategory::VOICE, "shout", 0.4f},
                                                               {eCategory::MOVIE, "jingle", 0.5f},
                                                               {eCategory::BGM, "day", 0.1f}};
    for (const auto& [category, cue, level] : cases) {
        Pass(2);
        sound.SetCategoryVolume(category, level * 2);
        sound.RequestPlay("Main", cue);
        // The volume is twice the cue's level, so the click is heard at 0.3 * 0.6 = 0.18.
        EXPECT_NEAR(LevelAfter(0.1), level * level * 2, NEAR) << cue;
    }
    EXPECT_THAT((std::array{save->BgmVolume(), save->SeVolume(), save->VoiceVolume(), save->MovieVolume()}),
                ElementsAre(0.2f, 0.6f, 0.8f, 1));

    // A volume above 1 is cut to 1, and with the last argument true the saved value stays at 0.6.
    sound.SetCategoryVolume(eCategory::SE, 1.5f, true);
    EXPECT_EQ(sound.GetCategoryVolume(eCategory::SE), 1);
    EXPECT_EQ(save->SeVolume(), 0.6f);
}

TEST_F(SoundManagerTest, ThePoolDoesNotDrainHoweverHandlesAreTreated) {
    const auto reused = MakeRef<SoundHandler>();
    // Each round uses the pool in a different way per line: without a handle, with one that is
    // still in use, prepared with a handle that is dropped at once, with a cue the bank lacks, and
    // as music. A slot lost in any of these would add up over the rounds until a call is refused.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(sound.PlaySE(CLICK));
        ASSERT_TRUE(sound.PlaySE(CLICK, reused));
        ASSERT_TRUE(sound.PrepareSE(CLICK, MakeRef<SoundHandler>()));
        // A cue missing from a loaded sheet is still accepted, so its slot has to come back
        // although nothing sounds.
        ASSERT_TRUE(sound.PlaySE("Main", "unknown"));
        ASSERT_TRUE(i % 2 ? sound.PlayBGM(DAY) : sound.PrepareBGM(NIGHT));
        Pass(0.1);
    }
    Pass(1);
    // Two slots are expected to stay taken. The last round has i = 999, an odd number, so the
    // looping DAY is still playing here.
    EXPECT_EQ(FreeSlots(), SoundManager::SOUND_OBJ_POOL_NUM - 2);
}

TEST_F(SoundManagerTest, TheTitleResetFreesEverySlotAndDisarmsOldHandles) {
    const auto stale = MakeRef<SoundHandler>();
    sound.PlaySE(CLICK, stale);
    sound.PlayBGM(DAY);
    sound.ForceResetOnReturnTitle();
    EXPECT_EQ(LevelAfter(1), 0);
    // The reset also unloads the sheets, so nothing plays until "Main" is loaded again.
    EXPECT_FALSE(sound.PlaySE(CLICK));

    ASSERT_TRUE(sound.LoadCueSheet(MAIN));
    // Filling the pool makes sure that the slot the old handle once had now belongs to a new
    // sound. Stopping through that handle must not silence it, so the full number is still
    // sounding.
    while (sound.PlaySE(CLICK)) {
    }
    stale->Stop();
    EXPECT_EQ(Count(Mixer::Main().SoundingCues()), SoundManager::SOUND_OBJ_POOL_NUM);
    Pass(1);
    EXPECT_EQ(FreeSlots(), SoundManager::SOUND_OBJ_POOL_NUM);
}

TEST_F(SoundManagerTest, SheetsLoadOnceAndOnlyFromTheirFolder) {
    EXPECT_FALSE(sound.LoadCueSheet("Main"));
    EXPECT_FALSE(sound.LoadCueSheet("Missing", "Missing.cbk"));
    // A real bank is placed outside, so that the refusals below come from the path and not from a
    // missing file.
    TestSounds::WriteBank(Device::DataFolder() + "/Outside", {{"click", "SE"}});
    EXPECT_FALSE(sound.LoadCueSheet("Outside", "../Outside.cbk", "../Outside.wbk"));
    EXPECT_FALSE(
        sound.LoadCueSheet("System", Device::DataFolder() + "/Outside.cbk", Device::DataFolder() + "/Outside.wbk"));

    InstallVoice(0);
    EXPECT_TRUE(sound.LoadVoiceCueSheet(Person(0)));
    // Gives false because the sheet is already loaded, but still counts as a second user. The
    // first unload therefore only takes one user away, the voice can still play, and the second
    // unload really removes the sheet.
    EXPECT_FALSE(sound.LoadVoiceCueSheet(Person(0)));
    EXPECT_EQ(sound.GetWaveNum(Person(0), "hello"), 2);
    EXPECT_FALSE(sound.UnloadVoiceCueSheet(Person(0)));
    EXPECT_TRUE(sound.PlayVOICE(Person(0), HELLO));
    EXPECT_TRUE(sound.UnloadVoiceCueSheet(Person(0)));
    EXPECT_EQ(sound.GetVoiceCueSheetLoadStatus(Person(0)), eLoadStatus::None);
}

// In real time a sheet whose bank is still being read ahead is taken as loaded and added in a later frame. If its
// bank then fails to open, the sheet is not loaded: its cues play nothing, the failure is told to whoever asks, and
// once its files are mended (say by a download) it loads again.
TEST_F(SoundManagerTest, ASheetWhoseBankFailsToOpenInALaterFrameIsNotLoadedAndLoadsOnceMended) {
    constexpr auto TUNE = eSoundSeListDB::SYS_DECISION_2;
    cueSheets.m_Params.push_back({"Late", "Late.cbk", "Late.wbk"});
    // The number 1 is the index of the row just added to the sheets.
    seList.m_Params.push_back({TUNE, "tune", static_cast<eSoundCueSheetDB>(1)});
    // Both workers busy, as with bundles asked for before, while the banks are read ahead; "Late" is not there yet.
    const auto release = std::make_shared<std::counting_semaphore<2>>(0);
    const auto busy = std::make_shared<std::latch>(2);
    AssetBundle::SetLockstep(false);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(AssetBundle::RunOnOpeners([busy, release] {
            busy->count_down();
            release->acquire();
        }));
    }
    // Both workers must be held before the tables are handed over; a free one could start on the
    // banks at once.
    busy->wait();
    GiveTables();
    AssetBundle::SetLockstep(true);
    AudioEngine& audio = AudioEngine::Get();
    {
        const CapturedLog log;
        audio.OpenDevice();
    }
    ASSERT_TRUE(audio.IsRealTime());

    EXPECT_TRUE(sound.LoadCueSheet("Late"));
    EXPECT_TRUE(sound.IsLoadingCueSheets());
    EXPECT_EQ(sound.GetCueSheetLoadStatus("Late"), eLoadStatus::Loading);
    release->release(2);
    ASSERT_TRUE(WaitInTime([&] { return !audio.IsReadingAhead(); }));
    {
        const CapturedLog log;
        // Passes no time but runs an update, and that is where the failed bank is noticed and
        // logged.
        Pass(0);
        EXPECT_TRUE(log.Has("Cue sheet Late: ")) << log.Text();
    }
    EXPECT_FALSE(sound.IsLoadingCueSheets());
    EXPECT_EQ(sound.GetCueSheetLoadStatus("Late"), eLoadStatus::None);
    const std::string bank = sound.GenLoadPath("Late.cbk");
    EXPECT_EQ(sound.GetCueSheetFailure("Late"), bank + " cannot be opened");
    EXPECT_FALSE(sound.PlaySE(TUNE));
    EXPECT_EQ(sound.GetWaveNum("Late", "tune"), 0);

    // The files now exist, so the same sheet loads at once and its earlier failure is forgotten.
    Install("Late", {{"tune", "SE", 0.25f}});
    EXPECT_TRUE(sound.LoadCueSheet("Late"));
    EXPECT_EQ(sound.GetCueSheetLoadStatus("Late"), eLoadStatus::Loaded);
    EXPECT_EQ(sound.GetCueSheetFailure("Late"), "");
    EXPECT_FALSE(sound.LoadCueSheet("Late")) << "loaded twice";
    EXPECT_TRUE(sound.PlaySE(TUNE));
    EXPECT_NEAR(LevelAfter(0.1), 0.25f, NEAR);
    // The engine is shared between tests, so the device must not stay open for the next one.
    audio.CloseDevice();
}

TEST_F(SoundManagerTest, TheEffectListEndsAtItsFirstDuplicate) {
    // The first row for CLICK wins, and reading stops at the second. SYS_NG comes after it and so
    // stays unknown, although its own row is sound.
    seList.m_Params = {{CLICK, "click", MAIN}, {CLICK, "shout", MAIN}, {eSoundSeListDB::SYS_NG, "click", MAIN}};
    GiveTables();
    EXPECT_TRUE(sound.PlaySE(CLICK));
    EXPECT_FALSE(sound.PlaySE(eSoundSeListDB::SYS_NG));
    EXPECT_THAT(Started(), ElementsAre("click"));
}

TEST_F(SoundManagerTest, ASheetIdPastTheEndOfItsTableNamesNothing) {
    // The table has a single row, so any id but the first lies past its end. Both this id and Max
    // must be turned away and not used as an index.
    constexpr auto PAST_THE_END = eSoundCueSheetDB::System;
    seList.m_Params = {{CLICK, "click", PAST_THE_END}};
    bgmList.m_Params = {{DAY, "day", eSoundCueSheetDB::Max}};
    GiveTables();
    EXPECT_FALSE(sound.LoadCueSheet(PAST_THE_END));
    EXPECT_FALSE(sound.UnloadCueSheet(eSoundCueSheetDB::Max));
    EXPECT_EQ(sound.GetCueSheetLoadStatus(PAST_THE_END), eLoadStatus::None);
    EXPECT_FALSE(sound.PlaySE(CLICK));
    EXPECT_FALSE(sound.PlayBGM(DAY));
    EXPECT_THAT(Started(), IsEmpty());
}

TEST_F(SoundManagerTest, FrameCuesPlayInOrderAndAgainOnEachLoop) {
    SoundFrameController controller(&sound, "Main");
    // The requests are added out of order on purpose, and the first flag says whether a cue plays
    // again on each loop. With loops of 40 frames, "click" returns at 40 + 5 and "shout" at 40 +
    // 20, while "jingle" is missing at 70.
    controller.AddRequestParam(30, "jingle", false, false);
    controller.AddRequestParam(20, "shout", true, true);
    controller.AddRequestParam(5, CLICK, true);
    controller.Prepare();
    ASSERT_TRUE(controller.Play());

    std::vector<std::string> heard;
    for (int frame = 0; frame < 80; ++frame) {
        controller.Update(frame % 40);
        for (const std::string& cue : Mixer::Main().SoundingCues())
            heard.push_back(fmt::format("{}@{}", cue, frame));
        // Two seconds let a cue end before the next frame, so each is noted only at the frame
        // where it started.
        Pass(2);
    }
    EXPECT_THAT(heard, ElementsAre("click@5", "shout@20", "jingle@30", "click@45", "shout@60"));
    controller.Destroy(true, false);
    Pass(0);
    EXPECT_EQ(FreeSlots(), SoundManager::SOUND_OBJ_POOL_NUM);
}

TEST_F(SoundManagerTest, AFrameVoiceNeitherHangsOnAnUnknownCueNorIsLostToAFullPool) {
    InstallVoice(0);
    SoundFrameController controller(&sound, "Voice_P0", "Voice_P0.cbk", "Voice_P0.wbk");
    controller.AddRequestParam(0, "unknown", true, false);
    controller.AddRequestParam(40, "hello", true, false);
    controller.Prepare();
    // The controller is not ready right after preparing. It becomes so within two updates, even
    // though one of its cues does not exist.
    EXPECT_FALSE(controller.Play());
    controller.Update(0);
    controller.Update(0);
    ASSERT_TRUE(controller.Play());

    while (sound.PlaySE(CLICK)) {
    }
    // The pool is full at frame 39, just before the voice is due, and free again by frame 40
    // because the clicks have ended. The voice must still start on time.
    controller.Update(39);
    Pass(1);
    controller.Update(40);
    EXPECT_THAT(Mixer::Main().SoundingCues(), ElementsAre("hello"));
}

TEST_F(SoundManagerTest, ADelayedEffectWaitsUnlessOverridden) {
    SoundSeRequest request(CLICK, 0.49f, &sound);
    // A delay given in the call replaces the one set at construction, so zero plays at once.
    request.Play(0);
    EXPECT_THAT(Started(), ElementsAre("click"));

    request.Play();
    int frames = 0;
    for (; request.Status() == SoundSeRequest::eStatus::Requested; ++frames) {
        RunFrames(1);
        request.Update();
    }
    // At thirty frames a second, 14 frames make 0.467 s and 15 make 0.5 s, so the fifteenth is the
    // first to reach 0.49 s.
    EXPECT_EQ(frames, 15);
    request.Stop();
    EXPECT_THAT(Mixer::Main().SoundingCues(), IsEmpty());
}

} // namespace
