/*
 * Shows the error windows for server requests, puts requests in the network queue and handles a
 * few app-wide matters such as the store page and the sign-up check. The Show functions settle a
 * title and text and go through OpenWindow to the one message window, differing mainly in what
 * closing does: run the caller's action, send the request again or return to the title. A refused
 * answer passed to IsSuccessElseRetry leads to the retry window, and from there through RetryAPI
 * back into the queue with the indicator open.
 */
#include "net/APIUtility.h"

#include "assets/bundles/AssetServerSettings.h"
#include "data/master/WebDataListUtil.h"
#include "data/save/AccessSaveData.h"
#include "net/CommonResponse.h"
#include "net/NetworkQueueManager.h"
#include "net/ProjDepend.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/web/WebRequest.h"
#include "system/GameSystem.h"
#include "system/Version.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace APIUtility {
namespace {

using eType = CommonMessageWindow::eType;

constexpr int STORE_PAGE_ID = 1013;

void OpenWindow(eType type, const std::string& title, const std::string& text, Callback<> onClosed,
                std::optional<WWWTypes::ResultCode> resultCode = std::nullopt, bool isServed = false) {
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    // The window passes an int to its callback; the actions here take no argument, so the wrapper
    // drops it.
    Callback<int> closed = Unowned([onClosed](int) { onClosed(); });
    if (isServed) {
        window.OpenServed(type, title, text, std::move(closed), resultCode);
    } else {
        window.Open(type, title, text, "", std::move(closed), resultCode);
    }
}

/// The player stays on the screen, so a shortcut that was waiting for this answer is given up.
void DropShortCut() {
    if (const auto& header = GameSystem::Inst()->GetGlobalUI()) {
        header->ResetSelectedShortCut();
    }
}

// With a system error "X" becomes the general error; with a null `failed` it stays "X". An empty
// message is replaced in both cases.
std::string MessageOrGeneralError(const std::string& message, const Ref<CorvelwwwParam>& failed) {
    return message.empty() || (failed && failed->IsSystemError()) ? GENERAL_ERROR : message;
}

} // namespace

void ShowErrorWindowOk(const std::string& errorMessage, Callback<> action) {
    ShowErrorWindowOk(ERROR_TITLE, errorMessage, std::move(action));
}

void ShowErrorWindowOk(const std::string& errorTitle, const std::string& errorMessage, Callback<> action,
                       bool isServed) {
    DropShortCut();
    OpenWindow(eType::OK, errorTitle, errorMessage, std::move(action), std::nullopt, isServed);
}

void ShowErrorWindowOk_NoClose(const std::string& errorTitle, const std::string& errorMessage, Callback<> action) {
    DropShortCut();
    OpenWindow(eType::OK_NoClose, errorTitle, errorMessage, std::move(action));
}

void ShowErrorWindowNone(const std::string& errorMessage) {
    OpenWindow(eType::None, ERROR_TITLE, errorMessage, {});
}

void ShowErrorWindowRetry(const Ref<CorvelwwwParam>& wwwParam, const std::string& errorMessage,
                          bool isForceErrorMessage) {
    // Forcing passes null in place of the request, which skips the system error test; an empty
    // message still becomes the general error. The closing callback holds its own Ref, so the
    // request is still there to be queued again.
    const std::string text = MessageOrGeneralError(errorMessage, isForceErrorMessage ? nullptr : wwwParam);
    OpenWindow(eType::OK, ERROR_TITLE, text + "\nリトライします。", Unowned([wwwParam] { RetryAPI(wwwParam); }));
}

void ShowErrorWindowTitle(const Ref<CorvelwwwParam>& wwwParam, const std::string& errorMessage) {
    ShowErrorWindowTitle(wwwParam, ERROR_TITLE, errorMessage);
}

void ShowErrorWindowTitle(const Ref<CorvelwwwParam>& wwwParam, const std::string& errorTitle,
                          const std::string& errorMessage, bool isAddMessageReturnTitle,
                          std::optional<WWWTypes::ResultCode> resultCode, bool isServed) {
    std::string text = MessageOrGeneralError(errorMessage, wwwParam);
    // Added after the general error has been put in, so that text gets the line too. The flag
    // affects only the wording: closing the window returns to the title either way.
    if (isAddMessageReturnTitle) {
        text += "\nタイトルに戻ります。";
    }
    OpenWindow(eType::OK, errorTitle, text, Unowned([] { ReturnTitle(); }), resultCode, isServed);
}

void RequestWithIndicator(const Ref<CorvelwwwParam>& wwwParam) {
    if (const auto& indicator = GameSystem::Inst()->ConnectingIcon()) {
        indicator->Open();
    }
    NetworkQueueManager::Request(wwwParam);
}

void Request(const Ref<CorvelwwwParam>& wwwParam, bool isOpenConnectingIcon) {
    isOpenConnectingIcon ? RequestWithIndicator(wwwParam) : NetworkQueueManager::Request(wwwParam);
}

// Only a response that exists and reports failure opens the retry window here. A null response
// gives false without one.
bool IsSuccessElseRetry(const Ref<CorvelwwwParam>& wwwParam, const Ref<CommonResponse>& response) {
    if (response && !response->IsSuccess()) {
        ShowErrorWindowRetry(wwwParam, ResultExtension::ToMessageString(response->GetResult()));
    }
    return response && response->IsSuccess();
}

void RetryAPI(const Ref<CorvelwwwParam>& wwwParam) {
    RequestWithIndicator(wwwParam);
}

void OpenStore() {
    std::string address = WebDataListUtil::GetIDToAdress(STORE_PAGE_ID);
    // The configured address is used only when the page table yields an empty one.
    if (address.empty()) {
        address = Device::Config("net.storeUrl", "https://store.tsudoi.invalid/");
    }
    if (!Device::Services().OpenAddress(address)) {
        Log::Warning("The store page \"{}\" was not opened", WebRequest::Shown(address));
    }
}

std::string GenerateUUID() {
    return SecureRandom::NewGuid();
}

// Decided from the saved data alone, without asking the server: an empty UUID means that sign-up
// is still to come.
bool IsNeedSignup() {
    return AccessSaveData::Inst()->UUID().empty();
}

// Changes app-wide state, and nothing here switches it back.
void ApplyingOn(std::string applyUrl, std::string applyAssetUrl) {
    Version::SetIsApplying(true);
    ProjDepend::SERVER_APPLYING_URL = std::move(applyUrl);
    AssetServerSettings::m_assetServerReleaseURL = std::move(applyAssetUrl);
    NetworkQueueManager::SetRelease(true);
}

} // namespace APIUtility
