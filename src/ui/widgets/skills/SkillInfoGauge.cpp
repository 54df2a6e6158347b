/*
 * Adds an experience gauge, a lock and a level-up preview to the skill line. Every Apply variant
 * starts with HideGauge, which clears what an earlier skill left behind, so ApplyGauge or
 * ApplyGaugeSimulate must be called after Apply for the gauge to be seen. SkillLvUPInfo builds on
 * this: its own Apply fills the line, then writes the remaining amount, the present level and the
 * level after the gain.
 */
#include "ui/widgets/skills/SkillInfoGauge.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Image.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/gauges/ExpGauge.h"

FIELDS(SkillInfoGauge, m_ExpGauge, m_LockIcon, m_ColorGroup);
FIELDS(SkillLvUPInfo, m_txtSkillLvAfter);

void SkillInfoGauge::Apply(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement, int lv, int maxLv,
                           int64_t remainExp, bool isAroused) {
    HideGauge(false);
    Super::Apply(dbType, skillID, ownerElement, lv, maxLv, remainExp, isAroused);
}

void SkillInfoGauge::ApplyPassive(int skillID, eElementType ownerElement, bool /*isSizeFitting*/) {
    HideGauge(false);
    ShowPassiveHeading();
    // The base ApplyPassive is not called, so nothing is centred or resized. The result is
    // ignored, so the heading stays even if the skill is missing.
    ShowPassiveSkill(skillID, ownerElement);
}

void SkillInfoGauge::ApplyEmpty(std::string_view message) {
    HideGauge(false);
    Super::ApplyEmpty(message);
}

void SkillInfoGauge::ApplyPassiveLearning(bool /*isSizeFitting*/, std::string_view message) {
    HideGauge(true);
    ShowPassiveHeading();
    OptionalPart::Write(m_ExistFreeText, message);
    // No skill exists yet, and -1 is enough because the icon's ApplyPassive ignores the ID and
    // shows the one passive sprite.
    ShowIcon()->ApplyPassive(-1, eElementType::None);
}

void SkillInfoGauge::HideGauge(bool isLocked) {
    SetActiveSkillExpGauge(false);
    SetActiveLockIcon(isLocked);
}

void SkillInfoGauge::ShowPassiveHeading() {
    ShowContent(eContent::Passive);
    ShowName(true, DatabaseManager::Current().GetTextCommon(eText_CommonDB::ProfileReplacePassiveSkillName));
}

void SkillInfoGauge::ApplyGauge(int lv, int maxLv, int64_t nowExp, int64_t nextExp) {
    if (m_ExpGauge) {
        SetActiveSkillExpGauge(true);
        m_ExpGauge->SetExpData(lv, nowExp, maxLv, nextExp);
        // A preview left from an earlier gain is cleared after the new data is set.
        HidePreview();
    }
}

void SkillInfoGauge::HidePreview() {
    if (m_ExpGauge) {
        m_ExpGauge->SetSimulateOff();
        m_ExpGauge->SetActiveExtendGauge(false);
        m_ExpGauge->SetActiveSimulateGauge(false);
    }
}

void SkillInfoGauge::ShowNextText(int64_t remainExp, bool isIncrease) {
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string amount = isIncrease ? UIUtility::GetIncreaseString(ToText(remainExp)) : ToText(remainExp);
    // Zero or less gives the text for nothing remaining, without a number. With 5 remaining, the
    // other text gets "5", marked as an increase if asked.
    OptionalPart::ShowText(m_ExpRemainText, remainExp < 1 ? db.GetTextCommon(eText_CommonDB::SkillLvUpNoRemain)
                                                          : db.GetTextCommon(eText_CommonDB::SkillLvUpRemain, amount));
}

void SkillInfoGauge::SetActiveSkillExpGauge(bool flag) {
    OptionalPart::Show(m_ExpGauge, flag);
}

void SkillInfoGauge::SetActiveSkillNextText(bool flag) {
    OptionalPart::Show(m_ExpRemainText, flag);
}

void SkillInfoGauge::SetActiveLockIcon(bool flag) {
    if (m_LockIcon) {
        m_LockIcon->GetNode()->SetActive(flag);
        // Put last among its siblings again each time, so that one added since does not come after
        // it.
        m_LockIcon->GetNode()->SetAsLastSibling();
    }
    if (m_ColorGroup) {
        // The grey has to be reverted explicitly, which is why the unlocked variants call this
        // with false as well.
        flag ? m_ColorGroup->ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1)
             : m_ColorGroup->RevertColor();
    }
}

void SkillLvUPInfo::Apply(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement, int lv, int maxLv,
                          int lvAfter, int64_t remainExp, bool isIncrease) {
    // Goes first because it writes the remaining amount and a level that is not bold, and hides
    // the amount when it is below 1. The calls after it replace those results.
    Super::Apply(dbType, skillID, ownerElement, lv, maxLv, remainExp, false);
    ApplyNextText(remainExp, isIncrease);
    SetLevelText(lv, maxLv, false, true);
    SetAfterLevelText(lv, lvAfter, maxLv, false, true);
}

void SkillLvUPInfo::SetAfterLevelText(int baseLv, int lv, int maxLv, bool isAroused, bool isBold) {
    using enum UIUtility::eLvColorChange;
    const auto risen = isBold ? IncreaseBold : Increase;
    const auto same = isBold ? Bold : None;
    // Only a level above baseLv gets the risen style: from 3, a level of 5 is marked and a level
    // of 3 is not. Below 1 the text is blank.
    const std::string text =
        UIUtility::SkillLvValueToString(lv, maxLv, lv > baseLv ? risen : same, isAroused ? Arousal : None);
    OptionalPart::Write(m_txtSkillLvAfter, lv < 1 ? "" : text);
}

void SkillLvUPInfo::ApplyGaugeSimulate(int lv, int simulateLv, int /*maxLv*/, int64_t nowExp, int64_t nextExp) {
    if (m_ExpGauge) {
        SetActiveSkillExpGauge(true);
        // The gauge takes the number of levels gained, not the target: from 3 to 5 it gets 2.
        m_ExpGauge->SetSimulateGauge(nowExp, nextExp, simulateLv - lv);
    }
}

void SkillLvUPInfo::StartGaugeAnim(int64_t gainedExp, int beforeLv, int64_t beforeExp, int afterLv, int64_t afterExp,
                                   int maxLv, std::vector<int64_t> needExps) {
    if (m_ExpGauge) {
        // Unlike ApplyGauge, this does not show the gauge, so it must already have been made
        // visible after Apply.
        m_ExpGauge->SetExpData(gainedExp, beforeLv, beforeExp, afterLv, afterExp, maxLv, std::move(needExps));
        m_ExpGauge->Play(true);
    }
}
