#pragma once

#include "net/APIUtility.h"
#include "net/CommonResponse.h"

namespace APIUtility {

/// The refusals that a feature's caller is told of, each with what the feature calls it.
template <class Outcome>
using Refusals = std::initializer_list<std::pair<WWWTypes::ResultCode, Outcome>>;

/// Whether the answer can be applied. One of the `refusals` goes to `caller` with its message, after which the caller
/// is forgotten. Any other opens the retry window, and the caller goes on waiting.
template <class Outcome>
bool IsSuccessElseReport(const Ref<CorvelwwwParam>& wwwParam, const Ref<CommonResponse>& response,
                         Event<Outcome, const std::string&>& caller, std::type_identity_t<Refusals<Outcome>> refusals) {
    for (const auto& [code, outcome] : refusals) {
        if (response && response->GetResult() == code) {
            std::exchange(caller, {})(outcome, ResultExtension::ToMessageString(code));
            return false;
        }
    }
    return IsSuccessElseRetry(wwwParam, response);
}

} // namespace APIUtility
