/*
 * Checks that a status row writes its texts only when their count is exactly right.
 */
#include "ui/widgets/details/StatusRows.h"

#include "platform/ui/Text.h"
#include "support/WorldTest.h"

namespace {

using Texts = CharaStatusBase::Texts;

std::vector<Handle<Text>> MakeTargets(int count) {
    std::vector<Handle<Text>> targets;
    for (int i = 0; i < count; ++i) {
        targets.push_back(Node::Create(fmt::format("Value{}", i))->AddComponent<Text>());
    }
    return targets;
}

// Joins the row into one string, with "-" for a hidden target.
std::string Shown(const std::vector<Handle<Text>>& targets) {
    std::string shown;
    for (const Handle<Text>& target : targets) {
        shown += target->GetNode()->IsActiveSelf() ? target->GetText() : std::string("-");
    }
    return shown;
}

TEST(CharaStatusBase, ShowsSixTextsAndHidesTheTargetsOfAnyOtherCount) {
    const struct {
        Texts texts;
        std::string shown;
    } cases[] = {
        {{"a", "b", std::nullopt, "d", "e", "f"}, "ab-def"},
        {{"a", "b"}, "--xxxx"},
        // More texts than there are targets.
        {{"a", "b", "c", "d", "e", "f", "g"}, "------"},
        {{}, "xxxxxx"},
    };
    for (const auto& [texts, shown] : cases) {
        const auto targets = MakeTargets(CharaStatusBase::STATUS_NUM);
        // An "x" left over marks a target that Apply did not touch. Two texts hide the first two
        // targets and leave four as they were; seven hide all six; none changes nothing.
        for (const Handle<Text>& target : targets) {
            target->SetText("x");
        }
        CharaStatusBase::Apply(targets, texts);
        EXPECT_EQ(Shown(targets), shown);
    }
}

} // namespace
