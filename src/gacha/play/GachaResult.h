#pragma once

// The GachaResult family: GachaResult, GachaResultCharaIcon and GachaRedrawConfirmGroup.

#include "gacha/Gacha.h"
#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class CanvasGroup;
class CustomButton;
class GachaBonusScrollItem;
class GachaCutIn;
class ItemIcon;
class TemplateCloner;
class Text;
class TextFieldValueChange;

/// One card of the result list; a card that came as an item shows that item over it and opens nothing.
class GachaResultCharaIcon : public Component {
    COMPONENT(GachaResultCharaIcon, Component);

public:
    void Apply(int charaID);
    void SetItem(int itemID);
    void PopIn();
    void Release();
    void OnClickCallBack();
    bool IsTappable() const { return m_IsTappable; }
    int CharaId() const { return m_CharaId; }

private:
    void OnCloseCharaDetail();

    Handle<TemplateCloner> m_CharaIconWithFrameCloner;
    Handle<AnimUIPlayer> m_Animation;
    Handle<Node> m_ItemObj;
    Handle<ItemIcon> m_ItemIcon;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<CustomButton> m_Button;
    int m_CharaId = -1;
    bool m_IsTappable = false;
};

/// The list after the presentation: the cards drawn, the bonus items, the draw points, and the close and redraw
/// buttons, which only tell: the play scene closes the list once its request has gone through.
class GachaResult : public UIGroup {
    COMPONENT(GachaResult, UIGroup);

public:
    enum class eStep { None, Prepare, WaitOpen, Main, WaitClose, End };
    static constexpr int ICON_MAX = 10;
    static constexpr int ITEM_ICON_MAX = 5;
    static constexpr float ICON_POP_SPEED = 16.0f;
    static constexpr std::array<float, 2> m_ButtonGroupTransformHeight = {78, 134};

    void Setup();
    using UIGroup::Open;
    void Open(const std::vector<Gacha::Result>& gachaResults, const std::vector<Gacha::BonusItem>& gachaBonusItems,
              const Ref<GachaData>& gachaData);
    void Close() override;
    eStep Step() const { return m_Step; }
    bool IsRedrawShown() const;
    bool IsDrawPointShown() const;
    const std::vector<Handle<GachaResultCharaIcon>>& CharaIcons() const { return m_CharaIcons; }
    /// The list's own talk line.
    const Handle<GachaCutIn>& GetCutIn() const { return m_CutIn; }
    void OnClickCloseButton() { OnClickClose(); }
    void OnClickRedrawButton() { OnClickRedraw(); }

    Event<> OnClickClose;
    Event<> OnClickRedraw;

protected:
    void Update() override;
    void OnFinishPlayOut() override;

private:
    void PrepareIcons();
    /// The list stays in its screen's order rather than over every overlay, so that a card's detail opened from it
    /// comes up over it.
    void KeepWindowInScreenOrder();

    std::vector<Gacha::Result> m_GachaResults;
    std::vector<Gacha::BonusItem> m_GachaBonusItems;
    Handle<Node> m_CharaIconTemplate;
    Handle<Node> m_ItemIconTemplate;
    Handle<Node> m_CharaIconParent;
    Handle<Node> m_ItemIconParent;
    Handle<GachaCutIn> m_CutIn;
    Handle<Text> m_DrawPointTitle;
    Handle<TextFieldValueChange> m_DrawPoint;
    Handle<CustomButton> m_RedrawButton;
    Handle<Text> m_RedrawButtonText;
    Handle<Node> m_ButtonGroup;
    eStep m_Step = eStep::None;
    std::vector<Handle<GachaResultCharaIcon>> m_CharaIcons;
    std::vector<Handle<GachaBonusScrollItem>> m_ItemIcons;
    float m_ResultCharaPlayInCount = 0;
    int m_ResultCharaPlayInIdx = 0;
};

/// The question before a redraw: with a warning it offers decide and cancel, without one only its OK.
class GachaRedrawConfirmGroup : public UIGroup {
    COMPONENT(GachaRedrawConfirmGroup, UIGroup);

public:
    static constexpr std::array<float, 2> m_WindowHeight = {480, 340};

    void Setup(const std::string& title, const std::string& mainText, const std::string& subText,
               const std::string& warningText, Callback<> onClickDecideButtonCallback);
    void OnClickDecideButton();
    void OnClickCancelButton() { Close(); }
    bool HasCancel() const;

private:
    Handle<Text> m_TitleText;
    Handle<Text> m_MainText;
    Handle<Text> m_SubText;
    Handle<Text> m_WarningText;
    Handle<Text> m_DecideButtonText;
    Handle<Node> m_CancelButton;
    Handle<Text> m_CancelButtonText;
    Handle<Node> m_Window;
    Callback<> m_OnClickDecideButtonCallback;
};
