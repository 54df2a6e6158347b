/*
 * Shows parties as the pages of an endless scroll. Setup makes one data record per party, with
 * callbacks bound to this scroll, so a touch on a page returns here and goes out as a click or
 * hold event. Update compares the scroll position with the selected party and, on a change, has
 * SetSelectPartyIdx rewrite the name and cost and raise the page event. Questions about the
 * current party or member all go through SelectParty, which gives nothing when there are no pages.
 */
#include "party/ui/PartyScroll.h"

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "party/ui/PartyPages.h"
#include "party/view/PartiesControllers.h"
#include "platform/ui/Text.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/scroll/PageSignal.h"

ENUM(PartyScroll::eMode, Edit, Quest, QuestStart, View, PartyDetail);
FIELDS(PartyScroll, m_PartyNameObj, m_PartyCostObj);

namespace {

EnumerationPanelCoreBase::eMode ToPanelMode(PartyScroll::eMode mode) {
    // Mapped by name, so the two enums need not share an order; Edit is also the fallback.
    switch (mode) {
    case PartyScroll::eMode::Quest: return EnumerationPanelCoreBase::eMode::Quest;
    case PartyScroll::eMode::QuestStart: return EnumerationPanelCoreBase::eMode::QuestStart;
    case PartyScroll::eMode::View: return EnumerationPanelCoreBase::eMode::View;
    case PartyScroll::eMode::PartyDetail: return EnumerationPanelCoreBase::eMode::PartyDetail;
    default: return EnumerationPanelCoreBase::eMode::Edit;
    }
}

} // namespace

std::string PartyScroll::CostText(int cost, int maxCost) {
    std::string shown = Format("{0,3}", cost);
    // A cost equal to the limit stays plain. With a cost of 120 and a limit of 50 the result is
    // "<color=red>120</color>/ 50".
    if (cost > maxCost) {
        shown = "<color=red>" + shown + "</color>";
    }
    return shown + "/" + Format("{0,3}", maxCost);
}

void PartyScroll::Setup(const Ref<EquipWeaponPartiesController>& parties) {
    InfiniteScroll::Setup();
    // Read only here: Refresh keeps this limit, so a change in the player's limit shows after the
    // next Setup.
    m_PartyMaxCost = UserDataManager::Current().GetUserData()->PartyCost();
    m_ScrollActiveControlType = eActiveControlType::None;
    m_ButtonActiveControlType = eActiveControlType::None;
    m_parties = parties;
    for (int index = 0; index < parties->HowManyParties(); ++index) {
        AddItem(MakePageData(index));
    }
}

Ref<PartyPanelData> PartyScroll::MakePageData(int partyIndex) {
    const auto data = MakeRef<PartyPanelData>();
    data->m_Party = m_parties->GetParty(partyIndex);
    data->m_NowSelectedCharaSlotIndex = 0;
    data->m_OnClickCharaPanel = Bind(this, &PartyScroll::OnClickPartyChara);
    data->m_OnHoldCharaPanel = Bind(this, &PartyScroll::OnHoldPartyChara);
    return data;
}

void PartyScroll::Refresh(const Ref<EquipWeaponPartiesController>& parties) {
    m_parties = parties;
    // The number of pages stays as it is, so `parties` must have a party for each existing page;
    // extra ones get no page.
    for (int index = 0; index < Count(m_ItemList); ++index) {
        m_ItemList[index] = MakePageData(index);
    }
    InfiniteScroll::Refresh();
    // Nothing scrolls, but the name and cost are written anew and the page event is raised even
    // though the page is the same.
    SetSelectPartyIdx(SelectPartyIdx(), false, false);
}

int PartyScroll::PageOf(int position) const {
    const int count = Count(m_ItemList);
    // The position keeps counting past the last page, either way.
    return count > 0 ? (position % count + count) % count : -1;
}

void PartyScroll::SetSelectPartyIdx(int idx, bool scroll, bool immediate) {
    const int page = PageOf(idx);
    if (page < 0) {
        // Without a party there is no page to show.
        return;
    }
    if (scroll) {
        // The scroll gets the position as passed, not the wrapped page: with 5 parties, going on
        // from position 4 to 5 moves one page forward while the texts below come from page 0.
        SetSelectIdx(idx, !immediate);
    }
    const Ref<PartyPanelData> data = GetPartyData(page);
    SetPartyName(data && data->m_Party ? data->m_Party->GetPartyName() : std::string());
    if (m_PartyCostObj) {
        m_PartyCostObj->SetText(CostText(data && data->m_Party ? data->m_Party->GetPartyCost() : 0, m_PartyMaxCost));
    }
    // Raised on every call that has a page, changed or not, so listeners must bear repeats.
    m_OnChangePage();
}

