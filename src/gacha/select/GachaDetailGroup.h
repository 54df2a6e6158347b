#pragma once

// The GachaDetailGroup family: GachaDetailScrollItemData, GachaDetailCharaPanel, GachaDetailPanel and
// GachaDetailGroup.

#include "gacha/GachaDetailDropList.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

class ContentTitleLogo;
class RareIcon;
class RareStar;
class TemplateCloner;
class Text;

class GachaDetailPanel;

/// A row of the line-up list, and the panel that shows it.
class GachaDetailScrollItemData : public ScrollItemData {
public:
    GachaDetailScrollItemData(Handle<GachaDetailPanel> owner, Ref<GachaDetailDropListItemDataController> row)
        : parent(std::move(owner)), partyMemberController(std::move(row)) {}

    Handle<GachaDetailPanel> parent;
    Ref<GachaDetailDropListItemDataController> partyMemberController;
};

/// A cell of the line-up: a character with its icon, name, stars and work; a rarity heading; a note; or a gap. It
/// draws the character itself rather than through the party screens' slot and its information panel, which are
/// made for a party member's record, and a line-up row carries only the character's table row.
class GachaDetailCharaPanel : public ScrollItemIcon {
    COMPONENT(GachaDetailCharaPanel, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    void ApplyCharacter(const GachaCharacterData& chara);
    void SetRare(eRare rarity);

    // A heading's parts.
    Handle<RareStar> m_TitleRare;
    Handle<RareIcon> m_TitleRareIcon;
    Handle<Node> m_TitlePickUp;
    Handle<Node> m_TitleLine;
    Handle<Text> m_Message;
    // A character's parts.
    Handle<Node> m_CharaObj;
    Handle<TemplateCloner> m_CharaIconCloner;
    Handle<Text> m_CharaName;
    Handle<RareStar> m_CharaRare;
    Handle<ContentTitleLogo> m_CharaTitleLogo;
    Ref<GachaDetailScrollItemData> m_DataEx;
};

/// The recycled list of a line-up's rows.
class GachaDetailPanel : public Component {
    COMPONENT(GachaDetailPanel, Component);

public:
    void Setup();
    void Destroy();
    void Apply(const Ref<GachaDetailDropListItemDataControllers>& rows);

private:
    Handle<ScrollViewBase> m_ScrollViewBase;
};

/// The window of a lottery's line-up: the picked-up characters by rarity, two notes on their rates, then the others.
class GachaDetailGroup : public UIGroup {
    COMPONENT(GachaDetailGroup, UIGroup);

public:
    /// The notes between the picked-up characters and the others.
    static constexpr const char* PICKUP_NOTE_1 =
        "・ピックアップ対象のキャラクターは同じレアリティの他のキャラクターに比べ、\n提供割合が高く設定されています。";
    static constexpr const char* PICKUP_NOTE_2 =
        "・提供割合に関しましては、ゲーム内の召喚画面\u3000提供割合ボタンからご確認ください。";

    using Rows = std::vector<Ref<GachaDetailDropListItemData>>;

    void Setup();
    void Destroy();
    void SetLineUpCharacterIds(const std::vector<int>& pickupCharaIDList, const std::vector<int>& normalCharaIDList);
    void SetLineUpItems(const std::optional<Rows>& pickUpItems, const std::optional<Rows>& normalItems);
    void SetLineUpItems(const std::optional<std::vector<std::optional<Rows>>>& itemLists);
    void SetGachaId(const std::vector<int>& charaIds);
    void SetEnumerationDatas(const std::optional<Rows>& rows);
    /// A heading before each run of one rarity; negative ids give no row.
    static std::optional<Rows> ConvertCharaIdsToGachaListDatas(const std::optional<std::vector<int>>& charaIds,
                                                               bool isPickUp);
    /// The rows of several lists, with the notes between a list and the next.
    static Rows JoinLineUp(const std::optional<std::vector<std::optional<Rows>>>& itemLists);
    /// What the last filling gave the list.
    const Ref<GachaDetailDropListItemDataControllers>& Controllers() const { return m_Controllers; }

    void OnClickCloseButton() { Close(); }

private:
    Handle<GachaDetailPanel> m_GachaDetailPanel;
    Ref<GachaDetailDropListItemDataControllers> m_Controllers;
};
