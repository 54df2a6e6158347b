/*
 * Runs the room's screen and the windows opened from it, one at a time. A button calls
 * PreProcessUI, which blocks the screen, swaps the header's back action and starts the background;
 * Update waits for that background and then runs the stored callback that opens the window.
 * m_RunningUI stays true while the window is in use, and its end handler does nothing until the
 * flag is false; then it unsubscribes and PostProcessUI gives the screen back. Results such as a
 * quest to go to or an offer's effect are passed to the owner state, whose lifeline is tested
 * before use.
 */
#include "contentroom/ui/ContentRoomUI.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "contentroom/scene/ContentRoomState.h"
#include "contentroom/ui/ContentRoomMemberEditWindow.h"
#include "goals/OfferManager.h"
#include "goals/offer/MainOfferRewardWindow.h"
#include "goals/offer/SubOfferDetailWindow.h"
#include "goals/offer/SubOfferRewardWindow.h"
#include "goals/offer/SubOfferWindow.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(ContentRoomUI, m_AnimList, m_MainGroup, m_ContentRoomName, m_HideTouchPanel, m_OfferWindow, m_SubOfferWindow,
       m_MainOfferRewardWindow, m_SubOfferDetailWindow, m_SubOfferRewardWindow, m_editWindow, m_BadgeObject,
       m_CharaBadgeObject);
// m_AnimList and the two badge objects are left out: an empty list counts as finished in
// IsAnimEnd, and SetAttentionBadge tests the badges for null.
REQUIRED(ContentRoomUI, m_MainGroup, m_ContentRoomName, m_HideTouchPanel, m_OfferWindow, m_SubOfferWindow,
         m_MainOfferRewardWindow, m_SubOfferDetailWindow, m_SubOfferRewardWindow, m_editWindow);
METHODS(ContentRoomUI, OnClickMainOfferButton, OnClickSubOfferButton, OnClickMemberButton, OnClickContentRoomListButton,
        OnClickHideUIButton);

namespace {

// Dereferences the instance unchecked, so code that can run after the game system is gone must
// test GameSystem::Inst() first, as Destroy does.
GameSystem& Game() {
    return *GameSystem::Inst();
}

OfferManager& Offers() {
    return *Game().OfferMng();
}

const Handle<GlobalUI>& Header() {
    return Game().GetGlobalUI();
}

} // namespace

void ContentRoomUI::Setup(ContentRoomState_Main& ownerState, std::string bgName, eTitleType titleType) {
    m_OwnerState = &ownerState;
    // The pointer alone cannot tell that the state has been destroyed; uses of it test this
    // lifeline as well.
    m_OwnerLife = ownerState.GetLifeline();
    m_BGName = std::move(bgName);
    m_TitleType = titleType;
    m_TransitQuestID = -1;
    m_OfferWindow->Setup();
    m_SubOfferWindow->Setup();
    m_MainOfferRewardWindow->Setup();
    m_HideTouchPanel->SetActive(false);
}

void ContentRoomUI::PlayIn() {
    for (const auto& anim : m_AnimList) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
    // Update moves the step on to Main once both the animation players and the main group are
    // done. Window callbacks wait for Main too, so none opens during the entrance.
    m_Step = eStep::In;
    ApplyShowing(eShowing::Moving);
}

void ContentRoomUI::PlayOut() {
    for (const auto& anim : m_AnimList) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
    m_Step = eStep::Out;
    ApplyShowing(eShowing::Moving);
}

void ContentRoomUI::Update() {
    // Takes back the touches lent by OpenMainOfferRewardWindow. Input off, rewards open: input on
    // and lent true. Rewards closed: this call turns input off and clears the loan, so it runs
    // once.
    if (m_IsInputLentToReward && !m_MainOfferRewardWindow->IsOpen()) {
        SetEnableInput(false);
    }
    switch (m_Step) {
    case eStep::In:
        if (IsAnimEnd() && m_MainGroup->IsDonePlayIn()) {
            m_Step = eStep::Main;
            ApplyShowing(eShowing::Idle);
        }
        break;
    case eStep::Main:
        // Set by PreProcessUI. A background still loading leaves the flag up, and the test is
        // repeated on the next update.
        if (m_SetupUI && IsCompleteLoadBG()) {
            m_SetupUI = false;
            if (Game().GetLoadingUI()->IsOverlay()) {
                Game().GetLoadingUI()->Close();
            }
            // The member is emptied before the call, so the callback runs once and could store a
            // new one without having it wiped afterwards.
            std::exchange(m_MainStepCallback, {})();
            // Ends the block from PreProcessUI after the window has been opened, so the back
            // button cannot arrive while there is no window to go back from.
            Header()->SetEnableInput(true);
        }
        break;
    case eStep::Out:
        if (IsAnimEnd() && m_MainGroup->IsDonePlayOut()) {
            m_Step = eStep::End;
            ApplyShowing(eShowing::Ended);
        }
        break;
    default: break;
    }
}

