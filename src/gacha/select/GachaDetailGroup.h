#pragma once

// The GachaDetailGroup family: the line-up's page (GachaDetailPanel, its core GachaDetailPanelCore, the record
// GachaDetailPanelSharedInstanceExOverride it hands the core, and GachaDetailPanelData), its cells
// (GachaDetailScrollItemData, GachaDetailCharaPanel, GachaDetailCharaPanelCore,
// GachaDetailCharacterInformationPanel) and the window, GachaDetailGroup. The page and the cells are the party
// screens' list of character panels, given rows in place of a party.

#include "gacha/GachaDetailDropList.h"
#include "party/ui/PartyCharaInformation.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"
#include "ui/widgets/party/EnumerationPanel.h"

class RareIcon;
class RareStar;
class Text;

class GachaDetailCharaPanel;
class GachaDetailPanel;

/// What the line-up's page hands its core: the cell template and the recycled list of the rows.
struct GachaDetailPanelSharedInstanceExOverride
    : EnumerationPanelScrollItemIconCoreGenSharedInstanceEx<GachaDetailPanelSharedInstanceExOverride, GachaDetailPanel,
                                                            GachaDetailCharaPanel> {
    using Base = EnumerationPanelScrollItemIconCoreGenSharedInstanceEx<GachaDetailPanelSharedInstanceExOverride,
                                                                       GachaDetailPanel, GachaDetailCharaPanel>;

    GachaDetailPanelSharedInstanceExOverride() = default;
    /// Clones `source`.
    GachaDetailPanelSharedInstanceExOverride(const GachaDetailPanelSharedInstanceExOverride& source)
        : Base(source), m_ScrollViewBase(source.m_ScrollViewBase) {}
    GachaDetailPanelSharedInstanceExOverride& operator=(const GachaDetailPanelSharedInstanceExOverride&) = default;

    GachaDetailPanelSharedInstanceExOverride& Clone(const GachaDetailPanelSharedInstanceExOverride& source) override {
        Base::Clone(source);
        m_ScrollViewBase = source.m_ScrollViewBase;
        return *this;
    }
    GachaDetailPanelSharedInstanceExOverride&
    CloneNewMemberOnly(const GachaDetailPanelSharedInstanceExOverride& source) {
        m_ScrollViewBase = source.m_ScrollViewBase;
        return *this;
    }

    Handle<ScrollViewBase> m_ScrollViewBase;
};

/// A line-up's rows, for its page.
class GachaDetailPanelData : public EnumerationPanelData {};

/// A row of the line-up list, and the page that shows it.
class GachaDetailScrollItemData : public ScrollItemData {
public:
    GachaDetailScrollItemData(Handle<GachaDetailPanel> owner, Ref<GachaDetailDropListItemDataController> row)
        : parent(std::move(owner)), partyMemberController(std::move(row)) {}

    Handle<GachaDetailPanel> parent;
    Ref<GachaDetailDropListItemDataController> partyMemberController;
};

/// The core of the line-up's page: one entry of its recycled list for each row.
class GachaDetailPanelCore
    : public EnumerationPanelScrollItemIconCoreGen<GachaDetailPanel, GachaDetailCharaPanel, GachaDetailPanelData,
                                                   GachaDetailPanelSharedInstanceExOverride> {
public:
    using SharedInstanceExOverride = GachaDetailPanelSharedInstanceExOverride;

    void Setup(const Ref<SharedInstanceExOverride>& sharedInstance) override;
    void Destroy() override;
    void ApplyCharaData(int idx) override;
    void SetPartyData(const Ref<GachaDetailPanelData>& data) override;
};

using GachaDetailPanelGen =
    EnumerationPanelScrollItemIconGen<GachaDetailPanel, GachaDetailCharaPanel, GachaDetailPanelData,
                                      GachaDetailPanelCore, GachaDetailPanelSharedInstanceExOverride>;

/// The page of a lottery's line-up. Nothing happens in its frames: the list recycles its cells as it scrolls.
class GachaDetailPanel : public GachaDetailPanelGen {
    COMPONENT(GachaDetailPanel, GachaDetailPanelGen);

public:
    void Setup() override;
    void Destroy() override;

protected:
    Ref<GachaDetailPanelCore> CreateCore() override { return MakeRef<GachaDetailPanelCore>(); }
    Ref<GachaDetailPanelSharedInstanceExOverride> CreateArgument() override;
    void Update() override {}

private:
    Handle<Node> m_CharaPanelTemplateEx;
    Handle<ScrollViewBase> m_ScrollViewBase;
};

/// The core of a line-up's cell; the party screens' own does all.
class GachaDetailCharaPanelCore : public EnumerationCharaPanelScrollItemIcon {};

/// A cell of the line-up: a character through the information panel, a rarity heading, a note, or a gap.
class GachaDetailCharaPanel : public EnumerationCharaPanelScrollItemIconAdapter {
    COMPONENT(GachaDetailCharaPanel, EnumerationCharaPanelScrollItemIconAdapter);

public:
    void ApplyData() override;

protected:
    Ref<EnumerationCharaPanelScrollItemIcon> CreateCore() override { return MakeRef<GachaDetailCharaPanelCore>(); }

private:
    void SetRare(eRare rarity);

    Handle<RareStar> m_TitleRare;
    Handle<RareIcon> m_TitleRareIcon;
    Handle<Node> m_TitlePickUp;
    Handle<Node> m_TitleLine;
    Handle<Text> m_Message;
    Ref<GachaDetailScrollItemData> m_DataEx;
};

/// The information panel of a line-up's cell. Given a party member, it shows the icon where a party slot shows the
/// illustration, and the weapon without its frame.
class GachaDetailCharacterInformationPanel : public PartyEditPartyCharaPanelCharacterInformation {
    COMPONENT(GachaDetailCharacterInformationPanel, PartyEditPartyCharaPanelCharacterInformation);

protected:
    void ResetDirtyFlag() override;
    void ApplyResourceExist(const Member& partyMember) override;
    void ApplyParameterExist(const Member& partyMember) override;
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
