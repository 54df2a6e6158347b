/*
 * Gives party screens one way to read a slot, whatever its character comes from. The base class
 * forwards its getters to the data source that a subclass returns from GetDataBaseInternal; the
 * next layers add a weapon and then a position in a party. The template at the end stores the
 * source, both as the general type and as the concrete wrapper. A source must therefore be applied
 * before a getter that forwards to it is called.
 */
#pragma once

#include "party/view/CharacterDataWrapper.h"

class OutputCharaParam;

/// A slot that shows a character. Make it with MakeRef.
class CharacterDataController : public Shareable {
public:
    virtual ~CharacterDataController() = default;

    // Goes by the type alone and rules out just Empty and Lock; every other type, Error included,
    // counts as a character.
    static bool IsExistCharacterStatic(eCharacterDataType type) {
        return type != eCharacterDataType::Empty && type != eCharacterDataType::Lock;
    }

    // The one link between a slot and its data. It must not be null when a getter runs, because
    // Source dereferences it without a test.
    virtual const Ref<CharacterDataWrapperBase>& GetDataBaseInternal() const = 0;
    // Virtual because a slot with a weapon adds that weapon's cost: a character of 10 with a
    // weapon of 4 costs 14 there and 10 here.
    virtual int GetCost() const { return GetCharaCost(); }

    eCharacterDataType GetCharacterDataType() const { return Source().GetCharacterDataType(); }
    bool IsExistCharacter() const { return IsExistCharacterStatic(GetCharacterDataType()); }
    int64_t GetCharaMngId() const { return Source().GetMngId(); }
    int GetCharaId() const { return Source().GetCharaId(); }
    eEventQuestDropExtPlusType GetCharaEventQuestDropExtPlusType() const {
        return Source().GetCharaEventQuestDropExtPlusType();
    }
    std::optional<DropExtTable> GetCharaEventQuestDropExtTable() const {
        return Source().GetCharaEventQuestDropExtTable();
    }
    eClassType GetClassType() const { return Source().GetClassType(); }
    eRare GetRarity() const { return Source().GetRarity(); }
    int GetCharaCost() const { return Source().GetCost(); }
    int GetCharaLv() const { return Source().GetLv(); }
    int GetCharaMaxLv() const { return Source().GetMaxLv(); }
    int GetCharaLimitBreak() const { return Source().GetLimitBreak(); }
    // For an empty or locked slot this is -1, while GetArousalLv gives 0; for the player's own
    // characters the two agree.
    int GetCharaArousal() const { return Source().GetArousal(); }
    int64_t GetCharaExp() const { return Source().GetExp(); }
    int GetFriendship() const { return Source().GetFriendship(); }
    int GetArousalLv() const { return Source().GetAroualLevel(); }
    int GetDuplicatedCount() const { return Source().GetDuplicatedCount(); }

private:
    const CharacterDataWrapperBase& Source() const { return *GetDataBaseInternal(); }
};

/// A slot that also holds a weapon.
class EquipWeaponCharacterDataController : public CharacterDataController {
public:
    /// The character's and the weapon's.
    int GetCost() const override { return GetCharaCost() + GetWeaponCost(); }
    /// A default weapon costs nothing.
    int GetWeaponCost() const;

    /// The character's default weapon when the slot holds none.
    virtual int GetWeaponId() const;
    /// -1 when the slot holds none.
    virtual int GetWeaponIdNaked() const = 0;
    // Subclasses answer the pure getters from here on, because where the weapon's values are kept
    // depends on the kind of slot.
    virtual int GetWeaponSkillID() const = 0;
    virtual int8_t GetWeaponSkillExpTableID() const = 0;
    virtual int GetWeaponLv() const = 0;
    virtual int GetWeaponMaxLv() const = 0;
    virtual int64_t GetWeaponExp() const = 0;
    virtual int GetWeaponSkillLv() const = 0;
    virtual int GetWeaponSkillMaxLv() const = 0;
    virtual int64_t GetWeaponSkillTotalUseNum() const = 0;
    /// The uses still needed for the skill's next level.
    virtual int64_t GetWeaponSkillNowRemainExp() const;
    virtual int GetWeaponPassiveSkillID() const = 0;
    virtual OutputCharaParam GetWeaponParam() const;
};

/// A slot of a party.
class EquipWeaponPartyMemberController : public EquipWeaponCharacterDataController {
public:
    // Sets both numbers together, so a slot never pairs a new party with an old position; until
    // then it reports party 0, slot 0.
    void SetIndices(int party, int slot) {
        partyIndex = party;
        partySlotIndex = slot;
    }
    int GetPartyIndex() const { return partyIndex; }
    int GetPartySlotIndex() const { return partySlotIndex; }

private:
    int partyIndex = 0;
    int partySlotIndex = 0;
};

/// Holds the slot's source, which is a WrapperType unless the slot is empty or locked.
template <class ThisType, class WrapperType>
class EquipWeaponCharacterDataControllerExistExGen : public EquipWeaponPartyMemberController {
public:
    Ref<ThisType> ApplyCharacterDataEx(const Ref<CharacterDataWrapperBase>& source) {
        memberData = source;
        memberData_Ex = source.template As<WrapperType>();
        // Returns the controller itself, so making it and applying its source can be one
        // expression. The cast is valid only if ThisType is the class that derives from this
        // template.
        return RefTo(static_cast<ThisType*>(this));
    }
    const Ref<CharacterDataWrapperBase>& GetDataBaseInternal() const override { return memberData; }
    const Ref<WrapperType>& GetDataInternal() const { return memberData_Ex; }

private:
    // Two views of one source, set only in ApplyCharacterDataEx. The general one serves the base
    // getters, and the typed one gives subclasses what only WrapperType offers.
    Ref<CharacterDataWrapperBase> memberData;
    Ref<WrapperType> memberData_Ex;
};
