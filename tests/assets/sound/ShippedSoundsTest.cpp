/*
 * Checks the sounds and movies that ship with the game against the tables, the source code and the
 * installed files. The fixture starts the whole game, and the tests then either open banks
 * directly and measure their samples, or play through the sound manager and listen to what the
 * audio engine puts out. Names of sounds are gathered by searching the sources with patterns, so a
 * newly written call is checked without a change here as long as it has the form that a pattern
 * expects.
 */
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
#include "battle/BattleDefine.h"
#include "battle/action/SkillActionPlayer.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundBank.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/video/MoviePlayer.h"
#include "support/GameRoot.h"

#include <fstream>
#include <regex>

namespace {

/// The whole of one take, as numbers from -1 to 1.
std::vector<float> SamplesOf(const SoundSource& source) {
    // The buffer needs a value for each channel of each frame: 1000 frames in stereo make 2000
    // samples.
    const SoundFormat format = source.Format();
    std::vector<int16_t> raw(static_cast<size_t>(format.frames * format.channels));
    source.Read(0, raw);
    std::vector<float> samples(raw.size());
    // Dividing by 32768 maps the lowest 16-bit value to exactly -1 and the highest, 32767, to just
    // under 1.
    std::ranges::transform(raw, samples.begin(), [](int16_t sample) { return sample / 32768.0f; });
    return samples;
}

// Looks at the size of a sample whatever its sign. An empty take gives 0 and so fails every check
// for being heard.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// Every match of the pattern's first group (and its second, if any) in the files under a folder of the sources.
std::set<std::pair<std::string, std::string>> FoundInSources(const char* folder, const std::regex& pattern) {
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(TSUDOI_SOURCE_DIR "/") + folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The match size counts the whole match as well as the groups, so a pattern with one group
        // has size 2 and leaves the second string empty. The set drops names that are found more
        // than once.
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found.emplace((*match)[1], match->size() > 2 ? (*match)[2].str() : "");
        }
    }
    return found;
}

class ShippedSoundsTest : public testing::Test {
protected:
    /// The shipped bank of a sheet, wherever it is installed; none for a sheet without one.
    std::optional<SoundBank> BankOf(const std::string& sheet) const {
        const SoundCueSheetDB_Param& row = SoundCueSheetDB_Ext::GetParam(db.GetSoundCueSheetDB(), sheet);
        if (row.m_CBK.empty()) {
            return std::nullopt;
        }
        // The built-in folder is tried first, then the folder of installed files. An empty name is
        // passed on as it is, for a sheet whose row names no second file.
        const auto installed = [&](const std::string& file) {
            const std::string builtIn =
                (std::filesystem::path(Device::BuiltInFolder()) / AudioEngine::BUILT_IN_FOLDER / file).string();
            return file.empty() ? file : Files::Exists(builtIn) ? builtIn : sound.GenLoadPath(file);
        };
        auto bank = SoundBank::Open(installed(row.m_CBK), installed(row.m_WBK));
        return bank ? std::optional(std::move(*bank)) : std::nullopt;
    }

    // Listening must be switched on before time advances, or the passing sound would not be there
    // to take. The result is the highest sample rather than the largest in size, and the time must
    // be long enough to yield at least one sample.
    static float PeakOver(double seconds) {
        AudioEngine::Get().Listen();
        AudioEngine::Get().Advance(seconds);
        return std::ranges::max(AudioEngine::Get().TakeHeard());
    }

    // Members are initialised in the order they are declared, so the game has to stay first: the
    // sound manager is taken from it.
    GameSystem& game = StartGameRoot();
    SoundManager& sound = *game.SoundMng();
    const DatabaseManager& db = DatabaseManager::Current();
};

TEST_F(ShippedSoundsTest, EveryTuneIsStillHeardAfterItHasLooped) {
    // Starting this far in gets past the end of any shorter tune without playing it through, so
    // what is heard comes from the loop.
    constexpr int FIVE_MINUTES_MS = 300'000;
    for (const SoundBgmListDB_Param& row : db.GetSoundBgmListDB().m_Params) {
        // The result is not checked because a sheet that is already loaded gives false, and
        // several tunes may share one.
        sound.LoadCueSheet(row.m_CueSheetID);
        ASSERT_TRUE(sound.PlayBGM(row.m_ID, 1, FIVE_MINUTES_MS, 0, 0)) << row.m_CueName;
        EXPECT_GT(PeakOver(1), 0.05f) << row.m_CueName;
    }
}

