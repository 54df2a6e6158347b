/*
 * Picks a sprite and a tint that tell what kind of skill a table row describes. Apply looks the
 * row up by table type and ID, SpriteOf chooses the sprite, and GetSkillElement reads the skill's
 * contents to find the element that colours an attack. The Apply variants for passives, orb buffs
 * and ability spheres skip the lookup and go straight to Show with a fixed sprite in white. The
 * two static lookups need no icon, so other widgets can use them for a skill's texts.
 */
#include "ui/widgets/skills/SkillIcon.h"

#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/tint/ColorGroup.h"

FIELDS(SkillIcon, m_SkillIcon, m_UniqueSprite, m_AtkSprite, m_MgcSprite, m_RecoverSprite, m_BuffSprite, m_DebuffSprite,
       m_PassiveSprite, m_OrbBuffSprite, m_AbilitySprite, m_CharacterAttackSprite, m_CharacterRecoverSprite,
       m_CharacterBuffSprite, m_ColorGroup);
REQUIRED(SkillIcon, m_SkillIcon, m_ColorGroup);

namespace {

/// An attack's arguments hold a flag for each element from here on.
constexpr int FIRST_ELEMENT_ARG = 2;

// By eSkillDBType.
constexpr std::array SKILL_TABLES{&DatabaseManager::SkillListDB_PL, &DatabaseManager::SkillListDB_EN,
                                  &DatabaseManager::SkillListDB_MST, &DatabaseManager::SkillListDB_WPN,
                                  &DatabaseManager::SkillListDB_CARD};
// Indexed by the same enum as SKILL_TABLES, so a new table type needs an entry at the same
// position in both arrays.
constexpr std::array CONTENT_TABLES{&DatabaseManager::SkillContentListDB_PL, &DatabaseManager::SkillContentListDB_EN,
                                    &DatabaseManager::SkillContentListDB_MST, &DatabaseManager::SkillContentListDB_WPN,
                                    &DatabaseManager::SkillContentListDB_CARD};

bool IsAttackSkill(eSkillType type) {
    return type == eSkillType::Attack_atk || type == eSkillType::Attack_mgc;
}

bool IsAttack(eSkillType type) {
    return IsAttackSkill(type) || type == eSkillType::NormalAttack_atk || type == eSkillType::NormalAttack_mgc;
}

bool IsUnique(const SkillListDB_Param& skill) {
    return !skill.m_UniqueSkillVoiceCueSheet.empty();
}

// Arguments {7, 7, 0, 1} give only element 1, because index 3 is 2 + 1. A list too short to hold a
// flag counts as unset, and with no flag set the owner's element is used, so the result has at
// least one entry.
std::vector<eElementType> ElementsOfAttack(const SkillContentListDB_Data& attack, eElementType ownerElement) {
    std::vector<eElementType> elements;
    for (int element = 0; element < ToInt(eElementType::Num); ++element) {
        const int arg = FIRST_ELEMENT_ARG + element;
        if (HasIndex(attack.m_Args, arg) && attack.m_Args[arg] != 0) {
            elements.push_back(static_cast<eElementType>(element));
        }
    }
    return elements.empty() ? std::vector{ownerElement} : elements;
}

} // namespace

const SkillListDB_Param& SkillIcon::GetSkillParam(eSkillDBType dbType, int skillID) {
    // Static because the function returns a reference, which must outlive the call.
    static const SkillListDB_Param NO_SKILL;
    if (!HasIndex(SKILL_TABLES, dbType)) {
        return NO_SKILL;
    }
    return SkillListDB_Ext::GetParam((DatabaseManager::Current().*SKILL_TABLES[ToInt(dbType)])(), skillID);
}

std::vector<eElementType> SkillIcon::GetSkillElement(int skillID, eSkillDBType dbType, eElementType ownerElement) {
    // Checked first, so the contents of a skill that is no attack are not searched. Normal attacks
    // do count here, though Apply does not tint them.
    if (!HasIndex(CONTENT_TABLES, dbType) || !IsAttack(GetSkillParam(dbType, skillID).m_SkillType)) {
        return {eElementType::None};
    }
    const SkillContentListDB& contents = (DatabaseManager::Current().*CONTENT_TABLES[ToInt(dbType)])();
    // The first Attack or AttackSelf entry decides and later ones are ignored. AttackSelf takes
    // the owner's element without looking at its arguments.
    for (const SkillContentListDB_Data& content : SkillContentListDB_Ext::GetParam(contents, skillID).m_Datas) {
        if (content.m_Type == eSkillContentType::Attack) {
            return ElementsOfAttack(content, ownerElement);
        }
        if (content.m_Type == eSkillContentType::AttackSelf) {
            return {ownerElement};
        }
    }
    return {eElementType::None};
}

void SkillIcon::Apply(eSkillDBType dbType, int skillID, eElementType ownerElement) {
    const SkillListDB_Param& skill = GetSkillParam(dbType, skillID);
    Color tint = m_DefaultBlack ? Color::Black() : Color::White();
    // Unique and cut-in skills have sprites of their own and keep the default tint. An attack with
    // several elements takes the colour of the lowest-numbered one, and front() relies on
    // GetSkillElement returning at least one entry.
    if (!IsUnique(skill) && skill.m_IsCharaCutIn != 1 && IsAttackSkill(skill.m_SkillType)) {
        tint = UIUtility::GetIconColor(GetSkillElement(skillID, dbType, ownerElement).front());
    }
    Show(SpriteOf(skill), tint);
}

Ref<Sprite> SkillIcon::SpriteOf(const SkillListDB_Param& skill) const {
    // The order of the tests sets the priority: a unique recovery skill with a cut-in gets
    // m_UniqueSprite, not the character or recovery one.
    if (IsUnique(skill)) {
        return m_UniqueSprite;
    }
    if (skill.m_IsCharaCutIn == 1) {
        if (IsAttack(skill.m_SkillType)) {
            return m_CharacterAttackSprite;
        }
        return skill.m_SkillType == eSkillType::Recovery ? m_CharacterRecoverSprite : m_CharacterBuffSprite;
    }
    switch (skill.m_SkillType) {
    case eSkillType::Attack_atk: return m_AtkSprite;
    case eSkillType::Attack_mgc: return m_MgcSprite;
    case eSkillType::Recovery: return m_RecoverSprite;
    case eSkillType::AssistBuff: return m_BuffSprite;
    case eSkillType::AssistDeBuff: return m_DebuffSprite;
    // Keeps whatever sprite the image has now, which on a reused icon may be that of the skill
    // shown before.
    default: return m_SkillIcon->GetSprite();
    }
}

void SkillIcon::Show(const Ref<Sprite>& sprite, const Color& tint) {
    m_SkillIcon->GetNode()->SetActive(true);
    m_SkillIcon->SetSprite(sprite);
    m_ColorGroup->ChangeColor(tint, ColorGroup::eColorBlendMode::Mul, 1);
}
