/*
 * Fills list lines that show an icon, a name and a description looked up in the master data. Icons
 * are borrowed from pools, and a line keeps its icon between fills of the same kind, so that
 * refilling it does not ask the pool again. A status line can hold a state icon and a passive icon
 * under one parent; Apply and ApplyPassive each hide the other's. Clear ends the loan, while a
 * help line takes its icon in Setup.
 */
#include "battle/ui/BattleStatusWindowStatusChange.h"

#include "battle/ui/BattleIcons.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapon/AbilityUtility.h"

FIELDS(BattleStatusWindowStatusChange, m_IconParent, m_NameText, m_DescriptText);
REQUIRED(BattleStatusWindowStatusChange, m_IconParent, m_NameText, m_DescriptText);
FIELDS(BattleHelpIconDescript, m_IconLocator, m_NameText, m_DescriptText);
REQUIRED(BattleHelpIconDescript, m_IconLocator, m_NameText, m_DescriptText);
FIELDS(BattleHelpIconDescriptTitle, m_Image, m_SpriteAbnormal, m_SpriteBuffDebuff, m_SpriteOther);
// The three sprites are bound above but, unlike the image, not required.
REQUIRED(BattleHelpIconDescriptTitle, m_Image);

namespace {

// Keep::Local carries the icon's old local position and scale over to the new parent, so both are
// reset here.
void PlaceUnder(const Handle<Node>& icon, const Handle<Node>& parent) {
    icon->SetParent(parent, Keep::Local);
    icon->SetLocalPosition({});
    icon->SetLocalScale(Vector3::One());
}

std::string Bracketed(std::string_view name) {
    return DatabaseManager::Current().GetTextCommon(eText_CommonDB::BattleHelpIconDescriptName, name);
}

const StateIconListDB_Param& StateRow(eStateIconType type) {
    return StateIconListDB_Ext::GetParam(DatabaseManager::Current().GetStateIconListDB(), type);
}

} // namespace

void BattleStatusWindowStatusChange::Apply(eStateIconType stateIconType, const Handle<StateIconOwner>& stateIconOwner) {
    m_StateIconOwner = stateIconOwner;
    HidePassiveIcon();
    // The icon is taken once and reused on later fills; a fresh line given no owner gets its texts
    // without an icon.
    if (!m_StateIcon && stateIconOwner) {
        m_StateIcon = stateIconOwner->ScoopEmptyIcon();
        PlaceUnder(m_StateIcon->GetNode(), m_IconParent);
    }
    if (m_StateIcon) {
        m_StateIcon->GetNode()->SetActive(true);
        m_StateIcon->Apply(stateIconType);
    }
    const StateIconListDB_Param& row = StateRow(stateIconType);
    m_NameText->SetText(Bracketed(row.m_IconName));
    m_DescriptText->SetText(row.m_Descript);
}

void BattleStatusWindowStatusChange::ApplyPassive(const std::optional<BattlePassiveSkill::Source>& source,
                                                  const Handle<PassiveIconOwner>& passiveIconOwner) {
    // A line that showed a passive of the other pool gives that icon back first, so that each pool keeps its own.
    if (m_PassiveIcon && m_PassiveIconOwner && m_PassiveIconOwner != passiveIconOwner) {
        // The exchange empties the handle in the same step, so the check further down finds no
        // icon and takes one from the new pool. A line going from a weapon source to an ability
        // source passes through here.
        m_PassiveIconOwner->SinkEmptyIcon(std::exchange(m_PassiveIcon, {}));
    }
    m_PassiveIconOwner = passiveIconOwner;
    if (m_StateIcon) {
        m_StateIcon->GetNode()->SetActive(false);
    }
    if (!source) {
        m_NameText->SetText("");
        m_DescriptText->SetText("");
        return;
    }
    if (!m_PassiveIcon && passiveIconOwner) {
        m_PassiveIcon = passiveIconOwner->ScoopEmptyIcon();
        PlaceUnder(m_PassiveIcon, m_IconParent);
    }
    if (m_PassiveIcon) {
        m_PassiveIcon->SetActive(true);
    }
    const DatabaseManager& db = DatabaseManager::Current();
    // For an ability the source value is the key into the item table; other source types share one
    // common text as their name. The description comes from the source in both cases.
    const std::string name = source->m_SourceType == BattlePassiveSkill::eSourceType::Ability
                                 ? ItemListDB_Ext::GetParam(db.GetItemListDB(), source->m_SourceValue).m_Name
                                 : db.GetTextCommon(eText_CommonDB::BattleStatusWindowPassive);
    m_NameText->SetText(Bracketed(name));
    m_DescriptText->SetText(source->m_SkillDetail);
}

