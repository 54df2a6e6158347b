/*
 * Pairs two GET requests with the records that read their answers. A caller gets a param from an
 * object in AppRequest, queues it, and in the callback hands it to the reader of the same name in
 * AppResponse.
 */
#pragma once

// The server's health and the app's version.

#include "net/endpoints/Endpoint.h"

namespace AppRequestTypes {

using Health = NoParameters;

struct Versionget {
    RECORD(Versionget);
    int platform = 0;
    // Left unset it is sent as null, which is not the same as an empty text.
    std::optional<std::string> version;
};

} // namespace AppRequestTypes

namespace AppResponseTypes {

struct Health : CommonResponse {
    RECORD(Health, CommonResponse);
    int64_t dbTime = 0;
};

struct Versionget : CommonResponse {
    RECORD(Versionget, CommonResponse);
    int abVer = 0;
    std::string resourceVersionHash;
    std::string applyUrl;
    std::string applys3Url;
};

} // namespace AppResponseTypes

namespace AppRequest {
// The record has no fields, so a loose call is just `AppRequest::Health(callback)`.
inline constexpr GetEndpoint<AppRequestTypes::Health> Health{"app/health"};
inline constexpr GetEndpoint<AppRequestTypes::Versionget> Versionget{"app/version/get"};
} // namespace AppRequest

namespace AppResponse {
inline constexpr ResponseReader<AppResponseTypes::Health> Health;
inline constexpr ResponseReader<AppResponseTypes::Versionget> Versionget;
} // namespace AppResponse