bool ContentRoomUI::IsAnimEnd() const {
    // True for an empty list, so a screen without animation players waits for its main group
    // alone.
    return std::ranges::all_of(m_AnimList, [](const auto& anim) { return anim->IsEnd(); });
}

void ContentRoomUI::SetEnableInput(bool flag) {
    // Remembered because OpenMainOfferRewardWindow has to know whether the screen was blocked when
    // the rewards came up.
    m_IsEnableInput = flag;
    // An explicit call from anywhere ends the loan, so Update will not later override the new
    // setting.
    m_IsInputLentToReward = false;
    MenuUIBase::SetEnableInput(flag);
    // The panel works the other way round: it is active while input is off.
    m_HideTouchPanel->SetActive(!flag);
    Header()->SetEnableInput(flag);
}

void ContentRoomUI::SetContentRoomName(const std::string& name) {
    m_ContentRoomName->SetText(name);
}

void ContentRoomUI::SetAttentionBadge(bool isActive, int subOfferBadgeCount) {
    if (m_BadgeObject) {
        m_BadgeObject->SetActive(isActive);
    }
    if (m_CharaBadgeObject) {
        m_CharaBadgeObject->Apply(subOfferBadgeCount);
    }
}

bool ContentRoomUI::IsCompleteLoadBG() const {
    // No handler counts as complete, so a room without a background name opens its windows without
    // waiting.
    return !m_BGHandler || m_BGHandler->IsAvailable();
}

Ref<Sprite> ContentRoomUI::GetBGSprite() const {
    // Null until the sprite is available; windows opened without a background get null as well.
    return m_BGHandler && m_BGHandler->IsAvailable() ? m_BGHandler->Obj() : nullptr;
}

void ContentRoomUI::CloseBackGround() {
    Game().BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::OverlayUI);
}

void ContentRoomUI::Destroy() {
    // Cleared first, so a late callback that tests the owner finds none and leaves it alone.
    m_OwnerState = nullptr;
    m_OwnerLife = {};
    m_MainStepCallback = {};
    m_OfferWindow->Destroy();
    m_SubOfferWindow->Destroy();
    m_MainOfferRewardWindow->Destroy();
    m_BGName.clear();
    // The game system may already be gone at shutdown, and Game() would then dereference null.
    if (GameSystem::Inst()) {
        if (m_BGHandler) {
            Game().SpriteMng()->Unload(std::exchange(m_BGHandler, nullptr));
        }
        Game().SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::Bust);
    }
}

// ---- Hiding, for the offers' effects and the hide button

void ContentRoomUI::StartHideUI() {
    // Hides the header and the main group but leaves m_Step alone, unlike PlayOut, so the screen
    // still counts as being in Main and StartShowUI can bring it back.
    Header()->CloseKeepCallBack();
    m_MainGroup->Close();
}

bool ContentRoomUI::IsCompleteHideUI() const {
    // Both parts animate on their own, so the hiding is complete only when both report it.
    return m_MainGroup->IsDonePlayOut() && Header()->IsHide();
}

void ContentRoomUI::StartShowUI() {
    Header()->OpenKeepCallBack();
    m_MainGroup->Open();
}

bool ContentRoomUI::IsCompleteShowUI() const {
    return m_MainGroup->IsDonePlayIn() && Header()->IsWait();
}

// ---- Opening and closing a window

