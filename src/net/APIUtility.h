#pragma once

#include "net/CorvelwwwParam.h"
#include "net/ResultCode.h"

struct CommonResponse;

/// The error windows of the server API and the way back to the title. They queue in the one message window.
/// The converters from answers into player records are in net/convert/Converters.h.
namespace APIUtility {

inline constexpr const char* ERROR_TITLE = "通信エラー";
inline constexpr const char* GENERAL_ERROR = "通信エラーが発生しました。";

/// `action` runs when the window is closed. `isServed` marks a title and message that a server's answer wrote.
void ShowErrorWindowOk(const std::string& errorMessage, Callback<> action = {});
void ShowErrorWindowOk(const std::string& errorTitle, const std::string& errorMessage, Callback<> action = {},
                       bool isServed = false);
/// Stays open for good; the first press of its button runs `action`.
void ShowErrorWindowOk_NoClose(const std::string& errorTitle, const std::string& errorMessage, Callback<> action = {});
/// Has no button.
void ShowErrorWindowNone(const std::string& errorMessage);

/// Closing it queues the request again. The general error replaces an empty message, and any message after a
/// transport failure unless it is forced.
void ShowErrorWindowRetry(const Ref<CorvelwwwParam>& wwwParam, const std::string& errorMessage = {},
                          bool isForceErrorMessage = false);

/// Closing it returns to the title. `wwwParam` may be empty. The general error replaces an empty message, and any
/// message after a transport failure.
void ShowErrorWindowTitle(const Ref<CorvelwwwParam>& wwwParam, const std::string& errorMessage);
/// `resultCode` stays with the queued message, so that the same trouble is not announced twice.
void ShowErrorWindowTitle(const Ref<CorvelwwwParam>& wwwParam, const std::string& errorTitle,
                          const std::string& errorMessage, bool isAddMessageReturnTitle = true,
                          std::optional<WWWTypes::ResultCode> resultCode = std::nullopt, bool isServed = false);

/// Opens the connecting indicator and queues the request: the usual way for a feature to send one. In this order
/// the answer closes the indicator, however soon it comes.
void RequestWithIndicator(const Ref<CorvelwwwParam>& wwwParam);
/// For a feature that leaves the indicator to its caller.
void Request(const Ref<CorvelwwwParam>& wwwParam, bool isOpenConnectingIcon);
/// Whether the answer can be applied. If not, a window is open: for a refusal, the one that retries.
bool IsSuccessElseRetry(const Ref<CorvelwwwParam>& wwwParam, const Ref<CommonResponse>& response);
/// Makes `caller` the only one who waits for an answer.
template <class... Args>
void SetCaller(Event<Args...>& onResponse, Callback<Args...> caller) {
    onResponse.Clear();
    onResponse += std::move(caller);
}
void RetryAPI(const Ref<CorvelwwwParam>& wwwParam);

/// Resets every manager that keeps session state and closes every global overlay. The session id stays.
void ReturnTitle(bool isForceTransitTitleScene = true);

/// Opens the app's store page in the browser.
void OpenStore();
std::string GenerateUUID();
bool IsNeedSignup();
/// Switches the app to its review servers.
void ApplyingOn(std::string applyUrl, std::string applyAssetUrl);

/// "1,2,3", the form of an id list inside a text parameter.
template <class List>
std::string ArrayToStr(const List& items) {
    std::string text;
    for (const char* separator = ""; const auto& item : items) {
        text += fmt::format("{}{}", std::exchange(separator, ","), item);
    }
    return text;
}

/// No array gives no text, which is sent as null.
template <class List>
std::optional<std::string> ArrayToStr(const std::optional<List>& items) {
    return items ? std::optional(ArrayToStr(*items)) : std::nullopt;
}

} // namespace APIUtility
