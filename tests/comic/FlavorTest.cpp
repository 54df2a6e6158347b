/*
 * Drives a FlavorController through real frames, from Play until it is back in Stay, and checks
 * what the player shows and which callbacks come. The fixture adds two rows to the loaded flavor
 * table, and its Play helper counts the loaded and ended callbacks. The controller does nothing by
 * itself, so Until calls its Update on each check, while RunFrames advances the player without it.
 * Lines that can be shown go through typing, waiting and fading out; those that cannot must still
 * call back and lift the loading screen.
 */
#include "assets/ABResourceLoader.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "comic/flavor/FlavorController.h"
#include "comic/flavor/FlavorPlayer.h"
#include "data/master/DatabaseManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/device/Files.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/pictures/CharaPictures.h"

namespace {

using eState = FlavorPlayer::eState;
using eFlavorState = FlavorController::eState;
constexpr auto START = eFlavorConditionType::Cond_OfferStart;
constexpr Vector2 MIDDLE{667, 375};

/// A 30-character line, said by the delivering form of Koharu.
constexpr int PARTNER_LINE = 900;
const char* const THIRTY = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";

class FlavorTest : public testing::Test {
protected:
    // The rows go straight into the table the DatabaseManager holds, so they must be there before
    // Play looks a line up. Row 90 names speaker 10001 while the player is given 10000, and row 91
    // has speaker 0, which makes it a line that nobody says.
    FlavorTest() : game(StartGameRoot()) {
        GiveChara(1, 10000);
        auto& rows = const_cast<FlavorsDB&>(DatabaseManager::Current().GetFlavorsDB()).m_Params;
        rows.push_back({90, START, PARTNER_LINE, 10001, "", THIRTY});
        rows.push_back({91, START, 901, 0, "", "だれも言わない"});
    }

    // The loaded callback is set after Play has started, so it must be taken up while the
    // preparation is still under way.
    void Play(eFlavorConditionType type, int conditionId) {
        flavor.Play(type, conditionId, Unowned([this] { ++ended; }), {}, {});
        flavor.SetLoadedCallback(Unowned([this] { ++loaded; }));
    }

    /// Runs frames, and the controller as its owner would.
    bool Until(const std::function<bool()>& done, int maxFrames = 300) {
        // Update sits inside the condition, so it runs once for each check. A plain RunUntil would
        // leave the controller where it stands.
        return RunUntil(
            [&] {
                flavor.Update();
                return done();
            },
            maxFrames);
    }

    bool UntilTyping() {
        // There is no player until the controller has prepared one, so the pointer is tested
        // before its state is read.
        return Until([&] { return flavor.Player() && flavor.Player()->State() == eState::PlayDisplayChar; });
    }

    // Needs a living player: call it only after UntilTyping has succeeded and before the
    // controller returns to Stay.
    eState State() const { return flavor.Player()->State(); }
    std::string Shown(const char* part) const {
        return flavor.Player()->GetNode()->FindDescendant(part)->GetComponent<Text>()->GetText();
    }

