#pragma once

// The StaminaConfirmGroups family: StaminaConfirmGroupBase, StaminaConfirmGroup and StaminaItemConfirmGroup.

#include "ui/framework/UIGroup.h"

class RangeSelector;
class VariableIconWithFrame;

/// A yes-or-no window that shows the stamina before and after a recovery.
class StaminaConfirmGroupBase : public UIGroup {
    COMPONENT(StaminaConfirmGroupBase, UIGroup);

public:
    /// With the item id and the count. Its listener closes the window.
    Event<int, int>& OnConfirm() { return m_OnConfirm; }
    void OnClickYesButtonCallBack() { m_OnConfirm(m_ItemID, m_UseNum); }
    void OnClickNoButtonCallBack() { Close(); }

protected:
    void ShowGain(int64_t gain);

    int m_ItemID = -1;
    int m_UseNum = 0;

private:
    void OnAnswer();

    Handle<Text> m_BeforeText;
    Handle<Text> m_AfterText;
    Event<int, int> m_OnConfirm;
};

/// Asks about one recovery at a fixed cost.
class StaminaConfirmGroup : public StaminaConfirmGroupBase {
    COMPONENT(StaminaConfirmGroup, StaminaConfirmGroupBase);

public:
    void Apply(int itemID, int useNum);

private:
    Handle<Text> m_DescriptText;
};

/// Asks how many of an item to use.
class StaminaItemConfirmGroup : public StaminaConfirmGroupBase {
    COMPONENT(StaminaItemConfirmGroup, StaminaConfirmGroupBase);

public:
    static constexpr int MIN_VALUE = 1;
    static constexpr int MAX_VALUE = 99;

    void Setup();
    void Apply(int itemID);
    void UpdateValue();

private:
    Handle<Text> m_ItemNameText;
    Handle<Text> m_ItemNumText;
    Handle<Text> m_UseNumText;
    Handle<VariableIconWithFrame> m_ItemIcon;
    Handle<RangeSelector> m_ItemNumSlider;
};
