/*
 * Runs the lottery selection screen from loading to release. Setup sorts the lotteries, fills the
 * large banner scroll and the side list in that same order, and starts loading both sets of
 * pictures. Update then drives a step machine: Prepare waits for the pictures, In and Out wait for
 * the animations, Idle serves the buttons, and Clean waits for the side list's bundle to unload. A
 * position in the sorted list serves as the key throughout, so the lottery data, banner data and
 * sprite handles have to keep the same order.
 */
#include "gacha/select/GachaSelectUI.h"

#include "assets/ABResourceLoader.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "gacha/Gacha.h"
#include "gacha/bonus/GachaBonusListWindow.h"
#include "gacha/scene/GachaState_Main.h"
#include "gacha/select/GachaBanner.h"
#include "gacha/select/GachaButton.h"
#include "gacha/select/GachaDetailGroup.h"
#include "gacha/select/GachaDrawPointConfirmWindow.h"
#include "gacha/select/GachaDrawPointExchangedWindow.h"
#include "gacha/select/GachaDrawPointSelectWindow.h"
#include "gacha/select/GachaInfoBannerScrollView.h"
#include "gacha/select/GachaRateTicketWindow.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/widgets/icons/VariableIcon.h"
#include "ui/widgets/scroll/InfiniteScrollEx.h"

FIELDS(GachaSelectUI, m_AnimList, m_MainGroup, m_GachaDetailGroup, m_GachaRateTicketWindow,
       m_GachaDrawPointSelectWindow, m_GachaDrawPointConfirmWindow, m_GachaDrawPointExchangedWindow, m_WebviewGroup,
       m_GachaScroll, m_GachaInfoBannerScroll, m_GachaInfoBannerObj, m_GachaInfoBannerArrowUp,
       m_GachaInfoBannerArrowDown, m_GachaDataAnim, m_DrawPtButton, m_DayButton, m_SingleButton, m_MultiButton,
       m_InfoButtonsObj, m_InfoButtonsRate, m_InfoButtonsList, m_InfoButtonsBonus, m_InfoButtonsLayoutGroup,
       m_StepupObj, m_StepupValueCurrent, m_StepupValueMax, m_BalloonObj, m_BalloonFree1, m_BalloonFree10,
       m_BalloonVariable, m_DrawPointText, m_DrawPointNumText, m_DrawPointWarningText, m_UnlimitedGemNumText,
       m_LimitedGemNumText, m_TicketNumObj, m_TicketHaveNumText, m_TicketHaveNumIcon, m_RateTicketNumObj,
       m_RateTicketHaveNumText, m_RateTicketHaveNumIcon, m_RetryKeyholderNumObj, m_RetryKeyholderHaveNumText,
       m_RetryKeyholderHaveNumIcon, m_PeriodText, m_PeriodObj, m_NoGachaObj, m_NoGachaImage, m_BonusListWindow);
REQUIRED(GachaSelectUI, m_MainGroup, m_GachaScroll, m_GachaInfoBannerScroll, m_GachaDataAnim, m_DrawPtButton,
         m_DayButton, m_SingleButton, m_MultiButton);
ENUM(GachaSelectUI::eStep, Hide, Prepare, In, Idle, Out, Clean, End);
METHODS(GachaSelectUI, OnClickButtonCallback, OnClickURLCallBack, OnClickOpenGachaDetailButton, OnClickBonusListButton,
        OnClickUpArrow, OnClickDownArrow);

// Setup clears m_IsDonePrepare, so the first call just enters Prepare, and UpdatePrepare opens the
// screen once the pictures are in. Later calls with the pictures still held open it at once.
void GachaSelectUI::PlayIn() {
    if (m_IsDonePrepare) {
        ExecutePlayIn();
        return;
    }
    ChangeStep(eStep::Prepare);
}

void GachaSelectUI::ExecutePlayIn() {
    for (const auto& anim : m_AnimList) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
    ChangeStep(eStep::In);
}

void GachaSelectUI::PlayOut() {
    for (const auto& anim : m_AnimList) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
    ChangeStep(eStep::Out);
}

// Sets the step and the showing state together. A new step needs a case here, or the showing state
// keeps its former value.
void GachaSelectUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Prepare:
    case eStep::In:
    case eStep::Out:
    case eStep::Clean: ApplyShowing(eShowing::Moving); break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

