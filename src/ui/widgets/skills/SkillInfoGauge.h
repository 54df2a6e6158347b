#pragma once

// The SkillInfoGauge family: SkillInfoGauge and SkillLvUPInfo.

#include "ui/widgets/skills/SkillInfo.h"

class ExpGauge;

/// A skill line with a gauge and a lock. Every Apply of a skill hides both.
class SkillInfoGauge : public SkillInfo {
    COMPONENT(SkillInfoGauge, SkillInfo);

public:
    void Apply(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement, int lv, int maxLv,
               int64_t remainExp, bool isAroused) override;
    /// This line keeps its name and its size.
    void ApplyPassive(int skillID, eElementType ownerElement, bool isSizeFitting) override;
    void ApplyEmpty(std::string_view message = {}) override;
    /// A passive skill that a later evolution will give.
    virtual void ApplyPassiveLearning(bool isSizeFitting, std::string_view message);

    void ApplyGauge(int lv, int maxLv, int64_t nowExp, int64_t nextExp);
    void ApplyNextText(int64_t remainExp) { ShowNextText(remainExp, false); }
    void SetActiveSkillExpGauge(bool flag);
    void SetActiveSkillNextText(bool flag);
    /// A locked line is greyed.
    void SetActiveLockIcon(bool flag);

protected:
    void ShowNextText(int64_t remainExp, bool isIncrease);
    void HidePreview();

    Handle<ExpGauge> m_ExpGauge;

private:
    void HideGauge(bool isLocked);
    void ShowPassiveHeading();

    Handle<Image> m_LockIcon;
    Handle<ColorGroup> m_ColorGroup;
};

/// A skill line that previews and plays a gain.
class SkillLvUPInfo : public SkillInfoGauge {
    COMPONENT(SkillLvUPInfo, SkillInfoGauge);

public:
    using SkillInfoGauge::Apply;
    using SkillInfoGauge::ApplyNextText;

    void Apply(SkillIcon::eSkillDBType dbType, int skillID, eElementType ownerElement, int lv, int maxLv, int lvAfter,
               int64_t remainExp, bool isIncrease);
    void ApplyNextText(int64_t remainExp, bool isIncrease) { ShowNextText(remainExp, isIncrease); }
    void SetAfterLevelText(int baseLv, int lv, int maxLv, bool isAroused, bool isBold);
    void ApplyGaugeSimulate(int lv, int simulateLv, int maxLv, int64_t nowExp, int64_t nextExp);
    void SetSimulateOff() { HidePreview(); }
    void StartGaugeAnim(int64_t gainedExp, int beforeLv, int64_t beforeExp, int afterLv, int64_t afterExp, int maxLv,
                        std::vector<int64_t> needExps);

private:
    Handle<Text> m_txtSkillLvAfter;
};
