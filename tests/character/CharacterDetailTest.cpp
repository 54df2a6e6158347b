#include "character/detail/CharaDetailPlayer.h"
#include "character/info/SelectedCharaInfoLevel.h"
#include "character/info/SelectedCharaInfoTitle.h"
#include "character/info/detail/SelectedCharaInfoDetailInfo.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"

namespace {

using Level = SelectedCharaInfoLevelInfo;
using eEmphasis = Level::eEmphasisExpressionType;
using NewLine = SelectedCharaInfoLevelNewLine;

TEST(CharacterDetail, LevelLinesAlignTheirNumbersAndColourTheirParts) {
    EXPECT_EQ(Level::LevelText(Level::LevelNumber(5), Level::LevelNumber(80), std::nullopt), "  5 /  80");
    EXPECT_EQ(Level::LevelText(Level::LevelNumber(100), Level::LevelNumber(100), std::nullopt), "100 / 100");
    EXPECT_EQ(Level::LevelText("  5", " 80", Level::EmphasisExpressionInfo{.now = eEmphasis::Up}),
              "<color=#00c882>  5</color> /  80");
    EXPECT_EQ(Level::LevelText("  6", " 70",
                               Level::EmphasisExpressionInfo{eEmphasis::Up, eEmphasis::Normal, eEmphasis::Down}),
              "<color=#00c882>  6</color> / <color=#ff4141> 70</color>");
}

TEST(CharacterDetail, ALevelSplitsAtItsOnlySlash) {
    struct Case {
        std::string_view source;
        NewLine::eNewLineType type;
        std::optional<std::pair<std::string, std::string>> parts;
    };
    const std::vector<Case> cases = {
        {"  5/ 80", NewLine::eNewLineType::AfterSlash, std::pair<std::string, std::string>{"  5/", " 80"}},
        {"  5/ 80", NewLine::eNewLineType::BeforeSlash, std::pair<std::string, std::string>{"  5", "/ 80"}},
        {"  5", NewLine::eNewLineType::BeforeSlash, std::nullopt},
        {"<color=#00c882>5</color>/80", NewLine::eNewLineType::BeforeSlash, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewLine::Split(c.source, c.type), c.parts) << c.source;
    }
}

TEST(CharacterDetail, ATitleAddsTheWeaponsCostOnlyWhenThereIsOne) {
    EXPECT_EQ(SelectedCharaInfoTitle::CostText(12, 5), " 12+ 5");
    EXPECT_EQ(SelectedCharaInfoTitle::CostText(10, 0), " 10");
    EXPECT_EQ(SelectedCharaInfoTitle::CostText(1234, 56), "1234+56");
}

TEST(CharacterDetail, ACapChangeColoursOnlyTheNewCap) {
    using List = SelectedCharaInfoDetailInfoList;
    EXPECT_EQ(List::CapChangeText({1, 10}, {1, 15}), "10 → <color=#00c882>15</color>");
    EXPECT_EQ(List::CapChangeText({1, 10}, {1, 10}), "10 → 10");
    EXPECT_EQ(List::CapChangeText({1, 10}, {1, 8}), "10 → <color=#ff4141>8</color>");
}

struct DetailOverlay : testing::Test {
    DetailOverlay() : game(StartGameRoot()) { GiveChara(7, 10000, 20, 50); }

    static UserSupportData Support(int friendship) {
        UserSupportData support;
        support.SetCharaID(10000);
        support.SetLv(30);
        support.SetMaxLv(50);
        support.SetFriendShip(friendship);
        support.SetWeaponID(-1);
        return support;
    }

    GameSystem& game;
    CharaDetailPlayer& detail = *CharaDetailPlayer::Inst();
};

TEST_F(DetailOverlay, ASecondOpeningIsIgnoredAndKeepsTheFirstFriendship) {
    detail.Open(Support(7), nullptr);
    ASSERT_TRUE(detail.IsOpen());
    detail.Open(Support(9), nullptr);
    detail.Open(7, false);
    EXPECT_EQ(detail.Friendship(), 7);
    EXPECT_EQ(detail.Step(), CharaDetailPlayer::eStep::UILoad);
}

TEST_F(DetailOverlay, TheReturnToTheTitleForgetsAFriendsFriendship) {
    detail.Open(Support(7), nullptr);
    detail.ForceHide();
    EXPECT_FALSE(detail.Friendship());
    EXPECT_TRUE(detail.IsOpen()) << "until the next opening";
    detail.Open(7, false);
    EXPECT_FALSE(detail.Friendship());
    EXPECT_EQ(detail.Step(), CharaDetailPlayer::eStep::UILoad);
}

TEST_F(DetailOverlay, NothingToShowOpensNothing) {
    detail.Open(-1, false);
    detail.Open(404, false);
    detail.OpenManagedBattlePartyMember(99, 0);
    detail.OpenManagedBattlePartyMember(0, 99);
    EXPECT_FALSE(detail.IsOpen());
}

} // namespace
