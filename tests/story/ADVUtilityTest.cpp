/*
 * Checks the static lookups of ADVUtility with literal inputs and results: stand position to
 * coordinates, character id to emptiness, and category with ids to script paths. No game root or
 * frame is needed, as the calls are plain functions of their arguments.
 */
#include "story/ADVUtility.h"

namespace {

TEST(ADVUtility, StandPositionsLieOnTheirTableAndAnythingElseInTheMiddle) {
    // Num and -1 are values that name no place, one on either side of the named positions; both
    // give x = 0.
    const std::vector<std::pair<eADVStandPosition, float>> cases = {
        {eADVStandPosition::Left, -444},         {eADVStandPosition::CenterHalfRight, 111},
        {eADVStandPosition::RightRight, 555},    {eADVStandPosition::Num, 0},
        {static_cast<eADVStandPosition>(-1), 0},
    };
    for (const auto& [position, x] : cases) {
        EXPECT_EQ(ADVUtility::GetStandPosition(position), Vector3(x, 0, 0)) << ToInt(position);
    }
}

TEST(ADVUtility, OnlyTheTwoWordsForNobodyAreEmptyIds) {
    // An empty string counts as a real id here, just as "0" does.
    for (const auto& [id, isEmpty] : std::vector<std::pair<std::string_view, bool>>{
             {"-1", true}, {"無し", true}, {"", false}, {"0", false}, {"koharu", false}}) {
        EXPECT_EQ(ADVUtility::IsEmptyADVCharaID(id), isEmpty) << '"' << id << '"';
    }
}

TEST(ADVUtility, ACrossStoryIsReadFromTheCharactersFolderUnderItsOwnPrefix) {
    // The script and text ids differ so that a mix-up shows: "x01" must end up in the script path
    // and "x01t" in the text path.
    const ADVScriptPaths cross = ADVUtility::GetScriptPaths(eADVCategory::Cross, "x01", "x01t");
    EXPECT_EQ(cross.script, "adv/script/chara/advscript_crossevent_x01.cuast");
    EXPECT_EQ(cross.text, "adv/script/chara/advscripttext_crossevent_x01t.cuast");
    EXPECT_EQ(ADVUtility::GetScriptPaths(eADVCategory::Chara, "c01", "c01").script,
              "adv/script/chara/advscript_charaevent_c01.cuast");
    // None adds neither a folder nor a prefix for its category.
    EXPECT_EQ(ADVUtility::GetScriptPaths(eADVCategory::None, "n", "n").script, "advscript_n.cuast");
}

} // namespace
