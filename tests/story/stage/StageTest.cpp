/*
 * Drives the stage managers of a running story directly and checks what ends up on screen:
 * characters, backgrounds, pictures, effects, captions, voices and shaking. The fixture plays a
 * story up to a known line and takes the managers from its player. Most resources load over
 * several frames, so a typical test lists or requests something, waits on the manager's own state
 * and then checks it. The pictures, poses and voices share one pattern: upcoming rows are listed
 * with the names they need, and loading goes by the nearest row.
 */
#include "assets/sound/SoundManager.h"
#include "platform/ui/Image.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVBackGround.h"
#include "story/stage/ADVBackGroundManager.h"
#include "story/stage/ADVCaption.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/ADVShake.h"
#include "story/stage/ADVSoundManager.h"
#include "story/stage/ADVSprite.h"
#include "story/stage/ADVSpriteManager.h"
#include "story/stage/StandPicManager.h"
#include "support/StoryJourney.h"

using testing::ElementsAre;

namespace {

using eEffectPlayState = ADVEffectManager::eEffectPlayState;

/// tests/content/stories/test_stage.story, held at its first line with five characters on stage.
class StageTest : public testing::Test {
protected:
    // Runs while the members are being initialised, so the player is ready before the references
    // to its managers are taken.
    static ADVPlayer& Start(StoryJourney& game) {
        game.StartStory(9900004);
        game.ReadTo("cast");
        return game.Player();
    }

    // Reads the order from the node tree, where a later sibling is drawn in front of an earlier
    // one.
    std::vector<std::string> BackToFront() {
        std::vector<std::string> names;
        for (const auto& pic : cast.GetComponentsInChildren<ADVStandPic>()) {
            names.push_back(pic->ADVCharaID());
        }
        return names;
    }

    void LoadEffects(const std::vector<std::string>& ids) {
        // All loads are started before the wait, so they run side by side.
        std::ranges::for_each(ids, [&](const std::string& id) { effects.LoadEffect(id); });
        game.WaitUntil("the effects", [&] { return effects.IsDonePrepare(); });
    }

    int CountOf(eEffectPlayState state, const std::string& id) { return Count(effects.FilterEffects(state, id)); }

