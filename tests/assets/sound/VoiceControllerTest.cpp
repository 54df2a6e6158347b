/*
 * Drives a VoiceController through the fixture's sound system and judges it by what can be heard:
 * the cues started, the level after half a second, and the slots left free. A request hands back
 * an id at once, but a line whose sheet is not loaded yet is spoken only from a later Update. The
 * tests therefore install a voice, request, update, and then listen. Sheet loads are counted, so
 * the controller and other holders can share one sheet.
 */
#include "assets/sound/VoiceController.h"

#include "assets/sound/SoundFixture.h"
#include "assets/sound/tables/SoundVoiceControllListDB.h"
#include "character/tables/CharacterListDB.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"

using SoundDefine::eLoadStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VoiceControllerTest : public SoundFixture {
protected:
    VoiceControllerTest() { voices.Setup(sound); }

    bool IsLoaded(int person) const { return sound.GetVoiceCueSheetLoadStatus(Person(person)) == eLoadStatus::Loaded; }

    VoiceController voices;
};

// Both requests need the same unloaded sheet, so the second replaces the first while it waits. The
// level of about 0.2 belongs to the "other" label given to the selector.
TEST_F(VoiceControllerTest, OnlyTheNewestLineThatWaitsForASheetIsSpoken) {
    InstallVoice(0);
    const int first = voices.Request(Person(0), BYE);
    const int second = voices.Request(Person(0), "hello", SoundDefine::CV_SELECTOR, "other");
    voices.Update();
    EXPECT_FALSE(voices.IsPlaying(first));
    EXPECT_TRUE(voices.IsPlaying(second));
    EXPECT_NEAR(TestSounds::LevelAfter(0.5), 0.2f, NEAR);

    // The line has run out by now. Both updates come before the count, and a full pool shows that
    // neither the spoken nor the dropped request still holds a slot.
    Pass(1);
    voices.Update();
    sound.Update();
    EXPECT_FALSE(voices.IsPlaying(second));
    EXPECT_EQ(FreeSlots(), SoundManager::SOUND_OBJ_POOL_NUM);
}

// The third argument marks a request as the latest. "jingle" is asked for without it, so it
// neither cuts off "shout" nor is cut off itself.
TEST_F(VoiceControllerTest, ALatestRequestCutsOffOnlyThePreviousLatest) {
    const int first = voices.Request(MAIN, "shout", true);
    const int bystander = voices.Request(MAIN, "jingle");
    const int second = voices.Request(MAIN, "shout", true);
    EXPECT_FALSE(voices.IsPlaying(first));
    EXPECT_TRUE(voices.IsPlaying(bystander) && voices.IsPlaying(second));
}

TEST_F(VoiceControllerTest, KeepsFourSheetsAndNeverReleasesAnotherHoldersCount) {
    for (int person = 0; person < 6; ++person)
        InstallVoice(person);
    // A second holder for sheet 5, taken before the controller asks for it.
    sound.LoadVoiceCueSheet(Person(5));
    for (int person = 0; person < 6; ++person) {
        voices.Request(Person(person), HELLO);
        voices.Update();
    }
    // Sheets 0 to 4 overflow the four places by one, so only the oldest goes. Sheet 5 was loaded
    // already and pushes nobody out, or 1 would be gone too.
    EXPECT_FALSE(IsLoaded(0));
    EXPECT_TRUE(IsLoaded(1));

    // Release silences what sounds and gives back the controller's own sheets, such as 4. Sheet 5
    // stays up on the count taken through sound.
    voices.Release();
    EXPECT_THAT(Mixer::Main().SoundingCues(), IsEmpty());
    EXPECT_FALSE(IsLoaded(4));
    EXPECT_TRUE(IsLoaded(5));
}

TEST_F(VoiceControllerTest, WhatCannotBeSpokenIsRefusedOrStaysSilent) {
    EXPECT_EQ(voices.Request(Person(0), "not in the list"), -1);
    EXPECT_EQ(voices.Request("Missing", "hello"), -1);
    EXPECT_EQ(voices.Request(MAIN, std::vector<std::string>{}), -1);
    // A controller that was never given a sound system by Setup refuses as well.
    EXPECT_EQ(VoiceController().Request(Person(0), HELLO), -1);

    // A known line gets a valid id even without an installed sheet. The failure shows only as
    // silence.
    const int notInstalled = voices.Request(Person(0), HELLO);
    voices.Update();
    EXPECT_GT(notInstalled, 0);
    EXPECT_THAT(Started(), IsEmpty());
}

TEST_F(VoiceControllerTest, TheHourPicksTheLineAndForcedIndicesRepeatAPick) {
    constexpr auto CALL = eSoundVoiceControllListDB::TitleCall;
    GameSystem& game = StartGameRoot();
    const TestTables tables({
        MakeTable<SoundVoiceControllListDB>(
            "SoundVoiceControllList",
            {{CALL, {{6, 12, {"Main"}, {"shout"}}, {12, 18, {"Main", "Main"}, {"jingle", "click"}, "hello"}}}}),
        MakeTable<NamedListDB>("NamedList", namedList.m_Params),
        MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = 7, .m_MediaLabel = "other"}}),
    });
    // Hour 11 lies in the first row's span. Hour 3 lies in neither span and still gets the first
    // row.
    for (const int hour : {11, 3}) {
        game.SetServerTime(DateTime(2024, 4, 10, hour));
        EXPECT_EQ(voices.Request(CALL).m_RequestCueSheetIndex, 0);
        EXPECT_THAT(Started(), ElementsAre("shout")) << hour;
    }

    // Hour 12 ends the first span and opens the second, so a span includes its start and not its
    // end. Ten equal picks out of two cues rule out a lucky draw.
    game.SetServerTime(DateTime(2024, 4, 10, 12));
    for (int i = 0; i < 10; ++i)
        voices.Request(CALL, 1);
    EXPECT_EQ(Started(), std::vector<std::string>(10, "click"));
    // The row has two cues, so index 2 is out of range, and it is refused rather than wrapped.
    EXPECT_EQ(voices.Request(CALL, 2).m_UniqueID, -1);
    EXPECT_EQ(voices.Request(CALL, -1, 6).m_UniqueID, -1);

    // The clicks must die away first, or they would add to the level measured below.
    Pass(2);
    InstallVoice(4);
    // Named index 4 speaks the row's "hello" in that person's voice, so no cue sheet index is
    // reported. Character 7 supplies the label "other", hence the same 0.2 as for the explicit
    // selector.
    const auto person = voices.Request(CALL, -1, 4, 7);
    EXPECT_EQ(std::pair(person.m_RequestCueSheetIndex, person.m_RequestNamedIndex), std::pair(-1, 4));
    voices.Update();
    EXPECT_NEAR(TestSounds::LevelAfter(0.5), 0.2f, NEAR);
}

} // namespace
