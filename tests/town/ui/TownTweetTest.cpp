/*
 * Checks the town's two speech windows: TownTweet, whose icon flies from a start position to its
 * place and back, and TownTweetSpecial, whose picture has to load before the bust and the line
 * appear. Window and SpecialWindow build the node trees by hand, set the components' fields and
 * call Setup last, once the fields are filled. The cards and lines come from the real master
 * tables, searched for a person whose lines have the shape a test needs. Random draws can change
 * the line that is said, so tests seed the generator where the outcome matters.
 */
#include "town/ui/TownTweet.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/pictures/CharaPictures.h"

namespace {

// The smallest tree TownTweet works with. The icon is 100 by 100 and its place is at (300, 200),
// so the tests can work out scale and landing point from these numbers.
struct Window {
    Window() {
        root = Node::Create("Tweet");
        root->MakeRect();
        icon = Node::Create("Icon", root);
        icon->MakeRect();
        icon->SetSize({100, 100});
        place = Node::Create("Place", root);
        place->SetLocalPosition({300, 200, 0});
        line = Node::Create("Line", root)->AddComponent<Text>();
        tweet = root->AddComponent<TownTweet>();
        Field<Handle<Node>>(*tweet, "m_IconSceneObject") = icon;
        Field<Handle<Node>>(*tweet, "m_IconPlace") = place;
        Field<Handle<Text>>(*tweet, "m_TweetTextObj") = line;
        // Short enough for a flight to end well within the 60 frames the tests allow, yet long
        // enough to be seen under way after the first frames.
        Field<float>(*tweet, "m_MoveTimeSec") = 0.3f;
        tweet->Setup();
    }

    Handle<Node> root, icon, place;
    Handle<Text> line;
    Handle<TownTweet> tweet;
};

/// A card whose person has a line whose next id has none, and that line's id.
std::optional<std::pair<int, int>> CardWithALastLine() {
    const DatabaseManager& db = DatabaseManager::Current();
    for (const CharacterListDB_Param& card : db.CharaListDB().m_Params) {
        const TweetListDB& lines = db.GetTweetListDB(card.m_NamedType);
        for (const TweetListDB_Param& row : lines.m_Params) {
            if (row.m_ID > 0 && !row.m_Text.empty() && TweetListDB_Ext::GetText(lines, row.m_ID + 1).empty()) {
                return std::pair(card.m_CharaID, row.m_ID);
            }
        }
    }
    return std::nullopt;
}

TEST(TownTweet, TheIconFliesInWithTheLineAndTheWindowEndsOnlyOnceItHasLandedBack) {
    StartGameRoot();
    const auto card = CardWithALastLine();
    ASSERT_TRUE(card);
    Window window;
    EXPECT_FALSE(window.icon->IsActiveSelf());
    // The start size is 50 and the icon is 100 wide, so it starts at 50 / 100 = 0.5 of its scale
    // and grows to 1 on the way.
    window.tweet->SetStartPosition({-100, -50}, 50);
    EXPECT_TRUE(IsNear(window.icon->LocalScale(), {0.5f, 0.5f, 1}));

    // Seeded before Open, so that whatever is drawn while opening comes out the same on each run.
    Random::Seed(3);
    window.tweet->Open(card->first, card->second);
    RunFrames();
    EXPECT_TRUE(window.icon->IsActiveSelf());
    EXPECT_TRUE(window.tweet->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return !window.tweet->IsMoving(); }, 60));
    EXPECT_TRUE(IsNear(window.icon->LocalPosition(), {300, 200, 0}));
    EXPECT_TRUE(IsNear(window.icon->LocalScale(), {1, 1, 1}));

    window.tweet->Close();
    // Closing has two parts, the window's own and the icon's flight back, and this looks while the
    // flight is still going on. IsDonePlayOut must wait for both, or the owner could take the
    // window away with the icon in mid-air.
    RunFrames(2);
    EXPECT_TRUE(window.tweet->IsMoving());
    EXPECT_FALSE(window.tweet->IsDonePlayOut()) << "the icon is still on its way back";
    ASSERT_TRUE(RunUntil([&] { return window.tweet->IsDonePlayOut(); }, 60));
    EXPECT_TRUE(IsNear(window.icon->LocalPosition(), {-100, -50, 0}));
    EXPECT_FALSE(window.icon->IsActiveSelf());
}

