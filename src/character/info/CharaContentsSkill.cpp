/*
 * Shows a character's skills as a row of icons with one info panel, plus the equipped weapon.
 * Apply adds the icons, and each stores a pair of kind and value; a click reads that pair back to
 * decide what the panel shows. The icon list only grows until Destroy empties it, so Destroy has
 * to come between two calls of Apply. The kind None marks an empty place, which cannot be
 * selected.
 */
#include "character/info/CharaContentsSkill.h"

#include "battle/SkillLearnData.h"
#include "battle/tables/SkillExpDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/skills/SkillInfoGauge.h"
#include "weapon/AbilityUtility.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(CharaContentsSkill, m_SelectedSkillIconTemplate, m_SkillInfo, m_SelectedSkillIconParent, m_WeaponInfoOnGroup,
       m_WeaponInfoOffGroup, m_WeaponIconCloner, m_WeaponName, m_WeaponLevel, m_WeaponCost, m_NoWeaponText);

namespace {

using eSkillDBType = SkillIcon::eSkillDBType;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

} // namespace

// Returns null when the template, the parent or the icon component is missing, and the callers
// then skip that icon. Only usable icons enter the list, so it has no null entries when Apply
// walks it.
Handle<SelectedSkillIcon> CharaContentsSkill::AddIcon() {
    if (!m_SelectedSkillIconTemplate || !m_SelectedSkillIconParent) {
        return nullptr;
    }
    const Handle<Node> copy = m_SelectedSkillIconTemplate->Clone(m_SelectedSkillIconParent);
    copy->SetActive(true);
    const Handle<SelectedSkillIcon> icon = copy->GetComponent<SelectedSkillIcon>();
    if (icon) {
        m_SelectedSkillIconList.push_back(icon);
    }
    return icon;
}

// A default weapon counts as none here, which leaves the active and passive places empty.
// ApplyWeaponInfo tests only for null and so still shows such a weapon.
bool CharaContentsSkill::HoldsOwnWeapon() const {
    return m_UserWeaponData && !EditUtility::CheckDefaultWeapon(m_UserWeaponData->Param()->WeaponID());
}

void CharaContentsSkill::Apply(Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
                               Ref<UserAbilityData> userAbilityData, bool disableSkillExpGauge, int initialSkillIndex) {
    m_UserCharacterData = std::move(userCharacterData);
    m_UserWeaponData = std::move(userWeaponData);
    m_UserAbilityData = std::move(userAbilityData);
    m_DisableSkillExpGauge = disableSkillExpGauge;
    // -1 means that no icon is selected, and it stays so if every place turns out empty.
    m_CurrentSkillIndex = -1;
    if (!m_UserCharacterData) {
        return;
    }
    // Only rarities above Star3 get the sphere icon. It comes first and moves the others along:
    // the unique skill is at index 3 without it and at 4 with it, which matters to whoever passes
    // initialSkillIndex.
    if (ToInt(m_UserCharacterData->Param()->RareType()) > ToInt(eRare::Star3)) {
        ApplySkillIcon_AbilitySphereSkill();
    }
    ApplySkillIcon_ActiveSkill();
    // The second class skill is placed before the first. The pair keeps the index into the data,
    // so a click still finds the right skill.
    ApplySkillIcon_ClassSkill(1);
    ApplySkillIcon_ClassSkill(0);
    ApplySkillIcon_UniqueSkill();
    ApplySkillIcon_PassiveSkill();
    ApplyWeaponInfo(m_UserWeaponData);
    // Done once the row is complete, because the index given to an icon is its place in the list
    // and comes back through the callback.
    for (int i = 0; i < Count(m_SelectedSkillIconList); ++i) {
        SelectedSkillIcon& icon = *m_SelectedSkillIconList[i];
        icon.SetIndex(i);
        icon.SetCallback(Bind(this, &CharaContentsSkill::OnClickSkillIcon));
        icon.SetCurrent(false);
        icon.UpdateEnable();
    }
    SelectInitial(initialSkillIndex);
}

