/*
 * Builds the buttons of a sort dialog from fixed tables of labels and keys, and holds the player's
 * pick in the window until it is confirmed. Setup picks the tables for a list, copies the button
 * template and marks the choice read from UISettings. A click passes a button's position, which
 * m_OrderValueList turns into the key to store, so position and key are separate numbers. Decide
 * writes the key and the order back and saves them, while Default only changes what is marked.
 */
#include "ui/widgets/filter/SortWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "system/GameSystem.h"
#include "ui/widgets/filter/FilterTypeCell.h"

FIELDS(SortWindow, m_ButtonTemplate, m_ButtonParent, m_ButtonParentLow, m_OrderParent);
REQUIRED(SortWindow, m_ButtonTemplate, m_ButtonParent, m_ButtonParentLow, m_OrderParent);
METHODS(SortWindow, OnClickDecideButtonCallBack, OnClickCancelButtonCallBack, OnClickDefaultButtonCallBack);

namespace {

using enum eText_CommonDB;
using CharaKey = UISettings::eSortValue_Chara;
using WeaponKey = UISettings::eSortValue_Weapon;
using SupportKey = UISettings::eSortValue_Support;

// The label of each key button, and the key that it selects, position by position.
constexpr eText_CommonDB CHARALIST_SORT[] = {SortOrderLv,    SortOrderRare,    SortOrderArousal, Friendship,
                                             SortOrderTitle, SortOrderGetTime, SortOrderHp,      SortOrderAtk,
                                             SortOrderMgc,   SortOrderDef,     SortOrderMDef,    SortOrderSpd};
// Buttons stand in display order, not in that of the enum: Arousal is 13 but sits at position 2,
// and FriendShip is 12 but sits at 3. Cost and EventDrop have no button.
constexpr CharaKey CHARALIST_ORDER_VALUE[] = {
    CharaKey::Level, CharaKey::Rare, CharaKey::Arousal, CharaKey::FriendShip, CharaKey::Title, CharaKey::GetTime,
    CharaKey::Hp,    CharaKey::Atk,  CharaKey::Mgc,     CharaKey::Def,        CharaKey::MDef,  CharaKey::Spd};
constexpr eText_CommonDB WEAPONLIST_SORT[] = {SortOrderLv,      SortOrderRare,    SortOrderCost,
                                              SortOrderHaveNum, SortOrderGetTime, SortOrderAtk,
                                              SortOrderMgc,     SortOrderDef,     SortOrderMDef};
constexpr WeaponKey WEAPONLIST_ORDER_VALUE[] = {WeaponKey::Level,   WeaponKey::Rare, WeaponKey::Cost,
                                                WeaponKey::HaveNum, WeaponKey::Get,  WeaponKey::Atk,
                                                WeaponKey::Mgc,     WeaponKey::Def,  WeaponKey::MDef};
constexpr eText_CommonDB SUPPORT_SORT[] = {SortOrderLv,  SortOrderRare, SortOrderHp,   SortOrderAtk,
                                           SortOrderMgc, SortOrderDef,  SortOrderMDef, SortOrderSpd};
// Cost is left out, so from HP on a position is one less than the key: HP is 3 in the enum and 2
// here.
constexpr SupportKey SUPPORT_ORDER_VALUE[] = {SupportKey::Level, SupportKey::Rare, SupportKey::HP,   SupportKey::Atk,
                                              SupportKey::Mgc,   SupportKey::Def,  SupportKey::MDef, SupportKey::Spd};
// These catch a key without a label or the reverse, but not entries swapped in one table alone,
// which would put a label on the wrong key.
static_assert(std::size(CHARALIST_SORT) == std::size(CHARALIST_ORDER_VALUE));
static_assert(std::size(WEAPONLIST_SORT) == std::size(WEAPONLIST_ORDER_VALUE));
static_assert(std::size(SUPPORT_SORT) == std::size(SUPPORT_ORDER_VALUE));

struct SortKeys {
    // A view of one of the constant tables above. The values are copied instead, because each list
    // has its own enum and the window keeps plain numbers.
    std::span<const eText_CommonDB> labels;
    std::vector<uint16_t> values;
};

template <class Key, size_t N>
SortKeys KeysOf(std::span<const eText_CommonDB> labels, const Key (&values)[N]) {
    SortKeys keys{labels, {}};
    for (const Key value : values) {
        keys.values.push_back(static_cast<uint16_t>(value));
    }
    return keys;
}

// Gives no keys for None. Setup needs one of the three lists, because SetOrderValue relies on at
// least one key.
SortKeys KeysOf(UISettings::eUsingType_Sort list) {
    switch (list) {
    case UISettings::eUsingType_Sort::CharaListView: return KeysOf(CHARALIST_SORT, CHARALIST_ORDER_VALUE);
    case UISettings::eUsingType_Sort::WeaponList: return KeysOf(WEAPONLIST_SORT, WEAPONLIST_ORDER_VALUE);
    case UISettings::eUsingType_Sort::SupportSelect: return KeysOf(SUPPORT_SORT, SUPPORT_ORDER_VALUE);
    default: return {};
    }
}

void Select(const std::vector<Handle<FilterButton>>& buttons, int idx) {
    for (const Handle<FilterButton>& button : buttons) {
        button->SetDecided(button->Idx() == idx);
    }
}

} // namespace

