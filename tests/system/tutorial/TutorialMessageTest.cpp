/*
 * Checks the guide's dark cover and its message box by calling the guide and reading the nodes
 * below it. The cover's alpha depends on a value remembered from an earlier call, and the box
 * keeps its corner until another is chosen, so the order of calls within a test matters.
 */
#include "system/tutorial/TutorialMessage.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameRoot.h"
#include "support/Journey.h"

namespace {

class TutorialMessageTest : public testing::Test {
protected:
    Handle<Node> Part(std::string_view name) const { return guide.GetNode()->FindDescendant(name); }

    // Members are set up in the order written: the guide is fetched from the root, which therefore
    // has to come first.
    Journey game;
    GameSystem& root = StartGameRoot();
    TutorialMessage& guide = *root.GetTutorialMessage();
};

TEST_F(TutorialMessageTest, TheCoversAlphaIsTheOneFirstReadTimesTheAskedOne) {
    const Handle<Image> cover = Part("Cover")->GetComponent<Image>();
    Color authored = cover->GetColor();
    // This has to be set before the first SetEnableDark, which reads and keeps it. The asked 0.5
    // then gives 0.8 * 0.5 = 0.4.
    authored.a = 0.8f;
    cover->SetColor(authored);

    guide.SetEnableDark(true, 0.5f, false);
    EXPECT_FLOAT_EQ(cover->GetColor().a, 0.4f);
    EXPECT_FALSE(cover->RaycastTarget());
    EXPECT_TRUE(Part("Cover")->IsActiveSelf());
    // Not 0.4 again: the alpha first read is remembered, not the one that the last call left.
    guide.SetEnableDark(true, 1, true);
    EXPECT_FLOAT_EQ(cover->GetColor().a, 0.8f);
    EXPECT_TRUE(cover->RaycastTarget());
    guide.SetEnableDark(false, 1, true);
    EXPECT_FALSE(Part("Cover")->IsActiveSelf());
}

TEST_F(TutorialMessageTest, TheMessageSitsInItsCornerSixtyFourUnitsIn) {
    const Handle<Node> message = Part("Message");
    // Anchors and pivot share one corner, so the place is the box's distance from that corner. It
    // is negative from the right or the top and positive from the left or the bottom, which leads
    // inwards in all four cases.
    const struct {
        eMessagePosition position;
        Vector2 corner;
        Vector2 place;
    } cases[] = {
        {eMessagePosition::RightTop, {1, 1}, {-64, -64}},
        {eMessagePosition::RightBottom, {1, 0}, {-64, 64}},
        {eMessagePosition::LeftTop, {0, 1}, {64, -64}},
        {eMessagePosition::LeftBottom, {0, 0}, {64, 64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.position));
        guide.SetMessagePosition(c.position);
        EXPECT_EQ(message->AnchorMin(), c.corner);
        EXPECT_EQ(message->AnchorMax(), c.corner);
        EXPECT_EQ(message->Pivot(), c.corner);
        EXPECT_EQ(message->AnchoredPosition(), c.place);
    }
    // The loop ended on LeftBottom, so {64, 64} is the place that must remain.
    guide.SetMessagePosition(static_cast<eMessagePosition>(4));
    EXPECT_EQ(message->AnchoredPosition(), (Vector2{64, 64})) << "any other value changes nothing";

    // A message that the table lacks opens empty, in the first corner.
    const Handle<Text> text = message->FindDescendant("Text")->GetComponent<Text>();
    // With some text there beforehand, the empty text below can only come from Open.
    guide.SetMessage("前の案内");
    guide.Open(static_cast<eTutorialMessageListDB>(-7));
    EXPECT_TRUE(message->IsActiveSelf());
    EXPECT_EQ(text->GetText(), "");
    // The box stood at {64, 64} until now, so Open itself has moved it to the right top corner.
    EXPECT_EQ(message->AnchoredPosition(), (Vector2{-64, -64}));
}

} // namespace