void BattleStatusWindowStatusChange::ApplyAbilityForStatusUI(const AbilityDefine::AbilityPassiveSet& abilityPassiveSet,
                                                             const Handle<Node>& iconTemplate) {
    // Without a template the icon stays as it is and the texts alone change.
    if (iconTemplate) {
        // A line that is filled again shows one icon; one taken from a pool goes back there rather than away.
        if (m_PassiveIcon && m_PassiveIconOwner) {
            m_PassiveIconOwner->SinkEmptyIcon(m_PassiveIcon);
        } else if (m_PassiveIcon) {
            m_PassiveIcon->Destroy();
        }
        // An icon with no owner counts as the line's own: Clear leaves it in place, and the next
        // fill from a template destroys it.
        m_PassiveIconOwner = {};
        m_PassiveIcon = iconTemplate->Clone(m_IconParent);
        m_PassiveIcon->SetLocalPosition(Vector3{});
        m_PassiveIcon->SetLocalScale(Vector3::One());
        m_PassiveIcon->SetActive(true);
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string& itemName = ItemListDB_Ext::GetParam(db.GetItemListDB(), abilityPassiveSet.m_ItemID).m_Name;
    m_NameText->SetText(Bracketed(itemName));
    m_DescriptText->SetText(AbilityUtility::GetAbilitySphereDescription(abilityPassiveSet.m_ItemID).value_or(""));
}

// Hides the icon without giving it back, so the line can show it again later.
void BattleStatusWindowStatusChange::HidePassiveIcon() {
    if (m_PassiveIcon) {
        m_PassiveIcon->SetActive(false);
    }
}

void BattleStatusWindowStatusChange::Clear() {
    if (m_StateIcon && m_StateIconOwner) {
        m_StateIconOwner->SinkEmptyIcon(m_StateIcon);
    }
    // Emptied so that the next Apply takes a new icon instead of drawing on one that has gone back
    // to the pool.
    m_StateIcon = {};
    // An icon made from a template is the line's own and stays.
    if (m_PassiveIcon && m_PassiveIconOwner) {
        m_PassiveIconOwner->SinkEmptyIcon(m_PassiveIcon);
        m_PassiveIcon = {};
    }
}

// Call it once, with an owner that is set, before the first Apply, which uses the icon unchecked.
// A second call would take another icon.
void BattleHelpIconDescript::Setup(const Handle<StateIconOwner>& owner) {
    m_Owner = owner;
    m_StateIcon = owner->ScoopEmptyIcon();
    PlaceUnder(m_StateIcon->GetNode(), m_IconLocator);
}

void BattleHelpIconDescript::Apply(eStateIconType type) {
    m_StateIcon->GetNode()->SetActive(true);
    m_StateIcon->Apply(type);
    const StateIconListDB_Param& row = StateRow(type);
    m_NameText->SetText(Bracketed(row.m_IconName));
    m_DescriptText->SetText(row.m_Descript);
}

void BattleHelpIconDescriptTitle::Apply(eStateIconCategory category) {
    switch (category) {
    case eStateIconCategory::Abnormal: m_Image->SetSprite(m_SpriteAbnormal); break;
    case eStateIconCategory::BuffDebuff: m_Image->SetSprite(m_SpriteBuffDebuff); break;
    case eStateIconCategory::Other: m_Image->SetSprite(m_SpriteOther); break;
    // Any other category leaves the current picture in place.
    default: break;
    }
}
