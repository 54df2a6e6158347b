/*
 * Drives the widget that shows a title's points or the state of its offer. Apply shows a record at
 * once, while ApplyCountup runs the points up from the shown ones and switches to the state at the
 * end. Skip jumps to that end. The tests read texts and active nodes from the real layout, and
 * take the started sound cues from the audio engine to see which effects were played.
 */
#include "goals/offer/OfferTitleDataStatus.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ServedGame.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;

Ref<OfferTitleData> Title(eState state, int point, int max, eCategory category = eCategory::Main) {
    return MakeRef<OfferTitleData>(
        OfferTitleData{.m_State = state, .m_Category = category, .m_Point = point, .m_MaxPoint = max});
}

class OfferTitleDataStatusTest : public ServedGame {
protected:
    OfferTitleDataStatusTest() {
        status = Resources::Load<LayoutAsset>("ui/widgets/OfferTitleDataStatus")
                     ->Instantiate()
                     ->GetComponent<OfferTitleDataStatus>();
        // Throws away whatever cues were started so far, so that the tests count just their own.
        AudioEngine::Get().TakeStartedCues();
    }

    std::string TextOf(const char* path) const {
        return status->GetNode()->Find(path)->GetComponent<Text>()->GetText();
    }
    // Looks at the whole chain of parents, so a node inside a hidden panel counts as not shown.
    bool Shows(const char* path) const { return status->GetNode()->Find(path)->IsActiveInHierarchy(); }
    /// Total and shortage, as shown.
    std::string Points() const { return TextOf("Points/Total") + " " + TextOf("Points/Main/Shortage"); }
    // Takes all cues started since the last call, not just those of this name. Asking for one name
    // therefore discards the others, and a second question covers only what came later.
    static int Cues(std::string_view name) {
        return static_cast<int>(std::ranges::count(AudioEngine::Get().TakeStartedCues(), name));
    }

    Handle<OfferTitleDataStatus> status;
};

TEST_F(OfferTitleDataStatusTest, ShowsPointsWhileCollectingAndTheStateOtherwise) {
    const struct {
        Ref<OfferTitleData> title;
        bool points, repeat;
        std::string texts, description;
        // The points from which a later count starts. They are kept only while collecting; in the
        // other states it is -1.
        int before;
    } cases[] = {
        {Title(eState::Nothing, 300, 1000), true, false, "300pt あと700pt", "", 300},
        // Past the goal the shortage is negative, as the server may send.
        {Title(eState::Nothing, 1200, 1000), true, false, "1,200pt あと-200pt", "", 1200},
        {Title(eState::Occurred, 1000, 1000), false, false, "1,000pt あと0pt", "新しい依頼が届いています。", -1},
        {Title(eState::WIP, 0, 1000), false, false, "0pt あと1,000pt", "依頼を進めています。", -1},
        {Title(eState::WIP, 0, 500, eCategory::MainRepeat), false, true, "0pt あと500pt",
         "ポイントを集めて報酬を受け取りましょう。", -1},
        {Title(eState::WIP_Reach, 0, 1000), false, false, "0pt あと1,000pt", "依頼の達成を報告できます。", -1},
        {Title(eState::Completed, 0, 1000), false, false, "0pt あと1,000pt", "", -1},
    };
    for (const auto& [title, points, repeat, texts, description, before] : cases) {
        status->Apply(title);
        // Gives the widget frames to run before its texts and nodes are read.
        RunFrames();
        const std::string name = ToText(ToInt(title->m_State)) + " " + texts;
        EXPECT_EQ(Points(), texts) << name;
        EXPECT_EQ(TextOf("State/Description"), description) << name;
        EXPECT_EQ(Shows("Points"), points) << name;
        EXPECT_EQ(Shows("State"), !points) << name;
        EXPECT_EQ(status->GetNode()->Find("Points/Repeat")->IsActiveSelf(), repeat) << name;
        // The icon is switched by the same condition as the text: a completed offer has neither.
        EXPECT_EQ(status->GetNode()->Find("State/Icon")->GetComponent<Image>()->IsEnabled(), !description.empty())
            << name;
        EXPECT_EQ(status->BeforePoint(), before) << name;
    }
    status->Apply(nullptr);
    // With no title, both the main and the repeat part go, and the start of a count is forgotten.
    EXPECT_FALSE(Shows("Points/Main") || Shows("Points/Repeat"));
    EXPECT_EQ(status->BeforePoint(), -1);
}

