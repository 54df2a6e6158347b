#include "ui/widgets/marks/GrowthMarks.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PlacingByHand.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace {

/// Five stars that a row shares out from its centre, as along the foot of an icon.
Handle<RareStar> MakeStarRow(const Rect& place) {
    const auto row = MakeRect(MakeCanvas()->GetNode(), place, "Stars");
    const auto layout = row->AddComponent<RowLayout>();
    layout->SetAlignment(Alignment::Center);
    layout->SetSpacing(2);
    layout->SetFit(Axis::Horizontal, true);
    layout->SetFit(Axis::Vertical, true);
    for (int i = 0; i < 5; ++i) {
        const auto star = MakeBox(row, {}, Color::White(), "Star");
        const auto element = star->GetNode()->AddComponent<LayoutElement>();
        element->SetMin(Axis::Horizontal, 0);
        element->SetPreferred(Axis::Horizontal, 22);
        star->GetNode()->SetActive(false);
    }
    return row->AddComponent<RareStar>();
}

/// The corners of the shown stars.
std::vector<std::pair<Vector2, Vector2>> PlacesOf(const Node& row) {
    std::vector<std::pair<Vector2, Vector2>> places;
    for (int i = 0; i < row.ChildCount(); ++i) {
        if (row.Child(i)->IsActiveSelf()) {
            places.emplace_back(row.Child(i)->OffsetMin(), row.Child(i)->OffsetMax());
        }
    }
    return places;
}

TEST(RareStar, RaritiesShownAgainStandWhereTheRowWouldLayThemOut) {
    using enum eRare;
    const auto stars = MakeStarRow({0, 0, 140, 24});
    const Handle<Node> row = stars->GetNode();
    const auto showAndCompare = [&](eRare rare) {
        stars->Apply(rare);
        RunFrames();
        const auto shown = PlacesOf(*row);
        EXPECT_EQ(Count(shown), ToInt(rare) + 1) << ToInt(rare);
        Layout::Rebuild(row);
        EXPECT_EQ(PlacesOf(*row), shown) << ToInt(rare);
    };
    for (const eRare rare : {Star3, Star5, Star1, Star3, None, Star5, Star2, Star3}) {
        showAndCompare(rare);
    }

    // A rarity laid out once is put back without the row being laid out again.
    stars->Apply(Star5);
    EXPECT_FALSE(Layout::IsPending(*row));
    RunFrames();

    // A row of another width lays its stars out afresh.
    row->SetSize({100, 24});
    RunFrames();
    showAndCompare(Star3);
    showAndCompare(Star5);
}

} // namespace
