/*
 * Names the members of the notice and event banner records, in the order of the header.
 */
#include "net/wire/Notices.h"

namespace WWWTypes {

FIELDS(Information, id, url, isFeatured, imgId, platform, startAt, endAt, dispStartAt, dispEndAt, sort);
FIELDS(EventBanner, id, category, imgId, offsetX, offsetY, startAt, endAt, pickupCharacterIds, dispEndAt);

} // namespace WWWTypes