TEST(TownTweet, ALastLineOfABlockSaysNothingHalfTheTime) {
    StartGameRoot();
    const auto card = CardWithALastLine();
    ASSERT_TRUE(card);
    Window window;
    window.tweet->Open(card->first, card->second);
    RunFrames();
    int empty = 0;
    // Seeded after Open, so the 200 draws start from a known state whatever opening used up. An
    // even draw gives about 100 empty texts with a spread of about 7, so the bounds of 60 and 140
    // leave plenty of room and still catch a draw that is lopsided.
    Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        empty += window.tweet->CalcTweetText(card->first, card->second).empty();
    }
    EXPECT_GT(empty, 60);
    EXPECT_LT(empty, 140);
    Window unknown;
    unknown.tweet->Open(-5, card->second);
    EXPECT_EQ(unknown.tweet->CalcTweetText(-5, card->second), "") << "no table";
}

/// A card whose person has two lines of different texts one after the other, and the first one's id.
std::optional<std::pair<int, int>> CardWithTwoLines() {
    const DatabaseManager& db = DatabaseManager::Current();
    for (const CharacterListDB_Param& card : db.CharaListDB().m_Params) {
        const TweetListDB& lines = db.GetTweetListDB(card.m_NamedType);
        for (const TweetListDB_Param& row : lines.m_Params) {
            const std::string next = TweetListDB_Ext::GetText(lines, row.m_ID + 1);
            if (!row.m_Text.empty() && !next.empty() && next != row.m_Text) {
                return std::pair(card.m_CharaID, row.m_ID);
            }
        }
    }
    return std::nullopt;
}

// The background and the speech window are handed over through fields. The bust's player is not:
// it sits on the same node as the BustImage, and the test keeps its own handle to read its state.
struct SpecialWindow {
    SpecialWindow() {
        root = Node::Create("TweetSpecial");
        root->MakeRect();
        const Handle<Node> backdrop = Node::Create("BackGround", root);
        backdrop->AddComponent<Image>();
        bgAnim = backdrop->AddComponent<AnimUIPlayer>();
        const Handle<Node> window = Node::Create("Window", root);
        windowAnim = window->AddComponent<AnimUIPlayer>();
        line = Node::Create("Line", window)->AddComponent<Text>();
        const Handle<Node> picture = Node::Create("Bust", root);
        picture->AddComponent<Image>();
        bust = picture->AddComponent<BustImage>();
        bustAnim = picture->AddComponent<AnimUIPlayer>();
        tweet = root->AddComponent<TownTweetSpecial>();
        Field<Handle<AnimUIPlayer>>(*tweet, "m_BGAnim") = bgAnim;
        Field<Handle<AnimUIPlayer>>(*tweet, "m_TweetWindowAnim") = windowAnim;
        Field<Handle<BustImage>>(*tweet, "m_BustImage") = bust;
        Field<Handle<Text>>(*tweet, "m_TweetTextObj") = line;
        tweet->Setup();
    }

    Handle<Node> root;
    Handle<AnimUIPlayer> bgAnim, windowAnim, bustAnim;
    Handle<Text> line;
    Handle<BustImage> bust;
    Handle<TownTweetSpecial> tweet;
};

TEST(TownTweetSpecial, TheBackgroundComesAtOnceTheBustAndLineWaitForThePictureAndTheLineIsTheOneAskedFor) {
    StartGameRoot();
    const auto card = CardWithTwoLines();
    ASSERT_TRUE(card);
    const DatabaseManager& db = DatabaseManager::Current();
    const TweetListDB& lines =
        db.GetTweetListDB(CharacterListDB_Ext::GetParam(db.CharaListDB(), card->first).m_NamedType);
    const std::string asked = TweetListDB_Ext::GetText(lines, card->second);
    SpecialWindow window;
    window.tweet->Open(card->first, card->second);
    ASSERT_TRUE(RunUntil([&] { return window.bgAnim->State() != AnimUIPlayer::STATE_HIDE; }, 30));
    // A condition for the checks that follow: with the picture already loaded, finding the bust
    // and the window hidden would say nothing about waiting. The line's text is set by now
    // although its window is still hidden.
    ASSERT_FALSE(window.bust->IsDoneLoad()) << "the picture is still on its way";
    EXPECT_EQ(window.bustAnim->State(), AnimUIPlayer::STATE_HIDE);
    EXPECT_EQ(window.windowAnim->State(), AnimUIPlayer::STATE_HIDE);
    EXPECT_EQ(window.line->GetText(), asked);
    ASSERT_TRUE(RunUntil([&] { return window.bust->IsDoneLoad(); }, 300));
    RunFrames();
    EXPECT_NE(window.bustAnim->State(), AnimUIPlayer::STATE_HIDE);
    EXPECT_NE(window.windowAnim->State(), AnimUIPlayer::STATE_HIDE);

    // Whatever the draw, the special window says the line it was asked for.
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        Random::Seed(seed);
        window.tweet->Open(card->first, card->second);
        RunFrames();
        EXPECT_EQ(window.line->GetText(), asked) << seed;
    }
}

} // namespace
