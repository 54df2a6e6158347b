#pragma once

// Marks of progress: a story read, a tip shown, the tutorial finished.

#include "net/endpoints/Endpoint.h"

namespace ADVRequestTypes {

struct Add {
    RECORD(Add);
    std::optional<std::string> advId;
    int stepCode = 0;
};

} // namespace ADVRequestTypes

namespace ADVResponseTypes {

using Add = CommonResponse;

} // namespace ADVResponseTypes

namespace ADVRequest {
inline constexpr PostEndpoint<ADVRequestTypes::Add> Add{"player/adv/add"};
} // namespace ADVRequest

namespace ADVResponse {
inline constexpr ResponseReader<ADVResponseTypes::Add> Add;
} // namespace ADVResponse

namespace TIPRequestTypes {

struct Add {
    RECORD(Add);
    std::optional<std::string> tipId;
};

} // namespace TIPRequestTypes

namespace TIPResponseTypes {

using Add = CommonResponse;

} // namespace TIPResponseTypes

namespace TIPRequest {
inline constexpr PostEndpoint<TIPRequestTypes::Add> Add{"player/tutorial/tip/add"};
} // namespace TIPRequest

namespace TIPResponse {
inline constexpr ResponseReader<TIPResponseTypes::Add> Add;
} // namespace TIPResponse

namespace TUTORIALRequestTypes {

struct Add {
    RECORD(Add);
    int stepCode = 0;
};

} // namespace TUTORIALRequestTypes

namespace TUTORIALResponseTypes {

using Add = CommonResponse;

} // namespace TUTORIALResponseTypes

namespace TUTORIALRequest {
inline constexpr PostEndpoint<TUTORIALRequestTypes::Add> Add{"player/tutorial/step/add"};
} // namespace TUTORIALRequest

namespace TUTORIALResponse {
inline constexpr ResponseReader<TUTORIALResponseTypes::Add> Add;
} // namespace TUTORIALResponse
