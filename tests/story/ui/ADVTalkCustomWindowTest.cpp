/*
 * Plays messages through the talk box frame by frame and checks the text shown, the state and the
 * readings over the words. The fixture joins the box to a parser; each test then sets a message
 * from the Start state, runs a number of fixed steps and looks at the box. Taps come only from a
 * test that calls OnClickScreen.
 */
#include "story/ui/ADVTalkCustomWindow.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "story/ui/ADVCalcText.h"
#include "support/TestContent.h"

namespace {

using eTextState = ADVTalkCustomWindow::eTextState;

/// The text box by itself, as screens outside a story use it.
class ADVTalkCustomWindowTest : public testing::Test {
protected:
    ADVTalkCustomWindowTest() {
        InstallTestContent();
        box = Resources::Load<LayoutAsset>("story/TalkBox")->Instantiate()->GetComponent<ADVTalkCustomWindow>();
        box->Setup();
        // The box and its parser each need the other, so the box is loaded first, handed to the
        // parser, and given the parser last.
        const auto parser = MakeRef<ADVParser>();
        parser->Setup({}, box);
        box->SetupParser(parser);
    }

    static void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            World::RunFrame(Time::FIXED_STEP);
        }
    }

    Handle<ADVTalkCustomWindow> box;
};

TEST_F(ADVTalkCustomWindowTest, RevealsAtItsSpeedAndPausesAtAWait) {
    box->SetText("あいうえおか<wait=1>きく", eTextState::Start);
    Run(2);
    EXPECT_EQ(box->GetNowDisplayMessage(), "あいう");
    // Two frames showed three of the six characters. These 25 are ample for the other three, so it
    // is the wait that holds back the rest.
    Run(25);
    EXPECT_EQ(box->GetNowDisplayMessage(), "あいうえおか");
    Run(15);
    EXPECT_EQ(box->TextState(), eTextState::TapWait);
}

TEST_F(ADVTalkCustomWindowTest, AutoModePassesLinesWithNothingToShow) {
    box->EnableAuto(true);
    for (const char* line : {"", "<page>", "あ<wait=0.1>"}) {
        box->SetText(line, eTextState::Start);
        // No tap is sent, so only auto mode can bring the box back to None.
        Run(45);
        EXPECT_EQ(box->TextState(), eTextState::None) << line;
    }
}

TEST_F(ADVTalkCustomWindowTest, APagedMessageShowsTwoLinesAtATime) {
    box->SetTapToStartOverRowProgress(true);
    box->SetText("<ruby=いち>一</ruby>\n二\n<ruby=さん>三</ruby>", eTextState::Start);
    Run(60);
    EXPECT_EQ(box->GetNowDisplayMessage(), "一\n二\n");
    box->OnClickScreen();
    Run(10);
    EXPECT_EQ(box->GetNowDisplayMessage(), "三");
    ASSERT_EQ(Count(box->GetRubyList()), 1);
    // The third line now stands alone, so its reading has the height of a first line's, not one
    // two rows further down.
    EXPECT_FLOAT_EQ(box->GetRubyList()[0].m_EndPos.y, ADVCalcText::RUBY_OFFSET_Y);
}

TEST_F(ADVTalkCustomWindowTest, ReadingsLeaveWithTheirWords) {
    const std::string twoLines = "<ruby=いち>一</ruby>\n<ruby=に>二</ruby>";
    box->SetText(twoLines + "<shift>\n三", eTextState::Start);
    Run(30);
    // The shift takes the first line away with its reading, and the second moves up into its
    // place. The page in the next message clears both.
    ASSERT_EQ(Count(box->GetRubyList()), 1);
    EXPECT_EQ(box->GetRubyList()[0].m_Text, "に");
    EXPECT_FLOAT_EQ(box->GetRubyList()[0].m_EndPos.y, ADVCalcText::RUBY_OFFSET_Y);

    box->SetText(twoLines + "<page>三", eTextState::Start);
    Run(30);
    EXPECT_TRUE(box->GetRubyList().empty());
}

} // namespace
