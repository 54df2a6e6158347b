/*
 * Connects the offer windows of one title to the offer manager and to the effects that follow an
 * answer. Create wires everything up, and each window then reports back through a callback bound
 * to the host. The callback picks a request from the offer's state, and the request's own callback
 * builds a sequencer, which receives the host twice, once as the room's state and once as its
 * screen. Play takes that sequencer over and Update drives it until it reports its end. The tables
 * of sub offers are a snapshot, taken in Create and again in Play, while single offers are looked
 * up in the manager at each call.
 */
#include "OfferRoomHost.h"

#include "assets/sound/SoundManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "goals/OfferUtility.h"
#include "goals/offer/MainOfferRewardWindow.h"
#include "goals/offer/OfferCutInScene.h"
#include "goals/offer/OfferEffectSequencer.h"
#include "goals/offer/SubOfferDetailWindow.h"
#include "goals/offer/SubOfferRewardWindow.h"
#include "goals/offer/SubOfferWindow.h"
#include "growth/EditUtility.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"

FIELDS(OfferRoomHost);

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;

OfferManager& Offers() {
    return *GameSystem::Inst()->OfferMng();
}

/// The first main offer of the work in that state.
Ref<OfferData> FirstMain(eTitleType titleType, eState state) {
    const Ref<MainOffer> group = Offers().GetMainOffer(titleType);
    // A title without a group of main offers gives null, just as a group with no match does, so
    // callers need only one check.
    if (!group) {
        return nullptr;
    }
    return FindFirst(group->m_Datas, [&](const Ref<OfferData>& offer) {
        return offer->m_Category == eCategory::Main && offer->m_State == state;
    });
}

} // namespace

Handle<OfferRoomHost> OfferRoomHost::Create(eTitleType titleType) {
    const Handle<Node> windows = Resources::Load<LayoutAsset>("ui/goals/OfferWindows")->Instantiate();
    const Handle<OfferRoomHost> host = windows->AddComponent<OfferRoomHost>();
    // Set before anything below asks the manager for offers, since the field starts as None and
    // BuildSubOfferTables looks up its group by it.
    host->m_TitleType = titleType;
    host->m_MainOffer = windows->FindDescendant("MainOffer")->GetComponent<OfferWindow>();
    host->m_MainOfferReward = windows->FindDescendant("MainOfferReward")->GetComponent<MainOfferRewardWindow>();
    host->m_SubOffer = windows->FindDescendant("SubOffer")->GetComponent<SubOfferWindow>();
    host->m_SubOfferDetail = windows->FindDescendant("SubOfferDetail")->GetComponent<SubOfferDetailWindow>();
    host->m_SubOfferReward = windows->FindDescendant("SubOfferReward")->GetComponent<SubOfferRewardWindow>();
    host->m_MainOffer->Setup();
    host->m_MainOfferReward->Setup();
    host->m_SubOffer->Setup();
    // Only a default: the member is public, so a journey can put another cut-in here before the
    // effect asks for one.
    host->m_RoomObjectCutIn = [] { return MakeRef<MainOfferStartCutInScene>(); };
    // The room loads its sounds as it opens.
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Offer);
    host->BuildSubOfferTables();
    return host;
}

void OfferRoomHost::Update() {
    if (m_Sequence && m_Sequence->Update()) {
        // The member is emptied before Destroy runs, so IsPlayingEffect is already false by then,
        // and a sequence started from inside Destroy would not be wiped out afterwards.
        std::exchange(m_Sequence, nullptr)->Destroy();
    }
}

// Runs once a request has been answered, when offers may have changed state, so the tables are
// rebuilt before Update can first step the sequence.
void OfferRoomHost::Play(Ref<OfferEffectSequencer> sequence) {
    BuildSubOfferTables();
    m_Sequence = std::move(sequence);
}

// ---- Main offers

void OfferRoomHost::OpenMainOffers() {
    m_MainOffer->SetupParam(nullptr, m_TitleType, Bind(this, &OfferRoomHost::OnMainOfferClosed),
                            Bind(this, [this](int64_t mngID) { OpenMainOfferRewardWindow(mngID, false); }));
    m_MainOffer->Open();
}