TEST_F(OfferTitleDataStatusTest, CountsUpOverASecondAndPlaysTheChangeOnlyIntoAnOffer) {
    status->Apply(Title(eState::Nothing, 300, 1000));
    status->ApplyCountup(Title(eState::Nothing, 800, 1000));
    EXPECT_EQ(Cues("sys_exp_gauge"), 1);
    RunSeconds(0.5f);
    // Reading the number this way works because it stays below 1,000: with a thousands separator
    // the conversion would stop at the comma.
    const int halfway = std::stoi(TextOf("Points/Total"));
    EXPECT_TRUE(halfway > 300 && halfway < 800) << halfway;
    EXPECT_TRUE(status->IsCountUp());
    EXPECT_TRUE(RunUntil([&] { return !status->IsCountUp(); }, 30));
    EXPECT_EQ(Points(), "800pt あと200pt");
    // The record is still collecting at 800, so the count ends without the cue for a change of
    // state.
    EXPECT_EQ(Cues("sys_lv_up"), 0);
    EXPECT_EQ(status->BeforePoint(), 800);

    // Goes on from the 800 just reached. The goal brings a new state, so the cue sounds and the
    // panel changes from points to state once the count is over.
    status->ApplyCountup(Title(eState::Occurred, 1000, 1000));
    EXPECT_TRUE(RunUntil([&] { return !status->IsCountUp(); }, 60));
    EXPECT_EQ(Cues("sys_lv_up"), 1);
    EXPECT_EQ(TextOf("State/Description"), "新しい依頼が届いています。");
    EXPECT_TRUE(Shows("State"));
    EXPECT_FALSE(Shows("Points"));
}

TEST_F(OfferTitleDataStatusTest, FromAnOfferUnderWayTheNewRecordShowsAtOnce) {
    status->Apply(Title(eState::WIP, 0, 1000));
    status->ApplyCountup(Title(eState::WIP_Reach, 0, 1000));
    // Between two states of an offer there are no points to count, so neither the count nor the
    // gauge sound starts.
    EXPECT_FALSE(status->IsCountUp());
    EXPECT_EQ(Cues("sys_exp_gauge"), 0);
    EXPECT_EQ(TextOf("State/Description"), "依頼の達成を報告できます。");

    // Into a new cycle: it counts from 0.
    status->ApplyCountup(Title(eState::Nothing, 400, 1000));
    // No frame has run yet, so this is the start of the count: 0 points, with the full 1,000 still
    // short.
    EXPECT_EQ(Points(), "0pt あと1,000pt");
    EXPECT_TRUE(Shows("Points/Main"));
    EXPECT_TRUE(RunUntil([&] { return !status->IsCountUp(); }, 60));
    EXPECT_EQ(Points(), "400pt あと600pt");
}

TEST_F(OfferTitleDataStatusTest, ASkipJumpsToTheEndAndStopsTheGauge) {
    status->Apply(Title(eState::Nothing, 0, 1000));
    status->ApplyCountup(Title(eState::Occurred, 1000, 1000));
    // Lets the count get under way, so that the skip meets it in the middle.
    RunFrames(3);
    status->Skip();
    // Checked without running a frame: the skip itself puts up the final state.
    EXPECT_EQ(TextOf("State/Description"), "新しい依頼が届いています。");
    EXPECT_EQ(Cues("sys_lv_up"), 1);
    EXPECT_TRUE(RunUntil([&] { return !status->IsCountUp(); }, 30));
    status->Skip();
    EXPECT_EQ(Cues("sys_lv_up"), 0) << "nothing is pending any more";
}

} // namespace