// UpdateIn and UpdateOut both wait on this: one animation still running, or the main group still
// moving, holds the step back.
bool GachaSelectUI::IsAnimating() const {
    return std::ranges::any_of(m_AnimList, [](const auto& anim) { return !anim->IsEnd(); }) ||
           m_MainGroup->IsPlayingInOut();
}

void GachaSelectUI::Update() {
    switch (m_Step) {
    case eStep::Prepare: UpdatePrepare(); break;
    case eStep::In: UpdateIn(); break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::Out: UpdateOut(); break;
    case eStep::Clean:
        if (!m_BannerListLoader || m_BannerListLoader->IsCompleteUnloadAll()) {
            ChangeStep(eStep::End);
        }
        break;
    case eStep::Hide:
    case eStep::End: break;
    }
    // Comes after the step, so a list that finishes loading in this frame is seen by UpdatePrepare
    // in the next. It also runs in Clean, where the loader has to be updated for its unloading.
    UpdateLoaderBannerList();
}

void GachaSelectUI::UpdateIn() {
    if (IsAnimating()) {
        return;
    }
    TutorialManager& tutorial = *GameSystem::Inst()->TutorialMng();
    if (tutorial.IsFinishedTutorialSeq()) {
        tutorial.OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_AROUSAL);
    }
    ChangeStep(eStep::Idle);
}

void GachaSelectUI::UpdateIdle() {
    // The wait runs down below while the lottery's panel is hidden. Once it has dropped under
    // zero, the next frame resets it, opens the panel and unlocks the side list.
    if (m_ButtonAppearWait < 0) {
        m_ButtonAppearWait = BUTTON_APPEAR_WAIT;
        m_GachaDataAnim->Open();
        UpdateButtonState();
        LockGachaList(false);
    }
    if (m_GachaDataAnim->State() == UIGroup::eState::Hide) {
        m_ButtonAppearWait -= Time::Delta();
    }
    // Releases the banner scroll over two idle frames: the first turns Lock into Unlock, the
    // second unlocks the scroll.
    switch (m_BannerListLockState) {
    case eBannerListLockState::Lock: m_BannerListLockState = eBannerListLockState::Unlock; break;
    case eBannerListLockState::Unlock:
        m_BannerListLockState = eBannerListLockState::None;
        m_GachaScroll->Lock(false);
        break;
    case eBannerListLockState::None: break;
    }
    Refresh();
}

void GachaSelectUI::UpdateOut() {
    if (IsAnimating()) {
        return;
    }
    // The request to keep the pictures holds for one exit: exchange clears it while reading it.
    // The step then goes straight to End, leaving out the release below.
    if (std::exchange(m_KeepResource, false)) {
        ChangeStep(eStep::End);
        return;
    }
    // Both scrolls and the sprite list give up their contents before the loader unloads the
    // bundle. The large banners' handles are not touched here; ReleaseBanners returns those.
    m_GachaScroll->Destroy();
    m_GachaInfoBannerScroll->RemoveAll();
    m_BannerListList.clear();
    CorvelResourceManager::ClearError(GACHA_LIST_PATH);
    m_BannerListHandle = nullptr;
    if (m_BannerListLoader) {
        m_BannerListLoader->UnloadAll();
    }
    // Keeps UpdateLoaderBannerList updating the loader although the list has finished loading.
    // Without it that method returns early and Clean would wait on a loader that is no longer
    // updated.
    m_ExecBannerList = true;
    ChangeStep(eStep::Clean);
}

void GachaSelectUI::Destroy() {
    m_GachaBannerDataList.clear();
    if (m_GachaRateTicketWindow) {
        m_GachaRateTicketWindow->Destroy();
    }
    ReleaseBanners();
}

void GachaSelectUI::ReleaseBanners() {
    // Destroy can run by hand and again from OnDestroy; with no handles left, the second run stops
    // here.
    if (m_Hndls.empty()) {
        return;
    }
    m_GachaScroll->Destroy();
    // The game system may already be gone when the screen is destroyed, and then the handles are
    // just dropped.
    if (const auto game = GameSystem::Inst()) {
        for (const Ref<SpriteHandler>& handle : m_Hndls) {
            game->SpriteMng()->Unload(handle);
        }
    }
    m_Hndls.clear();
}

void GachaSelectUI::OnDestroy() {
    Destroy();
    MenuUIBase::OnDestroy();
}

