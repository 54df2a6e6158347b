/*
 * Checks the choices the play scene makes before anything is drawn, and the order its calls must
 * keep. The first two tests call static functions: one turns a rarity into a level and clips, the
 * other finds the cut-in row of a card through three small tables. The last one uses a scene
 * object, and sees that it refuses to play until its preparation has gone through.
 */
#include "gacha/play/GachaPlayScene.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "gacha/tables/GachaCutInListDB.h"
#include "support/TestTables.h"

namespace {

using eAnimType = GachaPlayScene::eAnimType;

TEST(GachaPlayScene, EachRarityPlaysItsLevelsBranchAndLoop) {
    struct Case {
        eRare rare;
        int lv;
        eAnimType branch, loop;
    } cases[] = {
        {eRare::Star1, 1, eAnimType::Branch_lv1, eAnimType::Branch_lv1_loop},
        {eRare::Star3, 1, eAnimType::Branch_lv1, eAnimType::Branch_lv1_loop},
        {eRare::Star4, 2, eAnimType::Branch_lv2, eAnimType::Branch_lv2_loop},
        {eRare::Star5, 3, eAnimType::Branch_lv3, eAnimType::Branch_lv3_loop},
    };
    for (const Case& c : cases) {
        // Star1 and Star3 share level 1, while Star4 and Star5 have levels of their own. The flag
        // of RareToAnimType picks the loop in place of the branch that leads into it.
        EXPECT_EQ(GachaPlayScene::RareToLv(c.rare), c.lv) << ToInt(c.rare);
        EXPECT_EQ(GachaPlayScene::RareToAnimType(c.rare, false), c.branch) << ToInt(c.rare);
        EXPECT_EQ(GachaPlayScene::RareToAnimType(c.rare, true), c.loop) << ToInt(c.rare);
    }
}

/// Row 0 for anyone, a row of the second work, and one that names two cards among an entry that is no number. The coin
/// is flipped only for a card that no row lists, so a listed card leaves the random source as it was.
TEST(GachaPlayScene, TheCutInIsTheCardsOwnRowElseItsWorksOnHeadsElseRowZero) {
    // An unlisted card is followed from its named type to a work, and from there to a row: 20000
    // has type 3, which is Title_0001, which is row 1. For 30000 the path breaks, as type 9 has no
    // row in NamedList. Card 10001 isn't in CharacterList at all, yet gets row 2, because the
    // cut-in's own list names it.
    const TestTables db{{
        MakeTable<GachaCutInListDB>("GachaCutInList",
                                    {{.m_TitleType = eTitleType::None, .m_CharaID = ""},
                                     {.m_TitleType = eTitleType::Title_0001, .m_CharaID = ""},
                                     {.m_TitleType = eTitleType::Title_0000, .m_CharaID = "x;10000;10001"}}),
        MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = 10000, .m_NamedType = eCharaNamedType(0)},
                                                     {.m_CharaID = 20000, .m_NamedType = eCharaNamedType(3)},
                                                     {.m_CharaID = 30000, .m_NamedType = eCharaNamedType(9)}}),
        MakeTable<NamedListDB>("NamedList",
                               {{.m_NamedType = eCharaNamedType(0), .m_TitleType = eTitleType::Title_0000},
                                {.m_NamedType = eCharaNamedType(3), .m_TitleType = eTitleType::Title_0001}}),
    }};
    // A coin of 0 is heads and 1 is tails; flips is how often the coin may be asked for.
    struct Case {
        const char* what;
        int charaID, coin, row, flips;
    } cases[] = {
        {"listed, whatever the coin", 10001, 1, 2, 0},
        {"listed, heads", 10000, 0, 2, 0},
        {"unlisted, heads: its work's row", 20000, 0, 1, 1},
        {"unlisted, tails: row 0", 20000, 1, 0, 1},
        {"a work without a row", 30000, 0, 0, 1},
        {"an unknown card", 99999, 0, 0, 1},
    };
    for (const Case& c : cases) {
        int flips = 0;
        // Counts the call, then gives the case's fixed side.
        const auto coin = [&] { return ++flips, c.coin; };
        EXPECT_EQ(GachaPlayScene::FindCutInRow(c.charaID, coin), c.row) << c.what;
        EXPECT_EQ(flips, c.flips) << c.what;
    }

    // As the presentation asks, with the game's own coin.
    const Random::State before = Random::Save();
    EXPECT_EQ(GachaPlayScene::FindCutInRow(10000), 2);
    EXPECT_EQ(Random::Save(), before) << "a listed card draws nothing";
    // The row isn't checked here, as it hangs on the coin; what counts is that the random state
    // moves.
    GachaPlayScene::FindCutInRow(20000);
    EXPECT_NE(Random::Save(), before) << "an unlisted card draws its coin";
}

TEST(GachaPlayScene, OnlyAPreparedSceneCanPlayAndOnlyOnce) {
    GachaPlayScene scene;
    EXPECT_FALSE(scene.Play());
    EXPECT_FALSE(scene.Destory());
    // The first Prepare takes the list, and the second is refused and leaves it as it was, which
    // is why card 10000 is still the current result below. No update runs in between, so the step
    // stays at First and Play is still refused.
    EXPECT_TRUE(scene.Prepare({{.m_CharaID = 10000}}, {}, nullptr, nullptr));
    EXPECT_FALSE(scene.Prepare({}, {}, nullptr, nullptr));
    EXPECT_EQ(scene.PrepareStep(), GachaPlayScene::ePrepareStep::First);
    EXPECT_FALSE(scene.Play());
    ASSERT_NE(scene.CurrentGachaResult(), nullptr);
    EXPECT_EQ(scene.CurrentGachaResult()->m_CharaID, 10000);
}

} // namespace
