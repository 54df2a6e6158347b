/*
 * Checks two pieces of the mixing screen on one test layout: the rows of needed materials and the
 * pop-up that tells how well the mixing went. The rows are filled from ids and amounts set against
 * the player's fixed belongings and read back as text. The pop-up is driven by a level and then
 * watched over time through its animation player's state.
 */
#include "platform/assets/LayoutAsset.h"
#include "platform/ui/Text.h"
#include "shop/scene/MixPopUp.h"
#include "shop/scene/RecipeMaterials.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIUtility.h"

namespace {

class ShopMixingTest : public ServedGame {
protected:
    // Item 8000 is kept scarce and 8001 plentiful, so one row can fall short while another needs
    // its large count formatted.
    ShopMixingTest() { SetWealth(0, {{8000, 3}, {8001, 12000}}); }

    /// Row i: shown, needed, owned.
    std::tuple<bool, std::string, std::string> Row(int i) const {
        const Handle<Node> row = rows->Children()[i];
        return {row->IsActiveSelf(), row->Find("Use")->GetComponent<Text>()->GetText(),
                row->Find("Have")->GetComponent<Text>()->GetText()};
    }

    // Declared first because the handles below are looked up in it, and members are initialised in
    // order of declaration.
    Handle<Node> sheet = Resources::Load<LayoutAsset>("test/Mixing")->Instantiate();
    Handle<RecipeMaterials> materials = sheet->Find("Materials")->GetComponent<RecipeMaterials>();
    Handle<Node> rows = sheet->Find("Materials/Rows");
    Handle<MixPopUp> pop = sheet->Find("Pop")->GetComponent<MixPopUp>();
};

TEST_F(ShopMixingTest, MaterialsShowWhatIsNeededAndOwnedAndHideTheRest) {
    materials->Setup();
    // The second call must not add another set of rows.
    materials->Setup();
    ASSERT_EQ(rows->ChildCount(), RecipeMaterials::MATERIAL_MAX) << "made once";
    const std::tuple<bool, std::string, std::string> hidden{false, "--", "--"};
    for (int i = 0; i < RecipeMaterials::MATERIAL_MAX; ++i) {
        EXPECT_EQ(Row(i), hidden) << i;
    }

    // Too few owned shows the need in red; a need that was left out reads 0 and hides its row.
    materials->Apply({8000, 8001, 8000}, {5, 2});
    EXPECT_EQ(Row(0), std::make_tuple(true, UIUtility::GetNotEnoughString("5"), std::string("3")));
    EXPECT_EQ(Row(1), std::make_tuple(true, std::string("2"), UIUtility::ItemHaveNumToString(12000, true)));
    EXPECT_EQ(Row(2), hidden);
    EXPECT_EQ(Row(3), hidden);

    // Row 0 was shown just before, so this checks that old contents are cleared.
    materials->Apply({}, {});
    EXPECT_EQ(Row(0), hidden);
}

TEST_F(ShopMixingTest, ThePopUpMarksTheSuccessAndClosesByItselfASecondAfterItPlayedIn) {
    const Handle<Node> big = sheet->Find("Pop/Body/Big");
    const Handle<Node> great = sheet->Find("Pop/Body/Great");
    // From the highest level down, so that the marks must be switched off again and not only on.
    const std::vector<std::tuple<int, bool, bool>> cases = {{2, true, true}, {1, true, false}, {0, false, false}};
    for (const auto& [level, showsBig, showsGreat] : cases) {
        pop->PlayIn(level);
        EXPECT_EQ(big->IsActiveSelf(), showsBig) << level;
        EXPECT_EQ(great->IsActiveSelf(), showsGreat) << level;
    }
    pop->PlayIn(2);
    pop->PlayIn(-1);
    EXPECT_TRUE(big->IsActiveSelf() && great->IsActiveSelf()) << "a negative level keeps the marks";

    const Handle<AnimUIPlayer> anim = sheet->Find("Pop/Body")->GetComponent<AnimUIPlayer>();
    pop->PlayInOut(1);
    ASSERT_TRUE(RunUntil([&] { return anim->State() == AnimUIPlayer::STATE_WAIT; }));
    // Timed from when the pop-up has played in: after 0.8 seconds it still waits, and after 1.2 in
    // all the second has passed.
    RunSeconds(0.8f);
    EXPECT_EQ(anim->State(), AnimUIPlayer::STATE_WAIT);
    RunSeconds(0.4f);
    EXPECT_NE(anim->State(), AnimUIPlayer::STATE_WAIT) << "it plays out";
}

} // namespace
