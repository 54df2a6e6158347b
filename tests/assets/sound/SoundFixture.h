/*
 * Gives the sound tests a manager fed with small made-up tables and with banks of steady tones, so
 * that the measured level tells which cues are sounding. The constructor writes the "Main" bank,
 * fills the tables, hands them over and then loads the sheet, and that order matters. Tests that
 * change a table afterwards hand the tables over again.
 */
#pragma once

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundBgmListDB.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "assets/sound/tables/SoundSeListDB.h"
#include "assets/sound/tables/SoundVoiceListDB.h"
#include "character/tables/NamedListDB.h"
#include "platform/audio/AudioEngine.h"
#include "support/TestSounds.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

/// A sound manager with the sheet "Main" registered, and six persons "P0" to "P5".
class SoundFixture : public testing::Test {
protected:
    static constexpr float NEAR = 0.005f;
    static constexpr auto MAIN = eSoundCueSheetDB::BGM_builtin;
    static constexpr auto DAY = eSoundBgmListDB::BGM_TOWN_1;
    static constexpr auto NIGHT = eSoundBgmListDB::BGM_TOWN_3;
    static constexpr auto CLICK = eSoundSeListDB::SYS_DECISION_1;
    static constexpr auto HELLO = eSoundVoiceListDB::voice_000;
    static constexpr auto BYE = eSoundVoiceListDB::voice_001;

    SoundFixture() {
        // Each cue has a level of its own, which lets a test recognise it in the mix. The 500 on
        // the tunes is a fade of half a second: 0.25 s after being replaced, "day" is expected at
        // 0.05, half its level.
        Install("Main", {{"day", "BGM", 0.1f, 1, true, 500},
                         {"night", "BGM", 0.2f, 1, true, 500},
                         {"click", "SE", 0.3f, 0.2},
                         {"shout", "Voice", 0.4f},
                         {"jingle", "Movie", 0.5f}});
        // A sheet id is an index into this table, so MAIN finds the first row.
        cueSheets.m_Params = {{"Main", "Main.cbk", "Main.wbk"}};
        bgmList.m_Params = {{DAY, "day", MAIN}, {NIGHT, "night", MAIN}};
        seList.m_Params = {{CLICK, "click", MAIN}};
        voiceList.m_Params = {{HELLO, "hello"}, {BYE, "bye"}};
        for (int person = 0; person < 6; ++person) {
            NamedListDB_Param& row = namedList.m_Params.emplace_back();
            row.m_NamedType = Person(person);
            row.m_ResouceBaseName = fmt::format("P{}", person);
        }
        GiveTables();
        // A constructor cannot use the ASSERT macros, because they return from the function.
        EXPECT_TRUE(sound.LoadCueSheet(MAIN));
    }

    static eCharaNamedType Person(int number) { return static_cast<eCharaNamedType>(number); }
    static void Install(const std::string& sheet, const std::vector<TestSounds::SteadyCue>& cues) {
        TestSounds::WriteBank(MediaFileInstaller::GetDestPath(sheet), cues);
    }
    // "hello" gets a second take, at level 0.2, so its wave count is 2.
    static void InstallVoice(int person) {
        Install(fmt::format("Voice_P{}", person), {{"hello", "Voice", 0.1f, 1, false, 0, 0.2f}, {"bye", "Voice"}});
    }
    static std::vector<std::string> Started() { return AudioEngine::Get().TakeStartedCues(); }

    void GiveTables() { sound.Setup(cueSheets, seList, bgmList, voiceList, namedList); }
    // Time advances before the update so that the manager sees which sounds have ended and can
    // give their slots back.
    void Pass(double seconds) {
        AudioEngine::Get().Advance(seconds);
        sound.Update();
    }
    /// Counts the free slots by filling them, then lets those sounds end.
    int FreeSlots() {
        // Needs "Main" loaded and CLICK registered; otherwise the first call is refused and the
        // count is 0. The second that follows outlasts the click's 0.2 s.
        int count = 0;
        while (sound.PlaySE(CLICK))
            ++count;
        Pass(1);
        return count;
    }

    SoundCueSheetDB cueSheets;
    SoundSeListDB seList;
    SoundBgmListDB bgmList;
    SoundVoiceListDB voiceList;
    NamedListDB namedList;
    // Declared after the tables so that it is destroyed before them.
    SoundManager sound;
};