TEST_F(ShippedSoundsTest, EveryEffectThatTheTablesOrAStoryCanNameIsHeardAndIsOfItsOwn) {
    // The sheets of effects.
    std::map<std::string, SoundBank> banks;
    for (const char* sheet : {"System", "Battle", "Town", "Room", "ADV", "Gacha", "Mix", "Quest", "Shop", "Offer"}) {
        auto bank = BankOf(sheet);
        ASSERT_TRUE(bank) << sheet;
        banks.emplace(sheet, std::move(*bank));
    }
    for (const SoundSeListDB_Param& row : db.GetSoundSeListDB().m_Params) {
        const std::string& sheet = SoundCueSheetDB_Ext::GetQueSheet(db.GetSoundCueSheetDB(), row.m_CueSheetID);
        // Rows whose sheet is not in the list above are passed over here; they are no failure of
        // this test.
        if (const auto bank = banks.find(sheet); bank != banks.end()) {
            EXPECT_TRUE(bank->second.FindCue(row.m_CueName)) << row.m_CueName << " is not in " << sheet;
        }
    }

    constexpr float HEARD = 0.1f;
    constexpr double SHORTEST_S = 0.04;
    constexpr double LONGEST_S = 6;
    constexpr double LONGEST_INTERFACE_S = 2.5;
    // Keyed by the complete samples, so only takes that agree in every value count as the same.
    // The stored name tells which cue came first.
    std::map<std::vector<float>, std::string> seen;
    for (const auto& [sheet, bank] : banks) {
        for (const Cue& cue : bank.Cues()) {
            // Stops the test here because the next line takes the first track, which an empty list
            // does not have. Only that first track of a cue is measured.
            ASSERT_FALSE(cue.tracks.empty()) << cue.name;
            const SoundSource& wave = *bank.WaveOf(cue.tracks.front());
            const SoundFormat format = wave.Format();
            const std::vector<float> samples = SamplesOf(wave);
            EXPECT_GT(Peak(samples), HEARD) << cue.name << " is hardly heard";
            EXPECT_GE(format.Seconds(), SHORTEST_S) << cue.name;
            // A looped sound goes on until it is stopped, so the length of its wave says nothing
            // about how long it is heard.
            if (!format.IsLooped()) {
                EXPECT_LE(format.Seconds(), sheet == "System" ? LONGEST_INTERFACE_S : LONGEST_S) << cue.name;
            }
            // When the samples are already known, emplace changes nothing and returns the earlier
            // entry, whose cue name goes into the message.
            const auto [copy, isNew] = seen.emplace(samples, cue.name);
            EXPECT_TRUE(isNew) << cue.name << " sounds the same as " << copy->second;
        }
    }
}

