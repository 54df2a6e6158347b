/*
 * Checks the rows of the lottery's detail list, from character ids to the controllers that show
 * them. LineUp converts the pick-ups and the others apart, joins them, and Describe shortens the
 * rows to words that can be compared at a glance. A last test hands rows straight to the
 * controllers.
 */
#include "gacha/select/GachaDetailGroup.h"

#include "support/GameRoot.h"

namespace {

using eKind = eGachaDetailDropListItemDataType;

// The headings expected below rest on these characters having these rarities in the game's tables.
constexpr int STAR5_A = 10000, STAR5_B = 10001, STAR5_C = 10310, STAR4 = 10110;

/// Each row as a short word: "5P" a pick-up heading of Star5, "4" a heading, "#10000" a character, "-" a gap,
/// "note" a note.
std::vector<std::string> Describe(const GachaDetailGroup::Rows& rows) {
    std::vector<std::string> words;
    for (const Ref<GachaDetailDropListItemData>& row : rows) {
        switch (row->GetGachaDetailDropListItemDataType()) {
        case eKind::Character: words.push_back("#" + std::to_string(row.As<GachaCharacterData>()->GetCharaId())); break;
        case eKind::Title: {
            const auto title = row.As<GachaTitleData>();
            // The enum counts from 0, so Star5 is 4 and needs the 1 to read "5".
            words.push_back(std::to_string(ToInt(title->GetRarity()) + 1) + (title->IsPickUp() ? "P" : ""));
            break;
        }
        case eKind::Empty: words.push_back("-"); break;
        case eKind::Message: words.push_back("note"); break;
        case eKind::Error: words.push_back("?"); break;
        }
    }
    return words;
}

// A list that fails to convert or has no rows is left out before the join. That is why a line-up
// without pick-ups has neither gap nor notes.
std::vector<std::string> LineUp(const std::vector<int>& pickUp, const std::vector<int>& normal) {
    std::vector<std::optional<GachaDetailGroup::Rows>> lists;
    for (const auto& [ids, isPickUp] : {std::pair(pickUp, true), std::pair(normal, false)}) {
        auto rows = GachaDetailGroup::ConvertCharaIdsToGachaListDatas(ids, isPickUp);
        if (rows && !rows->empty()) {
            lists.push_back(rows);
        }
    }
    return Describe(GachaDetailGroup::JoinLineUp(lists));
}

class GachaLineUpTest : public testing::Test {
protected:
    // Converting ids looks the characters up, so the game's root has to run first.
    void SetUp() override { StartGameRoot(); }
};

TEST_F(GachaLineUpTest, PickUpsComeFirstWithTheNotesBeforeTheOthers) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(LineUp({STAR5_A}, {STAR5_B, STAR5_C, STAR4}),
              (Words{"5P", "#10000", "-", "note", "note", "5", "#10001", "#10310", "4", "#10110"}));
    EXPECT_EQ(LineUp({}, {STAR5_B, STAR4}), (Words{"5", "#10001", "4", "#10110"}));
    EXPECT_EQ(LineUp({}, {}), Words{});
    // A negative id has no row, and the next compares with the last that had one.
    EXPECT_EQ(LineUp({}, {STAR5_A, -1, STAR5_B}), (Words{"5", "#10000", "#10001"}));
    // A heading comes wherever the rarity differs from the row before; the ids aren't sorted or
    // grouped. So 5, 4, 5 gives three headings, the first and last alike.
    EXPECT_EQ(LineUp({}, {STAR5_A, STAR4, STAR5_B}), (Words{"5", "#10000", "4", "#10110", "5", "#10001"}));
}

TEST_F(GachaLineUpTest, EveryRowGetsAControllerOfItsKindAndAMissingRowIsAGap) {
    GachaDetailDropListItemDataControllers controllers;
    controllers.Setup({MakeRef<GachaTitleData>(eRare::Star5, true), nullptr, MakeRef<GachaMessageData>("x"),
                       MakeRef<GachaDetailDropListItemData>(eKind::Error)});
    // The row of kind Error has no controller but still counts as a member, so the indices of rows
    // and controllers stay in step.
    ASSERT_EQ(controllers.HowManyMembers(), 4);
    EXPECT_EQ(controllers.GetMemberEx(0)->GetGachaDetailDropListItemDataType(), eKind::Title);
    EXPECT_EQ(controllers.GetMemberEx(1)->GetGachaDetailDropListItemDataType(), eKind::Empty);
    EXPECT_EQ(controllers.GetMemberEx(2)->GetGachaDetailDropListItemDataType(), eKind::Message);
    EXPECT_EQ(controllers.GetMemberEx(3), nullptr);
}

} // namespace
