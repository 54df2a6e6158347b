/*
 * Exercises the character detail screen over the running menu: stats, breakdown, illustration
 * viewer, model stage, skill, profile and voice tabs. Most tests open it through CharaDetailPlayer
 * with an owned character, wait until both its halves take touches, act on it, and close it by the
 * back button. Expected stats are computed beside the screen from the same character data and
 * compared as formatted text. The model tests go further and compare screenshots pixel by pixel,
 * to prove that the model is cut at its frame. Two tests delete asset bundles, which has to happen
 * before the detail opens and asks for them.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "assets/sprites/SpriteManager.h"
#include "character/CharacterParamCalculator.h"
#include "character/CharacterUtility.h"
#include "character/detail/CharaDetailPlayer.h"
#include "character/info/SelectedCharaInfoVoiceList.h"
#include "character/info/SelectedSkillIcon.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "character/view/SelectedCharaInfoModelArea.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "data/save/OfflineSaveData.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "growth/CharaDetailUI.h"
#include "platform/assets/Resources.h"
#include "platform/device/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectUtility.h"
#include "support/Drawing.h"
#include "support/GameJourney.h"
#include "system/FadeManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eViewState = SelectedCharaInfoModelArea::eState;

constexpr int KOHARU = 10000;
/// New in the starter save.
constexpr int NEW_CARD = 10310;

struct DetailJourney : testing::Test {
    DetailJourney() {
        game.StartToMenu();
        // The list that opens the detail lies under it, with its header set up.
        game.WaitUntilTouchable("MenuTopUI/Library");
    }

    // The file is found as the game names it: the bundle name is lowercased, hashed, then turned
    // into a path. The existence check catches a wrong name, which would otherwise leave the
    // bundle in place. A failed ASSERT ends only this helper, not the calling test.
    static void RemoveBundle(const std::string& bundle) {
        const std::string file = AssetBundles::Utility::GetFilePath(
            CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(bundle)));
        ASSERT_TRUE(Files::Exists(file)) << bundle;
        Files::Remove(file);
    }

    // Asks whether the piece's renderer is enabled, not whether its node is active. The piece must
    // exist under the character, as the lookup is not checked.
    static bool Shows(const CharacterHandler& chara, const char* piece) {
        return chara.GetNode()->FindDescendant(piece)->GetComponent<Renderer>()->IsEnabled();
    }

    // Call after the model picture has been chosen. The waits go from the model itself, prepared
    // and active, to the stage being idle, to the stage taking touches; a tap sent earlier could
    // miss the turn the tests want to see.
    Handle<CharacterHandler> WaitForModel() {
        game.WaitUntil("the model", [] {
            const auto model = GameSystem::Inst()->CharaHndlForMenu();
            // The handle is still empty until the model has been created, hence the null check
            // first.
            return model && model->IsDonePreparePerfect() && model->GetNode()->IsActiveInHierarchy();
        });
        game.WaitUntil("the model on its stage", [&] {
            return game.Get<SelectedCharaInfoModelArea>("Views/Model")->GetState() == eViewState::Idle;
        });
        game.WaitUntilTouchable("Views/Model/Stage");
        return game.Root().CharaHndlForMenu();
    }

    /// Screen points on the band of the model's frame, which the model must never cover, all round but the bottom.
    std::vector<Vector2> FramePoints() {
        constexpr float FRAME_WIDTH = 448;
        constexpr float BAND_MIDDLE = 9;
        const Rect frame = RectUtility::ScreenRect(game.WaitFor("Views/Model/Frame"));
        // Scales from the frame's own 448 units to screen pixels: a frame drawn 896 pixels wide
        // gives 896 / 448 * 9 = 18, which puts the points 18 pixels inside the edge.
        const float inset = frame.width / FRAME_WIDTH * BAND_MIDDLE;
        std::vector<Vector2> points;
        // Six shares give three points apiece, on the left side, the right side and the top, so
        // eighteen in all. Screen y grows upward here, which is why the frame's height is added to
        // reach the top.
        for (const float share : {0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f}) {
            points.push_back({frame.x + inset, frame.y + frame.height * share});
            points.push_back({frame.x + frame.width - inset, frame.y + frame.height * share});
            points.push_back({frame.x + frame.width * share, frame.y + frame.height - inset});
        }
        return points;
    }

    /// How many of the points differ between two pictures of the screen.
    static int Changed(const Texture& before, const Texture& after, const std::vector<Vector2>& points) {
        // Both pictures must have the size the points were computed for, so take new points after
        // a resize.
        int changed = 0;
        for (const Vector2 point : points) {
            const int x = FloorToInt(point.x);
            const int y = FloorToInt(point.y);
            // Near colours count as equal, so slight rendering differences do not add up to a
            // change.
            changed += IsNear(before.GetPixel(x, y), after.GetPixel(x, y)) ? 0 : 1;
        }
        return changed;
    }

    // With Equal, the model is drawn only where the stencil matches; with Disabled it is drawn
    // everywhere. All its materials are switched together, otherwise parts of the body would keep
    // the old setting.
    static void SetClip(CharacterHandler& model, bool isClipped) {
        for (const Ref<Material>& material : model.CharaAnim()->GetMaterials()) {
            CorvelShaderUtility::SetStencilCompare(*material, isClipped ? CompareFunc::Equal : CompareFunc::Disabled);
        }
    }

    static Ref<UserCharacterData> Owned(int charaID) {
        return UserDataManager::Current().GetUserCharaDataByCharaID(charaID);
    }

    /// As the character list does on a tap.
    void OpenOwned(int charaID) {
        // The detail is opened by MngID, not by card id, so the card has to be looked up among the
        // owned characters first.
        CharaDetailPlayer::Inst()->Open(Owned(charaID)->MngID(), false);
        WaitUntilShown();
    }

    // The status side and the illustration side are waited for separately, as one being ready does
    // not show that the other is.
    void WaitUntilShown() {
        game.WaitUntilTouchable("StatusTab/Breakdown");
        game.WaitUntilTouchable("Views/Illust/Zoom");
    }

    void Shoot(const std::string& name) {
        game.RunSeconds(0.5f);
        game.Screenshot("character/" + name);
    }

    // Returns only once the player reports closed, so callers may check the player data or open
    // another character straight away.
    void Close() {
        game.Tap("GlobalUI/Back");
        game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    }

    // Uses the game's own calculator, so a matching screen proves that the right inputs reached
    // it, not that the formula is right. Friendship is a separate argument because it is not part
    // of the character's Param: a lent character counts with the friend's value.
    static OutputCharaParam StatsOf(const CharacterParam& param, int friendship) {
        return CharacterParamCalculator()
            .SetCharaID(param.CharaID())
            .SetCharaLv(param.Lv())
            .SetCharaExp(param.Exp())
            .SetArousalLv(param.ArousalLv())
            .SetFriendship(friendship)
            .Calc(eCharaParamCalc::All);
    }

    // Friendship is recorded per NamedType, not per card. Without a record the value is 1.
    static int OwnFriendship(const CharacterParam& param) {
        const auto named = UserDataManager::Current().GetUserNamedData(param.NamedType());
        return named ? named->FriendShip() : 1;
    }

    std::vector<std::string> ShownStats() {
        std::vector<std::string> shown;
        // The order must match that of ToIntsForCharaStatus, since the tests compare the two lists
        // position by position.
        for (const char* stat : {"Hp", "Atk", "Mgc", "Def", "MDef", "Spd"}) {
            shown.push_back(game.TextOf(Format("StatusTab/Stats/{0}/Value", stat)));
        }
        return shown;
    }

    static std::vector<std::string> Texts(const OutputCharaParam& stats) {
        std::vector<std::string> texts;
        for (const int value : stats.ToIntsForCharaStatus()) {
            // Groups digits by thousands and keeps a lone zero: 1234 becomes "1,234" and 0 stays
            // "0".
            texts.push_back(Format("{0:#,0}", value));
        }
        return texts;
    }

    // Collected anew on each call, in tree order, so the front cell is the one tapped as Cell[0].
    static std::vector<Handle<SelectedCharaInfoVoiceListItem>> VoiceCells() {
        return Screen()
            ->GetNode()
            ->FindDescendant("VoiceTab")
            ->GetComponentsInChildren<SelectedCharaInfoVoiceListItem>();
    }

    static Handle<CharaDetailUI> Screen() { return UIUtility::GetMenuComponent<CharaDetailUI>("Edit_CharaDetailUI"); }

    GameJourney game;
};

TEST_F(DetailJourney, ShowsTheStatsOfTheFormulaAndTheirBreakdown) {
    OpenOwned(KOHARU);
    const CharacterParam& param = *Owned(KOHARU)->Param();
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(game.Root().DbMng()->CharaListDB(), KOHARU);
    EXPECT_EQ(game.TextOf("StatusTab/Name"), card.m_Name);
    EXPECT_EQ(game.TextOf("StatusTab/Cost/Value"), Format("{0}", param.Cost()));
    EXPECT_EQ(game.TextOf("StatusTab/Level/Level"), fmt::format("Lv{:>3} / {:>3}", param.Lv(), param.MaxLv()));
    // The own friendship goes into the expected values, so stats shown without it, or with another
    // character's, would fail.
    EXPECT_EQ(ShownStats(), Texts(StatsOf(param, OwnFriendship(param))));
    Shoot("detail_status");

    game.Tap("StatusTab/Breakdown");
    game.WaitUntil("the breakdown", [&] { return game.Shows("StateDetail/Content/Total"); });
    EXPECT_EQ(game.TextOf("StateDetail/Content/Weapon/V0"), "0");
    Shoot("detail_breakdown");
    // Leaves the popup but not the detail. The wait after it matters, as the next tap aims at a
    // button underneath.
    game.Back();
    game.WaitUntilGone("StateDetail/Content/Total");

    game.Tap("StatusTab/Info");
    game.WaitUntil("the legend", [&] { return game.Shows("Attribute/Content/Classes"); });
    Shoot("detail_attributes");
    game.Back();
    game.WaitUntilGone("Attribute/Content/Classes");

    Close();
    EXPECT_FALSE(game.Shows("StatusTab/Name"));
}

TEST_F(DetailJourney, TheModelIdlesBlinksTurnsAndLeavesNothingBehind) {
    OpenOwned(KOHARU);
    // Two rounds, because the direction has to outlive the model: round 0 starts facing L and is
    // turned to R, then its model is thrown away, and round 1 must start at R and turn to L.
    for (int round = 0; round < 2; ++round) {
        // The label means "mini" and switches the picture to the model; the one tapped further
        // down means "illustration" and switches back.
        game.Tap(ByText("ミニ", "StatusTab/Picture"));
        const Handle<CharacterHandler> model = WaitForModel();
        // The second model faces as the first was turned.
        const char* facing = round == 0 ? "room_idle_skirt_L" : "room_idle_skirt_R";
        const char* turned = round == 0 ? "room_idle_skirt_R" : "room_idle_skirt_L";
        EXPECT_EQ(model->CharaAnim()->GetLastActionKey(), facing);
        if (round == 0) {
            // FaceShut is enabled while the eyes are closed, so seeing it once is proof of a
            // blink.
            game.WaitUntil(
                "a blink", [&] { return Shows(*model, "FaceShut"); }, 8 * 30);
            Shoot("detail_model");
        }
        game.Tap("Views/Model/Stage");
        game.RunFrames(2);
        EXPECT_TRUE(model->CharaAnim()->IsPlayingAnim(turned));

        game.Tap(ByText("イラスト", "StatusTab/Picture"));
        game.WaitUntilTouchable("Views/Illust/Zoom");
        game.RunFrames(2);
        // Going back to the illustration must drop the model completely, both the menu's handle
        // and the manager's count. A leftover would also make the next round test the old model.
        EXPECT_FALSE(game.Root().CharaHndlForMenu());
        EXPECT_EQ(game.Root().CharaMng()->GetCharaNum(), 0) << "round " << round;
    }
    Close();
}

// Runs at three screen shapes, with a card of a different rarity for each, and tells clipping from
// luck by comparing pictures with the clip on and off.
TEST_F(DetailJourney, TheModelStandsInTheFrameOfItsRarityAndIsCutAtIt) {
    struct Case {
        int width, height;
        const char* screen;
        int card;
        int stars;
    };
    constexpr float OVERFLOWING = 4;
    for (const Case& c :
         {Case{1334, 750, "16x9", KOHARU, 5}, {1000, 750, "4x3", 10100, 3}, {1500, 750, "2x1", 10110, 4}}) {
        SCOPED_TRACE(c.screen);
        game.Resize(c.width, c.height);
        OpenOwned(c.card);
        game.Tap(ByText("ミニ", "StatusTab/Picture"));
        const Handle<CharacterHandler> model = WaitForModel();
        // The star count picks the frame: five stars must show the texture frame_5.
        EXPECT_EQ(game.Get<Image>("Views/Model/Frame")->GetSprite()->GetTexture(),
                  Resources::Load<Texture>(Format("ui/modelframe/frame_{0}", c.stars)));
        // The model is sorted one above the screen's canvas, so it is drawn over the frame. Only
        // the stencil clip keeps it off the band.
        EXPECT_EQ(model->CharaAnim()->GetSortingOrder(),
                  Screen()->GetNode()->GetComponent<Canvas>()->SortingOrder() + 1);
        Shoot(std::string("detail_model_") + c.screen);
        // Points and reference picture are taken while the model still has its normal size;
        // everything below is compared with them.
        const std::vector<Vector2> band = FramePoints();
        const Ref<Texture> standing = Graphics::Screenshot();

        // Grown and turned, the model would reach far past its window on every side.
        const Vector3 scale = model->GetNode()->LocalScale();
        model->GetNode()->SetLocalScale(scale * OVERFLOWING);
        game.Tap("Views/Model/Stage");
        game.RunFrames(2);
        const Ref<Texture> grown = Graphics::Screenshot();
        // Makes the next check meaningful: had the picture not changed at all, an untouched band
        // would prove nothing about the clip.
        EXPECT_GT(CountDifferentPixels(*standing, *grown), 0);
        EXPECT_EQ(Changed(*standing, *grown, band), 0);
        Shoot(std::string("detail_model_grown_") + c.screen);

        // Without the clip the same model covers the frame, so the points are where the clip shows.
        SetClip(*model, false);
        game.RunFrames(1);
        EXPECT_GT(Changed(*standing, *Graphics::Screenshot(), band), 0);
        // Puts the clip back before closing, as the next round opens another character on the same
        // stage.
        SetClip(*model, true);
        Close();
    }
}

TEST_F(DetailJourney, AModelWithoutItsBundleShowsTheBlankPicture) {
    // The model's bundle is named after the resource id from the master table, which is a separate
    // field from the card id.
    const int resource = CharacterListDB_Ext::GetParam(game.Root().DbMng()->CharaListDB(), KOHARU).m_ResourceID;
    RemoveBundle(CharacterUtility::GetModelResourcePath(eCharaResourceType::Player, resource));
    OpenOwned(KOHARU);
    game.Tap(ByText("ミニ", "StatusTab/Picture"));
    game.WaitUntil("the blank picture", [&] { return game.Shows("Views/Model/NoImage"); });
    Shoot("detail_model_missing");
    Close();
}

TEST_F(DetailJourney, AMissingIllustrationLeavesTheScreenUsable) {
    RemoveBundle(SpriteManager::GetCharaIllustCardPath(KOHARU));
    // This waits for the zoom button too, so the illustration area has to become touchable even
    // without its picture.
    OpenOwned(KOHARU);
    game.WaitUntil("the blank picture",
                   [&] { return Screen()->GetNode()->FindDescendant("NoImage")->GetComponent<Image>()->IsEnabled(); });
    Shoot("detail_illust_missing");
    // The missing illustration must not hold up the other picture: the model still has to load and
    // reach its stage.
    game.Tap(ByText("ミニ", "StatusTab/Picture"));
    game.WaitUntilTouchable("Views/Model/Stage");
    Close();
}

TEST_F(DetailJourney, TheIllustrationOpensTurnsUprightAndCloses) {
    OpenOwned(KOHARU);
    game.Tap("Views/Illust/Zoom");
    // Both conditions have to hold: the fade is over, and the global UI with its back button is
    // hidden. That is why the viewer is closed by taps on the screen.
    game.WaitUntil("the viewer", [] {
        return GameSystem::Inst()->FadeMng()->IsComplete() &&
               !GameSystem::Inst()->GetGlobalUI()->GetNode()->IsActiveInHierarchy();
    });
    game.WaitUntilTouchable("Viewer/Shade");
    Shoot("detail_viewer");
    // The first tap turns the illustration upright and the second one closes the viewer. The half
    // second between them lets the turn play before the second touch.
    game.TapScreen();
    game.RunSeconds(0.5f);
    Shoot("detail_viewer_upright");
    game.TapScreen();
    game.WaitUntilTouchable("StatusTab/Breakdown");
    EXPECT_FALSE(game.Shows("Viewer/Illust"));
    Close();
}

TEST_F(DetailJourney, SkillProfileAndVoiceTabs) {
    OpenOwned(KOHARU);
    game.Tap(ByText("スキル", "Status/Tabs"));
    game.WaitUntil("the skill icons", [&] { return game.Shows("SkillTab/Icons/Template/Cursor"); });
    Shoot("detail_skills");
    game.Tap("SkillTab/Icons/Template[2]");
    // Answers false when there are fewer icons than the index asks for. It tests activity in the
    // hierarchy, so it is also false while the skill tab itself is hidden.
    const auto cursorAt = [&](int index) {
        const auto icons =
            Screen()->GetNode()->FindDescendant("SkillTab")->GetComponentsInChildren<SelectedSkillIcon>();
        return HasIndex(icons, index) && icons[index]->GetNode()->FindDescendant("Cursor")->IsActiveInHierarchy();
    };
    EXPECT_TRUE(cursorAt(2));

    game.Tap(ByText("プロフィール", "Status/Tabs"));
    game.WaitUntil("the profile", [&] { return game.Shows("ProfileTab/About"); });
    EXPECT_FALSE(game.TextOf("ProfileTab/About").empty());
    Shoot("detail_profile");

    game.Tap(ByText("スキル", "Status/Tabs"));
    // The third icon was chosen before the visit to the profile, so this checks that the choice
    // survives a change of tabs as well as that the tab is back.
    game.WaitUntil("the skill tab again", [&] { return cursorAt(2); });

    game.Tap(ByText("ボイス", "Status/Tabs"));
    game.WaitUntilTouchable("VoiceTab/List/Cell");
    Shoot("detail_voices");
    game.Tap("VoiceTab/List/Cell[0]");
    const Handle<SelectedCharaInfoVoiceListItem> first = VoiceCells().front();
    game.WaitUntil("the first line to play", [&] { return first->IsPlaying(); });
    bool dropped = false;
    // Watches up to 30 frames and stops early if the line ends. One frame with the last bar hidden
    // is enough, and the flag then stays set.
    for (int frame = 0; frame < 30 && first->IsPlaying(); ++frame) {
        game.RunFrames(1);
        dropped = dropped || !first->GetNode()->FindDescendant("Bar4")->IsActiveInHierarchy();
    }
    EXPECT_TRUE(dropped) << "the bars move while the line plays";
    Shoot("detail_voice_playing");
    Close();
}

TEST_F(DetailJourney, ALockedLinePlaysNothing) {
    // Below every line's friendship.
    for (const auto& [named, record] : UserDataManager::Current().UserNamedDatas()) {
        // Changes the live records before the detail opens, so the voice list is built with the
        // low value.
        record->SetFriendShip(1);
    }
    OpenOwned(KOHARU);
    game.Tap(ByText("ボイス", "Status/Tabs"));
    game.WaitUntilTouchable("VoiceTab/List/Cell");
    // Becomes the position of the first covered cell among the active ones: with two open lines
    // before it, it is 2. It stays -1 if no cell is covered, and the ASSERT then ends the test, as
    // there would be nothing locked to tap.
    int locked = -1;
    int shown = 0;
    for (const Handle<SelectedCharaInfoVoiceListItem>& cell : VoiceCells()) {
        if (!cell->GetNode()->IsActiveInHierarchy()) {
            continue;
        }
        if (locked < 0 && cell->GetNode()->FindDescendant("Sheet")->IsActiveInHierarchy()) {
            locked = shown;
        }
        ++shown;
    }
    ASSERT_GE(locked, 0);
    Shoot("detail_voice_locked");
    // A real touch, which the cover takes.
    game.Tap("VoiceTab/Sheet");
    // A few frames pass first, so a line wrongly started by the tap has time to show as playing.
    // All cells are checked, not just the covered one.
    game.RunFrames(3);
    for (const Handle<SelectedCharaInfoVoiceListItem>& cell : VoiceCells()) {
        EXPECT_FALSE(cell->IsPlaying());
    }
    Close();
}

TEST_F(DetailJourney, AFriendsSupportShowsTheFriendsFriendshipAndTheNextOneItsOwn) {
    // The friend's copy of a card the player also owns, so any mix-up between the two shows in the
    // numbers.
    UserSupportData support;
    support.SetCharaID(KOHARU);
    support.SetLv(40);
    support.SetMaxLv(60);
    support.SetFriendShip(9);
    support.SetFriendShipExp(0);
    support.SetWeaponID(-1);
    support.SetClassSkillLvs({3});
    CharaDetailPlayer::Inst()->Open(support, nullptr);
    WaitUntilShown();
    const CharacterParam& own = *Owned(KOHARU)->Param();
    CharacterParam lent;
    // Level 40 and cap 60 repeat what the support was given above; the two must be changed
    // together, or the expected stats describe another character.
    CharacterUtility::SetupCharacterParam(lent, -1, KOHARU, KOHARU, 40, 60, 0, 0, 0, 0);
    EXPECT_EQ(ShownStats(), Texts(StatsOf(lent, 9)));
    EXPECT_EQ(Screen()->Friendship(), 9);
    Shoot("detail_support");
    Close();

    // Opened right after the support, the player's own character must show its own friendship
    // again and not the 9 left from the friend.
    OpenOwned(KOHARU);
    EXPECT_EQ(ShownStats(), Texts(StatsOf(own, OwnFriendship(own))));
    EXPECT_EQ(Screen()->Friendship(), OwnFriendship(own));
    Close();
}

TEST_F(DetailJourney, ACharacterNotOwnedShowsItsProfileOnly) {
    const size_t owned = UserDataManager::Current().UserCharaDatas().size();
    CharaDetailPlayer::Inst()->OpenProfileOnly(10100, 0);
    // WaitUntilShown would not do here, since it waits for the status tab, which this form of the
    // detail does not show.
    game.WaitUntil("the profile", [&] { return game.Shows("ProfileTab/About"); });
    EXPECT_FALSE(game.Shows("StatusTab/Name"));
    Shoot("detail_profile_only");
    Close();
    // Looking at a character must not add it to the owned ones.
    EXPECT_EQ(UserDataManager::Current().UserCharaDatas().size(), owned);
}

TEST_F(DetailJourney, AMainSceneThatLeavesUnderTheDetailTakesItAlongAsIfClosed) {
    OpenOwned(KOHARU);
    int closes = 0;
    // Counts the close notifications, to show that a detail ended by a scene change still informs
    // its listeners.
    CharaDetailPlayer::Inst()->OnClose.Add(Unowned([&] { ++closes; }));
    // As the draw's result does when its close is touched while a card's detail is still coming up over it.
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Shop);
    game.WaitUntil("the detail to end", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilUncovered("Shop");
    // Checked only after the shop is uncovered, so a second notification during the transition
    // would be counted as well.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game.Shows("StatusTab/Breakdown"));
}

TEST_F(DetailJourney, ClosingANewCharacterClearsItsMarkForGood) {
    // Guards the starting point: if the card were not new, the checks below would pass without the
    // detail doing anything.
    ASSERT_TRUE(Owned(NEW_CARD)->IsNew());
    OpenOwned(NEW_CARD);
    Close();
    EXPECT_FALSE(Owned(NEW_CARD)->IsNew());
    game.Restart();
    // The character is looked up again after the restart, so the answer comes from the reloaded
    // data and not from the object changed earlier.
    EXPECT_FALSE(Owned(NEW_CARD)->IsNew());
}

} // namespace
