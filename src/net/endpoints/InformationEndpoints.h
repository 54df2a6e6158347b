/*
 * Declares the calls that fetch event banners, fetch notices and report notices as read. Banners
 * are asked for without parameters, while both notice calls carry a platform number. Each endpoint
 * constant has a reader of the same name in the matching Response namespace, and the caller brings
 * the two together.
 */
#pragma once

// The notices and event banners of the home and menu screens.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Notices.h"

namespace EventBannerRequestTypes {

using Getall = NoParameters;

} // namespace EventBannerRequestTypes

namespace EventBannerResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::EventBanner> banners;
};

} // namespace EventBannerResponseTypes

namespace EventBannerRequest {
inline constexpr GetEndpoint<EventBannerRequestTypes::Getall> Getall{"event_banner/get_all"};
} // namespace EventBannerRequest

namespace EventBannerResponse {
inline constexpr ResponseReader<EventBannerResponseTypes::Getall> Getall;
} // namespace EventBannerResponse

namespace InformationRequestTypes {

struct Getall {
    RECORD(Getall);
    int platform = 0;
};

struct Read {
    RECORD(Read);
    int platform = 0;
    // A list, so one call can cover several notices. The answer is a plain CommonResponse and does
    // not send the notices back.
    WWWTypes::Array<int> informationIds;
};

} // namespace InformationRequestTypes

namespace InformationResponseTypes {

using Read = CommonResponse;

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::Information> informations;
};

} // namespace InformationResponseTypes

namespace InformationRequest {
inline constexpr GetEndpoint<InformationRequestTypes::Getall> Getall{"information/get_all"};
// The only path here that begins with player/, and the only PostEndpoint; the two lists are
// fetched through GetEndpoint.
inline constexpr PostEndpoint<InformationRequestTypes::Read> Read{"player/information/read"};
} // namespace InformationRequest

namespace InformationResponse {
inline constexpr ResponseReader<InformationResponseTypes::Getall> Getall;
inline constexpr ResponseReader<InformationResponseTypes::Read> Read;
} // namespace InformationResponse
