/*
 * Shows a weapon from the table, from the player's own or from a character's equipment slot. The
 * Apply for a weapon ID writes the common parts: name, costs, icons and the level text of a new
 * weapon. The other two call it first without details, then overwrite the level through ShowLevel
 * and pass their own values to ShowDetails. There the layout is chosen: with m_ContainerScroll
 * wired, a list is built from templates; otherwise fixed texts and one skill line are filled. Most
 * parts are optional and skipped when not wired.
 */
#include "ui/widgets/details/WeaponInfo.h"

#include "battle/tables/SkillExpDB.h"
#include "character/CharacterParamCalculator.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "party/view/CharacterDataController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/WeaponNamePlate.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/scroll/FixScrollRect.h"
#include "ui/widgets/skills/SkillInfo.h"
#include "weapon/tables/WeaponExpDB.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(WeaponInfo, m_WeaponNamePlate, m_WeaponIconCloner, m_WeaponIcon, m_NameText, m_LvText, m_CostText, m_TotalCost,
       m_TotalCostText, m_ExpGauge, m_Exist, m_NoExist, m_AtkText, m_MgcText, m_DefText, m_MDefText,
       m_SkillInfoTemplateClone, m_NoSkillExist, m_ContainerScroll, m_WeaponStatusTemplate, m_SkillInfoTemplate,
       m_SeparatorWeaponEffectTemplate, m_SeparatorWeaponSkillTemplate, m_SeparatorWeaponSkillAutoTemplate);

namespace {

const WeaponListDB_Param& WeaponRow(int weaponID) {
    return WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID);
}

} // namespace

void WeaponInfo::Apply(int weaponID, int count, bool applySkillInfo) {
    const WeaponListDB_Param& weapon = WeaponRow(weaponID);
    // A count of 3 gives "Swordx3"; 1 or the -1 of the other overloads gives the bare name.
    const std::string name = count > 1 ? Format("{0}x{1}", weapon.m_WeaponName, count) : weapon.m_WeaponName;
    OptionalPart::Show(m_Exist, true);
    OptionalPart::Show(m_NoExist, false);
    OptionalPart::Write(m_NameText, name);
    if (m_WeaponNamePlate) {
        m_WeaponNamePlate->Apply(weapon, name);
    }
    OptionalPart::Write(m_LvText, UIUtility::WeaponLvValueToString(1, weapon.m_LimitLv));
    OptionalPart::Write(m_CostText, ToText(weapon.m_Cost));
    // A negative m_CharaCost means there is no character cost to add to, so the total is hidden.
    // The two costs are written side by side, not summed: 12 and 5 read "12+5".
    OptionalPart::Show(m_TotalCost, m_CharaCost >= 0);
    OptionalPart::Write(m_TotalCostText, Format("{0}+{1}", m_CharaCost, weapon.m_Cost));
    ShowIcons(weaponID);
    // The overloads for owned and equipped weapons stop here, as they bring details of their own
    // and would otherwise have them drawn twice.
    if (!applySkillInfo) {
        return;
    }
    if (!m_ContainerScroll) {
        // ApplyNoEquip may have switched the line off.
        OptionalPart::Show(FixedSkillLine(), true);
        OptionalPart::Show(m_NoSkillExist, weapon.m_SkillID < 0);
    }
    // A new weapon: initial status values and the skill from the table. Any negative skill ID
    // becomes -1, the one value that stands for no skill.
    ShowDetails({.weaponID = weaponID,
                 .status = {weapon.m_InitAtk, weapon.m_InitMgc, weapon.m_InitDef, weapon.m_InitMDef},
                 .skillID = std::max(weapon.m_SkillID, -1),
                 .skillMaxLv = weapon.m_SkillLimitLv,
                 .passiveSkillID = weapon.m_PassiveSkillID});
}

