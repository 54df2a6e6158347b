/*
 * Shows one party member in detail, from either the player's own character or a support character.
 * Both Apply overloads load a CharacterParamCalculator with ids, levels, friendship, abilities and
 * orb, take the computed result, fill the two cloned icons and finish in the shared ApplyParam.
 * Without character data they call Clear, which hides the character object, and IsShown reads that
 * same state back.
 */
#include "party/ui/PartyDetailCharaPanel.h"

#include "character/CharacterParamCalculator.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserSupportData.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/marks/KindIcons.h"
#include "weapon/AbilityParam.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(PartyDetailCharaPanel, m_CharaObj, m_CharaIconCloner, m_WeaponIconCloner, m_ElementIcon, m_ClassIcon,
       m_CharaNameText, m_LvText, m_CostText, m_CharaStatus);
// Apply, Clear and IsShown use this object without a check, whereas the icons and the status rows
// are tested before use.
REQUIRED(PartyDetailCharaPanel, m_CharaObj);

namespace {

// A cloner that is not set gives an empty handle, so callers need only the one test on the result.
template <class T>
Handle<T> Cloned(const Handle<TemplateCloner>& cloner) {
    return cloner ? cloner->GetInst<T>() : Handle<T>();
}

// Having no orb is passed on as -1 for both id and level, so the two values are always set
// together.
void ApplyOrb(CharacterParamCalculator& calculator, const Ref<UserMasterOrbData>& orb) {
    calculator.SetOrbID(orb ? orb->OrbID() : -1).SetOrbLv(orb ? orb->Lv() : -1);
}

} // namespace

// The weapon's part appears only above 0: costs 12 and 3 give " 12+ 3", while 12 and 0 give just "
// 12". The padding keeps the digits in place from one member to the next.
std::string PartyDetailCharaPanel::CostText(int charaCost, int weaponCost) {
    std::string text = Format("{0,3}", charaCost);
    if (weaponCost > 0) {
        text += "+" + Format("{0,2}", weaponCost);
    }
    return text;
}

// Pads both numbers to three places, so level 5 of 50 reads "  5 /  50".
std::string PartyDetailCharaPanel::LevelText(int lv, int maxLv) {
    return Format("{0,3}", lv) + " / " + Format("{0,3}", maxLv);
}

// Gathers the member from separate pieces of the player's data. Only the character is required;
// weapon, orb and abilities may each be null and are then replaced by neutral values or left out.
void PartyDetailCharaPanel::Apply(const Ref<UserCharacterData>& userCharaData,
                                  const Ref<UserWeaponData>& userWeaponData, const Ref<UserMasterOrbData>& userOrbData,
                                  const Ref<UserAbilityData>& userAbilityData) {
    if (!userCharaData) {
        Clear();
        return;
    }
    m_CharaObj->SetActive(true);
    const CharacterParam& chara = *userCharaData->Param();
    // No weapon becomes id -1 with level 0, and the same pair goes to the calculator, the weapon
    // icon and ApplyParam.
    const int weaponID = userWeaponData ? userWeaponData->Param()->WeaponID() : -1;
    const int weaponLv = userWeaponData ? userWeaponData->Param()->Lv() : 0;
    // Friendship is kept per named type, not per character, so it needs its own lookup and counts
    // as 0 when there is no entry.
    const auto named = UserDataManager::Current().GetUserNamedData(chara.NamedType());
    CharacterParamCalculator calculator;
    calculator.SetCharaID(chara.CharaID())
        .SetCharaLv(chara.Lv())
        .SetCharaExp(chara.Exp())
        .SetWeaponID(weaponID)
        .SetWeaponLv(weaponLv)
        .SetArousalLv(chara.ArousalLv())
        .SetFriendship(named ? named->FriendShip() : 0);
    // Without ability data the calculator simply keeps its own default for the equipped items.
    if (userAbilityData) {
        calculator.SetAbilityEquipItemIDs(userAbilityData->Param()->EquipItemIDs());
    }
    ApplyOrb(calculator, userOrbData);
    // Has to follow all the setters, the orb's included, since the result is taken once and then
    // displayed.
    const OutputCharaParam param = calculator.Calc(eCharaParamCalc::All);
    if (const auto icon = Cloned<CharaIconWithFrame>(m_CharaIconCloner)) {
        icon->ApplyCharaMngID(userCharaData->MngID());
    }
    if (const auto icon = Cloned<WeaponIconWithFrame>(m_WeaponIconCloner)) {
        icon->SetMode(WeaponIconWithFrame::eMode::NakedBGOnly);
        icon->Apply(weaponID, weaponLv);
    }
    ApplyParam(chara.CharaID(), weaponID, chara.MaxLv(), chara.Cost(), param);
}

