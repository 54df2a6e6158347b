/*
 * Supplies the field lists for the notice requests and for the answers that carry notices and
 * banners.
 */
#include "net/endpoints/InformationEndpoints.h"

namespace EventBannerResponseTypes {
FIELDS(Getall, banners);
} // namespace EventBannerResponseTypes

namespace InformationRequestTypes {
FIELDS(Getall, platform);
FIELDS(Read, platform, informationIds);
} // namespace InformationRequestTypes

namespace InformationResponseTypes {
FIELDS(Getall, informations);
} // namespace InformationResponseTypes
