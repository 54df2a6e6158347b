/*
 * Describes what a slot can show through one read-only interface, so screens need not ask where a
 * character comes from. Two type tags travel with each object: one says what kind of list entry it
 * is, the other which source stands behind the character. Sources with a record build on the
 * template that holds it, and the player's characters read theirs through it. Empty and locked
 * slots share a source that answers with fixed placeholder values, so a caller can use them
 * without a null check.
 */
#pragma once

#include "character/CharacterEnums.h"

class UserCharacterData;
class UserNamedData;
enum class eEventQuestDropExtPlusType;

// Lets code that holds only the base type tell a character from other list entries before it
// casts.
enum class eEnumerationObjectDataType { Error, Chara, GachaDetail };

/// Something that a list can show.
class EnumerationObjectData {
public:
    explicit EnumerationObjectData(eEnumerationObjectDataType type) : m_EnumerationObjectType(type) {}
    virtual ~EnumerationObjectData() = default;

    eEnumerationObjectDataType GetEnumerationObjectType() const { return m_EnumerationObjectType; }

private:
    eEnumerationObjectDataType m_EnumerationObjectType;
};

// Set once in the constructor and never changed. Empty and Lock are the two values that
// IsExistCharacterStatic treats as no character.
enum class eCharacterDataType {
    Error,
    UserCharacterData,
    UserSupportData,
    OutputCharaParam,
    AfterUpgradeParam,
    AfterLimitBreakParam,
    AfterEvolutionParam,
    Empty,
    Lock
};

/// The extra drops of an event: amount by item id.
using DropExtTable = OrderedMap<int, int>;

/// What a slot shows, whether the character is the player's, is lent, or is not there. Read-only.
class CharacterDataWrapperBase : public EnumerationObjectData {
public:
    // Every character source enters lists as Chara, so subclasses choose only the character type.
    explicit CharacterDataWrapperBase(eCharacterDataType type)
        : EnumerationObjectData(eEnumerationObjectDataType::Chara), m_CharacterDataType(type) {}

    virtual int64_t GetMngId() const = 0;
    virtual int GetCharaId() const = 0;
    // Not pure, unlike its neighbours: a source that keeps quiet counts as the player's own.
    virtual eEventQuestDropExtPlusType GetCharaEventQuestDropExtPlusType() const;
    virtual eCharaNamedType GetCharaNamedType() const = 0;
    virtual eClassType GetClassType() const = 0;
    virtual eElementType GetElementType() const = 0;
    virtual eRare GetRarity() const = 0;
    virtual int GetCost() const = 0;
    virtual int GetLv() const = 0;
    virtual int GetMaxLv() const = 0;
    virtual int64_t GetExp() const = 0;
    virtual int GetLimitBreak() const = 0;
    virtual int GetArousal() const = 0;
    virtual int GetFriendship() const = 0;
    /// GetArousal, but 0 and not -1 where there is no character.
    virtual int GetAroualLevel() const = 0;
    virtual int GetDuplicatedCount() const = 0;

    eCharacterDataType GetCharacterDataType() const { return m_CharacterDataType; }
    /// Nothing unless an event quest is selected.
    std::optional<DropExtTable> GetCharaEventQuestDropExtTable() const;

private:
    eCharacterDataType m_CharacterDataType;
};

/// A source that reads one record.
template <class DataType>
class CharacterDataWrapperBaseExGen : public CharacterDataWrapperBase {
public:
    CharacterDataWrapperBaseExGen(eCharacterDataType type, Ref<DataType> record)
        : CharacterDataWrapperBase(type), data(std::move(record)) {}

    // The reference is fixed for the wrapper's life, so showing another record takes a new
    // wrapper. The getters of the player's characters dereference it without a test, so it must
    // not be null there.
    const Ref<DataType> data;
};

// Leaves the type tag to its subclasses through the inherited constructor, so several kinds of
// source can share these getters over a player's record.
class UserCharacterDataWrapperBase : public CharacterDataWrapperBaseExGen<UserCharacterData> {
public:
    using CharacterDataWrapperBaseExGen::CharacterDataWrapperBaseExGen;

    int64_t GetMngId() const override;
    int GetCharaId() const override;
    eCharaNamedType GetCharaNamedType() const override;
    eClassType GetClassType() const override;
    eElementType GetElementType() const override;
    eRare GetRarity() const override;
    int GetCost() const override;
    int GetLv() const override;
    int GetMaxLv() const override;
    int64_t GetExp() const override;
    int GetLimitBreak() const override;
    int GetArousal() const override;
    int GetFriendship() const override;
    int GetAroualLevel() const override;
    int GetDuplicatedCount() const override;

    // May be null, which GetFriendship turns into level 1.
    Ref<UserNamedData> GetUserNamedData() const;
};

/// One of the player's characters.
class UserCharacterDataWrapper : public UserCharacterDataWrapperBase {
public:
    explicit UserCharacterDataWrapper(Ref<UserCharacterData> character)
        : UserCharacterDataWrapperBase(eCharacterDataType::UserCharacterData, std::move(character)) {}
};

// The shared answers of a slot without a character: -1 for ids and levels, None for the kinds.
class CharacterDataWrapperNoExist : public CharacterDataWrapperBase {
public:
    using CharacterDataWrapperBase::CharacterDataWrapperBase;

    int64_t GetMngId() const override { return -1; }
    int GetCharaId() const override { return -1; }
    eCharaNamedType GetCharaNamedType() const override { return eCharaNamedType::None; }
    eClassType GetClassType() const override { return eClassType::None; }
    eElementType GetElementType() const override { return eElementType::None; }
    eRare GetRarity() const override { return eRare::None; }
    // 0 and not -1, because costs are added up: a party of 10, 12 and an empty slot must come to
    // 22, not 21.
    int GetCost() const override { return 0; }
    int GetLv() const override { return -1; }
    int GetMaxLv() const override { return -1; }
    int64_t GetExp() const override { return -1; }
    int GetLimitBreak() const override { return -1; }
    int GetArousal() const override { return -1; }
    int GetFriendship() const override { return -1; }
    // Differs from GetArousal on purpose of use: this one can be shown or counted directly, with
    // no test for -1.
    int GetAroualLevel() const override { return 0; }
    int GetDuplicatedCount() const override { return 0; }
};

class CharacterDataEmpty : public CharacterDataWrapperNoExist {
public:
    // Needs no arguments, since an empty slot has no record; only the type tag sets it apart from
    // a locked one.
    CharacterDataEmpty() : CharacterDataWrapperNoExist(eCharacterDataType::Empty) {}
};

/// A slot that the player cannot use yet.
class CharacterDataLocked : public CharacterDataWrapperNoExist {
public:
    CharacterDataLocked() : CharacterDataWrapperNoExist(eCharacterDataType::Lock) {}
};
