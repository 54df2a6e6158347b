#pragma once

#include "character/tables/CharacterListDB.h"
#include "party/view/CharacterDataWrapper.h"

class SkillLearnData;
class UserSupportData;
struct WeaponListDB_Param;

/// A character that another player, or the quest, lends. One made for no record must not be asked about it.
class UserSupportDataWrapper : public CharacterDataWrapperBaseExGen<UserSupportData> {
public:
    explicit UserSupportDataWrapper(Ref<UserSupportData> support);

    int64_t GetMngId() const override;
    int GetCharaId() const override;
    /// Follows the supporter chosen for the quest, not the record.
    eEventQuestDropExtPlusType GetCharaEventQuestDropExtPlusType() const override;
    eCharaNamedType GetCharaNamedType() const override { return cldbp.m_NamedType; }
    eClassType GetClassType() const override { return cldbp.m_Class; }
    eElementType GetElementType() const override { return cldbp.m_Element; }
    eRare GetRarity() const override { return cldbp.m_Rare; }
    int GetCost() const override;
    int GetLv() const override;
    int GetMaxLv() const override;
    int64_t GetExp() const override;
    int GetLimitBreak() const override;
    int GetArousal() const override;
    int GetFriendship() const override;
    int GetAroualLevel() const override { return GetArousal(); }
    int GetDuplicatedCount() const override;

    /// -1 when it carries none.
    int GetWeaponIdNaked() const;
    /// The default weapon when it carries none; the limits below are that weapon's too.
    int GetWeaponId() const;
    int GetWeaponLv() const;
    int64_t GetWeaponExp() const { return 0; }
    int GetWeaponSkillLv() const;
    const WeaponListDB_Param& GetWeaponListDBParam() const;
    int GetWeaponMaxLv() const;
    int GetWeaponSkillID() const;
    int8_t GetWeaponSkillExpTableID() const;
    int GetWeaponSkillMaxLv() const;
    int GetWeaponPassiveSkillID() const;

    /// The card's row.
    CharacterListDB_Param cldbp;
    /// The unique skill, and the class skills.
    Ref<SkillLearnData> usld;
    std::vector<Ref<SkillLearnData>> cslds;
};