// Works in two stages: first every source of names is boiled down to pairs of sheet and cue, then
// each pair is looked up in its bank. The set keeps a cue that is named in many places from being
// measured again.
TEST_F(ShippedSoundsTest, EverySoundThatTheGameAsksForHasItsRowAndAHeardCueInALoadableSheet) {
    // The effects and the music that the code names, the hits that it counts from the first of their kind, the cues
    // that it and the battle's actions name in a sheet, the battle's own music and the lines that it asks of a voice
    // sheet.
    std::set<eSoundSeListDB> effects;
    for (const auto& [name, unused] : FoundInSources("src", std::regex(R"re(eSoundSeListDB::(\w+))re"))) {
        const auto id = ParseEnum<eSoundSeListDB>(name);
        ASSERT_TRUE(id) << name;
        // The pattern also finds the end marker of the enum, which is no sound and has no row.
        if (*id != eSoundSeListDB::Max) {
            effects.insert(*id);
        }
    }
    // Relies on the enumerators from None to Claw having consecutive values, since each number in
    // between is cast back. Every kind is combined with every damage grade.
    for (int seType = ToInt(eDmgEffectSeType::None); seType <= ToInt(eDmgEffectSeType::Claw); ++seType) {
        for (const uint8_t grade : SkillActionInfo_DamageEffect::DAMAGE_EFFECT_RANGE) {
            effects.insert(SkillActionPlayer::HitSound(
                {.m_Grade = grade, .m_EffectType = eDmgEffectType::None, .m_SeType = eDmgEffectSeType(seType)}));
        }
    }
    // Finds only calls that spell out both sheet and cue as literals; a name built at run time
    // escapes the pattern.
    std::set<std::pair<std::string, std::string>> cues =
        FoundInSources("src", std::regex(R"re(PlaySE\("(\w+)", "(\w+)")re"));
    // These table rows give a cue without a sheet, and their cues are looked for in the battle
    // sheet.
    for (const auto& [cue, unused] : FoundInSources("content/tables/battle", std::regex(R"re(m_CueName: (\w+))re"))) {
        cues.emplace("Battle", cue);
    }
    for (const auto& [sheet, cue] :
         FoundInSources("src", std::regex(R"re(Request\(eSoundCueSheetDB::(\w+), "(\w+)")re"))) {
        cues.emplace(sheet, cue);
    }
    for (const eSoundSeListDB id : effects) {
        const SoundSeListDB_Param* row = db.GetSoundSeListDB().Find(id);
        // An expectation and not an assertion, so that one run reports all the missing rows; the
        // check below then keeps the null row from being used.
        EXPECT_TRUE(row) << EnumName(id) << " has no row";
        if (row) {
            cues.emplace(SoundCueSheetDB_Ext::GetQueSheet(db.GetSoundCueSheetDB(), row->m_CueSheetID), row->m_CueName);
        }
    }
    for (const auto& [name, unused] : FoundInSources("src", std::regex(R"re(eSoundBgmListDB::(\w+))re"))) {
        const auto id = ParseEnum<eSoundBgmListDB>(name);
        ASSERT_TRUE(id) << name;
        if (*id == eSoundBgmListDB::None) {
            continue;
        }
        const SoundBgmListDB_Param* row = db.GetSoundBgmListDB().Find(*id);
        EXPECT_TRUE(row) << name << " has no row";
        if (row) {
            cues.emplace(SoundCueSheetDB_Ext::GetQueSheet(db.GetSoundCueSheetDB(), row->m_CueSheetID), row->m_CueName);
        }
    }
    for (const char* music : {BattleDefine::BGM_DEFAULT, BattleDefine::BGM_WARNING}) {
        cues.emplace("BGM", music);
    }
    // These two lines guard the gathering itself. If a pattern stopped matching, the loop below
    // would have less to check and would still pass.
    EXPECT_GE(effects.size(), 80u);
    EXPECT_TRUE(cues.contains({"Offer", "offer_ombri_cutin"}));

    constexpr float HEARD = 0.1f;
    std::map<std::string, std::optional<SoundBank>> banks;
    for (const auto& [sheet, name] : cues) {
        auto bank = banks.find(sheet);
        if (bank == banks.end()) {
            // A sheet is opened at its first cue and kept, even when it has no bank. The failed
            // result is kept too, so each cue of that sheet is reported but the opening is not
            // tried again.
            bank = banks.emplace(sheet, BankOf(sheet)).first;
        }
        if (!bank->second) {
            ADD_FAILURE() << "the sheet " << sheet << " of " << name << " has no bank";
            continue;
        }
        const Cue* cue = bank->second->FindCue(name);
        if (!cue || cue->tracks.empty()) {
            ADD_FAILURE() << name << " is not in " << sheet;
            continue;
        }
        EXPECT_GT(Peak(SamplesOf(*bank->second->WaveOf(cue->tracks.front()))), HEARD) << name << " is hardly heard";
    }
}

TEST_F(ShippedSoundsTest, EveryPersonSaysEveryLineAndEveryOccasionHasAVoice) {
    for (const NamedListDB_Param& person : db.GetNamedListDB().m_Params) {
        ASSERT_TRUE(sound.LoadVoiceCueSheet(person.m_NamedType)) << person.m_ResouceBaseName;
        for (const SoundVoiceListDB_Param& line : db.GetSoundVoiceListDB().m_Params) {
            // More than one take of a line is fine; none at all is a failure.
            EXPECT_GT(sound.GetWaveNum(person.m_NamedType, line.m_CueName), 0) << line.m_CueName;
        }
    }
    // Walks the occasions by number, with Max as the end that is not itself requested.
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
    // The table does not yield this file, yet the version list names it, so it is added by hand.
    expected.push_back(SoundDefine::SCF_FILE_NAME);

    std::vector<std::string> listed;
    for (const auto& file :
         SoundVersionDictionary::Decode(*Files::Read(sound.GenLoadPath(SoundVersionDictionary::VersionFileName)))) {
        EXPECT_EQ(Files::Size(sound.GenLoadPath(file.name)), file.size) << file.name;
        listed.push_back(file.name);
    }
    // The order is free, but the counts must agree: a file listed twice, left out or unknown to
    // the table fails.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
}

TEST_F(ShippedSoundsTest, ASizeCheckEndsWithNothingToFetchEvenForMissingFiles) {
    // The cache is emptied first so that the checks really meet missing files, and they must still
    // finish with code 0. "Unknown" does the same for a sheet name that has no files to look for.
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
        // The second update comes after a second of sound has passed, so the picture is checked
        // while the movie is running and not just at its start.
        player.Update();
        EXPECT_TRUE(player.GetState() == MoviePlayer::State::Playing && player.GetTexture()) << name;
    }
}

} // namespace
