/*
 * Supplies the field lists for the offer records; Getall has no parameters, so only its answer is
 * listed.
 */
#include "net/endpoints/OfferEndpoints.h"

namespace OfferRequestTypes {
FIELDS(Order, playerOfferId);
FIELDS(Complete, playerOfferId);
} // namespace OfferRequestTypes

namespace OfferResponseTypes {
FIELDS(Getall, offers);
FIELDS(Order, offers, offerTitleTypes, itemSummary);
FIELDS(Complete, offers, offerTitleTypes, player, managedMasterOrbs, itemSummary);
} // namespace OfferResponseTypes
