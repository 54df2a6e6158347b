#include "ui/framework/overlays/web/WebViewWindow.h"

#include "platform/ui/Text.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/overlays/web/WebViewGroup.h"

FIELDS(WebViewWindow, m_WebviewGroup, m_TitleText);
METHODS(WebViewWindow, Close);

void WebViewWindow::Open(const std::string& title, const std::string& url) {
    m_TitleText->SetText(title);
    GetNode()->SetActive(true);
    m_WebviewGroup->Open(url);
    if (const auto& frame = m_WebviewGroup->Window()) {
        frame->SetTitle(title);
    }
}

void WebViewWindow::Close() {
    m_WebviewGroup->Close();
}

void WebViewWindow::Hide() {
    m_WebviewGroup->Hide();
}

bool WebViewWindow::IsOpen() const {
    return m_WebviewGroup->IsOpen();
}
