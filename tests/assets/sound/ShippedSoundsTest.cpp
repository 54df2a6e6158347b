#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDLSizeCheck.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/VoiceController.h"
#include "assets/sound/tables/MediaFileVersionDB.h"
#include "assets/sound/tables/SoundBgmListDB.h"
#include "assets/sound/tables/SoundVoiceListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/device/Files.h"
#include "platform/video/MoviePlayer.h"
#include "support/GameRoot.h"

namespace {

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
