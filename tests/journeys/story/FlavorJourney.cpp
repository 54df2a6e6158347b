/*
 * Opens the spoken lines of a finished request in the library and follows one from its first
 * letters to its closing. The fixture writes the request into the save and walks to the list, so
 * each test starts with both cells in reach. The first cell is hurried along by taps, while the
 * second is left to type itself out.
 */
#include "comic/flavor/FlavorTextWaitIcon.h"
#include "data/save/OfflineSaveData.h"
#include "goals/OfferData.h"
#include "platform/audio/AudioEngine.h"
#include "support/LibraryJourney.h"

namespace {

// The text starts with the words the test waits for, so a half-typed line can be told from the
// whole one.
constexpr const char* LINE = "まかせて！\nこの手紙、坂のいちばん上まで走って届けてくるね。";

/// Koharu has come back from the request whose lines ship with the game.
struct FlavorJourney : LibraryJourney {
    FlavorJourney() {
        // The request has to be in the save before the person's page is opened, as the page is
        // visited just once.
        OfflineSaveData::Inst()->SubOffers()->at(0) = MakeRef<SubOffer>(
            SubOffer{{MakeRef<OfferData>(OfferData{.m_State = OfferDefine::eState::Completed,
                                                   .m_ID = 101,
                                                   .m_Lv = 1,
                                                   .m_FuncType = OfferDefine::eFuncType::UniqueSkillLv,
                                                   .m_FuncID = 10000})}});
        OpenPerson(0, "こはる");
        game.Tap("Person/Offer");
        game.WaitUntilTouchable("OfferLines/Cell[1]");
    }

    bool ShowsPen() const { return game.Shows("FlavorUITemplate/Pen"); }
};

TEST_F(FlavorJourney, ALineTypesWhileItIsSpokenAndTwoTapsCloseIt) {
    Shoot("offer_lines_of_a_finished_request");
    // Drops earlier cues, so the voice found below was started by this tap.
    AudioEngine::Get().TakeStartedCues();
    game.Tap("OfferLines/Cell[0]");
    game.WaitUntil("the line to begin", [&] { return game.ShowsText("まかせて"); });
    EXPECT_FALSE(game.ShowsText(LINE)) << "it types itself out";
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), testing::Contains("voice_flavor"));
    game.RunSeconds(0.2f);
    game.Screenshot("library/flavor_typing");

    game.TapScreen();
    game.WaitUntil("the whole line", [&] { return game.ShowsText(LINE) && ShowsPen(); });
    game.RunSeconds(0.5f);
    game.Screenshot("library/flavor_line");

    game.TapScreen();
    game.WaitUntil("the line to close", [&] { return !game.Shows("FlavorUITemplate"); });
    game.WaitUntilTouchable("OfferLines/Cell[1]");
    game.WaitFor("NPCCharaDisplayUI/Guide");

    game.Tap("OfferLines/Cell[1]");
    // No tap completes this line, so the wait allows 240 frames for the pen to appear.
    game.WaitUntil(
        "the line of the return", [&] { return ShowsPen(); }, 30 * 8);
    EXPECT_TRUE(game.ShowsText("ちゃんと手渡ししてきたよ。"));
    game.TapScreen();
    game.WaitUntilTouchable("OfferLines/Cell[0]");
    BackTo("Person/Offer");
}

} // namespace