// A support character carries its weapon, abilities and friendship in its own data, so nothing is
// looked up among the player's belongings. Only the orb comes separately.
void PartyDetailCharaPanel::Apply(const Ref<UserSupportData>& userSupportData,
                                  const Ref<UserMasterOrbData>& userOrbData) {
    if (!userSupportData) {
        Clear();
        return;
    }
    m_CharaObj->SetActive(true);
    const UserSupportData& support = *userSupportData;
    CharacterParamCalculator calculator;
    calculator.SetCharaID(support.CharaID())
        .SetCharaLv(support.Lv())
        .SetCharaExp(support.Exp())
        .SetWeaponID(support.WeaponID())
        .SetWeaponLv(support.WeaponLv())
        .SetArousalLv(support.ArousalLv())
        .SetAbilityEquipItemIDs(support.AbilityEquipItemIDs())
        .SetFriendship(support.FriendShip());
    ApplyOrb(calculator, userOrbData);
    const OutputCharaParam param = calculator.Calc(eCharaParamCalc::All);
    if (const auto icon = Cloned<CharaIconWithFrame>(m_CharaIconCloner)) {
        // Takes the support data itself, where the player's own character is given to the icon by
        // its managed id.
        icon->ApplySupport(userSupportData);
    }
    if (const auto icon = Cloned<WeaponIconWithFrame>(m_WeaponIconCloner)) {
        icon->SetMode(WeaponIconWithFrame::eMode::NakedBGOnly);
        icon->Apply(support.WeaponID(), support.WeaponLv());
    }
    ApplyParam(support.CharaID(), support.WeaponID(), support.MaxLv(), support.Cost(), param);
}

// The common end of both overloads. Name, element and class come from the master table by charaID,
// while the maximum level and the cost are handed in by the caller.
void PartyDetailCharaPanel::ApplyParam(int charaID, int weaponID, int maxLv, int charaCost,
                                       const OutputCharaParam& param) {
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    const CharacterListDB_Param& chara = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    // The nullable lookup lets a member without a weapon through: id -1 may find no row, and the
    // weapon cost is then 0.
    const WeaponListDB_Param* weapon = WeaponListDB_Ext::GetParamNullable(db.GetWeaponListDB(), weaponID);
    if (m_ElementIcon) {
        m_ElementIcon->Apply(chara.m_Element);
    }
    if (m_ClassIcon) {
        m_ClassIcon->Apply(chara.m_Class);
    }
    OptionalPart::Write(m_CharaNameText, chara.m_Name);
    OptionalPart::Write(m_CostText, CostText(charaCost, weapon ? weapon->m_Cost : 0));
    // The level shown is the calculator's, so it agrees with the status values written below from
    // the same result.
    OptionalPart::Write(m_LvText, LevelText(param.Lv(), maxLv));
    if (m_CharaStatus) {
        m_CharaStatus->Apply(param.ToIntsForCharaStatus());
    }
}

// Only hides the object; the old texts and icons stay in place until the next Apply overwrites
// them.
void PartyDetailCharaPanel::Clear() {
    m_CharaObj->SetActive(false);
}

bool PartyDetailCharaPanel::IsShown() const {
    return m_CharaObj->IsActiveSelf();
}