// Takes the requested icon if it exists and is not empty, else the unique skill, else the first
// icon that is not empty. With the kinds None, Class, Class, Unique, None, a request for 1 selects
// 1, while a request for 0 or -1 selects 3.
void CharaContentsSkill::SelectInitial(int initialSkillIndex) {
    const auto kindAt = [this](int i) { return m_SelectedSkillIconList[i]->GetSkillPair().first; };
    int chosen = -1;
    if (HasIndex(m_SelectedSkillIconList, initialSkillIndex) && kindAt(initialSkillIndex) != eSkillType::None) {
        chosen = initialSkillIndex;
    }
    // The loop condition ends the search at the first hit and skips it altogether if an icon has
    // already been chosen.
    for (int i = 0; chosen < 0 && i < Count(m_SelectedSkillIconList); ++i) {
        chosen = kindAt(i) == eSkillType::Unique ? i : -1;
    }
    for (int i = 0; chosen < 0 && i < Count(m_SelectedSkillIconList); ++i) {
        chosen = kindAt(i) != eSkillType::None ? i : -1;
    }
    if (chosen < 0) {
        if (m_SkillInfo) {
            m_SkillInfo->ApplyEmpty();
        }
        return;
    }
    // Set here because OnClickSkillIcon leaves the index and the mark alone for an equipped
    // sphere.
    m_CurrentSkillIndex = chosen;
    m_SelectedSkillIconList[chosen]->SetCurrent(true);
    // Goes the way of a real click to fill the panel, so the click callbacks are raised for the
    // initial choice as well.
    OnClickSkillIcon(m_CurrentSkillIndex);
}

void CharaContentsSkill::ApplySkillIcon_AbilitySphereSkill() {
    const Handle<SelectedSkillIcon> icon = AddIcon();
    if (!icon) {
        return;
    }
    icon->ApplyAbilitySphere();
    // Ability data without a single passive set counts as not equipped. The kind decides whether a
    // click hands over to the ability callback.
    const bool equipped =
        m_UserAbilityData && !AbilityUtility::CreateSortedAbilityPassiveSets(m_UserAbilityData->Param()).empty();
    icon->SetSkillPair({equipped ? eSkillType::AbilitySphereEquip : eSkillType::AbilitySphere, 0});
}

void CharaContentsSkill::ApplySkillIcon_ActiveSkill() {
    const Handle<SelectedSkillIcon> icon = AddIcon();
    if (!icon) {
        return;
    }
    // The active skill belongs to the weapon and not to the character.
    const Ref<SkillLearnData> skill = HoldsOwnWeapon() ? m_UserWeaponData->Param()->GetSkillLearnData() : nullptr;
    if (!skill || skill->SkillID() == -1) {
        icon->ApplyEmpty();
        icon->SetSkillPair({eSkillType::None, 0});
        return;
    }
    icon->Apply(eSkillDBType::Weapon, skill->SkillID(), eElementType::None, skill->SkillLv(), false);
    icon->SetSkillPair({eSkillType::Active, 0});
}

void CharaContentsSkill::ApplySkillIcon_ClassSkill(int classSkillIndex) {
    const Handle<SelectedSkillIcon> icon = AddIcon();
    if (!icon) {
        return;
    }
    const CharacterParam& param = *m_UserCharacterData->Param();
    const auto& skills = param.ClassSkillLearnDatas();
    // An index beyond the learnt skills is treated like a skill id of -1: the icon is added but
    // left empty, so that the places after it do not shift.
    const Ref<SkillLearnData> skill = HasIndex(skills, classSkillIndex) ? skills[classSkillIndex] : nullptr;
    if (!skill || skill->SkillID() == -1) {
        icon->ApplyEmpty();
        icon->SetSkillPair({eSkillType::None, 0});
        return;
    }
    icon->Apply(eSkillDBType::Player, skill->SkillID(), param.ElementType(), skill->SkillLv(), false);
    // The value is the index that OnClickSkillIcon uses to fetch the skill again.
    icon->SetSkillPair({eSkillType::Class, classSkillIndex});
}

void CharaContentsSkill::ApplySkillIcon_UniqueSkill() {
    const Handle<SelectedSkillIcon> icon = AddIcon();
    if (!icon) {
        return;
    }
    const CharacterParam& param = *m_UserCharacterData->Param();
    const auto& skills = param.UniqueSkillLearnDatas();
    // Only the first unique skill is shown, here and in the panel.
    const Ref<SkillLearnData> skill = skills.empty() ? nullptr : skills.front();
    if (!skill || skill->SkillID() == -1) {
        icon->ApplyEmpty();
        icon->SetSkillPair({eSkillType::None, 0});
        return;
    }
    icon->Apply(eSkillDBType::Player, skill->SkillID(), param.ElementType(), skill->SkillLv(), false);
    icon->SetSkillPair({eSkillType::Unique, 0});
}