void ContentRoomUI::PreProcessUI(Callback<> updateCallback, Callback<bool> backButtonCallback, bool isLoadBG) {
    // The handler is kept between windows until Destroy. The first window loads the background and
    // shows the loading display, one opened during the load shows the display again, and a later
    // one reuses the sprite at once.
    if (isLoadBG && !m_BGName.empty()) {
        SpriteManager& sprites = *Game().SpriteMng();
        if (m_BGHandler && m_BGHandler->IsAvailable() && m_BGHandler->IsDummySprite()) {
            // An earlier load failed: it is tried again.
            sprites.Unload(std::exchange(m_BGHandler, nullptr));
        }
        if (!m_BGHandler) {
            m_BGHandler = sprites.LoadAsyncADVBackGround(m_BGName);
            Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
        } else if (!m_BGHandler->IsAvailable()) {
            Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
        }
    }
    Header()->SetEnableInput(false);
    // Saved before it is replaced: PostProcessUI puts it back, and the end handlers call it to
    // leave the room.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    // The member editor passes no callback, and the header's own back action then stays in place.
    if (backButtonCallback) {
        Header()->SetBackButtonCallBack(std::move(backButtonCallback));
    }
    // Blocks the main group directly and not through SetEnableInput, so m_IsEnableInput keeps the
    // value the owner gave it.
    m_MainGroup->SetEnableInput(false);
    m_HideTouchPanel->SetActive(true);
    m_MainStepCallback = std::move(updateCallback);
    if (m_OwnerState && m_OwnerLife.IsAlive()) {
        m_OwnerState->SetFlgPlayScriptSoundForUI(false);
    }
    // From here Update takes over and calls updateCallback when the background is ready.
    m_SetupUI = true;
}

void ContentRoomUI::PostProcessUI() {
    // Undoes PreProcessUI except for the header's input, which Update has already turned on again.
    Header()->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    m_MainGroup->SetEnableInput(true);
    m_HideTouchPanel->SetActive(false);
    if (m_OwnerState && m_OwnerLife.IsAlive()) {
        m_OwnerState->SetFlgPlayScriptSoundForUI(true);
    }
}

void ContentRoomUI::RemoveInfoStack() {
    // Emptied as it is removed, so a second call, for example from back after the window has
    // finalized, does nothing.
    if (m_InfoStack) {
        Header()->RemoveSceneInfoStack(std::exchange(m_InfoStack, nullptr));
    }
}

// ---- Main offers

void ContentRoomUI::OnClickMainOfferButton() {
    // Checked before PreProcessUI, so a title without a main offer leaves the screen unblocked.
    if (!Offers().GetMainOffer(m_TitleType)) {
        return;
    }
    PreProcessUI(Bind(this, &ContentRoomUI::MainOfferUpdateCallback),
                 Bind(this, &ContentRoomUI::MainOfferBackButtonCallback), true);
}

void ContentRoomUI::MainOfferUpdateCallback() {
    m_InfoStack = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::ContentRoom);
    m_OfferWindow->SetupParam(GetBGSprite(), m_TitleType, Bind(this, &ContentRoomUI::OnFinishFinalizeOfferWindow),
                              Bind(this, &ContentRoomUI::OnClickRewardWindowButton));
    m_OfferWindow->OnEnd() += Bind(this, &ContentRoomUI::MainOfferOnEndCallback);
    m_OfferWindow->Open();
    m_RunningUI = true;
    // The results of the previous visit are cleared, or MainOfferOnEndCallback would act on them
    // again.
    m_TransitQuestID = -1;
    m_IsOccurredOfferEffect = false;
}

void ContentRoomUI::MainOfferBackButtonCallback(bool isCallFromShortCut) {
    // Back on an inner page goes up one page; a shortcut closes the window from whatever page it
    // is on.
    if (!isCallFromShortCut && !m_OfferWindow->IsTopPage()) {
        m_OfferWindow->Back();
        return;
    }
    RemoveInfoStack();
    // Lowered before the close, since the end handler returns early while it is true.
    m_RunningUI = false;
    m_OfferWindow->Close();
}

void ContentRoomUI::OnFinishFinalizeOfferWindow(OfferWindow::eButtonID buttonID, int64_t mngId) {
    switch (buttonID) {
    case OfferWindow::eButtonID::TransitQuest:
        if (const auto offer = Offers().GetMainOfferData(m_TitleType, mngId)) {
            // Stays -1 if the offer is not found, and the end handler then remains in the room.
            m_TransitQuestID = offer->m_TransitQuestID;
        }
        break;
    case OfferWindow::eButtonID::OfferOrder:
    case OfferWindow::eButtonID::OfferComplete: m_IsOccurredOfferEffect = true; break;
    default: break;
    }
    // The window's title goes with it, as when it is left by back: a quest, an order or a completion ends it too,
    // and the room's own title with its home button shows again.
    RemoveInfoStack();
    m_RunningUI = false;
}