// The button decides only whether to go on; the request follows from the offers' states, and the
// window's id is ignored. A reached offer goes before a new one: with offer 11 in WIP_Reach and
// offer 12 in Occurred, 11 is completed and 12 is left for a later round. With neither, nothing is
// sent.
void OfferRoomHost::OnMainOfferClosed(OfferWindow::eButtonID button, int64_t /*mngID*/) {
    m_MainOffer->Destroy();
    if (button != OfferWindow::eButtonID::OfferOrder && button != OfferWindow::eButtonID::OfferComplete) {
        return;
    }
    if (const Ref<OfferData> reached = FirstMain(m_TitleType, eState::WIP_Reach)) {
        const int64_t mngID = reached->m_MngID;
        Offers().Request_Complete(mngID,
                                  Bind(this,
                                       [this, mngID] {
                                           auto sequence = MakeRef<MainOfferCompleteEffectSequencer>(*this, *this);
                                           sequence->Setup(mngID);
                                           Play(sequence);
                                       }),
                                  true);
    } else if (const Ref<OfferData> occurred = FirstMain(m_TitleType, eState::Occurred)) {
        Offers().Request_Order(occurred->m_MngID,
                               Bind(this,
                                    [this] {
                                        auto sequence = MakeRef<MainOfferAcceptEffectSequencer>(*this, *this);
                                        sequence->Setup();
                                        Play(sequence);
                                    }),
                               {}, true);
    }
}

void OfferRoomHost::OpenMainOfferRewardWindow(int64_t mngId, bool requestTips) {
    // An id that the title does not have opens nothing and reports nothing.
    if (const Ref<OfferData> offer = Offers().GetMainOfferData(m_TitleType, mngId)) {
        m_MainOfferReward->SetupParam(*offer, requestTips);
        m_MainOfferReward->Open();
    }
}

bool OfferRoomHost::IsOpenMainOfferRewardWindow() const {
    return m_MainOfferReward->IsOpen();
}

void OfferRoomHost::ReplaceRoomInterior(bool isReady, bool isSkip, Callback<int> callback) {
    m_Rebuilds.push_back({isReady, isSkip});
    // Answered within the call itself, so the caller must be ready for its callback before this
    // returns.
    callback(0);
}

bool OfferRoomHost::OpenTipsWindow(Callback<> onComplete) {
    if (!Offers().CheckMainOfferStateAll(m_TitleType, eCategory::Main, eState::Completed)) {
        // The callback is dropped here without being called, so on false the caller has to carry
        // on by itself.
        return false;
    }
    return GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::ContentRoom_003,
                                                                          std::move(onComplete));
}

// ---- Sub offers

void OfferRoomHost::BuildSubOfferTables() {
    m_CharaIDs = OfferUtility::ParseSubOffer(Offers().GetSubOffer(m_TitleType), false);
    m_NamedList.clear();
    for (auto& [namedType, charaIDs] : m_CharaIDs) {
        // Ascending, so that front() below is the lowest id of the name.
        std::ranges::sort(charaIDs);
        m_NamedList.push_back(namedType);
    }
    // Names with an owned card come first, then those with the lowest card id, as false sorts
    // before true. An unowned name with cards 10000 and 10010 has the key (true, 10000) and an
    // owned one with 20000 has (false, 20000), so the second leads. Ownership is read now: a card
    // gained later moves its name only at the next rebuild.
    std::ranges::stable_sort(m_NamedList, {}, [&](eCharaNamedType namedType) {
        const std::vector<int>& cards = m_CharaIDs[namedType];
        const bool has = std::ranges::any_of(cards, [&](int card) { return IsHaveCharacter(card); });
        return std::pair(!has, cards.front());
    });
}

Ref<OfferData> OfferRoomHost::GetSubOfferData(int64_t mngID) const {
    const Ref<SubOffer> group = Offers().GetSubOffer(m_TitleType);
    return group ? FindFirst(group->m_Datas, [&](const Ref<OfferData>& offer) { return offer->m_MngID == mngID; })
                 : nullptr;
}

std::vector<int> OfferRoomHost::GetCharacterIDList(eCharaNamedType namedType) const {
    const std::vector<int>* found = m_CharaIDs.Find(namedType);
    // An unknown name gives an empty list, which GetBadgeCountNamed counts as 0.
    return found ? *found : std::vector<int>();
}

