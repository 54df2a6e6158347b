#include "assets/sound/VoiceController.h"

#include "assets/sound/SoundFixture.h"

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

TEST_F(VoiceControllerTest, OnlyTheNewestLineThatWaitsForASheetIsSpoken) {
    InstallVoice(0);
    const int first = voices.Request(Person(0), BYE);
    const int second = voices.Request(Person(0), "hello", SoundDefine::CV_SELECTOR, "other");
    voices.Update();
    EXPECT_FALSE(voices.IsPlaying(first));
    EXPECT_TRUE(voices.IsPlaying(second));
    EXPECT_NEAR(TestSounds::LevelAfter(0.5), 0.2f, NEAR);

    Pass(1);
    voices.Update();
    sound.Update();
    EXPECT_FALSE(voices.IsPlaying(second));
    EXPECT_EQ(FreeSlots(), SoundManager::SOUND_OBJ_POOL_NUM);
}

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
    sound.LoadVoiceCueSheet(Person(5));
    for (int person = 0; person < 6; ++person) {
        voices.Request(Person(person), HELLO);
        voices.Update();
    }
    EXPECT_FALSE(IsLoaded(0));
    EXPECT_TRUE(IsLoaded(1));

    voices.Release();
    EXPECT_THAT(Mixer::Main().SoundingCues(), IsEmpty());
    EXPECT_FALSE(IsLoaded(4));
    EXPECT_TRUE(IsLoaded(5));
}

TEST_F(VoiceControllerTest, WhatCannotBeSpokenIsRefusedOrStaysSilent) {
    EXPECT_EQ(voices.Request(Person(0), "not in the list"), -1);
    EXPECT_EQ(voices.Request("Missing", "hello"), -1);
    EXPECT_EQ(voices.Request(MAIN, std::vector<std::string>{}), -1);
    EXPECT_EQ(VoiceController().Request(Person(0), HELLO), -1);

    const int notInstalled = voices.Request(Person(0), HELLO);
    voices.Update();
    EXPECT_GT(notInstalled, 0);
    EXPECT_THAT(Started(), IsEmpty());
}

} // namespace
