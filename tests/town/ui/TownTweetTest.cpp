#include "town/ui/TownTweet.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"

namespace {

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
    window.tweet->SetStartPosition({-100, -50}, 50);
    EXPECT_TRUE(IsNear(window.icon->LocalScale(), {0.5f, 0.5f, 1}));

    Random::Seed(3);
    window.tweet->Open(card->first, card->second);
    RunFrames();
    EXPECT_TRUE(window.icon->IsActiveSelf());
    EXPECT_TRUE(window.tweet->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return !window.tweet->IsMoving(); }, 60));
    EXPECT_TRUE(IsNear(window.icon->LocalPosition(), {300, 200, 0}));
    EXPECT_TRUE(IsNear(window.icon->LocalScale(), {1, 1, 1}));

    window.tweet->Close();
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

} // namespace
