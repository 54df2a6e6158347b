/*
 * Runs the information window as a chain of steps: wait for the large banners, play in, open the
 * page for the view, close the web panel, open it at m_ActiveURL, idle, and at last play out.
 * ChangeStep does the work of entering a step, and Update watches for the condition that leads to
 * the next. OpenWindow chooses view and address, and sends an idle window back into the middle of
 * the chain. Setup must come before the banner wait, which needs the loader it provides.
 */
#include "ui/framework/overlays/info/InfoUI.h"

#include "data/master/WebDataListUtil.h"
#include "net/convert/InformationAPI.h"
#include "platform/device/DeviceServices.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/info/InfoBannerLoader.h"
#include "ui/framework/overlays/info/InfoPages.h"
#include "ui/framework/overlays/info/ScrollItemIconForBanner.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/framework/tint/SwapObj.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(InfoUI, m_AnimList, m_BGGroup, m_TopUIGroup, m_DetailUIGroup, m_ScrollView, m_BackButton, m_TabButtons,
       m_WebViewTargetForTop, m_WebViewTargetForDetails, m_WebViewGroup);
METHODS(InfoUI, OnClickTabButton, OnBackButtonCallBack, OnCloseButtonCallBack);

namespace {

// Finds a command anywhere in the address, where the home screen's strip compares the whole of it.
bool HoldsCommand(const std::string& url) {
    constexpr std::array COMMANDS{
        InformationData::URL_COMMAND_TRANSIT_TOP, InformationData::URL_COMMAND_TRANSIT_WEEKLY_QUEST,
        InformationData::URL_COMMAND_TRANSIT_CRAFT, InformationData::URL_COMMAND_TRANSIT_ABILITYTREE};
    return std::ranges::any_of(COMMANDS, [&](const char* command) { return Strings::Contains(url, command); });
}

} // namespace

void InfoUI::Setup(const std::string& startUrl, const Ref<InfoBannerLoader>& loader, int readInformationID) {
    // The loader doubles as the mark of the first call. Later calls only change the address and
    // the id to report as read.
    const bool isFirstCall = !m_BannerLoader;
    if (isFirstCall) {
        // Gathered before OpenWindow, which may select a tab and then swaps the look of these
        // objects.
        for (const auto& button : m_TabButtons) {
            m_SwapObjects.push_back(button->GetComponent<SwapObj>());
        }
        if (m_ScrollView) {
            m_ScrollView->Setup();
        }
    }
    OpenWindow(startUrl);
    if (isFirstCall) {
        // A loader that is handed in is taken to have its list already, so no request goes out and
        // m_isDoneRequest turns true at once. Only the large pictures remain to be loaded.
        m_BannerLoader = loader ? loader : MakeRef<InfoBannerLoader>();
        m_BannerLoader->Prepare(eInformationBannerType::Large);
        m_BannerLoader->Request_InfoBanner(Bind(this, [this] { m_isDoneRequest = true; }), !loader);
    }
    m_ReadInformationID = readInformationID;
}

void InfoUI::OpenWindow(const std::string& url) {
    // Encoded before the check, and kept that way for the web view: "my page" becomes "my%20page".
    const std::string address = Strings::Replace(url, " ", "%20");
    const bool isDetails = DeviceServices::IsWebAddress(address);
    const eType before = std::exchange(m_Type, isDetails ? eType::Details : eType::Top);
    m_WebViewGroup->SetTargetRect(isDetails ? m_WebViewTargetForDetails : m_WebViewTargetForTop);
    if (isDetails) {
        m_ActiveURL = address;
    } else {
        // Max means that no tab was chosen yet, so the first top view starts on Notice. On the way
        // back from a notice the last tab is selected again, which also restores m_ActiveURL after
        // the details address replaced it.
        SetSelectTab(m_SelectTab == eTabButton::Max ? eTabButton::Notice : m_SelectTab);
    }
    if (m_Step == eStep::Idle) {
        // A tab click within the top view leaves the page open and only closes and reopens the web
        // panel. A change of view swaps the pages first.
        ChangeStep(m_Type == before ? eStep::WebWindowClose : eStep::ChildWindowOpen);
    } else {
        // A window that is hidden or has ended starts the whole chain again from here.
        m_Step = eStep::WaitBannerLoad;
    }
}

void InfoUI::SetSelectTab(eTabButton tab) {
    for (int i = 0; i < Count(m_SwapObjects); ++i) {
        m_SwapObjects[i]->Swap(i == ToInt(tab) ? 1 : 0);
    }
    m_SelectTab = tab;
    // The tab's number is its place in TABS, so Update, which is 2, leads to page 1012.
    if (HasIndex(InfoPages::TABS, tab)) {
        m_ActiveURL = WebDataListUtil::GetIDToAdressMRLUID(InfoPages::TABS[ToInt(tab)]);
    }
}

void InfoUI::OnClickTabButton(int tabButtonIdx) {
    SetSelectTab(static_cast<eTabButton>(tabButtonIdx));
    OpenWindow();
}

void InfoUI::CallbackFromWebView(const std::string& msg) {
    // Messages count only in the top view. One that is not a web address leads back to the top
    // view through OpenWindow.
    if (m_Type == eType::Top) {
        OpenWindow(msg);
    }
}