std::vector<Ref<OfferData>> OfferRoomHost::GetSubOfferDataList(int charaID) const {
    return OfferUtility::CreateSpecifiedCharaIdOfferDatas(Offers().GetSubOffer(m_TitleType), charaID, false);
}

bool OfferRoomHost::IsHaveCharacter(int charaID) const {
    return EditUtility::IsHaveCharaOrEvolutionChara(charaID);
}

bool OfferRoomHost::IsHaveItem() const {
    return GameSystem::Inst()->UserDataMng()->GetItemNum(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID) > 0;
}

int OfferRoomHost::GetBadgeCountNamed(eCharaNamedType namedType) const {
    int count = 0;
    for (const int charaID : GetCharacterIDList(namedType)) {
        for (const Ref<OfferData>& offer : GetSubOfferDataList(charaID)) {
            // Each offer adds 0 or 1. A single item makes all the Occurred offers count, however
            // many there are: one reached and two occurred give 3 with an item and 1 without.
            count += offer->m_State == eState::WIP_Reach || (offer->m_State == eState::Occurred && IsHaveItem());
        }
    }
    return count;
}

void OfferRoomHost::OpenSubOffers() {
    m_SubOffer->SetupParam(*this, *this, nullptr);
    m_SubOffer->Open(nullptr);
}

// Opens the window again with what OpenSubOffers gave it, so that must have run first.
void OfferRoomHost::OpenSubOfferWindow() {
    m_SubOffer->Open(nullptr);
}

void OfferRoomHost::CloseSubOfferWindow() {
    m_SubOffer->Close();
}

void OfferRoomHost::ApplySubOfferWindow(int characterID) {
    m_SubOffer->UpdateItemAmount();
    m_SubOffer->UpdateNamedList();
    m_SubOffer->UpdateOfferList(characterID);
}

// Not the opposite of IsCloseSubOfferWindow: the two ask the window different questions, so wait
// on the one that is meant.
bool OfferRoomHost::IsOpenSubOfferWindow() const {
    return m_SubOffer->IsIdle();
}

bool OfferRoomHost::IsCloseSubOfferWindow() const {
    return m_SubOffer->IsDonePlayOut();
}

void OfferRoomHost::OpenSubOfferDetailWindow(const Ref<OfferData>& offer) {
    // The offer is dereferenced, so it must not be null. The decision comes back as an id alone,
    // and OnSubOfferDecided looks the offer up afresh.
    m_SubOfferDetail->SetupParam(*offer, Bind(this, &OfferRoomHost::OnSubOfferDecided));
    m_SubOfferDetail->Open();
}

void OfferRoomHost::OnSubOfferDecided(int64_t mngID) {
    const Ref<OfferData> offer = GetSubOfferData(mngID);
    if (!offer) {
        return;
    }
    // The current state chooses between order and completion; an offer in any other state sends
    // nothing.
    if (offer->m_State == eState::Occurred) {
        Offers().Request_Order(mngID,
                               Bind(this,
                                    [this, mngID] {
                                        auto sequence = MakeRef<SubOfferAcceptEffectSequencer>(*this, *this);
                                        // Play comes before Setup here, unlike for main offers, so
                                        // Setup already finds the rebuilt tables. The reference is
                                        // copied in, not moved, because the next line still uses
                                        // it.
                                        Play(sequence);
                                        sequence->Setup(mngID);
                                    }),
                               {}, true);
    } else if (offer->m_State == eState::WIP_Reach) {
        Offers().Request_Complete(mngID,
                                  Bind(this,
                                       [this, mngID] {
                                           auto sequence = MakeRef<SubOfferCompleteEffectSequencer>(*this, *this);
                                           Play(sequence);
                                           sequence->Setup(mngID);
                                       }),
                                  true);
    }
}

void OfferRoomHost::CloseSubOfferDetailWindow() {
    m_SubOfferDetail->Close();
}

bool OfferRoomHost::IsCloseSubOfferDetailWindow() const {
    return m_SubOfferDetail->IsDonePlayOut();
}

void OfferRoomHost::OpenSubOfferRewardWindow(const std::vector<RewardSet>& rewards) {
    m_SubOfferReward->Setup(rewards);
    m_SubOfferReward->Open();
}
