/*
 * Checks the text and state behind the character detail screens, from small formatting functions
 * up to the overlay that opens them. The formatting tests compare exact strings, with their
 * padding and colour tags. The widget tests build nodes by hand, fill the private fields a layout
 * would normally set, and read the result from the texts and images. The overlay tests share the
 * CharaDetailPlayer singleton and look only at whether it opened, at which step it stands and
 * whose friendship it holds.
 */
#include "character/detail/CharaDetailPlayer.h"
#include "character/info/SelectedCharaInfoLevel.h"
#include "character/info/SelectedCharaInfoState.h"
#include "character/info/SelectedCharaInfoTitle.h"
#include "character/info/detail/SelectedCharaInfoDetailInfo.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "ui/widgets/gauges/ExpGauge.h"

namespace {

using Level = SelectedCharaInfoLevelInfo;
using eEmphasis = Level::eEmphasisExpressionType;
using NewLine = SelectedCharaInfoLevelNewLine;

TEST(CharacterDetail, LevelLinesAlignTheirNumbersAndColourTheirParts) {
    // Numbers are padded to three places, so 5 and 100 end in the same column and the slash stays
    // put.
    EXPECT_EQ(Level::LevelText(Level::LevelNumber(5), Level::LevelNumber(80), std::nullopt), "  5 /  80");
    EXPECT_EQ(Level::LevelText(Level::LevelNumber(100), Level::LevelNumber(100), std::nullopt), "100 / 100");
    // Only the current level is emphasised here; the parts left out stay without a tag.
    EXPECT_EQ(Level::LevelText("  5", " 80", Level::EmphasisExpressionInfo{.now = eEmphasis::Up}),
              "<color=#00c882>  5</color> /  80");
    // Each part takes its own colour. Normal leaves the slash bare, and the padding stays inside
    // the tag.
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
    // The type decides which half keeps the slash. No slash gives no result, and neither do two:
    // the closing tag in the last case has one of its own, so the place to split would be unclear.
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

// The same gauge is tried with and without a separate after line. The level may appear in one
// place only, so when the line exists the gauge's own text has to stay empty.
TEST(CharacterDetail, AStatusBlocksGaugeWritesItsLevelIntoTheAfterLineOrWithoutOneIntoItsOwnText) {
    StartGameRoot();
    for (const bool hasAfterLine : {true, false}) {
        const auto block = Node::Create("State")->AddComponent<SelectedCharaInfoState>();
        const auto gauge = Node::Create("Gauge", block->GetNode())->AddComponent<ExpGauge>();
        Field<Handle<Image>>(*gauge, "m_ExpGaugeBodyObj") =
            Node::Create("Bar", gauge->GetNode())->AddComponent<Image>();
        const auto own = Node::Create("Level", gauge->GetNode())->AddComponent<Text>();
        Field<Handle<Text>>(*gauge, "m_LevelText") = own;
        Field<Handle<ExpGauge>>(*block, "m_ExpGauge") = gauge;
        Handle<Text> after;
        if (hasAfterLine) {
            const auto line = Node::Create("After", block->GetNode())->AddComponent<Level>();
            after = Node::Create("Text", line->GetNode())->AddComponent<Text>();
            Field<Handle<Text>>(*line, "m_LevelText") = after;
            Field<Handle<Level>>(*block, "m_AfterLevelInfo") = line;
        }
        // Comes after the fields are filled, so that the block is set up with its gauge and, if
        // there is one, its after line.
        block->Setup();
        block->SetExpData(5, 10, 80, 100);
        // Of the four values only 5 and 80 appear in the text, as the level and its cap.
        EXPECT_EQ((hasAfterLine ? after : own)->GetText(), "  5 /  80") << hasAfterLine;
        EXPECT_EQ(own->GetText().empty(), hasAfterLine);
    }
}

TEST(CharacterDetail, ATitleAddsTheWeaponsCostOnlyWhenThereIsOne) {
    // The character's cost is padded to three places and the weapon's to two. A longer number is
    // not cut, so 1234 simply takes four.
    EXPECT_EQ(SelectedCharaInfoTitle::CostText(12, 5), " 12+ 5");
    EXPECT_EQ(SelectedCharaInfoTitle::CostText(10, 0), " 10");
    EXPECT_EQ(SelectedCharaInfoTitle::CostText(1234, 56), "1234+56");
}

TEST(CharacterDetail, ACapChangeColoursOnlyTheNewCap) {
    using List = SelectedCharaInfoDetailInfoList;
    // Only the second number of each pair is shown. The new cap turns green when it rises, red
    // when it falls, and gets no tag when it is unchanged.
    EXPECT_EQ(List::CapChangeText({1, 10}, {1, 15}), "10 → <color=#00c882>15</color>");
    EXPECT_EQ(List::CapChangeText({1, 10}, {1, 10}), "10 → 10");
    EXPECT_EQ(List::CapChangeText({1, 10}, {1, 8}), "10 → <color=#ff4141>8</color>");
}

/// A souvenir line with three kinds, the first and the last of the character's own kind.
struct SouvenirLine : testing::Test {
    using Item = SelectedCharaInfoScheduleDropStateInfo;

    SouvenirLine() {
        StartGameRoot();
        item = Node::Create("Souvenir")->AddComponent<Item>();
        image = Node::Create("Image", item->GetNode())->AddComponent<Image>();
        message = Node::Create("Message", item->GetNode())->AddComponent<Text>();
        Field<Handle<Image>>(*item, "m_ScheduleDropStateImage") = image;
        Field<Handle<Text>>(*item, "m_ScheduleDropStateMessage") = message;
        // Takes the kind from the character's own data, so the test does not depend on which one
        // that is.
        const int own = UserCharaUtil::GetCharaIDToNameParam(CHARA).m_DropItemKey;
        auto& kinds = Field<std::vector<Item::ScheduleDropStateInfoParam>>(*item, "m_ScheduleDropStateInfoParams");
        // The middle entry is of another kind. Each entry gets a sprite of its own, so comparing
        // sprites tells which entry was chosen, even between the two with the same key.
        for (const int key : {own, own + 1, own}) {
            Item::ScheduleDropStateInfoParam& kind = kinds.emplace_back();
            kind.m_DropItemKey = key;
            kind.m_SpriteAssets = MakeRef<Sprite>(MakeRef<Texture>(4, 4));
        }
        // Starts hidden, so a test can tell whether applying a value brought the line up.
        item->GetNode()->SetActive(false);
    }

    const Ref<Sprite>& KindSprite(int index) const {
        return Field<std::vector<Item::ScheduleDropStateInfoParam>>(*item, "m_ScheduleDropStateInfoParams")[index]
            .m_SpriteAssets;
    }

    static constexpr int CHARA = 10000;
    Handle<Item> item;
    Handle<Image> image;
    Handle<Text> message;
};

TEST_F(SouvenirLine, TheLastEntryOfTheCharactersKindWins) {
    item->Apply(CHARA);
    EXPECT_TRUE(item->GetNode()->IsActiveSelf());
    // Entries 0 and 2 both match. Expecting the last one shows that the search does not stop at
    // its first match.
    EXPECT_EQ(image->GetSprite(), KindSprite(2));
    EXPECT_EQ(message->GetText(),
              DatabaseManager::Current().GetTextCommon(eText_CommonDB::ProfileStateScheduleDrop3000));
}

// An item accepts only its own type of argument. Given another it must stay as it was, neither
// shown nor rewritten, and the same holds for the cap line of a skill list.
TEST_F(SouvenirLine, AnArgumentOfAnotherKindChangesNoItem) {
    message->SetText("before");
    item->Apply(SelectedCharaInfoSkillInfo::ApplyArgument(SkillIcon::eSkillDBType::Player, 1, eElementType::None, {}));
    EXPECT_FALSE(item->GetNode()->IsActiveSelf());
    EXPECT_EQ(message->GetText(), "before");

    const auto list = Node::Create("List")->AddComponent<SelectedCharaInfoDetailInfoList>();
    const auto cap = Node::Create("Cap", list->GetNode())->AddComponent<Text>();
    cap->SetText("before");
    Field<Handle<Text>>(*list, "m_GeneralSkillLevel") = cap;
    list->Setup();
    list->ApplySkill(
        SelectedCharaInfoDetailInfoList::eSkillInfoGroupType::GeneralSkill, 0,
        SelectedCharaInfoSkillInfo::ApplyArgument(SkillIcon::eSkillDBType::Player, 1, eElementType::None, {1, 10}));
    EXPECT_EQ(cap->GetText(), "before") << "only a change of level writes the cap line";
    // This argument carries both the old cap and the new one, which the cap line needs; the plain
    // argument above has only one range to offer.
    list->ApplySkill(SelectedCharaInfoDetailInfoList::eSkillInfoGroupType::GeneralSkill, 0,
                     SelectedCharaInfoSkillLevelBeforeAfterInfo::ApplyArgument(SkillIcon::eSkillDBType::Player, 1,
                                                                               eElementType::None, {1, 10}, {1, 15}));
    EXPECT_EQ(cap->GetText(), "10 → <color=#00c882>15</color>");
}

struct DetailOverlay : testing::Test {
    // The game root must run before a character can be given to the player. The 7 is the ID under
    // which the tests later open that owned character.
    DetailOverlay() : game(StartGameRoot()) { GiveChara(7, 10000, 20, 50); }

    // The support characters differ only in friendship, so that value shows which of two openings
    // took effect.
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
    // Declared after the game, so the singleton is fetched only once the game root has been
    // started.
    CharaDetailPlayer& detail = *CharaDetailPlayer::Inst();
};

// Neither another support character nor an owned one may replace what is already opening. The step
// also remains at the first loading stage.
TEST_F(DetailOverlay, ASecondOpeningIsIgnoredAndKeepsTheFirstFriendship) {
    detail.Open(Support(7), nullptr);
    ASSERT_TRUE(detail.IsOpen());
    detail.Open(Support(9), nullptr);
    detail.Open(7, false);
    EXPECT_EQ(detail.Friendship(), 7);
    EXPECT_EQ(detail.Step(), CharaDetailPlayer::eStep::UILoad);
}

// After the forced hide the friendship is dropped at once, although the overlay still reports
// itself open. The next opening must go through all the same, and an owned character brings no
// friendship with it.
TEST_F(DetailOverlay, TheReturnToTheTitleForgetsAFriendsFriendship) {
    detail.Open(Support(7), nullptr);
    detail.ForceHide();
    EXPECT_FALSE(detail.Friendship());
    EXPECT_TRUE(detail.IsOpen()) << "until the next opening";
    detail.Open(7, false);
    EXPECT_FALSE(detail.Friendship());
    EXPECT_EQ(detail.Step(), CharaDetailPlayer::eStep::UILoad);
}

// Covers an ID of -1, an ID the player does not own, a party index out of range and a member index
// out of range. Each has to leave the overlay closed.
TEST_F(DetailOverlay, NothingToShowOpensNothing) {
    detail.Open(-1, false);
    detail.Open(404, false);
    detail.OpenManagedBattlePartyMember(99, 0);
    detail.OpenManagedBattlePartyMember(0, 99);
    EXPECT_FALSE(detail.IsOpen());
}

} // namespace