// Three outcomes: the weapon has its passive skill, it has none to learn, or one is still to be
// learnt. The last two both have a skill id of -1 and differ in CalcRestPassiveSkillLearn, which
// gives -1 when there is nothing to learn.
void CharaContentsSkill::ApplySkillIcon_PassiveSkill() {
    const Handle<SelectedSkillIcon> icon = AddIcon();
    if (!icon) {
        return;
    }
    if (!HoldsOwnWeapon()) {
        icon->ApplyEmpty();
        icon->SetSkillPair({eSkillType::None, 0});
        return;
    }
    const WeaponParam& weapon = *m_UserWeaponData->Param();
    if (weapon.PassiveSkillID() != -1) {
        icon->ApplyPassive(weapon.PassiveSkillID(), eElementType::None, false);
        icon->SetSkillPair({eSkillType::Passive, 0});
    } else if (EditUtility::CalcRestPassiveSkillLearn(weapon.WeaponID()) == -1) {
        icon->ApplyEmpty();
        icon->SetSkillPair({eSkillType::None, 0});
    } else {
        icon->ApplyPassiveLock(weapon.PassiveSkillID(), eElementType::None, false);
        icon->SetSkillPair({eSkillType::PassiveLock, 0});
    }
}

void CharaContentsSkill::ApplyWeaponInfo(const Ref<UserWeaponData>& userWeaponData) {
    Show(m_WeaponInfoOnGroup, static_cast<bool>(userWeaponData));
    Show(m_WeaponInfoOffGroup, !userWeaponData);
    // The comma operator runs Setup first and then fetches the instance, so the icon is looked up
    // only after the cloner has been set up.
    const Handle<WeaponIconWithFrame> icon =
        m_WeaponIconCloner ? (m_WeaponIconCloner->Setup(), m_WeaponIconCloner->GetInst<WeaponIconWithFrame>())
                           : nullptr;
    if (icon) {
        icon->GetNode()->SetActive(static_cast<bool>(userWeaponData));
    }
    if (!userWeaponData) {
        if (m_NoWeaponText) {
            m_NoWeaponText->SetText(Db().GetTextCommon(eText_CommonDB::ProfileStateEquipWeaponNoEquipMessage));
        }
        return;
    }
    const WeaponParam& weapon = *userWeaponData->Param();
    if (icon) {
        icon->Apply(userWeaponData);
        icon->SetEnableRenderDetailText(false);
    }
    if (m_WeaponName) {
        m_WeaponName->SetText(WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weapon.WeaponID()).m_WeaponName);
    }
    if (m_WeaponLevel) {
        m_WeaponLevel->SetText(UIUtility::WeaponLvValueToString(weapon.Lv(), weapon.MaxLv()));
    }
    if (m_WeaponCost) {
        m_WeaponCost->SetText(Format("{0}", weapon.Cost()));
    }
}

void CharaContentsSkill::OnClickSkillIcon(int index) {
    if (!HasIndex(m_SelectedSkillIconList, index)) {
        return;
    }
    const auto [kind, value] = m_SelectedSkillIconList[index]->GetSkillPair();
    // A click on an empty place changes nothing: mark, panel and callbacks stay as they are.
    if (kind == eSkillType::None) {
        return;
    }
    // An equipped sphere is shown through its own callback and not in the panel, so the mark stays
    // on the skill that the panel still describes.
    if (kind != eSkillType::AbilitySphereEquip) {
        m_CurrentSkillIndex = index;
        for (int i = 0; i < Count(m_SelectedSkillIconList); ++i) {
            m_SelectedSkillIconList[i]->SetCurrent(i == index);
        }
    }
    const CharacterParam& param = *m_UserCharacterData->Param();
    switch (kind) {
    case eSkillType::Unique:
        if (!param.UniqueSkillLearnDatas().empty()) {
            // Only the unique skill can ask for its max level to be stressed, and does so from
            // arousal level 1 on.
            ApplySkillInfo(eSkillDBType::Player, *param.UniqueSkillLearnDatas().front(), eElementType::None,
                           param.ArousalLv() > 0);
        }
        break;
    case eSkillType::Class:
        if (HasIndex(param.ClassSkillLearnDatas(), value)) {
            ApplySkillInfo(eSkillDBType::Player, *param.ClassSkillLearnDatas()[value], param.ElementType(), false);
        }
        break;
    case eSkillType::Active:
        if (m_UserWeaponData && m_UserWeaponData->Param()->GetSkillLearnData()) {
            ApplySkillInfo(eSkillDBType::Weapon, *m_UserWeaponData->Param()->GetSkillLearnData(), eElementType::None,
                           false);
        }
        break;
    case eSkillType::Passive:
    case eSkillType::PassiveLock: {
        if (!m_SkillInfo || !m_UserWeaponData) {
            break;
        }
        const WeaponParam& weapon = *m_UserWeaponData->Param();
        if (weapon.PassiveSkillID() >= 0) {
            m_SkillInfo->ApplyPassive(weapon.PassiveSkillID(), eElementType::None, false);
            break;
        }
        // Reached without a passive skill. A rest of 30 puts 30 into the remaining text, while -1
        // shows that no skill exists.
        const int rest = EditUtility::CalcRestPassiveSkillLearn(weapon.WeaponID());
        if (rest == -1) {
            m_SkillInfo->ApplyEmpty(Db().GetTextCommon(eText_CommonDB::SkillNoExist));
        } else {
            m_SkillInfo->ApplyPassiveLearning(false, Db().GetTextCommon(eText_CommonDB::SkillLearnRemain, rest));
        }
        break;
    }
    case eSkillType::AbilitySphereEquip: OnClickAbilityIconCallback(m_UserAbilityData); break;
    default: break;
    }
    // Called for every icon that is not empty, the equipped sphere included, and only after the
    // panel has been updated.
    OnClickSkillIconCallback(index);
}

