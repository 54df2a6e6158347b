#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDLSizeCheck.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/VoiceController.h"
#include "assets/sound/tables/MediaFileVersionDB.h"
#include "assets/sound/tables/SoundBgmListDB.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "assets/sound/tables/SoundSeListDB.h"
#include "assets/sound/tables/SoundVoiceListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundBank.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/video/MoviePlayer.h"
#include "support/GameRoot.h"

namespace {

/// The whole of one take, as numbers from -1 to 1.
std::vector<float> SamplesOf(const SoundSource& source) {
    const SoundFormat format = source.Format();
    std::vector<int16_t> raw(static_cast<size_t>(format.frames * format.channels));
    source.Read(0, raw);
    std::vector<float> samples(raw.size());
    std::ranges::transform(raw, samples.begin(), [](int16_t sample) { return sample / 32768.0f; });
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

class ShippedSoundsTest : public testing::Test {
protected:
    static float PeakOver(double seconds) {
        AudioEngine::Get().Listen();
        AudioEngine::Get().Advance(seconds);
        return std::ranges::max(AudioEngine::Get().TakeHeard());
    }

    GameSystem& game = StartGameRoot();
    SoundManager& sound = *game.SoundMng();
    const DatabaseManager& db = DatabaseManager::Current();
};

TEST_F(ShippedSoundsTest, EveryTuneIsStillHeardAfterItHasLooped) {
    constexpr int FIVE_MINUTES_MS = 300'000;
    for (const SoundBgmListDB_Param& row : db.GetSoundBgmListDB().m_Params) {
        sound.LoadCueSheet(row.m_CueSheetID);
        ASSERT_TRUE(sound.PlayBGM(row.m_ID, 1, FIVE_MINUTES_MS, 0, 0)) << row.m_CueName;
        EXPECT_GT(PeakOver(1), 0.05f) << row.m_CueName;
    }
}

TEST_F(ShippedSoundsTest, EveryEffectThatTheTablesOrAStoryCanNameIsHeardAndIsOfItsOwn) {
    // The sheets of the interface and of the stories and comics; the others have no bank yet.
    std::map<std::string, SoundBank> banks;
    for (const char* sheet : {"System", "ADV"}) {
        const SoundCueSheetDB_Param& row = SoundCueSheetDB_Ext::GetParam(db.GetSoundCueSheetDB(), sheet);
        const std::string builtIn =
            (std::filesystem::path(Device::BuiltInFolder()) / AudioEngine::BUILT_IN_FOLDER / row.m_CBK).string();
        auto bank = SoundBank::Open(Files::Exists(builtIn) ? builtIn : sound.GenLoadPath(row.m_CBK), {});
        ASSERT_TRUE(bank) << sheet;
        banks.emplace(sheet, std::move(*bank));
    }
    for (const SoundSeListDB_Param& row : db.GetSoundSeListDB().m_Params) {
        const std::string& sheet = SoundCueSheetDB_Ext::GetQueSheet(db.GetSoundCueSheetDB(), row.m_CueSheetID);
        if (const auto bank = banks.find(sheet); bank != banks.end()) {
            EXPECT_TRUE(bank->second.FindCue(row.m_CueName)) << row.m_CueName << " is not in " << sheet;
        }
    }

    constexpr float HEARD = 0.1f;
    constexpr double SHORTEST_S = 0.04;
    constexpr double LONGEST_S = 6;
    constexpr double LONGEST_INTERFACE_S = 2.5;
    std::map<std::vector<float>, std::string> seen;
    for (const auto& [sheet, bank] : banks) {
        for (const Cue& cue : bank.Cues()) {
            ASSERT_FALSE(cue.tracks.empty()) << cue.name;
            const SoundSource& wave = *bank.WaveOf(cue.tracks.front());
            const SoundFormat format = wave.Format();
            const std::vector<float> samples = SamplesOf(wave);
            EXPECT_GT(Peak(samples), HEARD) << cue.name << " is hardly heard";
            EXPECT_GE(format.Seconds(), SHORTEST_S) << cue.name;
            if (!format.IsLooped()) {
                EXPECT_LE(format.Seconds(), sheet == "System" ? LONGEST_INTERFACE_S : LONGEST_S) << cue.name;
            }
            const auto [copy, isNew] = seen.emplace(samples, cue.name);
            EXPECT_TRUE(isNew) << cue.name << " sounds the same as " << copy->second;
        }
    }
}

TEST_F(ShippedSoundsTest, EveryPersonSaysEveryLineAndEveryOccasionHasAVoice) {
    for (const NamedListDB_Param& person : db.GetNamedListDB().m_Params) {
        ASSERT_TRUE(sound.LoadVoiceCueSheet(person.m_NamedType)) << person.m_ResouceBaseName;
        for (const SoundVoiceListDB_Param& line : db.GetSoundVoiceListDB().m_Params) {
            EXPECT_GT(sound.GetWaveNum(person.m_NamedType, line.m_CueName), 0) << line.m_CueName;
        }
    }
    for (int occasion = 0; occasion < ToInt(eSoundVoiceControllListDB::Max); ++occasion) {
        game.VoiceCtrl()->Request(static_cast<eSoundVoiceControllListDB>(occasion), 0, -1, -1, true);
        RunFrames();
        EXPECT_GT(PeakOver(0.5), 0.05f) << occasion;
    }
}

TEST_F(ShippedSoundsTest, TheVersionTableAndTheVersionListNameTheInstalledFiles) {
    MediaFileInstaller::VersionMap versions;
    std::vector<std::string> expected;
    MediaFileInstaller::ParseMediaFileVersionDB(db.GetMediaFileVersionDB(), GameDefine::eDLScene::NotDLScene, versions,
                                                expected);
    expected.push_back(SoundDefine::SCF_FILE_NAME);

    std::vector<std::string> listed;
    for (const auto& file :
         SoundVersionDictionary::Decode(*Files::Read(sound.GenLoadPath(SoundVersionDictionary::VersionFileName)))) {
        EXPECT_EQ(Files::Size(sound.GenLoadPath(file.name)), file.size) << file.name;
        listed.push_back(file.name);
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
}

TEST_F(ShippedSoundsTest, ASizeCheckEndsWithNothingToFetchEvenForMissingFiles) {
    ASSERT_TRUE(MediaFileInstaller::CleanCache());
    for (const auto& check : {game.CheckSoundDLSize(GameDefine::eDLScene::DL_Always),
                              game.CheckSoundDLSizeForCueSheet({"BGM", "Unknown"})}) {
        ASSERT_TRUE(RunUntil([&] { return check->IsDone(); }));
        EXPECT_EQ(check->GetResultCode(), 0);
    }
}

TEST_F(ShippedSoundsTest, BothMoviesHavePictureAndSound) {
    for (const char* name : {"mv_op.mvf", "mv_prologue.mvf"}) {
        MoviePlayer player;
        player.SetFile(sound.GenLoadPath(name));
        player.Play();
        player.Update();
        EXPECT_GT(PeakOver(1), 0.05f) << name;
        player.Update();
        EXPECT_TRUE(player.GetState() == MoviePlayer::State::Playing && player.GetTexture()) << name;
    }
}

} // namespace