    GameSystem& game;
    FlavorController flavor;
    Finger finger;
    int loaded = 0;
    int ended = 0;
};

TEST_F(FlavorTest, ALineTypesAtItsSpeedATapCompletesItAndTheNextEndsIt) {
    Play(START, PARTNER_LINE);
    ASSERT_TRUE(UntilTyping());
    EXPECT_EQ(loaded, 1) << "set after Play, it still runs";

    // 0.5 s of typing is 29.99 characters at 60 a second: one frame more shows them all.
    for (int frame = 0; frame < 15; ++frame)
        RunFrames();
    // Fifteen frames make the 0.5 s, so a frame is worth about two characters. 29.99 is cut down
    // to 29 whole characters, not rounded to 30.
    EXPECT_EQ(Utf16::Length(Shown("Message")), 29);
    RunFrames(2);
    EXPECT_EQ(Shown("Message"), THIRTY);
    EXPECT_EQ(State(), eState::WaitFinish);

    finger.Tap(MIDDLE);
    // The fade-out ends in the player, but the controller has to be updated to notice it, drop the
    // player and return to Stay.
    ASSERT_TRUE(Until([&] { return flavor.State() == eFlavorState::Stay; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(flavor.Player());
}

TEST_F(FlavorTest, TheFirstTapOnlyCompletesTheLineAndALongPressIsNoTap) {
    Play(START, PARTNER_LINE);
    ASSERT_TRUE(UntilTyping());
    finger.Tap(MIDDLE);
    RunFrames(2);
    EXPECT_EQ(Shown("Message"), THIRTY);
    EXPECT_EQ(State(), eState::WaitFinish) << "the same tap does not end it";

    finger.Press(MIDDLE);
    // Holding 0.1 s beyond the threshold makes this a long press, so letting go must not count as
    // the tap that ends the line.
    RunSeconds(FlavorPlayer::HOLD_THRESHOLD + 0.1f);
    finger.Release();
    RunFrames(3);
    EXPECT_EQ(State(), eState::WaitFinish);

    finger.Tap(MIDDLE);
    EXPECT_EQ(State(), eState::FadeOut);
    ASSERT_TRUE(Until([&] { return ended == 1; }));
}

TEST_F(FlavorTest, AnUnownedSpeakerShowsTheFormThePlayerOwnsUnderItsOwnName) {
    Play(START, PARTNER_LINE);
    ASSERT_TRUE(UntilTyping());
    // The row asks for 10001, but the player owns 10000, so that form is shown.
    EXPECT_EQ(flavor.Player()->CharaID(), 10000);
    EXPECT_EQ(Shown("Label"), "こはる【灯の配達人】");
    EXPECT_EQ(flavor.Player()->TextPlayer().VoiceRequestID(), -1) << "a line without a voice asks for none";
}

TEST_F(FlavorTest, AShippedLineIsSpokenInTheSpeakersVoice) {
    // The fixture adds no row for 101, so this one comes from the table as it was loaded.
    Play(START, 101);
    ASSERT_TRUE(UntilTyping());
    EXPECT_EQ(flavor.Player()->CharaID(), 10000);
    EXPECT_GE(flavor.Player()->TextPlayer().VoiceRequestID(), 0);
}

TEST_F(FlavorTest, AScreenThatKeepsTheTemplateSkipsItsLoad) {
    ABResourceLoader loader;
    const Ref<ABResourceObjectHandler> bundle = loader.Load(FlavorController::TEMPLATE_PATH_DEFAULT);
    // This loader is local to the test and has to be updated by hand until the bundle is done.
    ASSERT_TRUE(RunUntil([&] {
        loader.Update();
        return bundle->IsDone();
    }));
    const Handle<Node> kept = bundle->Objs().front().As<LayoutAsset>()->Instantiate();
    kept->SetActive(false);

    flavor.Play(START, PARTNER_LINE, Unowned([this] { ++ended; }), kept, kept->Parent());
    // With a template handed in, the first step after Play is already the loading of the line's
    // own resources.
    EXPECT_EQ(flavor.PrepareStep(), FlavorController::ePrepareStep::LoadFlavorResource);
    ASSERT_TRUE(UntilTyping());
    // The player works on a node of its own, so the kept template stays inactive and can serve
    // again.
    EXPECT_NE(flavor.Player()->GetNode(), kept);
    EXPECT_FALSE(kept->IsActiveSelf());
}

TEST_F(FlavorTest, ALineThatNobodySaysOrThatIsMissingLiftsTheLoadingScreenAndCallsBack) {
    // 901 has a row but no speaker, and 12345 has no row at all. Both must end the same way.
    for (const int conditionId : {901, 12345}) {
        CapturedLog log;
        Play(START, conditionId);
        ASSERT_TRUE(Until([&] { return flavor.State() == eFlavorState::Stay; }, 60)) << conditionId;
        ASSERT_TRUE(RunUntil([&] { return game.GetLoadingUI()->IsComplete(); }));
        EXPECT_TRUE(log.Has("cannot be shown")) << conditionId;
    }
    // One ended call for each of the two ids, and no loaded call, since nothing was ever shown.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(loaded, 0);
}

TEST_F(FlavorTest, AnInterfaceThatCannotBeReadLiftsTheLoadingScreenAndCallsBack) {
    // Bundles are stored under a hash of the lower-cased path, so the file name has to be built
    // the same way to hit the right file.
    const std::string file = AssetBundles::Utility::GetFilePath(
        CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(FlavorController::TEMPLATE_PATH_DEFAULT)));
    ASSERT_TRUE(Files::Exists(file));
    // Replaces the bundle with 64 bytes of plain text: the file is still found, but it cannot be
    // opened as a bundle.
    ASSERT_TRUE(Files::Write(file, Bytes(64, 'x')));
    CapturedLog log;
    Play(START, PARTNER_LINE);
    ASSERT_TRUE(Until([&] { return flavor.State() == eFlavorState::Stay; }, 120));
    ASSERT_TRUE(RunUntil([&] { return game.GetLoadingUI()->IsComplete(); }));
    EXPECT_TRUE(log.Has("did not load")) << log.Text();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(loaded, 0);
}

} // namespace
