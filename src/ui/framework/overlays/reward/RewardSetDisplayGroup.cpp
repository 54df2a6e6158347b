/*
 * Turns a list of rewards into text, one line for each as UIUtility words it, and puts it in the
 * panel on opening; an empty list gives an empty text.
 */
#include "ui/framework/overlays/reward/RewardSetDisplayGroup.h"

#include "goals/RewardSet.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIUtility.h"

FIELDS(RewardSetDisplayGroup, m_ResultText);

std::string RewardSetDisplayGroup::GetResultString(const std::vector<RewardSet>& list) {
    std::vector<std::string> lines;
    std::ranges::transform(list, std::back_inserter(lines), UIUtility::GetRewardSetText);
    return Strings::Join(lines, "\n");
}

void RewardSetDisplayGroup::Open(const std::vector<RewardSet>& list) {
    UIGroup::Open();
    m_ResultText->SetText(GetResultString(list));
}
