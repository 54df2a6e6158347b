#pragma once

// The GachaDetailDropList family: the rows of a lottery's line-up (GachaDetailDropListItemData, GachaCharacterData,
// GachaEmptyData, GachaTitleData, GachaMessageData) and their controllers (GachaDetailDropListItemDataController,
// GachaDetailDropListItemDataControllerExGen, GachaDetailDropListItemDataControllers).

#include "battle/SkillLearnData.h"
#include "character/tables/CharacterListDB.h"
#include "party/view/CharacterDataWrapper.h"

enum class eGachaDetailDropListItemDataType { Error, Character, Empty, Title, Message };

/// One row of the list of what a gacha can give.
class GachaDetailDropListItemData : public EnumerationObjectData {
public:
    explicit GachaDetailDropListItemData(eGachaDetailDropListItemDataType type)
        : EnumerationObjectData(eEnumerationObjectDataType::GachaDetail), m_GachaDetailDropListItemDataType(type) {}

    eGachaDetailDropListItemDataType GetGachaDetailDropListItemDataType() const {
        return m_GachaDetailDropListItemDataType;
    }

private:
    eGachaDetailDropListItemDataType m_GachaDetailDropListItemDataType;
};

/// A character the gacha gives, with a copy of its row of the character table.
class GachaCharacterData : public GachaDetailDropListItemData {
public:
    explicit GachaCharacterData(int charaId);

    int GetCharaId() const { return m_CharaId; }
    eCharaNamedType GetCharaNamedType() const { return cldbp.m_NamedType; }
    eClassType GetClassType() const { return cldbp.m_Class; }
    eElementType GetElementType() const { return cldbp.m_Element; }
    eRare GetRarity() const { return cldbp.m_Rare; }

    int m_CharaId = -1;
    CharacterListDB_Param cldbp;
    /// Its own skill at level 1.
    SkillLearnData usld;
    /// Not filled.
    std::vector<SkillLearnData> cslds;
};

class GachaEmptyData : public GachaDetailDropListItemData {
public:
    GachaEmptyData() : GachaDetailDropListItemData(eGachaDetailDropListItemDataType::Empty) {}
};

/// The heading of a rarity.
class GachaTitleData : public GachaDetailDropListItemData {
public:
    GachaTitleData(eRare rarity, bool isPickUpFlag)
        : GachaDetailDropListItemData(eGachaDetailDropListItemDataType::Title), rare(rarity), isPickUp(isPickUpFlag) {}

    eRare GetRarity() const { return rare; }
    bool IsPickUp() const { return isPickUp; }

    eRare rare{};
    bool isPickUp = false;
};

class GachaMessageData : public GachaDetailDropListItemData {
public:
    explicit GachaMessageData(std::string text)
        : GachaDetailDropListItemData(eGachaDetailDropListItemDataType::Message), message(std::move(text)) {}

    const std::string& GetMessage() const { return message; }

    std::string message;
};

/// One row, for the lists that show it.
class GachaDetailDropListItemDataController {
public:
    virtual ~GachaDetailDropListItemDataController() = default;
    virtual Ref<GachaDetailDropListItemData> GetGachaDetailDropListItemData() const = 0;
    /// `Error` without a record.
    eGachaDetailDropListItemDataType GetGachaDetailDropListItemDataType() const {
        const Ref<GachaDetailDropListItemData> row = GetGachaDetailDropListItemData();
        return row ? row->GetGachaDetailDropListItemDataType() : eGachaDetailDropListItemDataType::Error;
    }
};

template <class T>
class GachaDetailDropListItemDataControllerExGen : public GachaDetailDropListItemDataController {
public:
    explicit GachaDetailDropListItemDataControllerExGen(Ref<T> row) : m_GachaDetailDropListItemData(std::move(row)) {}

    Ref<GachaDetailDropListItemData> GetGachaDetailDropListItemData() const override {
        return m_GachaDetailDropListItemData;
    }
    const Ref<T>& GetGachaDetailDropListItemDataEx() const { return m_GachaDetailDropListItemData; }

private:
    Ref<T> m_GachaDetailDropListItemData;
};

/// The rows of a line-up, one controller each; a row of no known kind has none.
class GachaDetailDropListItemDataControllers {
public:
    /// An absent row becomes an empty one.
    GachaDetailDropListItemDataControllers& Setup(const std::vector<Ref<GachaDetailDropListItemData>>& rows);
    int HowManyMembers() const { return Count(m_GachaDetailDropListItemDataController); }
    Ref<GachaDetailDropListItemDataController> GetMemberEx(int index) const {
        return HasIndex(m_GachaDetailDropListItemDataController, index) ? m_GachaDetailDropListItemDataController[index]
                                                                        : nullptr;
    }

    std::vector<Ref<GachaDetailDropListItemDataController>> m_GachaDetailDropListItemDataController;
};