    // The declaration order matters: the journey must exist before Start uses it, and the player
    // before the two references taken from it.
    StoryJourney game;
    ADVPlayer& player = Start(game);
    StandPicManager& cast = *player.GetStandPicManager();
    ADVEffectManager& effects = *player.GetADVEffectManager();
};

TEST_F(StageTest, ATalkerComesForwardOnlyWithinTheNormalGroup) {
    cast.SetAsTopSetGroupLastSibling("koharu");
    cast.SetAsBottomSetGroupFirstSibling("mei");
    cast.SetAsLastSibling("suzu");
    cast.SetAsLastSibling("mei");
    cast.CharaPriorityBottom("fumi");
    // Mei sits in the bottom group, so being made last sibling does not lift her, and Koharu in
    // the top group stays in front when Suzu comes forward.
    EXPECT_THAT(BackToFront(), ElementsAre("mei", "fumi", "shion", "suzu", "koharu"));
    // Back in the normal group, Koharu keeps her place until Shion is brought forward past her.
    cast.CharaPriorityReset("koharu");
    cast.SetAsLastSibling("shion");
    EXPECT_THAT(BackToFront(), ElementsAre("mei", "fumi", "suzu", "koharu", "shion"));
}

TEST_F(StageTest, WhoReturnsWhileEverybodyFadesOutIsCountedOnce) {
    // The common fade lasts 1 second and the two returns 0.1, so both characters are called back
    // while their exit is still under way.
    cast.HideAllCharaFade(1);
    cast.SetCharaEnableRender("suzu", true, 0.1f);
    cast.SetCharaEnableRender("mei", true, 0.1f);
    game.WaitUntil("the fades", [&] { return !cast.IsFading(); });
    cast.CharaAlignment(0.1f, eADVCurveType::Linear);
    game.WaitUntil("the moves", [&] { return !cast.IsMoving(); });
    // Two characters stand at ±1334 / 6, about ±222.3. Counting a returning one twice would divide
    // the width for more than two and shift both.
    EXPECT_NEAR(cast.GetCharaPosition("suzu").x, -1334 / 6.0f, 0.1f);
    EXPECT_NEAR(cast.GetCharaPosition("mei").x, 1334 / 6.0f, 0.1f);
}

TEST_F(StageTest, AnExitThatWasCutShortDoesNotHideTheNextAppearance) {
    // The move out takes 0.5 seconds and is cut off after five frames, so its ending is still due
    // when Mei is set again.
    cast.SetCharaScreenSide("mei", eADVSidePosition::RightSide, 0, 0.5f, eADVCurveType::Linear, true);
    game.RunFrames(5);
    cast.HideChara("mei");
    cast.SetChara("mei", eADVStandPosition::Center, 0, 0, eADVCurveType::Linear);
    cast.SetCharaEnableRender("mei", true);
    // One second is longer than the whole exit would have taken, so a leftover ending would have
    // hidden her by now.
    game.RunSeconds(1);
    EXPECT_TRUE(cast.GetStandPic("mei")->IsActive());
    EXPECT_EQ(cast.GetCharaPosition("mei"), Vector2());
}

TEST_F(StageTest, PicturesThatNoRowListedAreLoadedOnDemand) {
    const auto suzu = cast.GetStandPic("suzu");
    const auto face = suzu->GetNode()->FindDescendant("Face")->GetComponent<Image>();
    const auto wink = face->GetSprite();
    suzu->ApplyPose("hips");
    suzu->ApplyFace(eADVFace::Unique1);
    // The pose was not listed in advance, so applying it starts a load and the change is finished
    // later.
    EXPECT_FALSE(cast.IsDoneApplyPose());
    game.WaitUntil("the pose", [&] { return cast.IsDoneApplyPose(); });
    EXPECT_EQ(suzu->CurrentPoseIdx(), 3);
    // The sprite was read before the pose changed; the face asked for while the pose was loading
    // must come out as that same sprite.
    EXPECT_EQ(face->GetSprite(), wink);

    ADVSpriteManager& sprites = *player.GetSpriteManager();
    sprites.ClearNeedList();
    game.RunFrames(3);
    // False means that the picture is not there yet, but the call also starts its load, which the
    // wait below relies on.
    EXPECT_FALSE(sprites.SetUse(0, "letter"));
    game.WaitUntil("the image", [&] { return !sprites.IsExistLoadingInst(); });
    EXPECT_TRUE(sprites.GetADVSpriteFromInstID(0)->IsAvailable());
}

TEST_F(StageTest, SixteenScheduledPicturesLoadAheadAndEachOneReplacedLetsTheNextLoad) {
    ADVSpriteManager& sprites = *player.GetSpriteManager();
    sprites.ClearNeedList();
    constexpr int SCHEDULED = 20;
    const auto picture = [](int row) { return Format("ahead_{0:D2}", row); };
    for (int row = 0; row < SCHEDULED; ++row) {
        // The rows go round the instances, so a later row replaces the picture of an earlier one
        // in the same instance.
        sprites.AddNeedList(row % ADVSpriteManager::INSTMAX, picture(row));
    }
    sprites.LoadRecentNeedSprite();
    game.WaitUntil("the first pictures", [&] { return !sprites.IsLoading(); });
    for (int row = 0; row < SCHEDULED; ++row) {
        // Of the 20 scheduled, rows 0 to LOADMAX - 1 are ready and the rest wait for room.
        EXPECT_EQ(static_cast<bool>(sprites.GetAvailableImageInfo(picture(row))), row < ADVSpriteManager::LOADMAX)
            << row;
    }
    // As the script sets them: each picture is there when its row comes, since the one it replaces let it load.
    for (int row = 0; row < SCHEDULED; ++row) {
        EXPECT_TRUE(sprites.SetUse(row % ADVSpriteManager::INSTMAX, picture(row))) << row;
        // Waiting after each change lets the picture that took the freed place finish before its
        // own row is reached.
        game.WaitUntil("the picture let in", [&] { return !sprites.IsLoading(); });
    }
}

TEST_F(StageTest, APictureShownWhileTheNextSectionIsListedLeavesThatSectionsPictureReadAhead) {
    ADVSpriteManager& sprites = *player.GetSpriteManager();
    sprites.ClearNeedList();
    sprites.AddNeedList(0, "ahead_00");
    sprites.LoadRecentNeedSprite();
    game.WaitUntil("the first picture", [&] { return !sprites.IsLoading(); });
    ASSERT_TRUE(sprites.SetUse(0, "ahead_00"));
    // The script goes on to another section, whose rows are listed while the first picture is shown.
    sprites.ClearNeedList();
    sprites.AddNeedList(0, "ahead_01");
    sprites.LoadRecentNeedSprite();
    game.WaitUntil("the next picture", [&] { return !sprites.IsLoading(); });
    // True means that the picture was already loaded; a false here would mean it had been passed
    // over or unloaded.
    EXPECT_TRUE(sprites.SetUse(0, "ahead_01")) << "the picture read ahead is there when its row comes";
}

TEST_F(StageTest, AFadeAndTheWaitOnItEndTheFrameAfterThePictureReachesItsAlpha) {
    ADVSpriteManager& sprites = *player.GetSpriteManager();
    sprites.ClearNeedList();
    sprites.SetUse(0, "letter");
    game.WaitUntil("the picture", [&] { return !sprites.IsExistLoadingInst(); });
    const Handle<Image> image = sprites.GetADVSpriteFromInstID(0)->GetNode()->GetComponent<Image>();
    // Fading in goes first, so that the fade out starts from a fully visible picture.
    for (const bool isIn : {true, false}) {
        isIn ? sprites.SetFadeIn(0, 0.2f) : sprites.SetFadeOut(0, 0.2f);
        game.WaitUntil("the alpha", [&] { return image->GetColor().a == (isIn ? 1 : 0); });
        // In the frame where the alpha reaches its target the fade still counts as running, and
        // the image is still enabled even at alpha 0.
        EXPECT_TRUE(sprites.IsFade(0)) << isIn;
        EXPECT_TRUE(image->IsEnabled()) << isIn;
        game.RunFrames(1);
        EXPECT_FALSE(sprites.IsFade(0)) << isIn;
        // The end of a fade out disables the image; the end of a fade in leaves it enabled.
        EXPECT_EQ(image->IsEnabled(), isIn);
    }
}

TEST_F(StageTest, PosesAreBookedByTheirNextRowAndAnExitPassesItsBookingOn) {
    cast.ClearNeedList();
    for (const int row : {12, 3, 12}) {
        cast.AddNeedList(row, "nagi", "wave");
    }
    const auto wave = cast.GetRecentNeedStandPic();
    // Rows are kept in ascending order and a repeated row once, so 12, 3, 12 becomes 3, 12.
    EXPECT_THAT(wave->m_UseIdxList, ElementsAre(3, 12));
    cast.AddNeedList(5, "nagi", "chest");
    std::vector<std::string> booked;
    for (int i = 0; i < 4; ++i) {
        // The soonest need is read before LoadRecentPic, which uses up that row. Wave goes at row
        // 3, chest at 5 and wave again at 12; the fourth round finds nothing left.
        if (const auto soonest = cast.GetRecentNeedStandPic()) {
            booked.push_back(soonest->m_PoseName);
        }
        cast.LoadRecentPic();
    }
    EXPECT_THAT(booked, ElementsAre("wave", "chest", "wave"));
    // Two rows of the same pose share one entry, which counts both bookings.
    EXPECT_EQ(wave->m_UseCount, 2);

    // Koharu stands in her waving pose; leaving the stage ends that booking and books what comes next.
    cast.AddNeedList(1, "koharu", "wave");
    const auto koharu = cast.GetRecentNeedStandPic();
    cast.LoadRecentPic();
    cast.AddNeedList(8, "koharu", "wave");
    cast.AddNeedList(4, "nagi", "hips");
    const auto hips = cast.GetRecentNeedStandPic();
    // Hiding her ends the booking of row 1 and notes the current command as its end. The freed
    // booking goes to hips at row 4, which comes before her own row 8.
    cast.HideChara("koharu");
    EXPECT_EQ(koharu->m_UseCount, 0);
    EXPECT_EQ(koharu->m_UnuseIdx, player.GetCurrentCommandIdx());
    EXPECT_EQ(hips->m_UseCount, 1);
    EXPECT_THAT(koharu->m_UseIdxList, ElementsAre(8));
}

TEST_F(StageTest, TheIdlePoseThatEndedEarliestIsLetGoFirst) {
    const Handle<ADVStandPic> nagi = cast.GetStandPic("nagi");
    cast.ClearNeedList();
    std::vector<Ref<StandPicLoadParam>> idle;
    // The booking of "default" never ended; as the first in the list it is taken for any later one.
    const std::pair<const char*, int> poses[] = {{"default", -1}, {"wave", 7}, {"chest", 4}, {"hips", 9}};
    for (int i = 0; i < Count(poses); ++i) {
        // The row falls with each pass, from 100 to 97, so the pose just added is the soonest and
        // is the one returned next.
        cast.AddNeedList(100 - i, "nagi", poses[i].first);
        idle.push_back(cast.GetRecentNeedStandPic());
        cast.LoadStandPic(idle.back());
        // Sets the state of a finished booking by hand, with the end row chosen by the test, in
        // place of playing the story that far.
        idle.back()->m_UseCount = 0;
        idle.back()->m_UnuseIdx = poses[i].second;
    }
    game.WaitUntil("the poses", [&] { return !cast.IsLoading(); });
    std::vector<std::string> released;
    // One pass must let go of exactly one pose. The released entry leaves the idle list so that
    // the next pass finds the next one.
    for (int i = 0; i < Count(poses); ++i) {
        const int loaded = nagi->GetLoadedPoseNum();
        cast.UnloadUnusePose();
        const auto gone = std::ranges::find_if(idle, [&](const auto& need) { return !need->m_IsLoaded; });
        ASSERT_NE(gone, idle.end());
        released.push_back((*gone)->m_PoseName);
        idle.erase(gone);
        EXPECT_EQ(nagi->GetLoadedPoseNum(), loaded - 1);
    }
    // The end rows 4, 7 and 9 go in that order. Default, at -1, goes last although its number is
    // the smallest.
    EXPECT_THAT(released, ElementsAre("chest", "wave", "hips", "default"));
}

TEST_F(StageTest, EveryBackgroundLoadsBeforeItsRowAndALayerKeepsItsOwn) {
    ADVBackGroundManager& backgrounds = *player.BackGroundManager();
    // Layer 0 already shows a picture from the story; its sprite is kept to prove that the other
    // layers do not replace it.
    const auto inn = backgrounds.GetActiveMatchIdInstance(0)->GetSprite();
    const std::vector<std::pair<uint32_t, std::string>> rows = {
        {9, "bg_town"}, {7, "bg_forest"}, {8, "bg_dusk"}, {7, "bg_tearoom"}, {9, "bg_postoffice"}};
    constexpr int FIRST_ROW = 100;
    for (int i = 0; i < Count(rows); ++i) {
        backgrounds.AddLoad(FIRST_ROW + i, rows[i].second);
    }
    for (int i = 0; i < Count(rows); ++i) {
        // Loads are waited for row by row, since a background must be loaded before Visible can
        // show it.
        game.WaitUntil(rows[i].second, [&] { return backgrounds.IsDoneLoaded(FIRST_ROW + i); });
        backgrounds.Visible(rows[i].first, rows[i].second);
        ASSERT_TRUE(backgrounds.GetActiveMatchIdInstance(rows[i].first)) << rows[i].second;
    }
    EXPECT_EQ(backgrounds.GetActiveMatchIdInstance(0)->GetSprite(), inn);
    int place = 0;
    // Layers are stacked by id and not by when they were shown: 9 came first but ends in front, at
    // place 3. Showing 7 and 9 twice adds no second node.
    for (const uint32_t id : {0, 7, 8, 9}) {
        EXPECT_EQ(backgrounds.GetActiveMatchIdInstance(id)->GetNode()->SiblingIndex(), place++);
    }
}

TEST_F(StageTest, TheWaitForARowStartsOnlyThatRowsOwnBackground) {
    ADVBackGroundManager& backgrounds = *player.BackGroundManager();
    // The story's own loads have to finish first, or IsDonePrepare below would be false for
    // reasons that have nothing to do with row 200.
    game.WaitUntil("the story's backgrounds", [&] { return backgrounds.IsDonePrepare(); });
    backgrounds.ClearLoadParamList();
    backgrounds.AddLoad(200, "bg_postoffice");
    EXPECT_TRUE(backgrounds.IsDoneLoaded(199)) << "no picture of its own";
    EXPECT_TRUE(backgrounds.IsDonePrepare()) << "and nothing started for a row that does not run yet";

    // Asking is what starts the load: the first call for a row with a picture returns false, and
    // later calls report its progress.
    EXPECT_FALSE(backgrounds.IsDoneLoaded(200)) << "its own picture, which nothing had started";
    game.WaitUntil("the row's picture", [&] { return backgrounds.IsDoneLoaded(200); });
    backgrounds.Visible(6, "bg_postoffice");
    EXPECT_TRUE(backgrounds.GetActiveMatchIdInstance(6));
}

TEST_F(StageTest, AnEndedEffectLetsGoOfItsInstance) {
    const std::string id = "ef_ADV_sparkle";
    // An effect that has not been played counts as done, so a wait on it cannot block.
    EXPECT_TRUE(effects.IsDonePlayingAllFromEffectIdIgnoreLoop(id));
    LoadEffects({id});
    const auto first = effects.PlayProcess({.m_EffectUniqueId = 1, .m_EffectID = id});
    game.WaitUntil("its end", [&] { return effects.IsDonePlayingAllFromEffectIdIgnoreLoop(id); });
    const auto second = effects.PlayProcess({.m_EffectID = id});
    // The first playing has ended but its handle is still held. Removing it late must not stop the
    // second playing of the same effect.
    first->Remove();
    game.RunFrames(2);
    EXPECT_TRUE(effects.IsDonePlaying(1));
    EXPECT_EQ(second->GetPlayState(), eEffectPlayState::Play);
    EXPECT_TRUE(second->GetEffectTransform()->IsActiveInHierarchy());
}

TEST_F(StageTest, APresetGoesThroughItsThreeStagesEachTimeItIsPlayed) {
    const std::string start = "ef_ADV_sparkle", loop = "ef_ADV_lantern_glow", end = "ef_ADV_smoke";
    LoadEffects({start, loop, end});
    effects.PresetEffectLoop(start, loop, end, false, false);
    // The second round shows that playing the preset does not use it up.
    for (int round = 0; round < 2; ++round) {
        effects.PlayPreset({}, {}, false);
        // Two frames in, the opening effect is still running, so the loop must not have begun. Ten
        // seconds are enough for it to end and hand over.
        game.RunFrames(2);
        EXPECT_EQ(CountOf(eEffectPlayState::PlayLoop, loop), 0);
        game.RunSeconds(10);
        EXPECT_EQ(CountOf(eEffectPlayState::PlayLoop, loop), 1);
        effects.LoopEnd(loop);
        bool sawEnd = false;
        game.WaitUntil("the last stage", [&] {
            // The end effect is gone once the wait returns, so its playing is noted along the way.
            // The wait alone proves little, because an effect that was not played also counts as
            // done.
            sawEnd |= CountOf(eEffectPlayState::Play, end) == 1;
            return effects.IsDonePlayingAllFromEffectIdIgnoreLoop(end);
        });
        EXPECT_TRUE(sawEnd);
    }
}

TEST_F(StageTest, AUniqueIdPlayedAgainAnswersForItsNewPlaying) {
    const std::string glow = "ef_ADV_lantern_glow", sparkle = "ef_ADV_sparkle";
    LoadEffects({glow, sparkle});
    effects.PlayProcess({.m_EffectUniqueId = 7, .m_EffectID = glow, .m_PlayMode = WrapMode::Loop});
    EXPECT_EQ(effects.GetEffectPlayState(7), eEffectPlayState::PlayLoop);
    // The same id is given to another effect while its loop still runs. From here on questions
    // about id 7 concern the sparkle.
    effects.PlayProcess({.m_EffectUniqueId = 7, .m_EffectID = sparkle});
    EXPECT_EQ(CountOf(eEffectPlayState::PlayLoop, glow), 0) << "the loop that held the id is stopped";
    EXPECT_EQ(effects.GetEffectPlayState(7), eEffectPlayState::Play);
    EXPECT_FALSE(effects.IsDonePlaying(7));
}

TEST_F(StageTest, AStoryPreparedAgainStopsWhatPlaysAndOneThatEndsLeavesNothingToStartLater) {
    const std::string start = "ef_ADV_sparkle", loop = "ef_ADV_lantern_glow", end = "ef_ADV_smoke";
    LoadEffects({start, loop, end});
    // The node is held apart from the playing, so it can still be inspected after Prepare has
    // dropped everything.
    const Handle<Node> leftOver =
        effects.PlayProcess({.m_EffectID = loop, .m_PlayMode = WrapMode::Loop})->GetEffectTransform();
    effects.Prepare(Handle<ADVPlayer>(&player));
    EXPECT_FALSE(leftOver->IsActiveInHierarchy()) << "given back to the pool";

    // A follow-up and a preset are waiting when the story ends.
    effects.PlayAndReserveNextEffect({.m_EffectID = start}, {.m_EffectID = end});
    effects.PresetEffectLoop(start, loop, end, false, false);
    effects.DestroyAllEffect();
    // The next story needs the same effects: they load again, and only what it plays plays.
    LoadEffects({start, loop, end});
    // Without a wrap mode the same effect plays once, so its state is Play and not PlayLoop.
    EXPECT_EQ(effects.PlayProcess({.m_EffectID = loop})->GetPlayState(), eEffectPlayState::Play);
    effects.PlayPreset({}, {}, false);
    // A few frames are run so that a leftover preset or follow-up would have had the chance to
    // start.
    game.RunFrames(3);
    EXPECT_EQ(CountOf(eEffectPlayState::Play, start), 0) << "no preset is defined";
    EXPECT_EQ(CountOf(eEffectPlayState::Play, end), 0) << "no follow-up is left";
}

TEST_F(StageTest, ACaptionWaitsForItsImageAndTheNextShowsItsOwn) {
    ADVCaption& caption = *player.Caption();
    caption.AddUseSprite("left_over_from_another_section");
    // Drops the name listed before it, so the caption does not depend on an image that belongs to
    // another section.
    caption.ClearUseSprite();
    caption.AddUseSprite("letter");
    caption.AddUseSprite("");
    caption.SetCaptionBGSprite("letter", 0, 0);
    caption.Play("一");
    // The caption counts as playing from the call on, even while its image is still loading, so a
    // script that waits for it does not run ahead.
    EXPECT_TRUE(caption.IsPlaying());
    game.WaitUntil("the caption", [&] { return caption.State() == ADVCaption::eState::Idle; });
    const auto band = game.Get<Image>("Caption/Band");
    const auto letter = band->GetSprite();
    // With 0, 0 given for the image, the band takes the image's native size.
    EXPECT_EQ(band->GetNode()->Size(), band->NativeSize());
    caption.Tap();
    caption.Tap();
    caption.SetupDefault();
    caption.Play("二");
    // The default image needs no wait: the caption goes straight to its entrance, and the letter
    // must be gone from the band.
    EXPECT_EQ(caption.State(), ADVCaption::eState::In);
    EXPECT_NE(band->GetSprite(), letter);
}

TEST_F(StageTest, VoiceSheetsAreWantedEightRowsAhead) {
    ADVSoundManager& sound = *player.GetSoundManager();
    for (int row = 0; row < 12; ++row) {
        // Rows 0 to 8 want Koharu's sheet and rows 9 to 11 Mei's. The window is eight rows
        // including its start: from 1 it ends at 8, from 2 it reaches 9.
        sound.AddNeedVoice(row < 9 ? "koharu" : "mei", row);
    }
    EXPECT_FALSE(Contains(sound.GetRecentlyNeed(1), "Voice_Mei"));
    EXPECT_EQ(sound.GetRecentlyNeed(2).back(), "Voice_Mei");
    sound.LoadRecentlyNeed(0);
    sound.PlayVOICE("Voice_Koharu", "voice_003", true);
    EXPECT_TRUE(sound.IsPlayingTalkVoice());
    // No row wanted this sheet. Asking for it ends the talk voice that was playing, and no new one
    // takes its place.
    sound.PlayVOICE("Voice_Nagi", "voice_003", true);
    EXPECT_FALSE(sound.IsPlayingTalkVoice());
}

TEST_F(StageTest, TheTenVoiceSheetsWantedLastAreKeptAndOneWantedAgainCountsAsNew) {
    ADVSoundManager& sound = *player.GetSoundManager();
    sound.UnloadVoice();
    const std::vector<std::string> sheets = {"Voice_Original_000", "Voice_Original_007", "Voice_Original_001",
                                             "Voice_Original_003", "Voice_Original_004", "Voice_Original_005",
                                             "Voice_Original_006", "Voice_Nagi",         "Voice_Fumi",
                                             "Voice_Shion",        "Voice_Suzu"};
    // Fills the sheets up to the limit, leaving the last of the list as the one too many.
    for (int at = 0; at < ADVSoundManager::VOICE_CUESHEET_MAX; ++at) {
        sound.LoadVOICECueSheet(sheets[at]);
    }
    // Wanting sheet 0 again makes it the newest, so the oldest is now sheet 1, and that is the one
    // sheet 10 pushes out.
    sound.LoadVOICECueSheet(sheets[0]);
    sound.LoadVOICECueSheet(sheets[10]);
    // With no needs listed, LoadRecentlyNeed cannot ask for further sheets and disturb the order
    // under test.
    sound.ClearNeedVoice();
    sound.LoadRecentlyNeed(0);
    game.WaitUntil("the voice sheets", [&] { return sound.IsDonePrepare(); });
    const SoundManager& mixer = *game.Root().SoundMng();
    for (int at = 0; at < Count(sheets); ++at) {
        EXPECT_EQ(mixer.GetCueSheetLoadStatus(sheets[at]) == SoundDefine::eLoadStatus::Loaded, at != 1) << sheets[at];
    }

    // Wanted from the index on, wherever they stand in the list.
    sound.AddNeedVoice("koharu", 5);
    sound.AddNeedVoice("mei", 1);
    // From row 3 the need at row 1 is already past. From row 0 both are within reach and come in
    // the order they were added, not by row.
    EXPECT_THAT(sound.GetRecentlyNeed(3), ElementsAre("Voice_Koharu"));
    EXPECT_THAT(sound.GetRecentlyNeed(0), ElementsAre("Voice_Koharu", "Voice_Mei"));
}

TEST(ADVShakeTest, SwingsBothWaysAndEndsExactlyAtRest) {
    const Vector3 rest{100, 50, 0};
    const auto node = Node::Create("Shaken");
    node->SetLocalPosition(rest);
    node->AddComponent<ADVShake>()->Shake({}, false, false, ADVShake::eShakeType::Round, 7, ADVShake::eShakeType::None,
                                          0, 0.02f, 0.25f);
    std::vector<float> places;
    for (int frame = 0; frame < 30; ++frame) {
        World::RunFrame(Time::FIXED_STEP);
        // Records a position when it differs from the last one, so frames between two swings do
        // not lengthen the list.
        if (places.empty() || places.back() != node->LocalPosition().x) {
            places.push_back(node->LocalPosition().x);
        }
    }
    // The x swing of 7 around 100 gives 93, then 107, then 100. The values are compared exactly,
    // so the node must be put back at rest and not merely near it.
    EXPECT_THAT(places, ElementsAre(100, 93, 107, 100));
    EXPECT_EQ(node->LocalPosition(), rest);
}

} // namespace
