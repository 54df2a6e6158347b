#pragma once

#include "party/ui/PartyCharaPanels.h"
#include "ui/widgets/scroll/InfiniteScrollEx.h"

class EquipWeaponPartiesController;
class EquipWeaponPartyMemberController;
class PartyPanelData;
class Text;

/// One party a page, swiped round and round: after the last party comes the first. It keeps the current party's
/// name and its cost against the limit on show, and tells of every page change and of every touch on a member.
class PartyScroll : public InfiniteScrollEx {
    COMPONENT(PartyScroll, InfiniteScrollEx);

public:
    enum class eMode { Edit, Quest, QuestStart, View, PartyDetail };

    /// Pages can be swiped, and the arrows show, only while editing or before a quest.
    static bool ModeToScrollActive(eMode mode) { return mode == eMode::Edit || mode == eMode::Quest; }
    /// "  7/ 50", the cost in red when over the limit.
    static std::string CostText(int cost, int maxCost);

    using InfiniteScrollEx::Setup;
    void Setup(const Ref<EquipWeaponPartiesController>& parties);
    /// The same pages with new parties; every page's selected slot goes back to the first.
    void Refresh(const Ref<EquipWeaponPartiesController>& parties);
    /// `idx` may lie outside the parties: the page is taken round.
    void SetSelectPartyIdx(int idx, bool scroll, bool immediate);
    void SetEditMode(eMode mode);
    void SetPageSignalActive(bool active);
    void Destroy() override;
    void OnClickScrollButton(int newPosition) override;

    /// None without a page.
    Ref<PartyPanelData> SelectParty() const;
    /// -1 without a page.
    int SelectPartyIdx() const;
    int64_t SelectPartyMngID() const;
    Ref<EquipWeaponPartyMemberController> SelectPartyChara() const;
    Ref<EquipWeaponPartyMemberController> GetSelectedPartyChara() const { return SelectPartyChara(); }
    int SelectCharaIdx() const;
    int64_t SelectCharaMngID() const;
    std::string PartyName() const;
    eMode Mode() const { return m_Mode; }
    const Ref<EquipWeaponPartiesController>& Parties() const { return m_parties; }

    /// None outside the pages.
    Ref<PartyPanelData> GetPartyData(int idx) const;
    std::string GetPartyName(int idx) const;
    /// The name on show, not the stored one.
    void SetPartyName(const std::string& name);
    int HowManyChildPanelAllChildren() const;

    Event<>& OnChangePage() { return m_OnChangePage; }
    Event<>& OnClickChara() { return m_OnClickChara; }
    Event<>& OnHoldChara() { return m_OnHoldChara; }
    Event<>& OnClickWeapon() { return m_OnClickWeapon; }

    void OnClickPartyChara(PartyCharaPanelBase::eButton place);
    void OnHoldPartyChara(PartyCharaPanelBase::eButton place);

protected:
    void Update() override;

private:
    Ref<PartyPanelData> MakePageData(int partyIndex);
    int PageOf(int position) const;
    void ApplyModeToPages();

    Handle<Text> m_PartyNameObj;
    Handle<Text> m_PartyCostObj;
    eMode m_Mode = eMode::Edit;
    Ref<EquipWeaponPartiesController> m_parties;
    int m_PreSelectPartyIdx = -1;
    int m_PartyMaxCost = 0;
    Event<> m_OnChangePage;
    Event<> m_OnClickChara;
    Event<> m_OnHoldChara;
    Event<> m_OnClickWeapon;
};