void ContentRoomUI::MainOfferOnEndCallback() {
    // An end reported while the window is still in use is not the final one; the subscription is
    // kept for that.
    if (m_RunningUI) {
        return;
    }
    m_OfferWindow->OnEnd() -= Bind(this, &ContentRoomUI::MainOfferOnEndCallback);
    m_OfferWindow->Destroy();
    PostProcessUI();
    if (Header()->IsSelectedShortCut() || m_TransitQuestID != -1) {
        // Leaving goes through the room's own back action, with true as for a shortcut. The saved
        // copy is used, and m_TransitQuestID still holds the quest for the owner to read.
        m_SavedBackButtonCallBack(true);
    } else if (m_IsOccurredOfferEffect && m_OwnerState && m_OwnerLife.IsAlive()) {
        // Reached only when the room is not being left, so a shortcut or a quest takes precedence
        // over the effect. No offer ID is given for a main offer.
        m_OwnerState->SetOccurredOfferEffect(ContentRoomState_Main::eOccurredEffectType::MainOffer, -1);
    }
}

void ContentRoomUI::OnClickRewardWindowButton(int64_t mngId) {
    if (const auto offer = Offers().GetMainOfferData(m_TitleType, mngId)) {
        m_MainOfferRewardWindow->SetupParam(*offer, false);
        m_MainOfferRewardWindow->Open();
    }
}

void ContentRoomUI::OpenMainOfferRewardWindow(int64_t mngId, bool requestTips) {
    if (const auto offer = Offers().GetMainOfferData(m_TitleType, mngId)) {
        m_MainOfferRewardWindow->SetupParam(*offer, requestTips);
        m_MainOfferRewardWindow->Open();
        // An offer's completion shows its rewards while the screen takes no touches, and goes on only once they are
        // closed: the window is lent the screen's touches until then, or the completion could never end.
        if (!m_IsEnableInput) {
            SetEnableInput(true);
            // Set after the call above, because SetEnableInput clears it.
            m_IsInputLentToReward = true;
        }
    }
}

bool ContentRoomUI::IsOpenMainOfferRewardWindow() const {
    return m_MainOfferRewardWindow->IsOpen();
}

// ---- Character offers

void ContentRoomUI::OnClickSubOfferButton() {
    PreProcessUI(Bind(this, &ContentRoomUI::CharacterOfferUpdateCallback),
                 Bind(this, &ContentRoomUI::CharacterOfferBackButtonCallback), true);
}

void ContentRoomUI::CharacterOfferUpdateCallback() {
    if (!m_OwnerState || !m_OwnerLife.IsAlive()) {
        return;
    }
    m_InfoStack = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::ContentRoom);
    m_SubOfferWindow->SetupParam(*m_OwnerState, *this, GetBGSprite());
    m_SubOfferWindow->OnEnd() += Bind(this, &ContentRoomUI::CharacterOfferOnEndCallback);
    m_SubOfferWindow->Open(GetBGSprite());
    // Stays true while CloseSubOfferWindow and OpenSubOfferWindow hide and show the window, so
    // those closes do not tear it down.
    m_RunningUI = true;
}

void ContentRoomUI::CharacterOfferBackButtonCallback(bool isCallFromShortCut) {
    // The same rule as for the main offers: back climbs the pages, a shortcut closes at once.
    if (!isCallFromShortCut && !m_SubOfferWindow->IsTopPage()) {
        m_SubOfferWindow->Back();
        return;
    }
    RemoveInfoStack();
    m_RunningUI = false;
    m_SubOfferWindow->Close();
}

void ContentRoomUI::CharacterOfferOnEndCallback() {
    if (m_RunningUI) {
        return;
    }
    m_SubOfferWindow->OnEnd() -= Bind(this, &ContentRoomUI::CharacterOfferOnEndCallback);
    m_SubOfferWindow->Destroy();
    PostProcessUI();
    // No effect is reported here; a character offer reports its own from the detail window's
    // decide button.
    if (Header()->IsSelectedShortCut()) {
        m_SavedBackButtonCallBack(true);
    }
}

void ContentRoomUI::OpenSubOfferWindow() {
    // Shows the window again without a new title entry or subscription, as those from
    // CharacterOfferUpdateCallback are still in place.
    m_SubOfferWindow->Open(GetBGSprite());
}

void ContentRoomUI::CloseSubOfferWindow() {
    m_SubOfferWindow->Close();
}

void ContentRoomUI::ApplySubOfferWindow(int characterID) {
    m_SubOfferWindow->UpdateItemAmount();
    m_SubOfferWindow->UpdateNamedList();
    m_SubOfferWindow->UpdateOfferList(characterID);
}

bool ContentRoomUI::IsOpenSubOfferWindow() const {
    // Not the opposite of IsCloseSubOfferWindow: they ask the window two separate questions, so a
    // caller should wait on the one it needs.
    return m_SubOfferWindow->IsIdle();
}

