#pragma once

#include "ui/widgets/party/EnumerationCharaPanel.h"
#include "ui/widgets/scroll/InfiniteScroll.h"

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

// A page's core holds its data, makes its slots from a template and hands each member to its slot. Each layer below is
// generic over its partners, so that a screen derives one class of its own for each: page, core, record and data.

/// What every page's core shares.
class EnumerationPanelCoreBase {
public:
    enum class eMode { Edit, Quest, QuestStart, View, PartyDetail };

    /// Where the slots go; the page itself when it is not set.
    struct SharedInstanceBase {
        Handle<Node> m_CharaPanelParent;

        void CloneNewMemberOnlyBase(const SharedInstanceBase& source) {
            m_CharaPanelParent = source.m_CharaPanelParent;
        }
    };

    /// The page's parts, handed from the page of the type `ParentType` to its core; `ThisType` is the record's own
    /// type.
    template <class ThisType, class ParentType, class CharaPanelType>
    struct SharedInstanceBaseExGen : SharedInstanceBase {
        SharedInstanceBaseExGen() = default;
        /// The page is not copied: the maker of a record sets it.
        SharedInstanceBaseExGen(const SharedInstanceBaseExGen& source) : SharedInstanceBase() {
            CloneNewMemberOnlyBase(source);
            CloneNewMemberOnly(source);
        }
        SharedInstanceBaseExGen& operator=(const SharedInstanceBaseExGen&) = default;
        virtual ~SharedInstanceBaseExGen() = default;

        /// Takes the parts of `source` and gives this back. A screen's record calls this and copies its own parts.
        virtual ThisType& Clone(const ThisType& source) {
            CloneNewMemberOnlyBase(source);
            CloneNewMemberOnly(source);
            return static_cast<ThisType&>(*this);
        }
        void CloneNewMemberOnly(const SharedInstanceBaseExGen& source) {
            m_CharaPanelTemplate = source.m_CharaPanelTemplate;
        }

        Handle<ParentType> parent;
        /// Its root carries a `CharaPanelType`.
        Handle<Node> m_CharaPanelTemplate;
    };

    static bool ModeToTouchActive(eMode /*mode*/) { return true; }
    /// Edit for a number that is no mode.
    static EnumerationCharaPanelBase::eMode
    ConvertEnumerationPanelCoreBaseeModeToEnumerationCharaPanelBaseeMode(eMode mode);

protected:
    // Both are -1 without data.
    static int HowManyAllChildren(const EnumerationPanelData* data);
    static int HowManyEnableChildren(const EnumerationPanelData* data);
    static Ref<EquipWeaponPartyMemberController> MemberOf(const EnumerationPanelData& data, int idx);
    static void SetBlocksRaycasts(const Component& page, bool flag);
};

/// The core of a page of the type `ParentType`, whose slots are `CharaPanelType`s.
template <class ParentType, class CharaPanelType, class BasedDataType, class SetupArgumentType>
class EnumerationPanelCoreBaseExGen : public EnumerationPanelCoreBase {
public:
    static constexpr int INSTANTIATE_PER_FRAME = 6;

    virtual ~EnumerationPanelCoreBaseExGen() = default;

    virtual void Setup(const Ref<SetupArgumentType>& sharedInstance) { SetSharedIntance(sharedInstance); }
    virtual void Destroy() = 0;
    virtual void Update() {}
    /// Empty without a template.
    virtual Handle<CharaPanelType> InstantiateProcess() = 0;
    virtual void Apply(const Ref<EnumerationPanelData>& data) { SetPartyData(data.template As<BasedDataType>()); }
    /// Shows the member at `idx` in its slot, once both exist.
    virtual void ApplyCharaData(int idx) {
        if (AcquirePanelsArray() && HasIndex(*m_CharaPanels, idx) && (*m_CharaPanels)[idx] &&
            idx < HowManyAllChildren()) {
            ApplyProcess((*m_CharaPanels)[idx], MemberOf(*m_PartyData, idx), idx);
        }
    }
    virtual void ApplyProcess(const Handle<CharaPanelType>& slot, const Ref<EquipWeaponPartyMemberController>& member,
                              int idx) = 0;
    /// Applies every slot that exists.
    virtual void SetPartyData(const Ref<BasedDataType>& data) {
        m_PartyData = data;
        if (!m_PartyData) {
            return;
        }
        for (int idx = 0; idx < HowManyAllChildren(); ++idx) {
            ApplyCharaData(idx);
        }
    }
    virtual Ref<SetupArgumentType> GetSharedIntance() const = 0;
    virtual void SetSharedIntance(const Ref<SetupArgumentType>& sharedInstance) = 0;

