/*
 * Lists what the town gives as rows cloned from templates: gold production first, then the buffs
 * by class, element and work. Open rebuilds the rows through Apply before it plays the window in.
 * Apply destroys the rows recorded in m_ItemList and clones new ones under m_Parent, so each added
 * row has to be recorded there. A buff section gets its title only when one of its groups has an
 * entry, and a no-effect row is added when there are no buffs at all.
 */
#include "town/ui/TownBufWindow.h"

#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"

FIELDS(TownBuffItem, m_TitleTextObj, m_ValueTextObj);
REQUIRED(TownBuffItem, m_TitleTextObj);
FIELDS(TownBufWindow, m_Parent, m_NoEffectTemplate, m_TownBuffItemTitleTemplate, m_TownBuffItemTemplate);
REQUIRED(TownBufWindow, m_Parent, m_NoEffectTemplate, m_TownBuffItemTitleTemplate, m_TownBuffItemTemplate);
METHODS(TownBufWindow, OnCancelButtonCallBack);

namespace {

const std::string& CommonText(eText_CommonDB id) {
    return DatabaseManager::Current().GetTextCommon(id);
}

// Relies on the text ids of a family standing in the same order as the enum they name: an offset
// of 2 gives the second id after the base. Reordering either side would pair rows with the wrong
// names.
eText_CommonDB Offset(eText_CommonDB base, int by) {
    return static_cast<eText_CommonDB>(ToInt(base) + by);
}

/// The kinds below this are stats; from it on, resistances to the elements.
constexpr int FIRST_RESISTANCE = ToInt(eTownObjectBuffType::ResistFire);

} // namespace

void TownBuffItem::Apply(const std::string& title, const std::string& value) {
    m_TitleTextObj->SetText(title);
    // The value text is optional, since a section title has no value to show.
    if (m_ValueTextObj) {
        m_ValueTextObj->SetText(value);
    }
}

void TownBufWindow::Open() {
    // Apply reads the tables and the town's data, so it is skipped until the game is available;
    // the window still opens, with the rows it had.
    if (GameSystem::Inst() && GameSystem::Inst()->IsAvailable()) {
        Apply();
    }
    UIGroup::Open();
}

Handle<Node> TownBufWindow::AddRow(const Handle<Node>& source, const std::string& title, const std::string& value) {
    const Handle<Node> row = source->Clone(m_Parent, Keep::Local);
    // Switched on explicitly, so the row shows even where its template is kept hidden.
    row->SetActive(true);
    if (const auto item = row->GetComponent<TownBuffItem>()) {
        item->Apply(title, value);
    }
    // The next Apply can only remove rows it finds in this list.
    m_ItemList.push_back(row);
    return row;
}

void TownBufWindow::AddTitle(const std::string& title) {
    AddRow(m_TownBuffItemTitleTemplate, title, "");
}

void TownBufWindow::AddObj(const std::string& title, const std::string& value) {
    AddRow(m_TownBuffItemTemplate, title, value);
}

std::string TownBufWindow::BuffValueText(const TownBuff::BuffParam& param) {
    const int kind = ToInt(param.m_Type);
    // A stat's kind is itself the offset from the HP text. A resistance counts from ResistFire
    // instead, so ResistFire gives offset 0 and the fire text, followed by the suffix; a value of
    // 5 then ends the row with "+5%".
    std::string text = kind < FIRST_RESISTANCE
                           ? CommonText(Offset(eText_CommonDB::StatusHp, kind))
                           : CommonText(Offset(eText_CommonDB::ElementFire, kind - FIRST_RESISTANCE)) + "耐性";
    return text + "+" + Format("{0}", param.m_Val) + "%";
}

void TownBufWindow::AddObj(const std::string& title, const TownBuff::BuffParam& param) {
    AddObj(title, BuffValueText(param));
}

void TownBufWindow::Apply() {
    const TownBuff buffs = TownBuff::CalcTownBuff();
    for (const Handle<Node>& row : m_ItemList) {
        // A row whose node has already gone is passed over.
        if (row) {
            row->Destroy();
        }
    }
    m_ItemList.clear();

    if (const int64_t gold = TownBuff::CalcTownGold(); gold > 0) {
        AddTitle(CommonText(eText_CommonDB::TownBuffWindowCategoryProduction));
        AddObj(CommonText(eText_CommonDB::TownBuffWindowGold),
               UIUtility::GoldValueToString(gold, true) + CommonText(eText_CommonDB::TownBuffWindowMinute));
    }

    // Only buff entries set this. The gold row leaves it false, so a town with production but no
    // buffs shows both the gold and the no-effect row.
    bool anyBuff = false;
    // A section's title comes before its first group with an entry.
    const auto addGroup = [&](bool& titled, eText_CommonDB section, const std::string& rowTitle,
                              const std::vector<TownBuff::BuffParam>& entries) {
        // An empty group leaves the flag alone, so the title waits for the next group of the
        // section that has entries.
        if (entries.empty()) {
            return;
        }
        if (!titled) {
            AddTitle(CommonText(section));
            titled = true;
        }
        for (const TownBuff::BuffParam& entry : entries) {
            AddObj(rowTitle, entry);
            anyBuff = true;
        }
    };
    using enum eTownObjectBuffTargetConditionType;
    bool classTitled = false;
    // Both ends are included, and the class value doubles as the offset from the fighter's text
    // id.
    for (int cls = ToInt(eClassType::Fighter); cls <= ToInt(eClassType::Alchemist); ++cls) {
        addGroup(classTitled, eText_CommonDB::TownBuffWindowCategoryClass,
                 CommonText(Offset(eText_CommonDB::TownBuffWindowClassFighter, cls)),
                 buffs.GetBuffData(ClassType, cls));
    }
    bool elementTitled = false;
    for (int i = 0; i < Count(UIDefine::ELEMENT_SORT); ++i) {
        // The rows follow the display order, so the index is turned into the element before it
        // picks a text or a buff.
        const int element = ToInt(UIUtility::ElementSortIdxToEnum(i));
        // An element's buff kind lies as far above ResistFire as the element's value lies above 0,
        // the reverse of the subtraction in BuffValueText.
        addGroup(elementTitled, eText_CommonDB::TownBuffWindowCategoryElement,
                 CommonText(Offset(eText_CommonDB::TownBuffWindowElementFire, element)),
                 buffs.GetTypeData(None, static_cast<eTownObjectBuffType>(element + FIRST_RESISTANCE)));
    }
    bool workTitled = false;
    eTitleTypeConverter works;
    works.Setup();
    // Works are walked in their display order; the title type is needed only to look up the buffs.
    for (int order = 0; order < works.HowManyTitles(); ++order) {
        addGroup(workTitled, eText_CommonDB::TownBuffWindowCategoryContent,
                 works.ConvertFromOrderToTitleName(order) + CommonText(eText_CommonDB::TownBuffWindowContentUpgrade),
                 buffs.GetBuffData(TitleType, ToInt(works.ConvertFromOrderToTitleType(order))));
    }
    if (!anyBuff) {
        // This row takes no texts, so it does not go through AddRow, but it is recorded all the
        // same so that the next Apply removes it.
        const Handle<Node> row = m_NoEffectTemplate->Clone(m_Parent, Keep::Local);
        row->SetActive(true);
        m_ItemList.push_back(row);
    }
}

void TownBufWindow::OnCancelButtonCallBack() {
    m_SelectButton = eButton::Cancel;
    Close();
}