// --- Set-up and pictures ---

bool GachaSelectUI::SortComp(const UIGachaData& a, const UIGachaData& b) {
    // Orders by m_Sort and breaks ties by m_GachaID, so sort 1 with ID 20 comes before sort 2 with
    // ID 5. Entries equal in both keep their incoming order through the stable sort.
    return std::tie(a.m_Sort, a.m_GachaID) < std::tie(b.m_Sort, b.m_GachaID);
}

// Goes back to the lottery just played, otherwise to the first one with a free draw, otherwise to
// row 0. If the played ID is listed but not with the same step setting, the answer is row 0 and
// free draws are not considered. An empty list also gives 0, so the caller has to check for that.
int GachaSelectUI::ChooseFirstIndex(const std::vector<UIGachaData>& list, int playedID, bool playedStep) {
    const bool played =
        playedID != -1 && std::ranges::any_of(list, [&](const auto& d) { return d.m_GachaID == playedID; });
    if (played) {
        const int index =
            FindIndex(list, [&](const auto& d) { return d.m_GachaID == playedID && d.m_IsStep == playedStep; });
        return std::max(index, 0);
    }
    const int free = FindIndex(list, [](const auto& d) { return d.m_FreeType != GachaDefine::eFreeDrawType::None; });
    return std::max(free, 0);
}

void GachaSelectUI::Setup(Gacha& gacha) {
    m_Gacha = &gacha;
    m_GachaScroll->SetEnableReserveFlick(false);
    m_GachaScroll->Setup();
    m_GachaInfoBannerScroll->Setup();
    if (m_GachaDetailGroup) {
        m_GachaDetailGroup->Setup();
    }
    m_GachaDataList.clear();
    if (m_GachaDrawPointSelectWindow) {
        m_GachaDrawPointSelectWindow->Setup();
        m_GachaDrawPointSelectWindow->OnHoldChara = Bind(this, &GachaSelectUI::OnHoldPointSelectChara);
        m_GachaDrawPointSelectWindow->OnClickClose = Bind(this, &GachaSelectUI::OnClickPointSelectCharaCloseButton);
    }
    if (m_GachaDrawPointExchangedWindow) {
        m_GachaDrawPointExchangedWindow->OnClickClose = Bind(this, &GachaSelectUI::OnClickPointToPointCloseButton);
    }
    const DatabaseManager& db = DatabaseManager::Current();
    if (m_DrawPointText) {
        m_DrawPointText->SetText(db.GetTextCommon(eText_CommonDB::GachaPointInfoText));
    }
    if (m_DrawPointWarningText) {
        m_DrawPointWarningText->SetText(db.GetTextCommon(eText_CommonDB::GachaPointCantDrawWarning));
    }
    for (const Ref<GachaData>& data : gacha.GetGachaList()) {
        m_GachaDataList.emplace_back(*data);
    }
    std::ranges::stable_sort(m_GachaDataList, &GachaSelectUI::SortComp);
    for (int i = 0; i < Count(m_GachaDataList); ++i) {
        // The index is taken after sorting. It is what the row hands back to SetCurrentGacha when
        // clicked, so it has to match the place in m_GachaDataList.
        const UIGachaData& data = m_GachaDataList[i];
        m_GachaInfoBannerScroll->AddItem(MakeRef<GachaInfoBannerScrollData>(
            this, GACHA_LIST_BASE_NAME + data.m_GachaBannerID, i, data.m_FreeType, data.ContainUnlimitedGemVariable()));
    }
    // The count is read once, after the real rows are in, and then counted down. Asking again in
    // the loop condition would give a smaller number after each filler and stop too early.
    for (int i = m_GachaInfoBannerScroll->CalcDummyCount(true); i > 0; --i) {
        m_GachaInfoBannerScroll->AddDummy(
            MakeRef<GachaInfoBannerScrollData>(this, "", -1, GachaDefine::eFreeDrawType::None, false));
    }
    // Has to come before ClearPlayedGacha below, which forgets the played lottery this choice
    // depends on.
    const int first = ChooseFirstIndex(m_GachaDataList, gacha.GetPlayedGachaID(), gacha.GetPlayedStepGacha());
    for (const UIGachaData& data : m_GachaDataList) {
        const auto banner = MakeRef<GachaBannerItemData>(data.m_GachaBannerID);
        m_GachaBannerDataList.push_back(banner);
        m_GachaScroll->AddItem(banner);
    }
    gacha.ClearPlayedGacha();
    if (!m_GachaDataList.empty()) {
        m_GachaScroll->SetSelectIdx(first, false);
        m_GachaInfoBannerScroll->SetSelectIndex(first);
        // Jumps to the row without an ease in the list's next LateUpdate.
        m_GachaInfoBannerScroll->ReserveImmediateScroll(first);
    }
    for (const Handle<GachaButton>& button : {m_DayButton, m_SingleButton, m_MultiButton, m_DrawPtButton}) {
        button->OnClickGachaButton().Add(
            Bind(this, [this](eCostPattern pattern) { OnClickButtonCallback(static_cast<int>(pattern)); }));
    }
    // With a single lottery there is no other banner to drag to, so drags are not followed.
    if (m_GachaDataList.size() > 1) {
        m_GachaScroll->OnDragAction().Add(Bind(this, &GachaSelectUI::OnScrollCallBack));
    }
    m_GachaScroll->OnChangedCurrent().Add(Bind(this, &GachaSelectUI::OnChangeCurrent));
    m_GachaScroll->SetOnBeginDragCallback(Bind(this, &GachaSelectUI::OnBeginDragCallback_GachaBanner));
    m_GachaScroll->SetOnEndDragCallback(Bind(this, &GachaSelectUI::OnEndDragCallback));
    m_GachaInfoBannerScroll->OnDragAction.Add(Bind(this, &GachaSelectUI::OnScrollCallBackBannerList));
    m_GachaInfoBannerScroll->SetOnBeginDragCallback(Bind(this, &GachaSelectUI::OnBeginDragCallback_GachaList));
    m_GachaInfoBannerScroll->SetOnEndDragCallback(Bind(this, &GachaSelectUI::OnEndDragCallback));

    m_GachaDataAnim->Hide();
    for (const Handle<Node>& count : {m_TicketNumObj, m_RateTicketNumObj, m_RetryKeyholderNumObj}) {
        if (count) {
            count->SetActive(false);
        }
    }
    Refresh();
    // Makes PlayIn wait for the loads started below. The loading overlay opened at the end stays
    // up until UpdatePrepare has everything and closes it.
    m_IsDonePrepare = false;
    m_BannerListLoader = MakeRef<ABResourceLoader>();
    LoadBanner();
    LoadBannerList();
    GameSystem::Inst()->GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
}

