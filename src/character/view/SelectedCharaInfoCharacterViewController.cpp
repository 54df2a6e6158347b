/*
 * Switches a portrait area between up to four views by keeping one waiting request and serving it
 * from the update. A request stores the ids, flags one view and plays the shown one out;
 * RequestLoadAll then loads the flagged view and hides the others, once GetState reports that all
 * of them rest in Wait or Prepared. A forced request also goes straight to its view. Play calls
 * are passed on to all existing views, and those in an unfitting state ignore them. Setup has to
 * come first, since requests and play calls do nothing while the pair list is empty.
 */
#include "character/view/SelectedCharaInfoCharacterViewController.h"

#include "character/view/SelectedCharaInfoModelArea.h"
#include "character/view/SelectedCharaInfoPictureViews.h"
#include "data/master/DatabaseManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "party/view/CharacterDataController.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"

FIELDS(SelectedCharaInfoCharacterViewController, m_ViewFrame, m_ModelArea, m_CharacterIllust, m_BustImage,
       m_CharacterIcon, m_IsEnableChangeViewCharaID);

namespace {

// A support character counts as not the player's own, so GetViewCharaID leaves its look unchanged.
bool IsSupport(const CharacterDataController& controller) {
    return controller.GetCharacterDataType() == eCharacterDataType::UserSupportData;
}

} // namespace

auto SelectedCharaInfoCharacterViewController::Views() const {
    std::vector<Handle<View>> views;
    for (const ViewRequestFlagPair& pair : m_ViewRequestFlagPairs) {
        if (pair.m_CharaView) {
            views.push_back(pair.m_CharaView);
        }
    }
    return views;
}

void SelectedCharaInfoCharacterViewController::Setup() {
    // The order must match eViewType, as the enum value is the index: Bust is 2 and finds
    // m_BustImage. A missing view keeps its empty entry, so that those after it do not shift.
    m_ViewRequestFlagPairs = {{m_ModelArea}, {m_CharacterIllust}, {m_BustImage}, {m_CharacterIcon}};
    for (const Handle<View>& view : Views()) {
        view->Setup();
        view->GetNode()->SetActive(false);
    }
    m_ManualUpdate = false;
    m_IsDisplayBeforeEvolution = false;
    ResetNextRequestFlags();
}

void SelectedCharaInfoCharacterViewController::Destroy() {
    for (const Handle<View>& view : Views()) {
        view->Destroy();
    }
    m_FinishInCallback = nullptr;
}

void SelectedCharaInfoCharacterViewController::StoreRequest(int charaID, bool isUserChara, int weaponID,
                                                            bool automaticDisplay) {
    // The id is converted when the request is made, so switching the before-evolution display
    // later does not change a request that already waits.
    m_CharaID = GetDisplayCharaId(charaID);
    m_WeaponID = weaponID;
    m_IsUserChara = isUserChara;
    m_AutomaticStateAdvance = automaticDisplay;
}

void SelectedCharaInfoCharacterViewController::RequestLoadView(eViewType viewType, int charaID, bool isUserChara,
                                                               int weaponID, bool automaticDisplay,
                                                               Callback<> callback) {
    if (m_ViewRequestFlagPairs.empty()) {
        return;
    }
    // This must come before StoreRequest, since it also clears the ids, and it drops the flag of a
    // request that was not yet served.
    ResetNextRequestFlags();
    StoreRequest(charaID, isUserChara, weaponID, automaticDisplay);
    m_FinishInCallback = std::move(callback);
    // For a type with no pair nothing is flagged; with an id other than -1, RequestLoadAll then
    // only hides the views.
    if (ViewRequestFlagPair* pair = GetViewRequestFlagPair(viewType)) {
        pair->m_NextRequestFlag = true;
    }
    PlayOut();
}

void SelectedCharaInfoCharacterViewController::RequestLoadView(eViewType viewType,
                                                               const EquipWeaponCharacterDataController& partyMember,
                                                               bool automaticDisplay) {
    RequestLoadView(viewType, partyMember.GetCharaId(), !IsSupport(partyMember), partyMember.GetWeaponId(),
                    automaticDisplay);
}

void SelectedCharaInfoCharacterViewController::RequestLoadView(eViewType viewType,
                                                               const CharacterDataController& characterController,
                                                               bool automaticDisplay) {
    RequestLoadView(viewType, characterController.GetCharaId(), !IsSupport(characterController), -1, automaticDisplay);
}

