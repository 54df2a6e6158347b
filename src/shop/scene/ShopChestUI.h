#pragma once

// The ShopChestUI family: ShopChestUI, its three panels (ChestDisplayGroup, ChestBoxGroup, ChestResultGroup), the
// cells of the box and result lists (ChestBoxScrollItem, ChestResultScrollItem) and ChestResultScrollView.

#include "goals/PresentType.h"
#include "platform/core/Event.h"
#include "shop/Chest.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class AnimUIPlayer;
class ChestBadge;
class ColorGroup;
class CustomButton;
class EffectHandler;
class Image;
class Sprite;
class SpriteHandler;
class TemplateCloner;
class Text;

/// A prize of the current box: what it is, and how many of it are left.
class ChestBoxScrollItemData : public ScrollItemData {
public:
    void OnClickItemCallBack() override;

    ePresentType m_PresentType = ePresentType::None;
    int m_ID = -1;
    int m_Amount = 0;
    int m_Remain = 0;
    int m_Max = 0;
    bool m_IsSpecial = false;
};

class ChestBoxScrollItem : public ScrollItemIcon {
    COMPONENT(ChestBoxScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<TemplateCloner> m_VariableIconWithFrameCloner;
    Handle<Text> m_Text;
    Handle<Text> m_LabelText;
    Handle<Text> m_CountText;
    Handle<Node> m_IsSpecialBG;
    Handle<Node> m_IsSpecialObj;
    Handle<ColorGroup> m_ColorGroup;
};

/// A drawn prize.
class ChestResultScrollItemData : public ScrollItemData {
public:
    void OnClickItemCallBack() override;

    ePresentType m_PresentType = ePresentType::None;
    int m_ID = -1;
    int m_Amount = 0;
    bool m_IsSpecial = false;
    /// It has popped up; a cell that shows it again shows it at once.
    bool m_IsShown = false;
};

class ChestResultScrollItem : public ScrollItemIcon {
    COMPONENT(ChestResultScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    /// Pops the prize up.
    void PlayShow();
    const Ref<ChestResultScrollItemData>& ItemData() const { return m_ItemData; }

private:
    Handle<TemplateCloner> m_VariableIconWithFrameCloner;
    Handle<Text> m_Text;
    Handle<Node> m_IsSpecialBG;
    Handle<Node> m_IsSpecialObj;
    /// Hidden until the prize pops; its player plays in then.
    Handle<AnimUIPlayer> m_AnimationTarget;
    Ref<ChestResultScrollItemData> m_ItemData;
};

/// The result list, whose cells appear one after another at a steady rate.
class ChestResultScrollView : public ScrollViewBase {
    COMPONENT(ChestResultScrollView, ScrollViewBase);

public:
    using CellCallback = Callback<const Handle<ChestResultScrollItem>&>;

    void SetupPopAnimation(float speed, CellCallback showItem, CellCallback popSound, Callback<> popComplete);
    /// One step of the pops; true once every prize has appeared.
    bool ExecPopAnimation(float deltaSec);
    bool IsFinishPopAnimation() const { return m_FinishPopAnimation; }
    int ShownCount() const { return m_AnimationIconIndex; }

protected:
    void LateUpdate() override;

private:
    float m_PopSpeed = 0;
    float m_Elapsed = 0;
    int m_PrizeCount = 0;
    int m_AnimationIconIndex = 0;
    bool m_FinishPopAnimation = true;
    bool m_FirstProcess = false;
    bool m_LastProcess = false;
    bool m_ScrollBarFlag = false;
    CellCallback m_ShowItemCallback;
    CellCallback m_PopSoundCallback;
    Callback<> m_PopCompleteCallback;
};

/// The chest itself: its term, main prize, box and stock, the draw buttons and their costs.
class ChestDisplayGroup : public UIGroup {
    COMPONENT(ChestDisplayGroup, UIGroup);

public:
    void Setup(const Chest::ChestData& chestData, bool enableQuestButton, bool enableTradeButton);
    void Reload(const Ref<Chest::ChestData>& chestData);
    /// The cost item's pictures; hidden without a real picture.
    void SetItemIcon(const Ref<Sprite>& sprite, bool isDummy);
    const Handle<Image>& ChestBackGround() const { return m_ChestBackGround; }

protected:
    void OnDestroy() override;

private:
    Handle<ColorGroup> m_MainPrizeCG;
    Handle<TemplateCloner> m_MainPrizeCloner;
    Handle<Node> m_HitBG;
    Handle<Node> m_HitBand;
    Handle<CustomButton> m_ResetButton;
    Handle<Text> m_ResetButtonText;
    Handle<Text> m_CheckContentButtonText;
    Handle<CustomButton> m_DrawButtonSingle;
    Handle<CustomButton> m_DrawButtonMulti;
    Handle<Text> m_DrawButtonSingleText;
    Handle<Text> m_DrawButtonMultiText;
    Handle<Text> m_DrawButtonSinglePurchaseText;
    Handle<Text> m_DrawButtonMultiPurchaseText;
    Handle<Text> m_RequiredItemCountLabel;
    Handle<Text> m_RequiredItemCountText;
    Handle<Text> m_MainPrizeItemNameText;
    Handle<Text> m_BoxCountText;
    Handle<Text> m_CountText;
    Handle<Node> m_GotoQuestButton;
    Handle<Node> m_GotoTradeButton;
    Handle<Image> m_ChestBackGround;
    Handle<Node> m_GetLabel;
    Handle<Image> m_ItemIconSingle;
    Handle<Image> m_ItemIconMulti;
    Handle<Image> m_ItemIconHave;
    Handle<ChestBadge> m_ChestBadge;
};

/// What the current box holds.
class ChestBoxGroup : public UIGroup {
    COMPONENT(ChestBoxGroup, UIGroup);

public:
    using UIGroup::Open;
    void Setup() { m_Scroll->Setup(); }
    void Open(const Chest::ChestData& chestData, const std::vector<Chest::ChestContent>& contents);

private:
    Handle<ScrollViewBase> m_Scroll;
    Handle<Text> m_TitleText;
    Handle<Text> m_LabelText;
    Handle<Text> m_CountText;
    Handle<CustomButton> m_ResetButton;
    Handle<Text> m_ResetButtonText;
};

/// The prizes of the last draw, popping up one by one; touches wait until all are out.
class ChestResultGroup : public UIGroup {
    COMPONENT(ChestResultGroup, UIGroup);

public:
    static constexpr float ICON_POP_SPEED = 16.0f;

