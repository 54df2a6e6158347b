#pragma once

#include "ui/widgets/details/StatusRows.h"

class ContainerScrollRect;
class EquipWeaponCharacterDataController;
class ExpGauge;
class SkillInfo;
class TemplateCloner;
class UserWeaponData;
class WeaponIcon;
class WeaponNamePlate;

/// All about one weapon. With a container scroll, its status and skills are a list; without, they have fixed places.
class WeaponInfo : public Component {
    COMPONENT(WeaponInfo, Component);

public:
    /// As it is when new. The name carries a count above 1.
    void Apply(int weaponID, int count, bool applySkillInfo);
    void Apply(const Ref<UserWeaponData>& weaponData);
    /// The weapon of a slot.
    void Apply(const Ref<EquipWeaponCharacterDataController>& slot);
    void ApplyEmpty();
    void ApplyNoEquip();
    void SetActive(bool flag);
    /// From the next Apply on, the total cost is shown.
    void SetCharaCost(int cost) { m_CharaCost = cost; }

private:
    struct Details {
        int weaponID = -1;
        WeaponStatus::Values status{};
        int skillID = -1;
        int skillLv = 1;
        int skillMaxLv = 1;
        int64_t skillRemainExp = -1;
        int passiveSkillID = -1;
    };

    void ShowIcons(int weaponID);
    void ShowLevel(int weaponID, int lv, int maxLv, int64_t totalExp);
    void ShowDetails(const Details& details, std::string_view fixedStatusPattern = "{0:#,0}");
    void ShowList(const Details& details);
    static void ShowSkill(const Handle<SkillInfo>& line, const Details& details);
    static void ShowPassive(const Handle<SkillInfo>& line, const Details& details);
    Handle<SkillInfo> FixedSkillLine() const;
    Handle<Node> AddItem(const Handle<Node>& itemTemplate);
    template <class T>
    Handle<T> AddItemOf(const Handle<T>& itemTemplate);

    Handle<WeaponNamePlate> m_WeaponNamePlate;
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<WeaponIcon> m_WeaponIcon;
    Handle<Text> m_NameText;
    Handle<Text> m_LvText;
    Handle<Text> m_CostText;
    Handle<Node> m_TotalCost;
    Handle<Text> m_TotalCostText;
    Handle<ExpGauge> m_ExpGauge;
    Handle<Node> m_Exist;
    Handle<Node> m_NoExist;
    int m_CharaCost = -1;

    // The fixed layout.
    Handle<Text> m_AtkText, m_MgcText, m_DefText, m_MDefText;
    Handle<TemplateCloner> m_SkillInfoTemplateClone;
    Handle<Node> m_NoSkillExist;

    // The list layout.
    Handle<ContainerScrollRect> m_ContainerScroll;
    Handle<WeaponStatus> m_WeaponStatusTemplate;
    Handle<SkillInfo> m_SkillInfoTemplate;
    Handle<Node> m_SeparatorWeaponEffectTemplate;
    Handle<Node> m_SeparatorWeaponSkillTemplate;
    Handle<Node> m_SeparatorWeaponSkillAutoTemplate;
};