void SelectedCharaInfoCharacterViewController::ForceRequestLoadView(eViewType viewType, int charaID, bool isUserChara,
                                                                    int weaponID, bool automaticDisplay) {
    if (m_ViewRequestFlagPairs.empty()) {
        return;
    }
    m_CharaID = GetDisplayCharaId(charaID);
    m_WeaponID = weaponID;
    m_IsUserChara = isUserChara;
    ViewRequestFlagPair* pair = GetViewRequestFlagPair(viewType);
    if (!pair || !pair->m_CharaView) {
        return;
    }
    // The flag and the ids stay set after the direct call. A busy view may only play out now, and
    // RequestLoadAll loads the character into it once all views rest.
    pair->m_NextRequestFlag = true;
    // An empty cell is hidden at once, without a play-out.
    if (m_CharaID < 0) {
        pair->m_CharaView->GetNode()->SetActive(false);
        return;
    }
    const int shownID = m_IsEnableChangeViewCharaID && m_IsUserChara ? UIUtility::GetViewCharaID(m_CharaID) : m_CharaID;
    pair->m_CharaView->ForceRequestLoad(shownID, m_WeaponID, automaticDisplay ? eState::Idle : eState::Invalid);
    pair->m_CharaView->GetNode()->SetActive(true);
}

void SelectedCharaInfoCharacterViewController::ForceRequestLoadView(
    eViewType viewType, const EquipWeaponCharacterDataController& partyMember, bool automaticDisplay) {
    ForceRequestLoadView(viewType, partyMember.GetCharaId(), !IsSupport(partyMember), partyMember.GetWeaponId(),
                         automaticDisplay);
}

void SelectedCharaInfoCharacterViewController::Update() {
    if (!m_ManualUpdate) {
        ManualUpdate();
    }
}

void SelectedCharaInfoCharacterViewController::ManualUpdate() {
    // In manual mode the views do not step themselves, so they are stepped here, before
    // RequestLoadAll looks at their states. Otherwise this only serves the waiting request.
    if (m_ManualUpdate) {
        for (const Handle<View>& view : Views()) {
            view->ManualUpdate();
        }
    }
    RequestLoadAll();
}

void SelectedCharaInfoCharacterViewController::RequestLoadAll() {
    const eState state = GetState();
    // Past this check every existing view is in Wait or Prepared, the two states in which a view
    // accepts a load. An id of -1 means that no request waits, so an area that was merely played
    // out is left alone.
    if (m_ViewRequestFlagPairs.empty() || (state != eState::Wait && state != eState::Prepared) || m_CharaID == -1) {
        return;
    }
    const int shownID = GetViewCharaID();
    for (const ViewRequestFlagPair& pair : m_ViewRequestFlagPairs) {
        if (!pair.m_CharaView) {
            continue;
        }
        if (pair.m_NextRequestFlag && m_CharaID >= 0) {
            // The target itself is not left automatically: Idle lets the view leave Prepare,
            // Prepared and In, while Prepared lets it leave Prepare alone and then wait for
            // PlayIn.
            pair.m_CharaView->RequestLoad(
                shownID, m_WeaponID, m_AutomaticStateAdvance ? eState::Idle : eState::Prepared, m_FinishInCallback);
        }
        // The old view is hidden only now, so its play-out stays visible until the new one takes
        // over.
        pair.m_CharaView->GetNode()->SetActive(pair.m_NextRequestFlag);
    }
    // The request is served once; if it stayed, the view would be loaded again as soon as it
    // reached Prepared.
    ResetNextRequestFlags();
}

void SelectedCharaInfoCharacterViewController::ResetNextRequestFlags() {
    for (ViewRequestFlagPair& pair : m_ViewRequestFlagPairs) {
        pair.m_NextRequestFlag = false;
    }
    m_CharaID = -1;
    m_WeaponID = -1;
    m_IsUserChara = false;
}

SelectedCharaInfoCharacterViewController::eState SelectedCharaInfoCharacterViewController::GetState() const {
    if (m_ViewRequestFlagPairs.empty()) {
        return eState::Invalid;
    }
    const auto views = Views();
    const auto isIn = [&](eState s) { return [s](const Handle<View>& view) { return view->GetState() == s; }; };
    // This also holds when no view exists at all.
    if (std::ranges::all_of(views, isIn(eState::Wait))) {
        return eState::Wait;
    }
    // With the model in Wait, the illustration in In and the icon in Out, the result is In, as it
    // comes first in the enum. A single view in Idle makes the area Idle although the others rest.
    std::optional<eState> lowest;
    for (const Handle<View>& view : views) {
        const eState s = view->GetState();
        if (s != eState::Wait && s != eState::Prepared) {
            lowest = lowest ? std::min(*lowest, s) : s;
        }
    }
    return lowest.value_or(eState::Prepared);
}

