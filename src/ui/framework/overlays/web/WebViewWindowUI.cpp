#include "ui/framework/overlays/web/WebViewWindowUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/WebDataListUtil.h"
#include "platform/device/DeviceServices.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/info/InfoPages.h"
#include "ui/framework/overlays/web/WebViewController.h"
#include "ui/framework/select/TabGroup.h"

FIELDS(WebViewWindowUI, m_Group, m_WindowTitle, m_TabGroup, m_Controller, m_RectSamples);
METHODS(WebViewWindowUI, OnClickClose);

std::vector<std::string> WebViewWindowUI::GetTabTitleArray(const TabInformations& tabInformations) {
    std::vector<std::string> titles;
    std::ranges::transform(tabInformations, std::back_inserter(titles), &WebViewWindowTabInformation::m_Title);
    return titles;
}

void WebViewWindowUI::OnStart() {
    m_TabGroup->OnChangeIdx() += Bind(this, &WebViewWindowUI::OnClickTabButton);
}

void WebViewWindowUI::SetWindowTitle(const std::string& title) {
    if (m_WindowTitle) {
        m_WindowTitle->SetText(title);
    }
    if (const auto& frame = m_Group->Window()) {
        frame->SetTitle(title);
    }
}

void WebViewWindowUI::Open() {
    if (m_TabInformations.empty()) {
        return;
    }
    if (m_TabGroup->GetButtonNum() == 0) {
        const bool hasChoice = m_TabInformations.size() > 1;
        m_TabGroup->GetNode()->SetActive(hasChoice);
        if (hasChoice) {
            m_TabGroup->Setup(GetTabTitleArray(m_TabInformations), -1);
        }
    }
    m_Group->Open();
    m_Step = eStep::In;
}

void WebViewWindowUI::Close() {
    m_Group->Close();
    DestroyWebView();
    m_Step = eStep::Out;
}

void WebViewWindowUI::OpenInfoWindow(const std::string& url) {
    using WebDataListUtil::GetIDToAdress;
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    if (m_TabInformations.empty()) {
        AddTab({db.GetTextCommon(eText_CommonDB::InfoUpdate), GetIDToAdress(InfoPages::TABS[0])});
        AddTab({db.GetTextCommon(eText_CommonDB::InfoEvent), GetIDToAdress(InfoPages::TABS[1])});
        AddTab({db.GetTextCommon(eText_CommonDB::InfoBug), GetIDToAdress(InfoPages::TABS[2])});
    }
    SetWindowTitle(db.GetTextCommon(eText_CommonDB::Info));
    Open();
    constexpr std::array WORDS{URL_UPDATE, URL_EVENT, URL_BUG};
    m_TabGroup->SetSelectIdx(FindIndex(WORDS, [&](const char* word) { return Strings::Contains(url, word); }));
    m_OpenURL = DeviceServices::IsWebAddress(url) ? url : "";
}

bool WebViewWindowUI::IsOpenWindow() const {
    return m_Group->IsIdle() || m_Group->IsPlayingInOut();
}

void WebViewWindowUI::SetSelectedTab(int index) {
    if (!IsOpenWindow() || !HasIndex(m_TabInformations, index)) {
        return;
    }
    m_TabGroup->SetSelectIdx(index);
    // A window that is still coming loads its page when it has arrived.
    if (m_Step == eStep::Idle) {
        Load(m_TabInformations[index].m_URL);
    }
}

void WebViewWindowUI::OnClickTabButton(int /*index*/) {
    SetSelectedTab(m_TabGroup->SelectIdx());
}

void WebViewWindowUI::Load(const std::string& url) {
    if (m_Controller) {
        m_Controller->LoadURL(url, m_RectSamples, {});
    }
}

void WebViewWindowUI::Update() {
    switch (m_Step) {
    case eStep::In: UpdateIn(); break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::Out: UpdateOut(); break;
    case eStep::None: break;
    }
}

void WebViewWindowUI::UpdateIn() {
    if (m_Group->IsDonePlayIn()) {
        Load(m_OpenURL.empty() ? m_TabInformations.at(m_TabGroup->SelectIdx()).m_URL : m_OpenURL);
        m_Step = eStep::Idle;
    }
}

void WebViewWindowUI::UpdateOut() {
    if (m_Group->IsDonePlayOut()) {
        m_Step = eStep::None;
    }
}

void WebViewWindowUI::SetViewMargin(int marginLeft, int marginTop, int marginRight, int marginBottom) {
    if (!m_RectSamples || !m_Controller) {
        return;
    }
    const Rect place = WebViewController::MarginToRect({marginLeft, marginTop, marginRight, marginBottom});
    m_RectSamples->SetAnchoredPosition({place.x, place.y + place.height});
    m_RectSamples->SetSizeDelta({place.width, place.height});
}

void WebViewWindowUI::DestroyWebView() {
    if (m_Controller) {
        m_Controller->DestroyWebView();
    }
}

void WebViewWindowUI::Destroy() {
    DestroyWebView();
    if (const auto controller = std::exchange(m_Controller, {})) {
        controller->DestroyComponent();
    }
}