// Leaves m_Hndls[i] holding the picture for m_GachaBannerDataList[i], which UpdatePrepare and
// RetryErrLoad rely on. With no lotteries there is one handle instead, for the picture shown in
// their place.
void GachaSelectUI::LoadBanner() {
    const auto& sprites = GameSystem::Inst()->SpriteMng();
    for (const Ref<SpriteHandler>& handle : m_Hndls) {
        sprites->Unload(handle);
    }
    m_Hndls.clear();
    if (m_GachaBannerDataList.empty()) {
        m_Hndls.push_back(sprites->LoadAsyncGachaBannerNoExist());
    }
    for (const Ref<GachaBannerItemData>& banner : m_GachaBannerDataList) {
        m_Hndls.push_back(sprites->LoadAsyncGachaBanner(banner->GachaBannerID(), false));
    }
    m_IsDoneLoadBanner = false;
}

// One bundle holds the pictures of all the rows. An earlier handle is unloaded before its
// replacement is asked for, and the loader has to exist already.
void GachaSelectUI::LoadBannerList() {
    if (m_BannerListHandle) {
        m_BannerListLoader->Unload(m_BannerListHandle);
    }
    m_BannerListHandle = m_BannerListLoader->Load(GACHA_LIST_PATH);
    m_IsDoneLoadBannerList = false;
}

// Updates the loader until the list has loaded, and after that just while m_ExecBannerList asks
// for it. A failed load also counts as done, so missing row pictures do not hold up UpdatePrepare.
void GachaSelectUI::UpdateLoaderBannerList() {
    if (!m_BannerListLoader || (m_IsDoneLoadBannerList && !m_ExecBannerList)) {
        return;
    }
    m_BannerListLoader->Update();
    if (m_IsDoneLoadBannerList || !m_BannerListHandle) {
        return;
    }
    if (m_BannerListHandle->IsError()) {
        // The rows then show no picture; nothing is told.
        m_IsDoneLoadBannerList = true;
        return;
    }
    if (m_BannerListHandle->IsDone()) {
        m_IsDoneLoadBannerList = true;
        for (const Ref<Asset>& asset : m_BannerListHandle->Objs()) {
            if (const auto sprite = asset.As<Sprite>()) {
                m_BannerListList.push_back(sprite);
            }
        }
        // Rows applied before now found no sprite and hid their picture; applying them again lets
        // them look it up.
        m_GachaInfoBannerScroll->ForceApply();
    }
}