std::vector<SelectedCharaInfoCharacterViewController::eViewType>
SelectedCharaInfoCharacterViewController::GetActiveViewTypes() const {
    std::vector<eViewType> types;
    for (int i = 0; i < Count(m_ViewRequestFlagPairs); ++i) {
        const Handle<View>& view = m_ViewRequestFlagPairs[i].m_CharaView;
        // A view counts from the moment its load is requested and still counts after its play-out,
        // until another request hides it.
        if (view && view->GetNode()->IsActiveSelf()) {
            types.push_back(static_cast<eViewType>(i));
        }
    }
    return types;
}

Handle<SelectedCharaInfoCharacterViewController::View>
SelectedCharaInfoCharacterViewController::GetView(eViewType viewType) {
    const ViewRequestFlagPair* pair = GetViewRequestFlagPair(viewType);
    return pair ? pair->m_CharaView : nullptr;
}

SelectedCharaInfoCharacterViewController::ViewRequestFlagPair*
SelectedCharaInfoCharacterViewController::GetViewRequestFlagPair(eViewType viewType) {
    const int index = ToInt(viewType);
    // The pointer leads into the vector, so it must not be kept across another Setup.
    return HasIndex(m_ViewRequestFlagPairs, index) ? &m_ViewRequestFlagPairs[index] : nullptr;
}

int SelectedCharaInfoCharacterViewController::GetDisplayCharaId(int charaId) const {
    if (!m_IsDisplayBeforeEvolution) {
        return charaId;
    }
    const GameSystem* game = GameSystem::Inst().Get();
    if (!game || !game->DbMng()) {
        // Without the game's tables the id becomes -1, which StoreRequest keeps as no request.
        return -1;
    }
    int before = -1;
    // A character with no earlier form is shown as it is.
    return CharacterEvolutionListDB_Ext::GetBeforeEvolutionCharacterID(game->DbMng()->CharaEvolutionListDB(), charaId,
                                                                       before)
               ? before
               : charaId;
}

int SelectedCharaInfoCharacterViewController::GetViewCharaID() const {
    return m_IsEnableChangeViewCharaID && m_IsUserChara ? UIUtility::GetViewCharaID(m_CharaID) : m_CharaID;
}

void SelectedCharaInfoCharacterViewController::SetManualUpdate(bool manualUpdate) {
    // Setup puts the area and its views back to automatic updating, so manual mode has to be
    // chosen after it.
    if (m_ViewRequestFlagPairs.empty()) {
        return;
    }
    m_ManualUpdate = manualUpdate;
    for (const Handle<View>& view : Views()) {
        view->SetManualUpdate(manualUpdate);
    }
}

void SelectedCharaInfoCharacterViewController::SetLimitBreak(int lb) {
    for (const Handle<View>& view : Views()) {
        view->SetLimitBreak(lb);
    }
}

void SelectedCharaInfoCharacterViewController::SetArousal(eRare rarity, int arousalLevel) {
    for (const Handle<View>& view : Views()) {
        view->SetArousal(rarity, arousalLevel);
    }
}

void SelectedCharaInfoCharacterViewController::SetReflection(eRare rarity, int arousalLevel) {
    for (const Handle<View>& view : Views()) {
        view->SetReflection(rarity, arousalLevel);
    }
}

void SelectedCharaInfoCharacterViewController::Replace(int charaID, bool isUserChara) {
    if (!m_CharacterIllust || m_CharacterIllust->GetState() != eState::Idle) {
        return;
    }
    // The id is taken as given, without the before-evolution step. It stays stored with no view
    // flagged, so a later play-out without a new request ends with RequestLoadAll hiding the
    // views.
    m_CharaID = charaID;
    m_IsUserChara = isUserChara;
    m_CharacterIllust->Replace(GetViewCharaID());
}

void SelectedCharaInfoCharacterViewController::PlayIn(eState toStateAutomaticallyAdvance) {
    // This is stricter than a view's own PlayIn, which also starts from Prepare. A call that comes
    // too early is dropped, not remembered.
    if (GetState() != eState::Prepared ||
        std::ranges::any_of(Views(), [](const Handle<View>& view) { return view->IsPreparing(); })) {
        return;
    }
    for (const Handle<View>& view : Views()) {
        view->PlayIn(toStateAutomaticallyAdvance);
    }
}

void SelectedCharaInfoCharacterViewController::FinishIn() {
    // A view's own FinishIn would cut its animation short; here the call has no effect until no
    // view is still animating.
    if (GetState() != eState::In ||
        std::ranges::any_of(Views(), [](const Handle<View>& view) { return view->IsAnimStateIn(); })) {
        return;
    }
    for (const Handle<View>& view : Views()) {
        view->FinishIn();
    }
}

void SelectedCharaInfoCharacterViewController::PlayOut() {
    if (GetState() != eState::Idle) {
        return;
    }
    for (const Handle<View>& view : Views()) {
        // Num permits leaving Out, so each view ends its play-out by itself and comes to rest,
        // which lets a waiting request be served.
        view->PlayOut(eState::Num);
    }
}