void SortWindow::Setup(UISettings::eUsingType_Sort usingType) {
    const DatabaseManager& db = DatabaseManager::Current();
    const SortKeys keys = KeysOf(usingType);
    // 6, 5 and 4 of the 12, 9 and 8 keys.
    const int inFirstRow = (Count(keys.values) + 1) / 2;
    m_UsingType = usingType;
    m_OrderValueList.clear();
    for (int idx = 0; idx < Count(keys.values); ++idx) {
        m_OrderValueList.push_back(keys.values[idx]);
        // The index runs on through both rows, so it is also the position in m_OrderValueList. Of
        // the 9 weapon keys, 0 to 4 go to m_ButtonParent and 5 to 8 to m_ButtonParentLow.
        m_OrderKeyButtonList.push_back(m_ButtonTemplate->CreateCopy(
            idx < inFirstRow ? m_ButtonParent : m_ButtonParentLow, idx, db.GetTextCommon(keys.labels[idx]),
            Bind(this, &SortWindow::OnClickSortKeyButtonCallBack)));
    }
    // The count is taken before the copy is added, so ascending gets 0 and descending 1, the
    // values of eSortOrderType that a click is cast back to.
    for (const eText_CommonDB label : {SortOrderASC, SortOrderDESC}) {
        m_OrderTypeButtonList.push_back(
            m_ButtonTemplate->CreateCopy(m_OrderParent, Count(m_OrderTypeButtonList), db.GetTextCommon(label),
                                         Bind(this, &SortWindow::OnClickSortOrderTypeButtonCallBack)));
    }
    // Comes last, because SetOrderValue searches the filled key list and both calls mark buttons
    // that must already exist.
    const UISettings& settings = *GameSystem::Inst()->GetUISettings();
    SetOrderValue(settings.GetSortParamValue(usingType));
    SetOrderType(settings.GetSortParamOrderType(usingType));
}

void SortWindow::Open() {
    m_WindowStatus.m_FooterType = eFooterType::None;
    Super::Open();
}

void SortWindow::SetOrderValue(uint16_t value) {
    // The key is then read from the list and not from the argument, so an unknown one is replaced:
    // a stored support key 2, Cost, is not found, falls back to position 0 and becomes Level.
    const int idx = std::max(IndexOf(m_OrderValueList, value), 0);
    m_SortOrderValue = m_OrderValueList.at(idx);
    Select(m_OrderKeyButtonList, idx);
}

void SortWindow::SetOrderType(UISettings::eSortOrderType type) {
    m_SortOrderType = type;
    Select(m_OrderTypeButtonList, ToInt(type));
}

void SortWindow::OnClickDecideButtonCallBack() {
    UISettings& settings = *GameSystem::Inst()->GetUISettings();
    // Both halves go in before the single Save, and the event comes after it, so a listener that
    // asks UISettings gets the new choice.
    settings.SetSortParamOrderType(m_UsingType, m_SortOrderType);
    settings.SetSortParamValue(m_UsingType, m_SortOrderValue);
    settings.Save();
    m_OnExecute();
    Close();
}

void SortWindow::OnClickDefaultButtonCallBack() {
    // 0 is Level in all three key enums, and the first button of each list.
    SetOrderValue(0);
    SetOrderType(UISettings::eSortOrderType::Ascending);
}