// Called each frame of Prepare, but does nothing until the side list has loaded or failed. It then
// goes through all the handles, giving each banner its picture as soon as that is available, and
// one handle still loading puts the rest off to a later frame.
void GachaSelectUI::UpdatePrepare() {
    if (!m_IsDoneLoadBannerList || m_IsDonePrepare) {
        return;
    }
    m_IsDoneLoadBanner = true;
    bool isError = false;
    for (int i = 0; i < Count(m_Hndls); ++i) {
        const Ref<SpriteHandler>& handle = m_Hndls[i];
        if (!handle->IsAvailable()) {
            m_IsDoneLoadBanner = false;
            continue;
        }
        if (handle->IsDummySprite()) {
            isError = true;
        }
        if (m_GachaDataList.empty()) {
            m_NoGachaImage->SetSprite(handle->Obj());
            m_NoGachaObj->SetActive(true);
            // Without lotteries there is no banner data to index, so the loop has to end before
            // the assignment below.
            break;
        }
        m_GachaBannerDataList[i]->SetSprite(handle->Obj());
        if (m_NoGachaObj) {
            m_NoGachaObj->SetActive(false);
        }
    }
    m_IsDonePrepare = m_IsDoneLoadBannerList && m_IsDoneLoadBanner;
    if (!m_IsDonePrepare) {
        return;
    }
    // Acted on once no handle is still loading, so several failures bring up one message.
    // m_IsDonePrepare stays true meanwhile, and the test at the top keeps the message from opening
    // again each frame until RetryErrLoad clears it.
    if (isError) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadErrTitle,
                                                 eText_MessageDB::DownloadErr,
                                                 Bind(this, &GachaSelectUI::OnConfirmRetry));
        return;
    }
    if (m_NoGachaObj) {
        m_NoGachaObj->SetActive(m_GachaDataList.empty());
    }
    m_GachaScroll->Refresh();
    if (m_GachaInfoBannerObj) {
        m_GachaInfoBannerObj->SetActive(!m_GachaInfoBannerScroll->GetDataList().empty());
    }
    ExecutePlayIn();
    GameSystem::Inst()->GetLoadingUI()->Close();
}

// The message has just an OK button, so whatever the answer, the load is tried again.
void GachaSelectUI::OnConfirmRetry(int /*answer*/) {
    RetryErrLoad();
}

// Asks again just for the handles that came back as dummies. If the second of three banners
// failed, m_Hndls[1] is replaced in its own slot and the other two stay, which keeps handles and
// banner data aligned. The step is still Prepare, so UpdatePrepare carries on from here.
void GachaSelectUI::RetryErrLoad() {
    m_IsDonePrepare = false;
    m_IsDoneLoadBanner = false;
    const auto& sprites = GameSystem::Inst()->SpriteMng();
    for (int i = 0; i < Count(m_Hndls); ++i) {
        Ref<SpriteHandler>& handle = m_Hndls[i];
        if (!handle->IsAvailable() || !handle->IsDummySprite()) {
            continue;
        }
        sprites->Unload(handle);
        handle = m_GachaBannerDataList.empty()
                     ? sprites->LoadAsyncGachaBannerNoExist()
                     : sprites->LoadAsyncGachaBanner(m_GachaBannerDataList[i]->GachaBannerID(), false);
    }
}

// Matches the whole name, as built in Setup from GACHA_LIST_BASE_NAME and the banner's ID. Returns
// null while the bundle is loading, after it failed, or when it has no such picture; the cell then
// hides its image.
Ref<Sprite> GachaSelectUI::GetBannerListSprite(const std::string& name) const {
    const auto found = std::ranges::find_if(m_BannerListList, [&](const Ref<Sprite>& s) { return s->Name() == name; });
    return found == m_BannerListList.end() ? nullptr : *found;
}
