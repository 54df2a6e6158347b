#include "gacha/play/GachaPlayUI.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/TestContent.h"
#include "support/WorldTest.h"

namespace {

/// A line without a voice stays 4.5 s once it is shown, then closes by itself; one opened not to close stays.
TEST(GachaCutIn, ALineWithoutAVoiceClosesByItselfAfterItsTimeUnlessToldNotTo) {
    const Handle<GachaCutIn> cutIn = Node::Create("CutIn")->AddComponent<GachaCutIn>();
    const Handle<Text> text = Node::Create("Line", cutIn->GetNode())->AddComponent<Text>();
    Field<Handle<Text>>(*cutIn, "m_Text") = text;
    int closes = 0;
    cutIn->OnClose() += Bind(cutIn, [&] { ++closes; });

    cutIn->OpenMessageOnly("星の扉がひらきます", true);
    ASSERT_TRUE(RunUntil([&] { return cutIn->IsIdle(); }));
    EXPECT_EQ(text->GetText(), "星の扉がひらきます");
    RunSeconds(4.3f);
    EXPECT_TRUE(cutIn->IsOpen());
    RunSeconds(0.4f);
    EXPECT_FALSE(cutIn->IsOpen());
    EXPECT_EQ(closes, 1);

    cutIn->OpenMessageOnly("すてきな出会いです", false);
    RunSeconds(10);
    EXPECT_TRUE(cutIn->IsOpen());
}

/// The layout's offset moves the text from where it stands: added at each opening, the line would creep down its box.
TEST(GachaCutIn, TheBoxsTextOffsetIsAddedOnceHoweverOftenTheLineOpens) {
    InstallTestContent();
    const Handle<GachaCutIn> cutIn = Node::Create("CutIn")->AddComponent<GachaCutIn>();
    const Handle<Node> box = Resources::Load<LayoutAsset>("story/TalkBox")->Instantiate(cutIn->GetNode());
    Field<bool>(*cutIn, "m_SetTalkWindowTextLocalPositionY") = true;
    Field<float>(*cutIn, "m_TalkWindowTextLocalPositionY") = -12;
    const Handle<Node> text = box->FindDescendant("Message");
    const float y = text->LocalPosition().y;
    for (int i = 0; i < 3; ++i) {
        cutIn->OpenMessageOnly("星明かりが届きました", false);
        RunFrames(5);
        cutIn->Close();
        RunFrames(20);
    }
    EXPECT_FLOAT_EQ(text->LocalPosition().y, y - 12);
}

} // namespace
