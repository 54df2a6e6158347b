#pragma once

#include "ui/widgets/party/EnumerationCharaPanel.h"
#include "ui/widgets/scroll/InfiniteScroll.h"

class EnumerationCharaPanelAdapter;
class EquipWeaponPartyController;
class GachaDetailDropListItemDataControllers;

/// What one page shows: a party, or a gacha's drop list.
class EnumerationPanelData : public InfiniteScrollItemData {
public:
    /// Empty for a negative index.
    Ref<EquipWeaponPartyMemberController> GetSelectedMember() const;

    Ref<EquipWeaponPartyController> m_Party;
    Ref<GachaDetailDropListItemDataControllers> m_GachaDetailDropListItemDataControllers;
    /// The slot that was touched last.
    int m_NowSelectedCharaSlotIndex = 0;
};

/// The core of a page: it holds the data, and hands each child of it to ApplyCharaData.
class EnumerationPanelCoreBase {
public:
    /// A page hands its mode to its slots.
    using eMode = EnumerationCharaPanelBase::eMode;

    /// The page's parts.
    struct SharedInstanceBase {
        /// The page itself, when there is none.
        Handle<Node> m_CharaPanelParent;
        Handle<Node> m_CharaPanelTemplate;
        /// The page.
        Handle<Component> parent;
    };

    virtual ~EnumerationPanelCoreBase() = default;

    static bool ModeToTouchActive(eMode /*mode*/) { return true; }

    virtual void Setup(const SharedInstanceBase& sharedInstance) { m_SharedIntance = sharedInstance; }
    virtual void Destroy() {}
    virtual void Update() {}
    virtual void Apply(const Ref<EnumerationPanelData>& data) { SetPartyData(data); }
    virtual void SetPartyData(const Ref<EnumerationPanelData>& data);
    virtual void ApplyCharaData(int idx) = 0;

    const Ref<EnumerationPanelData>& GetPartyData() const { return m_PartyData; }
    bool AcquireChildrenNumsInfo() const { return static_cast<bool>(m_PartyData); }
    /// Both are -1 without data.
    int HowManyAllChildren() const;
    int HowManyEnableChildren() const;
    int GetNowSelectedCharaSlotIndex() const { return m_PartyData->m_NowSelectedCharaSlotIndex; }
    void SetNowSelectedCharaSlotIndex(int index) { m_PartyData->m_NowSelectedCharaSlotIndex = index; }
    /// It reaches only the slots that are made afterwards.
    void SetEditMode(eMode mode);
    Handle<Node> GetCharaPanelParent() const;

protected:
    eMode m_Mode = eMode::Edit;
    SharedInstanceBase m_SharedIntance;

private:
    Ref<EnumerationPanelData> m_PartyData;
};

/// The core of a party's page. It makes a slot for each member, a few in each frame, and keeps them for later parties.
class EnumerationPanelCoreGen : public EnumerationPanelCoreBase {
public:
    static constexpr int INSTANTIATE_PER_FRAME = 6;

    void Destroy() override;
    void Update() override;
    void ApplyCharaData(int idx) override;

protected:
    /// Empty without a template.
    virtual Handle<EnumerationCharaPanelAdapter> InstantiateProcess();
    virtual void ApplyProcess(const Handle<EnumerationCharaPanelAdapter>& slot,
                              const Ref<EquipWeaponPartyMemberController>& member, int idx);

private:
    std::vector<Handle<EnumerationCharaPanelAdapter>> m_CharaPanels;
};

/// The core of a page whose slots are the cells of a list: its screen's ApplyCharaData adds an entry for each row.
using EnumerationPanelScrollItemIconCoreGen = EnumerationPanelCoreBase;
