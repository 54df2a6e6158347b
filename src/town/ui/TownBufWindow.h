#pragma once

// The TownBufWindow family: TownBufWindow, the list of what the player's town gives, and TownBuffItem, one of its rows.

#include "town/TownBuff.h"
#include "ui/framework/UIGroup.h"

class Text;

/// One row of the buff window: a title, and the value beside it (a section title has none).
class TownBuffItem : public Component {
    COMPONENT(TownBuffItem, Component);

public:
    void Apply(const std::string& title, const std::string& value);

    Handle<Text> m_TitleTextObj;
    Handle<Text> m_ValueTextObj;
};

/// What the town gives: the gold of its money facilities, and the buffs of its facilities and content buildings by
/// the characters they apply to. The rows are made anew at each opening.
class TownBufWindow : public UIGroup {
    COMPONENT(TownBufWindow, UIGroup);

public:
    enum class eButton { Cancel };

    void Open() override;
    void Apply();
    void AddTitle(const std::string& title);
    void AddObj(const std::string& title, const std::string& value);
    void AddObj(const std::string& title, const TownBuff::BuffParam& param);
    void OnCancelButtonCallBack();
    /// The value of a buff row: the stat or resistance, "+", the value and "%".
    static std::string BuffValueText(const TownBuff::BuffParam& param);

    eButton SelectButton() const { return m_SelectButton; }
    void SetSelectButton(eButton button) { m_SelectButton = button; }
    const std::vector<Handle<Node>>& ItemList() const { return m_ItemList; }

private:
    Handle<Node> AddRow(const Handle<Node>& source, const std::string& title, const std::string& value);

    eButton m_SelectButton = eButton::Cancel;
    Handle<Node> m_Parent;
    Handle<Node> m_NoEffectTemplate;
    Handle<Node> m_TownBuffItemTitleTemplate;
    Handle<Node> m_TownBuffItemTemplate;
    std::vector<Handle<Node>> m_ItemList;
};
