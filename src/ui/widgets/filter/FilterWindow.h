#pragma once

#include "character/tables/eTitleTypeConverter.h"
#include "data/master/TextIds.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/filter/FilterTypeData.h"

class ScrollRect;

/// Shows a list's saved filter, one cell for each category. Nothing is stored before Decide.
class FilterWindow : public UIGroup {
    COMPONENT(FilterWindow, UIGroup);

public:
    using eCellMode = FilterTypeCell::eCellMode;

    /// The labels of the kinds of present, in the order of their values.
    static constexpr eText_CommonDB FILTER_LABEL_COMMONTYPE[] = {
        eText_CommonDB::CommonType_Character, eText_CommonDB::CommonType_Weapon, eText_CommonDB::CommonType_Item,
        eText_CommonDB::CommonType_Gold, eText_CommonDB::CommonEtc};
    /// The labels of what an ability sphere raises.
    static constexpr eText_CommonDB FILTER_LABEL_ABILITYSPHERE[] = {
        eText_CommonDB::StatusHp,  eText_CommonDB::StatusAtk,  eText_CommonDB::StatusMgc,
        eText_CommonDB::StatusDef, eText_CommonDB::StatusMDef, eText_CommonDB::AbilitySphereFilterSkill};

    void Setup(UISettings::eUsingType_Filter usingType);
    void Open() override;
    void SetHeaderText(std::string_view text);

    void SetFilter(int typeIndex, bool all, const std::vector<bool>& flags);
    const Handle<FilterTypeCell>& GetFilterType(int typeIndex) const { return m_CellList.at(typeIndex); }
    std::vector<bool> GetFilterFlag(int typeIndex) const { return GetFilterType(typeIndex)->GetFilterFlagsWithAll(); }
    /// The first selected value button, or 0.
    int GetFirstChoice(int typeIndex) const;

    /// Raised once the choice is saved, before the window closes.
    Event<>& OnExecute() { return m_OnExecute; }
    void OnClickDecideButtonCallBack();
    void OnClickDefaultButtonCallBack();

private:
    void LateUpdate() override;

    void AddCell(const FilterTypeData& type);
    void ShowStoredChoice(int typeIndex);
    void LayOutCells();
    /// Keeps the stored choice as it was before Decide, and puts it back.
    void TakeSnapshot();
    void Restore() const;
    void StoreCells() const;
    /// False when it would leave a list of furniture empty.
    bool CheckFilterResult() const;

    Handle<FilterTypeCell> m_CellTemplate;
    /// Optional, for a cell of single choices; the ordinary cell serves them as well.
    Handle<FilterTypeCell> m_CellChoiceTemplate;
    Handle<FilterTypeCell> m_CellContentTitleTemplate;
    Handle<ScrollRect> m_Scroll;
    Handle<Text> m_HeaderText;

    /// Both by type index.
    std::vector<FilterTypeData> m_TypeList;
    std::vector<Handle<FilterTypeCell>> m_CellList;
    bool m_IsDirty = false;
    UISettings::eUsingType_Filter m_UsingType = UISettings::eUsingType_Filter::None;
    Event<> m_OnExecute;
    /// By category, with every value set where All was; and All by type index.
    OrderedMap<UISettings::eFilterCategory, std::vector<bool>> m_dicBeforeFilterFlags;
    std::vector<bool> m_beforeAllFlags;
    /// The playable works, in the order of the title cell's buttons.
    eTitleTypeConverter m_Conv;
};