// Fills the panel for a skill with levels; passive skills take other calls. The experience still
// needed is derived from the level, the cap, the use count and the skill's experience table.
void CharaContentsSkill::ApplySkillInfo(SkillIcon::eSkillDBType skillDBType, const SkillLearnData& skillLearnData,
                                        eElementType element, bool isAppealSkillMaxLevel) {
    if (!m_SkillInfo) {
        return;
    }
    const SkillExpDB& table = Db().GetSkillExpDB();
    const SkillLearnData& s = skillLearnData;
    // With the gauge disabled the rest is passed as 0 and the table is not consulted.
    const int64_t remainExp =
        m_DisableSkillExpGauge
            ? 0
            : SkillExpDB_Ext::GetNeedRemainExp(table, s.SkillLv(), s.SkillMaxLv(), s.TotalUseNum(), s.ExpTableID());
    m_SkillInfo->Apply(skillDBType, s.SkillID(), element, s.SkillLv(), s.SkillMaxLv(), remainExp,
                       isAppealSkillMaxLevel);
    m_SkillInfo->SetLevelText(s.SkillLv(), s.SkillMaxLv(), isAppealSkillMaxLevel, true);
    // Hides the gauge and the text for the next level, and returns before either would be filled.
    if (m_DisableSkillExpGauge) {
        m_SkillInfo->SetActiveSkillExpGauge(false);
        m_SkillInfo->SetActiveSkillNextText(false);
        return;
    }
    // The gauge gets the experience gained and the amount for the next level, both from the
    // skill's own table.
    m_SkillInfo->ApplyGauge(s.SkillLv(), s.SkillMaxLv(),
                            EditUtility::GetSkillNowExp(s.SkillLv(), s.TotalUseNum(), s.ExpTableID()),
                            SkillExpDB_Ext::GetNextExp(table, s.SkillLv(), s.ExpTableID()));
    m_SkillInfo->ApplyNextText(remainExp);
}

void CharaContentsSkill::Destroy() {
    // Dropped first, so that no click is passed on during the teardown. A listener has to be set
    // again before the next Apply.
    OnClickSkillIconCallback = nullptr;
    if (m_WeaponIconCloner) {
        if (const Handle<WeaponIconWithFrame> icon = m_WeaponIconCloner->GetInst<WeaponIconWithFrame>()) {
            icon->Destroy();
        }
    }
    for (const Handle<SelectedSkillIcon>& icon : m_SelectedSkillIconList) {
        if (icon) {
            // The component is torn down before its node, which it lives on.
            icon->Destroy();
            icon->GetNode()->Destroy();
        }
    }
    // Lets the next Apply start again at index 0.
    m_SelectedSkillIconList.clear();
}

// Final, unlike Destroy: without the template AddIcon returns null, so a later Apply would add no
// icons.
void CharaContentsSkill::Dispose() {
    Destroy();
    m_SelectedSkillIconTemplate = nullptr;
}
