/*
 * Turns one slot of a lottery's data into a draw button. Apply lets GachaButtonType choose the
 * look, then SetSprite sets the colour and label and SetState the icon, price and whether it can
 * be pressed. ApplyDrawPoint feeds the same two methods from the lottery's draw points instead of
 * a slot. Both remember the cost pattern, which is all that a press reports to the listeners.
 */
#include "gacha/select/GachaButton.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "gacha/Gacha.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/VariableIcon.h"

FIELDS(GachaButton, m_SpriteButtonYellow, m_SpriteButtonRed, m_SpriteButtonPurple, m_SpriteButtonGradation,
       m_SpriteButtonCream, m_SpriteLabelGem1, m_SpriteLabelGem10, m_SpriteLabelFirst10, m_SpriteLabelDay,
       m_SpriteLabelTicket, m_SpriteLabelLimitTicket, m_SpriteLabelFree1, m_SpriteLabelFree10, m_SpriteLabelDrawNum,
       m_SpriteLabelDrawPoint, m_ButtonImageNormal, m_ButtonImagePush, m_ButtonImageLabel, m_ButtonImageDrawNum,
       m_ButtonImageDrawSummon, m_CustomButton, m_VariableIconClonerRT, m_VariableIconCloner, m_UnlimitedGemObj,
       m_CostNumText);
METHODS(GachaButton, OnClickButtonCallBack);

namespace {

using GachaDefine::eFreeDrawType;
using GachaDefine::ePlayType;
using Type = eGachaButtonType;
using Common = eText_CommonDB;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

} // namespace

void GachaButton::Apply(eCostPattern costPattern, const UIGachaButtonData* buttonData) {
    m_CostPattern = costPattern;
    m_ButtonType = GachaButtonType::Choose(buttonData);
    // A null slot always yields None, so this return is also what makes it sound to read
    // buttonData below.
    if (m_ButtonType == Type::None) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    // With ten pictures, a draw count of 5 gives index 4 and a count of 11 gives -1. Only the
    // UnlimitedVariable look uses the index.
    SetSprite(m_ButtonType, GachaButtonType::DrawNumLabelIndex(buttonData->m_DrawNum, Count(m_SpriteLabelDrawNum)));
    SetState(buttonData->m_Interactable, buttonData->m_PlayType, buttonData->m_FreeType, buttonData->m_IsUnlimited,
             buttonData->m_CostNum, buttonData->m_ItemID);
}

bool GachaButton::ApplyDrawPoint(const UIGachaData& data) {
    m_CostPattern = eCostPattern::DrawPoint;
    m_ButtonType = Type::DrawPoint;
    SetSprite(Type::DrawPoint, -1);
    bool offered = false;
    // Not 0, because SetState takes a price of 0 for a free draw whatever the play type. A lottery
    // that is missing or does not offer the exchange keeps -1.
    int cost = -1;
    if (const Ref<GachaData> gacha = GameSystem::Inst()->GetGacha()->GetGachaData(data.m_GachaID)) {
        offered = gacha->CanUseDrawPoint();
        cost = gacha->GetDrawPointOneTime();
    }
    if (!offered) {
        cost = -1;
    }
    SetState(offered, ePlayType::DrawPoint, eFreeDrawType::None, false, cost, -1);
    return offered;
}

void GachaButton::SetSprite(Type type, int drawNumSpriteIndex) {
    // This look builds its label from two images, the draw count and a fixed one, where the others
    // use a single label picture. All three are switched each time, so a button that changes its
    // look keeps nothing of the old one.
    const bool variable = type == Type::UnlimitedVariable;
    m_ButtonImageDrawNum->GetNode()->SetActive(variable);
    m_ButtonImageDrawSummon->GetNode()->SetActive(variable);
    m_ButtonImageLabel->GetNode()->SetActive(!variable);
    if (variable) {
        // An index without a picture clears the image, so the previous count cannot stay on show.
        m_ButtonImageDrawNum->SetSprite(
            HasIndex(m_SpriteLabelDrawNum, drawNumSpriteIndex) ? m_SpriteLabelDrawNum[drawNumSpriteIndex] : nullptr);
        SetButtonSprites(m_SpriteButtonRed, nullptr);
        return;
    }
    switch (type) {
    case Type::Gem1: SetButtonSprites(m_SpriteButtonYellow, m_SpriteLabelGem1); break;
    case Type::Gem10: SetButtonSprites(m_SpriteButtonYellow, m_SpriteLabelGem10); break;
    case Type::Unlimited1: SetButtonSprites(m_SpriteButtonRed, m_SpriteLabelGem1); break;
    case Type::Unlimited10: SetButtonSprites(m_SpriteButtonRed, m_SpriteLabelGem10); break;
    case Type::First10: SetButtonSprites(m_SpriteButtonGradation, m_SpriteLabelFirst10); break;
    case Type::Day: SetButtonSprites(m_SpriteButtonRed, m_SpriteLabelDay); break;
    case Type::Ticket: SetButtonSprites(m_SpriteButtonPurple, m_SpriteLabelTicket); break;
    case Type::LimitTicket: SetButtonSprites(m_SpriteButtonPurple, m_SpriteLabelLimitTicket); break;
    case Type::Free1: SetButtonSprites(m_SpriteButtonGradation, m_SpriteLabelFree1); break;
    case Type::Free10: SetButtonSprites(m_SpriteButtonGradation, m_SpriteLabelFree10); break;
    case Type::DrawPoint: SetButtonSprites(m_SpriteButtonCream, m_SpriteLabelDrawPoint); break;
    default: SetButtonSprites(nullptr, nullptr); m_ButtonImageDrawNum->SetSprite(nullptr);
    }
}

