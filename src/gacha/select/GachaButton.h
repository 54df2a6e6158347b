#pragma once

#include "gacha/select/GachaButtonType.h"
#include "platform/scene/Component.h"

class CustomButton;
class Image;
class Sprite;
class TemplateCloner;
class Text;

/// One draw button of the select screen: its colour, label, price and state come from its slot.
class GachaButton : public Component {
    COMPONENT(GachaButton, Component);

public:
    using eGachaButtonType = ::eGachaButtonType;
    using UIGachaButtonData = UIGachaData::UIGachaButtonData;

    /// A missing slot, or one that offers nothing, hides the button.
    void Apply(eCostPattern costPattern, const UIGachaButtonData* buttonData);
    /// Whether the lottery's draw points buy a character. This button is never hidden.
    bool ApplyDrawPoint(const UIGachaData& data);
    void SetSprite(eGachaButtonType type, int drawNumSpriteIndex);
    /// `useNum` is the price; 0 shows a free draw.
    void SetState(bool interactable, GachaDefine::ePlayType playType, GachaDefine::eFreeDrawType freeType,
                  bool isUnlimited, int useNum, int itemID);
    /// Sets the rectangle's x and keeps its y.
    static void Move(const Handle<Node>& rectangle, float x);
    void OnClickButtonCallBack();

    eGachaButtonType GetButtonType() const { return m_ButtonType; }
    Event<eCostPattern>& OnClickGachaButton() { return m_OnClickGachaButton; }

private:
    /// Where the cost icon stands without and with the paid-only mark.
    enum eIconPos { ICON_POS_PLAIN, ICON_POS_UNLIMITED, ICON_POS_NUM };

    void SetButtonSprites(const Ref<Sprite>& button, const Ref<Sprite>& label);
    void ShowGemCost(bool isUnlimited, std::string text);

    Ref<Sprite> m_SpriteButtonYellow, m_SpriteButtonRed, m_SpriteButtonPurple, m_SpriteButtonGradation,
        m_SpriteButtonCream;
    Ref<Sprite> m_SpriteLabelGem1, m_SpriteLabelGem10, m_SpriteLabelFirst10, m_SpriteLabelDay, m_SpriteLabelTicket,
        m_SpriteLabelLimitTicket, m_SpriteLabelFree1, m_SpriteLabelFree10;
    /// By draw count, from 1.
    std::vector<Ref<Sprite>> m_SpriteLabelDrawNum;
    Ref<Sprite> m_SpriteLabelDrawPoint;
    Handle<Image> m_ButtonImageNormal, m_ButtonImagePush, m_ButtonImageLabel, m_ButtonImageDrawNum,
        m_ButtonImageDrawSummon;
    Handle<CustomButton> m_CustomButton;
    /// The cost icon's rectangle, and the cloner of its `VariableIcon`.
    Handle<Node> m_VariableIconClonerRT;
    Handle<TemplateCloner> m_VariableIconCloner;
    /// The mark of a price in paid gems only.
    Handle<Node> m_UnlimitedGemObj;
    Handle<Text> m_CostNumText;
    /// In pixels.
    std::array<float, ICON_POS_NUM> m_IconPos{32.0f, 68.0f};
    eCostPattern m_CostPattern = eCostPattern::None;
    eGachaButtonType m_ButtonType = eGachaButtonType::None;
    Event<eCostPattern> m_OnClickGachaButton;
};