    int HowManyAllChildren() const { return EnumerationPanelCoreBase::HowManyAllChildren(m_PartyData.Get()); }
    int HowManyEnableChildren() const { return EnumerationPanelCoreBase::HowManyEnableChildren(m_PartyData.Get()); }
    int GetNowSelectedCharaSlotIndex() const { return m_PartyData->m_NowSelectedCharaSlotIndex; }
    void SetNowSelectedCharaSlotIndex(int index) { m_PartyData->m_NowSelectedCharaSlotIndex = index; }
    /// It reaches only the slots that are made or set up afterwards. Touches stay on in every mode.
    void SetEditMode(eMode mode) {
        m_Mode = mode;
        SetBlocksRaycasts(*GetSharedIntance()->parent, ModeToTouchActive(mode));
    }
    int GetInstantiatePerFrame() const { return INSTANTIATE_PER_FRAME; }
    Handle<Node> GetCharaPanelParent() const { return GetSharedIntance()->m_CharaPanelParent; }
    const Ref<BasedDataType>& GetPartyData() const { return m_PartyData; }
    bool AcquireChildrenNumsInfo() const { return static_cast<bool>(m_PartyData); }
    /// Makes the slots' places once there is data, and more of them for a bigger party.
    bool AcquirePanelsArray() {
        const int count = m_PartyData ? HowManyAllChildren() : -1;
        if (!m_CharaPanels && count >= 0) {
            m_CharaPanels.emplace();
        }
        if (m_CharaPanels && count > Count(*m_CharaPanels)) {
            m_CharaPanels->resize(count);
        }
        return m_CharaPanels.has_value();
    }

protected:
    /// Makes a slot from the template under the parent, and gives it back without setting it up.
    Handle<CharaPanelType> CloneSlot() {
        const Ref<SetupArgumentType> parts = GetSharedIntance();
        if (!parts->m_CharaPanelTemplate) {
            return {};
        }
        if (!parts->m_CharaPanelParent) {
            parts->m_CharaPanelParent = parts->parent->GetNode();
        }
        // A layout keeps its template hidden; the slots show.
        const Handle<Node> slot = parts->m_CharaPanelTemplate->Clone(parts->m_CharaPanelParent);
        slot->SetActive(true);
        return slot->template GetComponent<CharaPanelType>();
    }
    EnumerationCharaPanelBase::eMode SlotMode() const {
        return ConvertEnumerationPanelCoreBaseeModeToEnumerationCharaPanelBaseeMode(m_Mode);
    }
    void DestroySlots() {
        if (!m_CharaPanels) {
            return;
        }
        for (const Handle<CharaPanelType>& slot : *m_CharaPanels) {
            if (slot) {
                slot->Destroy();
            }
        }
    }

    eMode m_Mode = eMode::Edit;
    Ref<BasedDataType> m_PartyData;
    /// None before the first data; a place stays empty until its slot is made.
    std::optional<std::vector<Handle<CharaPanelType>>> m_CharaPanels;
    int m_CharaPanelNum = 0;
};