void InfoUI::OnBackButtonCallBack() {
    if (m_Type == eType::Details) {
        OpenWindow();
    } else {
        PlayOut();
    }
}

void InfoUI::UpdateAndroidBackKey() {
    UIUtility::UpdateAndroidBackKey(m_BackButton);
}

void InfoUI::PlayOut() {
    m_BGGroup->Close();
    CloseWebPanel();
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimList) {
        anim->PlayOut();
    }
    // Input stays blocked until Update finds that no animation is in STATE_OUT any more and
    // releases it.
    UIInputBlock::Global()->SetBlockObj(GetNode(), true);
    // The exchange makes the report go out once, even if PlayOut is called again. An id of -1
    // means that there is nothing to report.
    if (const int id = std::exchange(m_ReadInformationID, -1); id != -1) {
        InformationAPI::Request_Read(id);
    }
}

void InfoUI::OnDestroy() {
    if (m_ScrollView) {
        m_ScrollView->Destroy();
    }
    // Also makes the next Setup count as a first call.
    m_BannerLoader = nullptr;
}

void InfoUI::CloseWebPanel() {
    if (m_WebViewGroup->IsOpenOrIn()) {
        m_WebViewGroup->Close();
    }
}

bool InfoUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimList, [&](const auto& anim) { return anim->State() == state; });
}

void InfoUI::ChangeStep(eStep step) {
    m_Step = step;
    GetNode()->SetActive(step != eStep::Hide);
    // At End the node stays active and only its input goes off.
    SetEnableInput(step != eStep::Hide && step != eStep::End);
    EnterStep();
}

void InfoUI::EnterStep() {
    const bool isTop = m_Type == eType::Top;
    switch (m_Step) {
    case eStep::In:
        for (const auto& anim : m_AnimList) {
            anim->PlayIn();
        }
        m_BGGroup->Open();
        break;
    case eStep::ChildWindowOpen:
        CloseWebPanel();
        PageOf(isTop).Open();
        if (PageOf(!isTop).IsOpen()) {
            PageOf(!isTop).Close();
        }
        break;
    case eStep::WebWindowClose: CloseWebPanel(); break;
    case eStep::WebWindowOpen:
        m_WebViewGroup->Open(m_ActiveURL,
                             isTop ? Callback<const std::string&>(Bind(this, &InfoUI::CallbackFromWebView)) : nullptr);
        break;
    default: break;
    }
}

void InfoUI::Update() {
    if (m_Step == eStep::WaitBannerLoad) {
        UpdateBannerLoad();
    } else if (m_Step == eStep::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN) && m_isDoneRequest) {
        // Runs after each play-in, so the time check on the notices is made afresh whenever the
        // window is opened again.
        FillList();
        ChangeStep(eStep::ChildWindowOpen);
    } else if (m_Step == eStep::ChildWindowOpen && PageOf(m_Type == eType::Top).IsOpen()) {
        ChangeStep(eStep::WebWindowClose);
    } else if (m_Step == eStep::WebWindowClose && !m_WebViewGroup->IsOpen()) {
        ChangeStep(eStep::WebWindowOpen);
    } else if (m_Step == eStep::WebWindowOpen && m_WebViewGroup->IsOpen()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Idle) {
        UpdateAndroidBackKey();
    } else if (m_Step == eStep::Out && !IsAnyAnimIn(AnimUIPlayer::STATE_OUT)) {
        ChangeStep(eStep::End);
        UIInputBlock::Global()->SetBlockObj(GetNode(), false);
    }
}

void InfoUI::UpdateBannerLoad() {
    LoadingUI& loading = *GameSystem::Inst()->GetLoadingUI();
    m_BannerLoader->UpdatePrepare();
    if (m_BannerLoader->IsDonePrepare(eInformationBannerType::Large)) {
        if (loading.IsOverlay()) {
            loading.Close();
        }
        ChangeStep(eStep::In);
    } else if (!loading.IsOverlay()) {
        // Opened on the first frame that has to wait, and not again while it is up. If the
        // pictures are already loaded, it is not opened at all.
        loading.Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    }
}

void InfoUI::FillList() {
    if (!m_ScrollView) {
        return;
    }
    m_ScrollView->RemoveAllData();
    for (const InformationData& notice : m_BannerLoader->GetList()) {
        if (HoldsCommand(notice.m_Url) ||
            !GameSystem::Inst()->IsInRangeServerTime(notice.m_StartTime, notice.m_EndTime)) {
            continue;
        }
        const auto entry = MakeRef<InfoUIScrollItemData>();
        entry->m_ID = notice.m_ID;
        entry->m_URL = notice.m_Url;
        entry->m_Sprite = m_BannerLoader->GetSprite(notice.m_ImgID, eInformationBannerType::Large);
        // The entry carries the display times, while the start and end times above only decide
        // whether the notice is listed.
        entry->m_startTime = notice.m_DispStartTime;
        entry->m_endTime = notice.m_DispEndTime;
        entry->m_InfoUI = this;
        m_ScrollView->AddItem(entry);
    }
    m_ScrollView->Refresh();
}