void GachaButton::SetButtonSprites(const Ref<Sprite>& button, const Ref<Sprite>& label) {
    m_ButtonImageNormal->SetSprite(button);
    m_ButtonImagePush->SetSprite(button);
    m_ButtonImageLabel->SetSprite(label);
}

void GachaButton::SetState(bool interactable, ePlayType playType, eFreeDrawType freeType, bool isUnlimited, int useNum,
                           int itemID) {
    m_CustomButton->SetInteractable(interactable);
    const Handle<VariableIcon> icon = m_VariableIconCloner->GetInst<VariableIcon>();
    // Tested before the play type, so a free draw shows the gem icon even in a ticket slot.
    if (useNum == 0) {
        icon->ApplyGem();
        // A slot with a free type shows a gem price of zero with its unit; a price of 0 without
        // one shows the free text instead.
        ShowGemCost(isUnlimited, freeType != eFreeDrawType::None
                                     ? UIUtility::GemValueToString(0, false) + Db().GetTextCommon(Common::CommonNum)
                                     : Db().GetTextCommon(Common::GachaSelectFree));
        return;
    }
    switch (playType) {
    case ePlayType::Item:
        icon->ApplyItem(itemID);
        // Tickets and draw points never carry the paid-only mark, so it is hidden and the icon
        // goes back to its plain place, in case a gem price was shown before.
        Move(m_VariableIconClonerRT, m_IconPos[ICON_POS_PLAIN]);
        m_UnlimitedGemObj->SetActive(false);
        m_CostNumText->SetText(UIUtility::ItemHaveNumToString(useNum, false) +
                               Db().GetTextCommon(Common::CommonTicketNum));
        return;
    case ePlayType::DrawPoint:
        Move(m_VariableIconClonerRT, m_IconPos[ICON_POS_PLAIN]);
        m_UnlimitedGemObj->SetActive(false);
        // An exchange that is not offered arrives with a price of -1; the text without points is
        // shown then, and the -1 never reaches the player.
        m_CostNumText->SetText(interactable ? Db().GetTextCommon(Common::GachaPointInfo_DrawPoint,
                                                                 UIUtility::DrawPointValueToString(useNum))
                                            : Db().GetTextCommon(Common::GachaPointInfo_DrawPoint_NoPt));
        return;
    // Gem1, Gem10 and Unlimited all end here; isUnlimited, not the play type, decides on the mark.
    default:
        icon->ApplyGem();
        ShowGemCost(isUnlimited, UIUtility::GemValueToString(useNum, false) + Db().GetTextCommon(Common::CommonNum));
    }
}

void GachaButton::ShowGemCost(bool isUnlimited, std::string text) {
    // The icon stands at x 32 alone and at 68 beside the mark, so position and mark must change
    // together.
    Move(m_VariableIconClonerRT, m_IconPos[isUnlimited ? ICON_POS_UNLIMITED : ICON_POS_PLAIN]);
    m_UnlimitedGemObj->SetActive(isUnlimited);
    m_CostNumText->SetText(std::move(text));
}

void GachaButton::Move(const Handle<Node>& rectangle, float x) {
    rectangle->SetAnchoredPosition(Vector2(x, rectangle->AnchoredPosition().y));
}

void GachaButton::OnClickButtonCallBack() {
    // The pattern is the one from the latest Apply or ApplyDrawPoint; listeners find the slot from
    // it.
    m_OnClickGachaButton(m_CostPattern);
}
