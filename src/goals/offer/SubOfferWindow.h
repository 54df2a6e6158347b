#pragma once

// The SubOfferWindow family: SubOfferWindow, a work's sub offers by person and card; SubOfferNamedListItemData and
// SubOfferNamedListItemIcon, a person and its cell; SubOfferListItemData and SubOfferListItemIcon, an offer and its
// cell.

#include "goals/OfferData.h"
#include "goals/offer/OfferCharaTable.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class AnimUIPlayer;
class Badge;
class BustImage;
class CharaIllust;
class ColorGroup;
class Image;
class ItemIcon;
class NpcIllust;
class OfferRoomState;
class OfferRoomUI;
class OfferStateIcon;
class ScrollViewBase;
class Sprite;
class Text;

/// A person who has sub offers in the work.
class SubOfferNamedListItemData : public ScrollItemData {
public:
    void OnClickItemCallBack() override { m_OnClickItemCallback(m_NamedType, m_Index); }

    int m_Index = 0;
    /// Whose bust is shown.
    int m_CharaID = -1;
    std::string m_Name;
    eCharaNamedType m_NamedType = eCharaNamedType::None;
    int m_BadgeCount = 0;
    /// The player has none of the person's cards.
    bool m_IsDark = false;
    Callback<eCharaNamedType, int> m_OnClickItemCallback;
};

class SubOfferNamedListItemIcon : public ScrollItemIcon {
    COMPONENT(SubOfferNamedListItemIcon, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<Text> m_CharacterName;
    Handle<BustImage> m_BustImage;
    Handle<Badge> m_Badge;
    Handle<Node> m_LockObject;
    Handle<Text> m_LockText;
    Handle<ColorGroup> m_ColorGroup;
};

/// A sub offer of the chosen card.
class SubOfferListItemData : public ScrollItemData {
public:
    void OnClickItemCallBack() override { OnClickItem(m_OfferData); }

    Ref<OfferData> m_OfferData;
    /// Not yet come.
    bool m_IsDark = false;
    Callback<const Ref<OfferData>&> OnClickItem;
};

class SubOfferListItemIcon : public ScrollItemIcon {
    COMPONENT(SubOfferListItemIcon, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<Node> m_ContentObject;
    Handle<Text> m_NumberText;
    Handle<Text> m_Title;
    Handle<OfferStateIcon> m_OfferStateIcon;
    Handle<Text> m_LabelText;
    Handle<Text> m_Message;
    Handle<Node> m_LockObject;
    Handle<Text> m_LockText;
};

/// A work's sub offers: the persons who have them, then a person's cards and the offers of the chosen card.
class SubOfferWindow : public UIGroup {
    COMPONENT(SubOfferWindow, UIGroup);

public:
    enum class eMode { NamedList, OfferList };

    void Setup();
    void SetupParam(OfferRoomState& ownerState, OfferRoomUI& ownerUI, const Ref<Sprite>& bgSprite);
    using UIGroup::Open;
    void Open(const Ref<Sprite>& bgSprite);
    /// The unlock items held.
    void UpdateItemAmount();
    void UpdateNamedList();
    /// The cards of the card's person and the card's offers, without animation.
    void UpdateOfferList(int charaID);
    bool IsTopPage() const { return m_Mode == eMode::NamedList; }
    /// To the persons, at the one chosen last.
    void Back();
    void Destroy();

    eMode Mode() const { return m_Mode; }
    const Handle<OfferCharaTable>& CharaTable() const { return m_CharaTable; }
    /// The cards of a person and what each calls for, in the table's order.
    std::vector<OfferCharaTable::OfferCharaData> CreateOfferCharaTableData(eCharaNamedType namedType) const;
    /// The card to show first: one to complete, one to order, one the player has, or -1.
    static int SelectCurrentCharacterID(const std::vector<OfferCharaTable::OfferCharaData>& data);

private:
    void OnDestroy() override;
    void OnClickNamedListItem(eCharaNamedType namedType, int index);
    void ChangeListMode(eMode mode, eCharaNamedType namedType, eCharaNamedType lastSelectedNamedType);
    void ApplyOfferListWindow(int charaID);
    void ApplyOfferScrollList(int charaID, bool isPlayIn);
    void OnClickOfferItem(const Ref<OfferData>& offer);
    void OnOfferListPlayedIn();

    Handle<Image> m_BackGround;
    Handle<NpcIllust> m_NpcIllust;
    Handle<AnimUIPlayer> m_NpcAnimPlayer;
    Handle<CharaIllust> m_CharaIllust;
    Handle<AnimUIPlayer> m_CharaIllustAnimPlayer;
    Handle<ItemIcon> m_UnlockItemIcon;
    Handle<Text> m_UnlockItemText;
    Handle<ScrollViewBase> m_NamedScroll;
    Handle<AnimUIPlayer> m_NamedScrollAnimPlayer;
    Handle<ScrollViewBase> m_OfferScroll;
    Handle<AnimUIPlayer> m_OfferScrollAnimPlayer;
    Handle<OfferCharaTable> m_CharaTable;
    Handle<OfferRoomState> m_OwnerState;
    Handle<OfferRoomUI> m_OwnerUI;
    eMode m_Mode = eMode::NamedList;
    eCharaNamedType m_LastSelectedNamed = eCharaNamedType::None;
};
