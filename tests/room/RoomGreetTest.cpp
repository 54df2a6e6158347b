/*
 * Checks the greeting bubble that shows characters' faces with a line of text. The fixture gives
 * the player five characters and builds a bubble with three face places and a label, set straight
 * into the component's fields. Open takes manage IDs and a category, the next frame shows the
 * result, and the bubble closes by itself after its time or through Close. Its end is reported
 * through OnGreetEnd.
 */
#include "room/ui/RoomGreet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "ui/widgets/pictures/CharaPictures.h"

namespace {

using Category = RoomGreet::eCategory;

/// A bubble with three places for faces, as the room screen has it.
class RoomGreeting : public testing::Test {
protected:
    RoomGreeting() {
        StartGameRoot();
        // Pairs of manage ID and character ID: tests open the bubble with the first and expect
        // CharaID to return the second.
        for (const auto [mngID, charaID] : {std::pair{1, 10000}, {2, 10100}, {3, 10200}, {4, 10210}, {5, 10500}}) {
            GiveChara(mngID, charaID);
        }
        const auto node = Node::Create("Greet");
        greet = node->AddComponent<RoomGreet>();
        for (int i = 0; i < 3; ++i) {
            faces.push_back(Node::Create(fmt::format("Face{}", i), node));
            const auto face = Node::Create("Face", faces.back());
            face->AddComponent<Image>();
            face->AddComponent<CharaIcon>();
        }
        // Fields are reached by name, so these strings must match the members of RoomGreet.
        Field<std::vector<Handle<Node>>>(*greet, "m_CharaIconList") = faces;
        label = Node::Create("Label", node)->AddComponent<Text>();
        Field<Handle<Text>>(*greet, "m_Text") = label;
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& face : faces) {
            // Reads the place's own flag, so the state of the nodes above it does not matter.
            shown.push_back(face->IsActiveSelf());
        }
        return shown;
    }

    Handle<RoomGreet> greet;
    std::vector<Handle<Node>> faces;
    Handle<Text> label;
};

} // namespace

TEST_F(RoomGreeting, ABubbleShowsTheFacesItHasPlacesForAndTheLineOfItsKind) {
    int ended = 0;
    greet->OnGreetEnd() += Unowned([&ended] { ++ended; });
    // Five characters for three places: 4 and 5 are left out, and the last face is manage ID 3,
    // character 10200.
    greet->Open({1, 2, 3, 4, 5}, Category::GoTown);
    RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(greet->CharaID(), 10200) << "the last face shown";
    EXPECT_EQ(label->GetText(), "いってきます");

    // Time counts once the bubble is up: it closes in the first frame past its two seconds.
    ASSERT_TRUE(RunUntil([&] { return greet->IsIdle(); }));
    // Eight frames of 0.25 make exactly 2 with no rounding, so the ninth, at 2.25, is the first
    // past the limit.
    for (int i = 0; i < 8; ++i) {
        World::RunFrame(0.25f);
    }
    EXPECT_TRUE(greet->IsOpen()) << "two seconds are not more than two";
    World::RunFrame(0.25f);
    EXPECT_FALSE(greet->IsOpen());
    ASSERT_TRUE(RunUntil([&] { return ended == 1; }));

    // One face hides the other places; a character the player does not have shows none.
    const struct Case {
        // Places follow the positions in ids and are not packed: in {99, 5} the unknown 99 leaves
        // the first place off and 5 keeps the second. With no face at all CharaID is -1.
        std::vector<int64_t> ids;
        Category category;
        std::vector<bool> shown;
        int charaID;
        const char* line;
    } cases[] = {
        {{4}, Category::Visit, {true, false, false}, 10210, "おじゃまします"},
        {{99, 5}, Category::GoHome, {false, true, false}, 10500, "ただいま"},
        {{99}, Category::Sleep, {false, false, false}, -1, "おやすみ"},
        {{2}, Category::Morning, {true, false, false}, 10100, ""},
    };
    for (const Case& c : cases) {
        greet->Open(c.ids, c.category);
        RunFrames(1);
        EXPECT_EQ(Shown(), c.shown) << c.line;
        EXPECT_EQ(greet->CharaID(), c.charaID) << c.line;
        EXPECT_EQ(label->GetText(), c.line);
        greet->Close();
        RunSeconds(1);
    }

    greet->Open({}, Category::WakeUp);
    EXPECT_FALSE(greet->IsOpen()) << "nobody to greet";
}