    using UIGroup::Open;
    void Setup();
    void Open(const std::vector<Chest::Result>& results);
    const Handle<ChestResultScrollView>& Scroll() const { return m_Scroll; }

protected:
    void Update() override;

private:
    void Reload(const std::vector<Chest::Result>& results);

    Handle<ChestResultScrollView> m_Scroll;
    Handle<Text> m_TitleText;
    bool m_PopFinishTrigger = false;
    Handle<Node> m_LockObject;
};

/// One chest of an event: the main panel, the box window on demand, the box-opening effect after a draw and the
/// window of what was drawn. It sends nothing itself: each press goes to its owner through OnClickMainButton.
class ShopChestUI : public MenuUIBase {
    COMPONENT(ShopChestUI, MenuUIBase);

public:
    static constexpr const char* CHEST_EFFECT_PACK_NAME = "ef_Chest";
    static constexpr const char* CHEST_EFFECT_NORMAL_NAME = "ef_ChestDraw_1";
    static constexpr const char* CHEST_EFFECT_RARE_NAME = "ef_ChestDraw_2";
    static constexpr const char* BG_RESOURCE_PATH = "texture/chest.cuast";
    static constexpr const char* BG_OBJ_BASENAME = "ChestBG_";

    enum class eStep { Hide, BGLoad, ChestBGLoad, EffectLoad, In, Idle, Out, End };
    enum class eMainButton { None = -1, Draw, DrawMulti, Reset, Quest, Trade, Help, CheckStep };

    void Setup(int chestID, bool enableQuestButton, bool enableTradeButton);
    Event<>& OnClickMainButton() { return m_OnClickMainButton; }
    void PlayIn() override { ChangeStep(eStep::BGLoad); }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsIdle() const { return m_Step == eStep::Idle; }
    eMainButton SelectButton() const { return m_SelectButton; }
    void Reload();
    bool IsFinishReload() const { return true; }
    void ReloadCurrentContents();
    void OpenResult();
    bool IsClosedResult() const;
    void PlayEffect(bool isRare);
    bool isPlayEffect() const;
    void Destroy() override;

    void OnClickDrawButtonCallBack() { Press(eMainButton::Draw); }
    void OnClickDrawMultiButtonCallBack() { Press(eMainButton::DrawMulti); }
    void OnClickResetButtonCallBack() { ConfirmReset(); }
    void OnClickResetButtonCallBackBoxGroup() { ConfirmReset(); }
    void OnClickQuestButtonCallBack() { Press(eMainButton::Quest); }
    void OnClickTradeButtonCallBack() { Press(eMainButton::Trade); }
    void OnClickHelpButtonCallBack() { Press(eMainButton::Help); }
    void OnClickCheckBoxButtonCallBack() { Press(eMainButton::CheckStep); }

    const std::string& CurrentChestBGName() const { return m_CurrentChestBGName; }

private:
    void Update() override;
    void ChangeStep(eStep step);
    void UpdateEffect();
    void Press(eMainButton button);
    void ConfirmReset();
    Ref<Chest::ChestData> ChestData() const;
    Ref<Sprite> FindBGSprite(const std::string& name) const;
    /// What an earlier PlayIn loaded is let go before it loads again.
    void ReleaseLoads();

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<ChestDisplayGroup> m_MainGroup;
    Handle<ChestBoxGroup> m_BoxGroup;
    Handle<ChestResultGroup> m_ResultGroup;
    Handle<Node> m_effectRoot;
    Handle<EffectHandler> m_ChestOpenEffHandler;
    eMainButton m_SelectButton = eMainButton::None;
    int m_ChestID = -1;
    Ref<SpriteHandler> m_SpriteHandlerItemIcon;
    std::string m_CurrentChestBGName;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_ResourceHandler;
    std::vector<Ref<Sprite>> m_BGSpriteList;
    Event<> m_OnClickMainButton;
};