void WeaponInfo::Apply(const Ref<UserWeaponData>& weaponData) {
    const WeaponParam& weapon = *weaponData->Param();
    // Has to come before ShowLevel, since it writes the level text for level 1.
    Apply(weapon.WeaponID(), -1, false);
    ShowLevel(weapon.WeaponID(), weapon.Lv(), weapon.MaxLv(), weapon.Exp());

    Details details{.weaponID = weapon.WeaponID(),
                    .status = {weapon.Atk(), weapon.Mgc(), weapon.Def(), weapon.MDef()},
                    .passiveSkillID = weapon.PassiveSkillID()};
    // Without a skill the skill fields of Details keep their defaults.
    if (const Ref<SkillLearnData>& skill = weapon.GetSkillLearnData(); skill && skill->SkillID() != -1) {
        details.skillID = skill->SkillID();
        details.skillLv = skill->SkillLv();
        details.skillMaxLv = skill->SkillMaxLv();
        details.skillRemainExp =
            SkillExpDB_Ext::GetNeedRemainExp(DatabaseManager::Current().GetSkillExpDB(), skill->SkillLv(),
                                             skill->SkillMaxLv(), skill->TotalUseNum(), skill->ExpTableID());
    }
    ShowDetails(details);
}

// Works like the overload for an owned weapon, but reads everything from the slot, whose skill
// values come ready to use. The pattern at the end pads the fixed status texts to six characters,
// so 120 gets three spaces in front; a list does not use it.
void WeaponInfo::Apply(const Ref<EquipWeaponCharacterDataController>& slot) {
    const int weaponID = slot->GetWeaponId();
    const OutputCharaParam stats = slot->GetWeaponParam();
    Apply(weaponID, -1, false);
    ShowLevel(weaponID, slot->GetWeaponLv(), slot->GetWeaponMaxLv(), slot->GetWeaponExp());
    ShowDetails({.weaponID = weaponID,
                 .status = {stats.Atk(), stats.Mgc(), stats.Def(), stats.MDef()},
                 .skillID = slot->GetWeaponSkillID(),
                 .skillLv = slot->GetWeaponSkillLv(),
                 .skillMaxLv = slot->GetWeaponSkillMaxLv(),
                 .skillRemainExp = slot->GetWeaponSkillNowRemainExp(),
                 .passiveSkillID = slot->GetWeaponPassiveSkillID()},
                "{0,6}");
}

// Only swaps the two parts. What the hidden one holds stays until the next Apply, which swaps them
// back.
void WeaponInfo::ApplyEmpty() {
    OptionalPart::Show(m_Exist, false);
    OptionalPart::Show(m_NoExist, true);
}

// Goes further than ApplyEmpty: the icons are set to no weapon, and the skill line gives way to
// the part that says there is none.
void WeaponInfo::ApplyNoEquip() {
    ApplyEmpty();
    ShowIcons(-1);
    OptionalPart::Show(FixedSkillLine(), false);
    OptionalPart::Show(m_NoSkillExist, true);
}

void WeaponInfo::SetActive(bool flag) {
    GetNode()->SetActive(flag);
    OptionalPart::Show(m_WeaponIcon, flag);
    OptionalPart::Show(m_WeaponIconCloner, flag);
}

// A layout may wire either icon or both; each one that is there gets the weapon. An ID of -1
// stands for no weapon.
void WeaponInfo::ShowIcons(int weaponID) {
    if (m_WeaponIconCloner) {
        const auto icon = m_WeaponIconCloner->GetInst<WeaponIconWithFrame>();
        icon->SetMode(WeaponIconWithFrame::eMode::NakedBGOnly);
        icon->Apply(weaponID, true);
    }
    if (m_WeaponIcon) {
        m_WeaponIcon->Apply(weaponID);
    }
}

void WeaponInfo::ShowLevel(int weaponID, int lv, int maxLv, int64_t totalExp) {
    // Without a valid level the text that Apply wrote for level 1 stays, and the gauge is left
    // alone.
    if (lv <= 0) {
        return;
    }
    OptionalPart::Write(m_LvText, UIUtility::WeaponLvValueToString(lv, maxLv));
    if (m_ExpGauge) {
        const WeaponExpDB& curves = DatabaseManager::Current().GetWeaponExpDB();
        // The experience comes in as a total, so it is first converted for the weapon and its
        // level; the gauge gets that beside what the next level needs.
        m_ExpGauge->SetExpData(lv, EditUtility::GetWeaponNowExp(weaponID, lv, totalExp), maxLv,
                               WeaponExpDB_Ext::GetNextExp(curves, lv, WeaponRow(weaponID).m_ExpTableID));
    }
}

