#pragma once

// The TownObjConfirmWindow family: TownObjConfirmWindow, the yes or no before a build, placement, swap, speed-up,
// level-up or sale, with TownLvupCondition, its block of a level-up's requirements; TownObjStateWindow, a placed
// object's information; TownObjChangeWindow, a placed object beside the one that would replace it.

#include "ui/framework/UIGroup.h"

class CustomButton;
enum class eText_CommonDB;
class Text;
class TownObjInfo;
class TownObjectIcon;
class TutorialTarget;

/// What a level-up costs and asks of the player.
class TownLvupCondition : public Component {
    COMPONENT(TownLvupCondition, Component);

public:
    /// Fills the block; whether the level-up may be confirmed.
    bool Apply(int objID, int afterLv);

private:
    Handle<Text> m_ConditionText;
    Handle<Text> m_CostTimeText;
    Handle<Text> m_CostGoldText;
    Handle<Text> m_HaveGoldText;
    Handle<Text> m_CostMPText;
    Handle<Text> m_HaveMPText;
};

/// Shows one object and what an action on it costs, and records the answer; yes is live only when the player can pay.
class TownObjConfirmWindow : public UIGroup {
    COMPONENT(TownObjConfirmWindow, UIGroup);

public:
    enum class eMode { Build, Placement, Quick, Levelup, Sell };
    enum class eButton { None, Yes, No };

    void SetupBuild(int objID, bool tutorial);
    void SetupPlacement(int64_t mngID);
    void SetupSwapArea(int objID);
    void SetupQuick(int64_t mngID);
    void SetupLevelUp(int64_t mngID);
    void SetupSell(int64_t mngID);
    void HideAllObj();
    void OnClickYesCallBack();
    void OnClickNoCallBack();

    eButton SelectButton() const { return m_Button; }
    eMode Mode() const { return m_Mode; }
    int64_t MngID() const { return m_MngID; }
    int ObjID() const { return m_ObjID; }

protected:
    void Update() override;

private:
    void SetTexts(eText_CommonDB title, eText_CommonDB question);
    void EnableYes(bool flag);

    Handle<Text> m_Title;
    Handle<Text> m_ConfirmText;
    Handle<Text> m_CostTimeText;
    Handle<Text> m_CostGoldText;
    Handle<Text> m_CostHaveGoldText;
    Handle<Text> m_CostMPText;
    Handle<Text> m_CostHaveMPText;
    Handle<Text> m_SellGoldText;
    Handle<Text> m_SellHaveGoldText;
    Handle<Text> m_SellMPText;
    Handle<Text> m_SellHaveMPText;
    Handle<Text> m_RemainTimeText;
    Handle<Text> m_CostGemText;
    Handle<Text> m_HaveGemText;
    Handle<TownObjInfo> m_ObjInfo;
    Handle<TownLvupCondition> m_LvCondition;
    Handle<CustomButton> m_YesButton;
    Handle<TutorialTarget> m_TutorialTarget;
    Handle<Node> m_BuildInfoTitle;
    Handle<Node> m_SellInfoTitle;
    Handle<Node> m_CostTimeObj;
    Handle<Node> m_CostGold;
    Handle<Node> m_CostMP;
    Handle<Node> m_SellGold;
    Handle<Node> m_SellMP;
    Handle<Node> m_CostRemainTime;
    Handle<Node> m_CostGem;
    Handle<Node> m_LvUp;
    eMode m_Mode = eMode::Build;
    int m_ObjID = -1;
    int64_t m_MngID = -1;
    eButton m_Button = eButton::None;
};

/// A placed object's information.
class TownObjStateWindow : public UIGroup {
    COMPONENT(TownObjStateWindow, UIGroup);

public:
    using UIGroup::Open;
    void Open(int64_t mngID);
    void Apply();
    void OnClickCloseButtonCallBack() { Close(); }
    void OnBackButtonCallBack() { Close(); }
    void OnCancelButtonCallBack() { Close(); }

private:
    int64_t m_ObjMngID = -1;
    Handle<TownObjInfo> m_ObjInfo;
};

/// A placed object and the one that would take its place.
class TownObjChangeWindow : public UIGroup {
    COMPONENT(TownObjChangeWindow, UIGroup);

public:
    enum class eButton { Yes, No };

    using UIGroup::Open;
    void Open(int64_t basemngID, int targetobjID);
    void Apply();
    void OnClickYesButtonCallBack();
    void OnClickNoButtonCallBack();
    eButton SelectButton() const { return m_SelectButton; }

private:
    int64_t m_BaseObjMngID = -1;
    int m_TargetObjID = -1;
    Handle<TownObjectIcon> m_BaseIcon;
    Handle<TownObjectIcon> m_TargetIcon;
    Handle<Text> m_BaseName;
    Handle<Text> m_TargetName;
    eButton m_SelectButton = eButton::No;
};
