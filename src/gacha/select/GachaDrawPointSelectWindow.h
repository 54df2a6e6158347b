#pragma once

// The GachaDrawPointSelectWindow family: GachaDrawPointSelectScrollItemData, GachaDrawPointSelectScrollItem,
// GachaDrawPointSelectScrollView and GachaDrawPointSelectWindow.

#include "gacha/GachaData.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

class ColorGroup;
class CustomButton;
class TemplateCloner;
class Text;
struct UIGachaData;

/// A character that a lottery's draw points buy.
class GachaDrawPointSelectScrollItemData : public ScrollItemData {
public:
    GachaDrawPointSelectScrollItemData(int charaID, int exchangePoint, Callback<int, int> onClick, Callback<int> onHold,
                                       bool possession)
        : m_CharaID(charaID), m_ExchangePoint(exchangePoint), m_Possession(possession), m_OnClick(std::move(onClick)),
          m_OnHold(std::move(onHold)) {}

    bool IsCurrent() const { return m_IsCurrent; }
    void SetCurrent(bool current) { m_IsCurrent = current; }

    int m_CharaID = -1;
    int m_ExchangePoint = 0;
    /// The player owns it or a character of its evolution line.
    bool m_Possession = false;
    Callback<int, int> m_OnClick;
    Callback<int> m_OnHold;

private:
    bool m_IsCurrent = false;
};

/// A row of the draw-point list: the character, its price, the owned mark and the cursor.
class GachaDrawPointSelectScrollItem : public ScrollItemIcon {
    COMPONENT(GachaDrawPointSelectScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void RefreshCurrent();
    void OnClick();
    void OnHold();

private:
    Handle<TemplateCloner> m_IconCloner;
    Handle<ColorGroup> m_ColorGroup;
    Handle<Node> m_PossessionObj;
    Handle<Node> m_Cursor;
    Handle<Text> m_CharaNameText;
    Handle<Text> m_ExchangeText;
};

class GachaDrawPointSelectScrollView : public ScrollViewBase {
    COMPONENT(GachaDrawPointSelectScrollView, ScrollViewBase);

public:
    void SetCurrentCursor(int charaId);
};

/// The characters that the current lottery's draw points buy, of which the player picks one.
class GachaDrawPointSelectWindow : public UIGroup {
    COMPONENT(GachaDrawPointSelectWindow, UIGroup);

public:
    void Setup();
    void SetupParam(const UIGachaData& uiGachaData, int drawPoint, Callback<> onDecideCharacter);
    /// With no cursor, and the decide button off.
    void Open() override;
    const DrawPointReward& SelectChara() const { return m_SelectChara; }

    void OnClickChara(int charaID, int point);
    void OnHoldCharaCallBack(int charaID);
    void OnClickDecide() { m_OnDecideCharacter(); }
    void OnClickCloseButton();

    Callback<> OnHoldChara;
    Callback<> OnClickClose;

private:
    void OnCloseCharaDetail();
    bool IsNotEnough() const;

    Handle<Text> m_TitleText, m_Message, m_PeriodText, m_NotEnoughText;
    Handle<GachaDrawPointSelectScrollView> m_Scroll;
    Handle<Text> m_DecideButtonText, m_CancelButtonText;
    Handle<CustomButton> m_CancelButton, m_DecideButton;
    Callback<> m_OnDecideCharacter;
    int m_PlayerDrawPoint = 0;
    DrawPointReward m_SelectChara{0, -1};
};
