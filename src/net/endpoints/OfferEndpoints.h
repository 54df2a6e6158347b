/*
 * Declares the calls that list the player's offers, order one and complete one. Order and Complete
 * each take the id of a single offer, and all three answers carry offers as the same record type,
 * so one routine can take in the list from any of them. Order and Complete add title types and an
 * item summary.
 */
#pragma once

// The requests that characters make of the player.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Goals.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"

namespace OfferRequestTypes {

using Getall = NoParameters;

struct Order {
    RECORD(Order);
    int64_t playerOfferId = 0;
};

struct Complete {
    RECORD(Complete);
    // The same id type as in Order, but the two request structs are distinct, so one cannot be
    // passed to the other's endpoint by mistake.
    int64_t playerOfferId = 0;
};

} // namespace OfferRequestTypes

namespace OfferResponseTypes {

struct Getall : CommonResponse {
    RECORD(Getall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
};

struct Order : CommonResponse {
    RECORD(Order, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

struct Complete : CommonResponse {
    RECORD(Complete, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    // Complete brings the player and the master orbs as well; after Order the caller gets neither.
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerMasterOrb> managedMasterOrbs;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
};

} // namespace OfferResponseTypes

namespace OfferRequest {
inline constexpr GetEndpoint<OfferRequestTypes::Getall, OfferResponseTypes::Getall> Getall{"player/offer/get_all"};
inline constexpr PostEndpoint<OfferRequestTypes::Order, OfferResponseTypes::Order> Order{"player/offer/order"};
inline constexpr PostEndpoint<OfferRequestTypes::Complete, OfferResponseTypes::Complete> Complete{
    "player/offer/complete"};
} // namespace OfferRequest

namespace OfferResponse {
inline constexpr ResponseReader<OfferResponseTypes::Getall> Getall;
inline constexpr ResponseReader<OfferResponseTypes::Order> Order;
inline constexpr ResponseReader<OfferResponseTypes::Complete> Complete;
} // namespace OfferResponse