/// A core that makes its slots a few in each frame.
template <class ParentType, class CharaPanelType, class BasedDataType, class SetupArgumentType>
class EnumerationPanelCoreGenBase
    : public EnumerationPanelCoreBaseExGen<ParentType, CharaPanelType, BasedDataType, SetupArgumentType> {
    using Base = EnumerationPanelCoreBaseExGen<ParentType, CharaPanelType, BasedDataType, SetupArgumentType>;

public:
    void Destroy() override { this->DestroySlots(); }
    void Update() override {
        if (!this->AcquirePanelsArray()) {
            return;
        }
        for (int made = 0; made < this->GetInstantiatePerFrame(); ++made) {
            const int idx = this->m_CharaPanelNum;
            if (idx >= this->HowManyAllChildren() || (*this->m_CharaPanels)[idx]) {
                break;
            }
            (*this->m_CharaPanels)[idx] = this->InstantiateProcess();
            this->ApplyCharaData(idx);
            ++this->m_CharaPanelNum;
        }
    }
    Handle<CharaPanelType> InstantiateProcess() override { return this->CloneSlot(); }
    void ApplyProcess(const Handle<CharaPanelType>& /*slot*/, const Ref<EquipWeaponPartyMemberController>& /*member*/,
                      int /*idx*/) override {}
};

/// The core of a party's page. Its screen's core keeps the record.
template <class ParentType, class CharaPanelType, class BasedDataType, class SetupArgumentType>
class EnumerationPanelCoreGen
    : public EnumerationPanelCoreGenBase<ParentType, CharaPanelType, BasedDataType, SetupArgumentType> {
public:
    /// Set up with the page, in the page's mode.
    Handle<CharaPanelType> InstantiateProcess() override {
        const Handle<CharaPanelType> slot = this->CloneSlot();
        if (slot) {
            slot->Setup(this->GetSharedIntance()->parent);
            slot->SetMode(this->SlotMode());
        }
        return slot;
    }
    void ApplyProcess(const Handle<CharaPanelType>& slot, const Ref<EquipWeaponPartyMemberController>& member,
                      int /*idx*/) override {
        if (slot) {
            slot->Apply(member);
        }
    }
};

/// The core of a party's page whose slots are given their members as they are applied. It keeps the record itself.
template <class ParentType, class CharaPanelType, class BasedDataType, class SetupArgumentType>
class EnumerationPanelConstCoreGen
    : public EnumerationPanelCoreGenBase<ParentType, CharaPanelType, BasedDataType, SetupArgumentType> {
public:
    Handle<CharaPanelType> InstantiateProcess() override { return this->CloneSlot(); }
    void ApplyProcess(const Handle<CharaPanelType>& slot, const Ref<EquipWeaponPartyMemberController>& member,
                      int /*idx*/) override {
        if (slot) {
            slot->Setup(this->GetSharedIntance()->parent, member);
            slot->SetMode(this->SlotMode());
            slot->Apply();
        }
    }
    Ref<SetupArgumentType> GetSharedIntance() const override { return m_SharedIntance; }
    void SetSharedIntance(const Ref<SetupArgumentType>& sharedInstance) override { m_SharedIntance = sharedInstance; }

private:
    Ref<SetupArgumentType> m_SharedIntance;
};

/// The core of a page whose slots are the cells of a list. It makes no slots itself: its screen's ApplyCharaData adds
/// an entry to the list for each row, and each cell sets itself up with the page.
template <class ParentType, class CharaPanelType, class BasedDataType, class SetupArgumentType>
class EnumerationPanelScrollItemIconCoreGen
    : public EnumerationPanelCoreBaseExGen<ParentType, CharaPanelType, BasedDataType, SetupArgumentType> {
public:
    void Destroy() override { this->DestroySlots(); }
    Handle<CharaPanelType> InstantiateProcess() override { return this->CloneSlot(); }
    void ApplyProcess(const Handle<CharaPanelType>& slot, const Ref<EquipWeaponPartyMemberController>& member,
                      int /*idx*/) override {
        if (slot) {
            slot->Setup(this->GetSharedIntance()->parent);
            slot->SetMode(this->SlotMode());
            slot->Apply(member);
        }
    }
    Ref<SetupArgumentType> GetSharedIntance() const override { return m_SharedIntance; }
    void SetSharedIntance(const Ref<SetupArgumentType>& sharedInstance) override { m_SharedIntance = sharedInstance; }

private:
    Ref<SetupArgumentType> m_SharedIntance;
};