// The pattern matters only to the fixed texts. The fixed layout has no place for the passive
// skill, which only the list shows.
void WeaponInfo::ShowDetails(const Details& details, std::string_view fixedStatusPattern) {
    if (m_ContainerScroll) {
        ShowList(details);
        return;
    }
    ShowSkill(FixedSkillLine(), details);
    // The same order as in Details::status, which every Apply fills with Atk, Mgc, Def and MDef.
    // Changing one means changing all.
    const std::array texts{m_AtkText, m_MgcText, m_DefText, m_MDefText};
    for (int i = 0; i < Count(texts); ++i) {
        OptionalPart::Write(texts[i], Format(fixedStatusPattern, details.status[i]));
    }
}

// Empty when the layout has no cloner for it; Show and ShowSkill both accept that and do nothing.
Handle<SkillInfo> WeaponInfo::FixedSkillLine() const {
    return m_SkillInfoTemplateClone ? m_SkillInfoTemplateClone->GetInst<SkillInfo>() : nullptr;
}

// Adds a copy of a template to the list and returns it. A template that is not wired adds no row
// and gives an empty handle, so a layout can leave out any row.
Handle<Node> WeaponInfo::AddItem(const Handle<Node>& itemTemplate) {
    if (!itemTemplate) {
        return {};
    }
    const Handle<Node> item = itemTemplate->Clone(GetNode());
    // The copy is switched on whatever the state of the template, which can thus stay hidden
    // itself.
    item->SetActive(true);
    m_ContainerScroll->AddItem(item);
    return item;
}

// For a template held by its component: copies the whole node, then looks up the same component on
// the copy, so the caller fills the row and not the template.
template <class T>
Handle<T> WeaponInfo::AddItemOf(const Handle<T>& itemTemplate) {
    return itemTemplate ? AddItem(itemTemplate->GetNode())->template GetComponent<T>() : nullptr;
}

void WeaponInfo::ShowList(const Details& details) {
    OptionalPart::Show(m_ContainerScroll, true);
    // Ahead of every AddItem, so that the rows of the weapon shown before do not stay above the
    // new ones.
    m_ContainerScroll->Destroy();
    AddItem(m_SeparatorWeaponEffectTemplate);
    if (const auto status = AddItemOf(m_WeaponStatusTemplate)) {
        status->Apply(details.status);
    }
    AddItem(m_SeparatorWeaponSkillTemplate);
    // The skill and the passive skill are two copies of one template, told apart by the method
    // that fills them. The order of these calls is the order in which rows are added.
    ShowSkill(AddItemOf(m_SkillInfoTemplate), details);
    AddItem(m_SeparatorWeaponSkillAutoTemplate);
    ShowPassive(AddItemOf(m_SkillInfoTemplate), details);
}

void WeaponInfo::ShowSkill(const Handle<SkillInfo>& line, const Details& details) {
    if (line) {
        line->Apply(SkillIcon::eSkillDBType::Weapon, details.skillID, eElementType::None, details.skillLv,
                    details.skillMaxLv, details.skillRemainExp, false);
    }
}

void WeaponInfo::ShowPassive(const Handle<SkillInfo>& line, const Details& details) {
    if (!line) {
        return;
    }
    // 0 is a valid passive skill; only a negative ID means that the weapon has none now.
    if (details.passiveSkillID >= 0) {
        line->ApplyPassive(details.passiveSkillID, eElementType::None, true);
        return;
    }
    // Without a passive skill the line tells how much is left until one is learned: a result of 2
    // is put into the common text. -1 means there is nothing to tell, and the line gets no words.
    const int evolutions = EditUtility::CalcRestPassiveSkillLearn(details.weaponID);
    line->ApplyEmpty(
        evolutions == -1 ? "" : DatabaseManager::Current().GetTextCommon(eText_CommonDB::SkillLearnRemain, evolutions));
}
