/*
 * Declares the tab that shows a character's skills as icons, with details of the chosen skill and
 * of the held weapon. The tab keeps the user data given to Apply, the list of icons and the index
 * of the chosen one. CharaStatusGroup reads that index before it calls Destroy and hands it back
 * to Apply, which is how a choice outlives a refill.
 */
#pragma once

#include "character/info/SelectedSkillIcon.h"

class SkillInfoGauge;
class SkillLearnData;
class TemplateCloner;
class Text;
class UserAbilityData;
class UserCharacterData;
class UserWeaponData;
class WeaponIconWithFrame;

/// The skill tab: a row of skill icons, the chosen skill's panel, and the weapon that the character holds.
class CharaContentsSkill : public Component {
    COMPONENT(CharaContentsSkill, Component);

public:
    /// Appends the icons; Destroy first to fill it anew. The icon at `initialSkillIndex` is chosen if it has a skill.
    void Apply(Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
               Ref<UserAbilityData> userAbilityData, bool disableSkillExpGauge, int initialSkillIndex);
    void ApplyWeaponInfo(const Ref<UserWeaponData>& userWeaponData);
    void OnClickSkillIcon(int index);
    void ApplySkillInfo(SkillIcon::eSkillDBType skillDBType, const SkillLearnData& skillLearnData, eElementType element,
                        bool isAppealSkillMaxLevel);
    // Starts at -1, so a caller may get an index that matches no icon.
    int GetCurrentSkillIndex() const { return m_CurrentSkillIndex; }
    // Hands out the live list, not a copy: a reference that is kept sees later changes, and
    // iterators into it may not survive an added icon.
    const std::vector<Handle<SelectedSkillIcon>>& Icons() const { return m_SelectedSkillIconList; }
    void Destroy();
    // CharaStatusGroup calls this at its own teardown, and Destroy on each tab change.
    void Dispose();

    Callback<int> OnClickSkillIconCallback;
    Callback<Ref<UserAbilityData>> OnClickAbilityIconCallback;

private:
    using eSkillType = SelectedSkillIcon::eSkillType;

    Handle<SelectedSkillIcon> AddIcon();
    void ApplySkillIcon_AbilitySphereSkill();
    void ApplySkillIcon_ActiveSkill();
    void ApplySkillIcon_ClassSkill(int classSkillIndex);
    void ApplySkillIcon_UniqueSkill();
    void ApplySkillIcon_PassiveSkill();
    void SelectInitial(int initialSkillIndex);
    bool HoldsOwnWeapon() const;

    Handle<Node> m_SelectedSkillIconTemplate;
    Handle<SkillInfoGauge> m_SkillInfo;
    Handle<Node> m_SelectedSkillIconParent;
    Handle<Node> m_WeaponInfoOnGroup;
    Handle<Node> m_WeaponInfoOffGroup;
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<Text> m_WeaponName;
    Handle<Text> m_WeaponLevel;
    Handle<Text> m_WeaponCost;
    Handle<Text> m_NoWeaponText;
    int m_CurrentSkillIndex = -1;
    Ref<UserCharacterData> m_UserCharacterData;
    Ref<UserWeaponData> m_UserWeaponData;
    bool m_DisableSkillExpGauge = false;
    Ref<UserAbilityData> m_UserAbilityData;
    std::vector<Handle<SelectedSkillIcon>> m_SelectedSkillIconList;
};
