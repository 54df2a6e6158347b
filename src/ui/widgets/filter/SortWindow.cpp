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

struct SortKey {
    constexpr SortKey(eText_CommonDB label, auto key) : label(label), value(static_cast<uint16_t>(key)) {}

    eText_CommonDB label;
    uint16_t value;
};

constexpr SortKey CHARALIST_SORT[] = {
    {SortOrderLv, CharaKey::Level},     {SortOrderRare, CharaKey::Rare},   {SortOrderArousal, CharaKey::Arousal},
    {Friendship, CharaKey::FriendShip}, {SortOrderTitle, CharaKey::Title}, {SortOrderGetTime, CharaKey::GetTime},
    {SortOrderHp, CharaKey::Hp},        {SortOrderAtk, CharaKey::Atk},     {SortOrderMgc, CharaKey::Mgc},
    {SortOrderDef, CharaKey::Def},      {SortOrderMDef, CharaKey::MDef},   {SortOrderSpd, CharaKey::Spd}};
constexpr SortKey WEAPONLIST_SORT[] = {
    {SortOrderLv, WeaponKey::Level},        {SortOrderRare, WeaponKey::Rare},   {SortOrderCost, WeaponKey::Cost},
    {SortOrderHaveNum, WeaponKey::HaveNum}, {SortOrderGetTime, WeaponKey::Get}, {SortOrderAtk, WeaponKey::Atk},
    {SortOrderMgc, WeaponKey::Mgc},         {SortOrderDef, WeaponKey::Def},     {SortOrderMDef, WeaponKey::MDef}};
constexpr SortKey SUPPORT_SORT[] = {
    {SortOrderLv, SupportKey::Level},  {SortOrderRare, SupportKey::Rare}, {SortOrderHp, SupportKey::HP},
    {SortOrderAtk, SupportKey::Atk},   {SortOrderMgc, SupportKey::Mgc},   {SortOrderDef, SupportKey::Def},
    {SortOrderMDef, SupportKey::MDef}, {SortOrderSpd, SupportKey::Spd}};
/// By list.
constexpr std::array<std::span<const SortKey>, UISettings::USING_TYPE_SORT_NUM> KEYS{CHARALIST_SORT, WEAPONLIST_SORT,
                                                                                     SUPPORT_SORT};

void Select(const std::vector<Handle<FilterButton>>& buttons, int idx) {
    for (const Handle<FilterButton>& button : buttons) {
        button->SetDecided(button->Idx() == idx);
    }
}

} // namespace

void SortWindow::Setup(UISettings::eUsingType_Sort usingType) {
    const DatabaseManager& db = DatabaseManager::Current();
    const std::span<const SortKey> keys = KEYS.at(ToInt(usingType));
    const int inFirstRow = (Count(keys) + 1) / 2;
    m_UsingType = usingType;
    m_OrderValueList.clear();
    for (int idx = 0; idx < Count(keys); ++idx) {
        m_OrderValueList.push_back(keys[idx].value);
        m_OrderKeyButtonList.push_back(m_ButtonTemplate->CreateCopy(
            idx < inFirstRow ? m_ButtonParent : m_ButtonParentLow, idx, db.GetTextCommon(keys[idx].label),
            Bind(this, &SortWindow::OnClickSortKeyButtonCallBack)));
    }
    for (const eText_CommonDB label : {SortOrderASC, SortOrderDESC}) {
        m_OrderTypeButtonList.push_back(
            m_ButtonTemplate->CreateCopy(m_OrderParent, Count(m_OrderTypeButtonList), db.GetTextCommon(label),
                                         Bind(this, &SortWindow::OnClickSortOrderTypeButtonCallBack)));
    }
    const UISettings& settings = *GameSystem::Inst()->GetUISettings();
    SetOrderValue(settings.GetSortParamValue(usingType));
    SetOrderType(settings.GetSortParamOrderType(usingType));
}

void SortWindow::Open() {
    m_WindowStatus.m_FooterType = eFooterType::None;
    Super::Open();
}

void SortWindow::SetOrderValue(uint16_t value) {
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
    settings.SetSortParamOrderType(m_UsingType, m_SortOrderType);
    settings.SetSortParamValue(m_UsingType, m_SortOrderValue);
    settings.Save();
    m_OnExecute();
    Close();
}

void SortWindow::OnClickDefaultButtonCallBack() {
    SetOrderValue(0);
    SetOrderType(UISettings::eSortOrderType::Ascending);
}