void PartyScroll::Update() {
    InfiniteScrollUpdate();
    // Repeated on each Update so that a page instance that has since become active gets the mode
    // too.
    ApplyModeToPages();
    const int page = PageOf(m_NowSelect);
    if (page < 0) {
        return;
    }
    // This compares a place in the list with the party's own index. Parties must therefore lie in
    // index order, or the page event would be raised on every Update.
    if (page != SelectPartyIdx()) {
        SetSelectPartyIdx(page, false, false);
    }
    // The remembered index starts at -1, so the first Update with a party writes its name and cost
    // even if nothing has moved.
    if (SelectPartyIdx() != m_PreSelectPartyIdx) {
        SetSelectPartyIdx(page, false, false);
    }
    m_PreSelectPartyIdx = SelectPartyIdx();
}

void PartyScroll::ApplyModeToPages() {
    for (const Handle<InfiniteScrollItem>& page : m_ActiveInstList) {
        if (const auto partyPage = page.As<PartyEditPartyPanelBase>()) {
            partyPage->SetEditMode(ToPanelMode(m_Mode));
        }
    }
}

void PartyScroll::SetEditMode(eMode mode) {
    m_Mode = mode;
    ApplyModeToPages();
    const bool active = ModeToScrollActive(mode);
    if (m_ScrollRect) {
        m_ScrollRect->SetHorizontal(active);
    }
    OptionalPart::Show(m_LeftButtonObj, active);
    OptionalPart::Show(m_RightButtonObj, active);
}

void PartyScroll::SetPageSignalActive(bool active) {
    OptionalPart::Show(m_Signal, active);
}

void PartyScroll::Destroy() {
    InfiniteScroll::Destroy();
    // With the parties let go, HowManyChildPanelAllChildren returns 0, as it does before Setup.
    m_parties = nullptr;
}

void PartyScroll::OnClickScrollButton(int newPosition) {
    InfiniteScrollEx::OnClickScrollButton(newPosition);
    SetSelectPartyIdx(m_NowSelect, true, false);
}

Ref<PartyPanelData> PartyScroll::SelectParty() const {
    return m_ItemList.empty() ? nullptr : GetPartyData(GetNowSelectDataIdx());
}

int PartyScroll::SelectPartyIdx() const {
    const auto data = SelectParty();
    return data && data->m_Party ? data->m_Party->GetPartyIndex() : -1;
}

int64_t PartyScroll::SelectPartyMngID() const {
    const auto data = SelectParty();
    return data && data->m_Party ? data->m_Party->GetMngId() : -1;
}

Ref<EquipWeaponPartyMemberController> PartyScroll::SelectPartyChara() const {
    const auto data = SelectParty();
    return data ? data->GetSelectedMember() : nullptr;
}

int PartyScroll::SelectCharaIdx() const {
    const auto member = SelectPartyChara();
    return member ? member->GetPartySlotIndex() : -1;
}

int64_t PartyScroll::SelectCharaMngID() const {
    const auto member = SelectPartyChara();
    return member ? member->GetCharaMngId() : -1;
}

std::string PartyScroll::PartyName() const {
    return m_PartyNameObj ? m_PartyNameObj->GetText() : std::string();
}

Ref<PartyPanelData> PartyScroll::GetPartyData(int idx) const {
    return HasIndex(m_ItemList, idx) ? m_ItemList[idx].As<PartyPanelData>() : nullptr;
}

std::string PartyScroll::GetPartyName(int idx) const {
    const auto data = GetPartyData(idx);
    return data && data->m_Party ? data->m_Party->GetPartyName() : std::string();
}

void PartyScroll::SetPartyName(const std::string& name) {
    // The name goes into the page's party as well as the label, so GetPartyName returns it from
    // now on.
    if (const auto data = SelectParty(); data && data->m_Party) {
        data->m_Party->SetPartyName(name);
    }
    // A party's name is the player's own words, as the server's record of the parties or a friend's gives it.
    if (m_PartyNameObj) {
        m_PartyNameObj->SetServedText(name);
    }
}

int PartyScroll::HowManyChildPanelAllChildren() const {
    return m_parties ? m_parties->HowManyPartyMemberAll() : 0;
}

void PartyScroll::OnClickPartyChara(PartyCharaPanelBase::eButton place) {
    const auto data = SelectParty();
    if (!data || !data->m_Party) {
        return;
    }
    // The slot comes from the page now selected, where the core stored it just before this call.
    const int slot = data->m_NowSelectedCharaSlotIndex;
    // A slot must exist and also be enabled: with 6 members of which 5 are enabled, slot 5 passes
    // the second test but fails the third, and the touch is dropped.
    if (slot < 0 || slot >= data->m_Party->HowManyMembers() || slot >= data->m_Party->HowManyPartyMemberEnable()) {
        return;
    }
    switch (place) {
    case PartyCharaPanelBase::eButton::Weapon: m_OnClickWeapon(); break;
    case PartyCharaPanelBase::eButton::Chara: m_OnClickChara(); break;
    }
}

void PartyScroll::OnHoldPartyChara(PartyCharaPanelBase::eButton /*place*/) {
    // No slot is tested here; PartyEditUIBase::OnHoldCharaCallBack checks the selected member
    // itself.
    m_OnHoldChara();
}