bool ContentRoomUI::IsCloseSubOfferWindow() const {
    return m_SubOfferWindow->IsDonePlayOut();
}

void ContentRoomUI::OpenSubOfferDetailWindow(const Ref<OfferData>& offer) {
    // The offer is dereferenced here, so it must not be null.
    m_SubOfferDetailWindow->SetupParam(*offer, Bind(this, &ContentRoomUI::OnClickSubOfferDetailDecideButton));
    m_SubOfferDetailWindow->Open();
}

void ContentRoomUI::OnClickSubOfferDetailDecideButton(int64_t offerMngID) {
    if (m_OwnerState && m_OwnerLife.IsAlive()) {
        m_OwnerState->SetOccurredOfferEffect(ContentRoomState_Main::eOccurredEffectType::SubOffer, offerMngID);
    }
}

void ContentRoomUI::CloseSubOfferDetailWindow() {
    m_SubOfferDetailWindow->Close();
}

bool ContentRoomUI::IsOpenSubOfferDetailWindow() const {
    return m_SubOfferDetailWindow->IsIdle();
}

bool ContentRoomUI::IsCloseSubOfferDetailWindow() const {
    return m_SubOfferDetailWindow->IsDonePlayOut();
}

void ContentRoomUI::OpenSubOfferRewardWindow(const std::vector<RewardSet>& rewards) {
    m_SubOfferRewardWindow->Setup(rewards);
    m_SubOfferRewardWindow->Open();
}

// ---- The other buttons

void ContentRoomUI::OnClickContentRoomListButton() {
    Header()->OpenContentRoomList();
}

void ContentRoomUI::OnClickHideUIButton() {
    if (m_OwnerState && m_OwnerLife.IsAlive()) {
        // Leaves a request for the owner state; nothing is hidden from here.
        m_OwnerState->SetTransitHideUIMode(true);
    }
}

// ---- Members

void ContentRoomUI::OnClickMemberButton() {
    PreProcessUI(Bind(this, &ContentRoomUI::EditWindowUpdateCallback), {}, true);
}

void ContentRoomUI::EditWindowUpdateCallback() {
    if (!m_OwnerState || !m_OwnerLife.IsAlive()) {
        return;
    }
    m_editWindow->SetData(*this, m_TitleType, m_OwnerState->GetRoomMember(),
                          Bind(this, &ContentRoomUI::DecideRoomMemberCallback));
    // Removed in EditWindowOnEndCallback once the editing is over, not each time the editor closes
    // for the character list.
    m_editWindow->OnEnd() += Bind(this, &ContentRoomUI::EditWindowOnEndCallback);
    m_editWindow->Open();
    if (!m_BGName.empty()) {
        // The editor gets its background through the manager by name, not as a sprite like the
        // offer windows, so each way out has to call CloseBackGround.
        Game().BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::OverlayUI,
                                           UIBackGroundManager::eBGResourceType::ADVBackGround, m_BGName, true);
    }
    m_RunningUI = true;
}

void ContentRoomUI::DecideRoomMemberCallback(const std::vector<int64_t>& list) {
    if (!m_OwnerState || !m_OwnerLife.IsAlive()) {
        return;
    }
    const std::vector<int64_t>& current = m_OwnerState->GetRoomMember();
    // Compared place by place: 10, 20 changed to 20, 10 is sent, while an unchanged list or one of
    // another length goes straight to the closing below without a request.
    if (list.size() == current.size() && list != current) {
        Game().GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
        m_OwnerState->ReplaceRoomMember(list, Bind(this, &ContentRoomUI::DecideRoomMemberFinalCallback));
        return;
    }
    DecideRoomMemberFinalCallback();
}

void ContentRoomUI::DecideRoomMemberFinalCallback() {
    // Reached both after a replacement and without one, so the loading display may not have been
    // opened by this path.
    Game().GetLoadingUI()->Close();
    CloseBackGround();
    // Before the close, so that the end handler treats this close as the final one.
    m_RunningUI = false;
    m_editWindow->Close();
}

void ContentRoomUI::EditWindowOnEndCallback() {
    // The editor also closes whenever a slot opens the character list. The flag is still true
    // then, and the screen stays blocked until Decide or Cancel lowers it.
    if (m_RunningUI) {
        return;
    }
    m_editWindow->OnEnd() -= Bind(this, &ContentRoomUI::EditWindowOnEndCallback);
    PostProcessUI();
}
