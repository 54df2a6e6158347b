/*
 * Shows one skill as a line that can switch between an active skill, a passive one and an empty
 * message. Each Apply variant first picks the visible group with ShowContent and then fills its
 * texts and icon. ApplyPassive also changes the layout, centring the icon and optionally lowering
 * the frame, and remembers the values from before. ApplyExistCommon puts these back when the same
 * line is next used for an active skill, so a line can be reused in any order.
 */
#include "ui/widgets/skills/SkillInfo.h"

#include "battle/tables/PassiveSkillListDB.h"
#include "battle/tables/SkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Image.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(SkillInfo, m_NameText, m_SkillIconCloner, m_DetailText, m_LvText, m_ExpRemainText, m_ExistFreeText,
       m_NoExistText, m_ExistCommon, m_Exist, m_ExistFree, m_NoExist, m_SkillNameField, m_IconBG);
REQUIRED(SkillInfo, m_NameText, m_SkillIconCloner, m_DetailText, m_LvText);

namespace {

void CenterVertically(Node& node) {
    node.SetAnchoredPosition({node.AnchoredPosition().x, 0});
}

void CenterVertically(Node& node, std::optional<Vector2>& saved) {
    // Only the first call records the position. If y starts at 12, a second call finds the node at
    // 0 but still keeps 12.
    saved = saved.value_or(node.AnchoredPosition());
    CenterVertically(node);
}

} // namespace

void SkillInfo::Apply(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement, int lv, int maxLv,
                      int64_t remainExp, bool isAroused) {
    if (skillID == -1) {
        ApplyEmpty();
        return;
    }
    // The skills of enemies and cards have no words for the player.
    const bool hasWords = dbType != SkillIcon::eSkillDBType::Enemy && dbType != SkillIcon::eSkillDBType::Card;
    // Enemy and card skills are looked up as -1 to get the empty row, while the icon below still
    // receives the real ID.
    const SkillListDB_Param& skill = SkillIcon::GetSkillParam(dbType, hasWords ? skillID : -1);
    ShowContent(eContent::Active);
    ApplyExistCommon(dbType, skillID, ownerElement, skill.m_SkillName);
    OptionalPart::ShowText(m_DetailText, skill.m_SkillDetail);
    SetLevelText(lv, maxLv, isAroused, false);
    // With nothing remaining the text is only hidden, so its old words stay in it.
    OptionalPart::Show(m_ExpRemainText, remainExp >= 1);
    if (remainExp >= 1) {
        OptionalPart::Write(m_ExpRemainText,
                            DatabaseManager::Current().GetTextCommon(eText_CommonDB::SkillLvUpRemain, remainExp));
    }
}

void SkillInfo::ApplyExistCommon(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement,
                                 std::string_view name) {
    // Each saved value is empty until a passive line has changed that part, so a line that has
    // shown only active skills is left alone. Only the height is restored; the width stays as it
    // is now.
    if (m_PrevFrameSize) {
        GetNode()->SetSizeDelta({GetNode()->SizeDelta().x, m_PrevFrameSize->y});
    }
    if (m_PrevPositionIconBG) {
        m_IconBG->GetNode()->SetAnchoredPosition(*m_PrevPositionIconBG);
    }
    if (m_PrevPositionCloner) {
        m_SkillIconCloner->GetNode()->SetAnchoredPosition(*m_PrevPositionCloner);
    }
    ShowName(true, name);
    ShowIcon()->Apply(dbType, skillID, ownerElement);
}

void SkillInfo::ApplyPassive(int skillID, eElementType ownerElement, bool isSizeFitting) {
    if (skillID == -1) {
        ApplyEmpty();
        return;
    }
    ShowContent(eContent::Passive);
    ShowName(false, "");
    // An unknown passive skill has its icon hidden and its text blanked, so there is nothing to
    // centre.
    if (ShowPassiveSkill(skillID, ownerElement)) {
        if (m_IconBG) {
            CenterVertically(*m_IconBG->GetNode(), m_PrevPositionIconBG);
        }
        CenterVertically(*m_SkillIconCloner->GetNode(), m_PrevPositionCloner);
        if (m_ExistFreeText) {
            CenterVertically(*m_ExistFreeText->GetNode());
        }
    }
    if (isSizeFitting) {
        m_PrevFrameSize = m_PrevFrameSize.value_or(GetNode()->SizeDelta());
        // Subtracts from the saved height, not the current one, so repeated calls don't shrink the
        // line further: 120 gives 88, and 88 again the next time.
        GetNode()->SetSizeDelta({GetNode()->SizeDelta().x, m_PrevFrameSize->y - PASSIVE_SKILL_ADJUST_HEIGHT});
    }
}

bool SkillInfo::ShowPassiveSkill(int skillID, eElementType ownerElement) {
    const auto* skill = PassiveSkillListDB_Ext::GetParam(DatabaseManager::Current().PassiveSkillListDB_WPN(), skillID);
    if (skill) {
        ShowIcon()->ApplyPassive(skillID, ownerElement);
    } else {
        OptionalPart::Show(m_SkillIconCloner, false);
    }
    OptionalPart::Write(m_ExistFreeText, skill ? skill->m_SkillDetail : "");
    return skill != nullptr;
}

void SkillInfo::ApplyEmpty(std::string_view message) {
    ShowContent(eContent::Nothing);
    const std::string& noSkill = DatabaseManager::Current().GetTextCommon(eText_CommonDB::SkillNoExist);
    // The caller's message wins; the common text stands in only when it is empty.
    OptionalPart::Write(m_NoExistText, message.empty() ? noSkill : message);
}

void SkillInfo::SetLevelText(int lv, int maxLv, bool isAroused, bool isBold) {
    using enum UIUtility::eLvColorChange;
    m_LvText->SetText(
        lv < 1 ? "" : UIUtility::SkillLvValueToString(lv, maxLv, isBold ? Bold : None, isAroused ? Arousal : None));
}

void SkillInfo::ChangeLevelColor() {
    // Works on the text already there, so it has to follow SetLevelText, which would overwrite the
    // mark. A blank level stays blank.
    if (!m_LvText->GetText().empty()) {
        m_LvText->SetText(UIUtility::GetIncreaseString(m_LvText->GetText()));
    }
}

void SkillInfo::ShowContent(eContent content) {
    // The common group serves both active and passive skills, and exactly one of the other three
    // is shown with it or instead of it.
    OptionalPart::Show(m_ExistCommon, content != eContent::Nothing);
    OptionalPart::Show(m_Exist, content == eContent::Active);
    OptionalPart::Show(m_ExistFree, content == eContent::Passive);
    OptionalPart::Show(m_NoExist, content == eContent::Nothing);
}

void SkillInfo::ShowName(bool isShown, std::string_view name) {
    OptionalPart::Show(m_SkillNameField, isShown);
    m_NameText->SetText(name);
}

Handle<SkillIcon> SkillInfo::ShowIcon() {
    // ShowPassiveSkill may have hidden the cloner for a missing skill, so each use turns it on
    // again.
    OptionalPart::Show(m_SkillIconCloner, true);
    return m_SkillIconCloner->GetInst<SkillIcon>();
}
