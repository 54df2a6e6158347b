#pragma once

// The GlobalContentRoomCells family: ContentRoomCell, GlobalContentRoomScrollItem and GlobalSubOfferScrollItem.

#include "goals/OfferData.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class Image;
class Sprite;
class TemplateCloner;
class Text;
class TitleIcon;
enum class eText_CommonDB;

/// One work in either list of content rooms.
class ContentRoomItemData : public ScrollItemData {
public:
    ContentRoomItemData(Ref<OfferTitleData> titleData, Callback<const Ref<OfferTitleData>&> onClick)
        : m_TitleData(std::move(titleData)), m_OnClick(std::move(onClick)) {}
    void OnClickItemCallBack() override { m_OnClick(m_TitleData); }

    Ref<OfferTitleData> m_TitleData;
    Callback<const Ref<OfferTitleData>&> m_OnClick;
};

/// What the cells of both lists share: a work that is open, or the reason why it is not.
class ContentRoomCell : public ScrollItemIcon {
    COMPONENT(ContentRoomCell, ScrollItemIcon);

public:
    using ItemData = ContentRoomItemData;

    void Destroy() override;

protected:
    /// Empty without an entry.
    Ref<OfferTitleData> GetTitleData() const;
    void ShowTitle(const OfferTitleData& title, bool isOpen, bool isAttention, eText_CommonDB lockedText);

private:
    Handle<CustomButton> m_TransitButton;
    Handle<Node> m_UnlockedObj;
    Handle<TitleIcon> m_TitleIcon;
    Handle<Node> m_AttentionObj;
    Handle<Text> m_LockedText;
};

/// A work with the state of its main offer.
class GlobalContentRoomScrollItem : public ContentRoomCell {
    COMPONENT(GlobalContentRoomScrollItem, ContentRoomCell);

public:
    void ApplyData() override;

private:
    Handle<TemplateCloner> m_OfferStatusCloner;
};

/// A work with the numbers of its sub offers.
class GlobalSubOfferScrollItem : public ContentRoomCell {
    COMPONENT(GlobalSubOfferScrollItem, ContentRoomCell);

public:
    static constexpr int SUBOFFER_COUNTSTOP = 999;

    /// Whether the player has the item that ordering a sub offer takes. Without it, new offers do not count.
    static bool HaveItem();
    /// The most pressing one.
    static OfferDefine::eState GetSubOfferState(const OfferTitleData& titleData);
    static std::string GetSubOfferCount(const OfferTitleData& titleData, OfferDefine::eState state);
    void ApplyData() override;

private:
    void ShowState(const Ref<Sprite>& icon, eText_CommonDB description);

    Handle<Image> m_StateIcon;
    Ref<Sprite> m_SpriteNothing;
    Ref<Sprite> m_SpriteOccurred;
    Ref<Sprite> m_SpriteWIP;
    Ref<Sprite> m_SpriteWIPReach;
    Handle<Text> m_StateDescript;
    Handle<Text> m_CountText;
};
