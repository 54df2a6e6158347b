/*
 * Declares the lottery's calls, from listing gachas and reading a box to drawing, redrawing,
 * fixing and trading points. A request record goes out through a constant in GachaRequest, and the
 * reply is read by the constant of the same name in GachaResponse. The endpoints name only the
 * request type here, so the caller has to pick the matching reader. Redraw and Fix take no
 * parameters, so nothing in their request says which draw is meant.
 */
#pragma once

// The character lottery.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Characters.h"
#include "net/wire/Gacha.h"
#include "net/wire/Goals.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"

namespace GachaRequestTypes {

using Redraw = NoParameters;
using Fix = NoParameters;

/// `gachaIds` is comma-joined; empty, not absent, asks for all.
struct GetAll {
    RECORD(GetAll);
    // Ids 3 and 7 go in as "3,7". An unset optional is not the same as one holding an empty
    // string, so asking for all means assigning the empty string explicitly.
    std::optional<std::string> gachaIds;
};

struct Draw {
    RECORD(Draw);
    int gachaId = 0;
    int drawType = 0;
    int stepCode = 0;
    // A parameter of Draw itself, not to be confused with the Redraw call, which has its own path
    // and no parameters.
    bool reDraw = false;
    int characterId = 0;
    bool isFree = false;
    bool isRateUp = false;
};

struct GetBox {
    RECORD(GetBox);
    int gachaId = 0;
};

struct PointToCharacter {
    RECORD(PointToCharacter);
    int gachaId = 0;
    int characterId = 0;
};

struct PointToItem {
    RECORD(PointToItem);
    // An array of ints, unlike the comma-joined string of the same name in GetAll; the two cannot
    // be assigned to each other.
    WWWTypes::Array<int> gachaIds;
};

} // namespace GachaRequestTypes

namespace GachaResponseTypes {

using PointToItem = CommonResponse;

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    WWWTypes::Records<WWWTypes::GachaList> gachas;
    WWWTypes::Records<WWWTypes::FinishedGacha> finishedGachas;
    WWWTypes::Records<WWWTypes::GachaDailyFree> gachaDailyFrees;
    // One time for the whole answer, not one for each gacha.
    DateTime gachaFreeNextRefreshAt;
};

struct Draw : CommonResponse {
    RECORD(Draw, CommonResponse);
    WWWTypes::Records<WWWTypes::GachaResult> gachaResults;
    WWWTypes::Records<WWWTypes::GachaBonus> gachaBonuses;
    // Draw is the only answer here with a player record, so code shared with PointToCharacter,
    // Redraw or Fix cannot count on one.
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::ArousalResult> arousalResults;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
    // The change is the second value minus the first: 40 before and 50 after give 10.
    int beforeDrawPoint = 0;
    int afterDrawPoint = 0;
};

struct GetBox : CommonResponse {
    RECORD(GetBox, CommonResponse);
    // Plain ints, not character records like managedCharacters in Draw.
    WWWTypes::Array<int> characters;
    WWWTypes::Array<int> pickups;
};

// Close to the answer of Draw, with the same element types, but without gachaBonuses and player.
struct PointToCharacter : CommonResponse {
    RECORD(PointToCharacter, CommonResponse);
    WWWTypes::Records<WWWTypes::GachaResult> gachaResults;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::ArousalResult> arousalResults;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
    int beforeDrawPoint = 0;
    int afterDrawPoint = 0;
};

// Brings results, bonuses and item summary but no character records. Those are in the answer of
// Fix, so a caller cannot update its characters from this answer alone.
struct Redraw : CommonResponse {
    RECORD(Redraw, CommonResponse);
    WWWTypes::Records<WWWTypes::GachaResult> gachaResults;
    WWWTypes::Records<WWWTypes::GachaBonus> gachaBonuses;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::ArousalResult> arousalResults;
    int beforeDrawPoint = 0;
    int afterDrawPoint = 0;
};

// The counterpart of Redraw: it brings characters, named types and offers, but no gachaResults and
// no draw points. Whoever wants to show the results has to keep them from the earlier answer.
struct Fix : CommonResponse {
    RECORD(Fix, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::ArousalResult> arousalResults;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
};

} // namespace GachaResponseTypes

namespace GachaRequest {
inline constexpr GetEndpoint<GachaRequestTypes::GetAll> GetAll{"player/gacha/get_all"};
inline constexpr PostEndpoint<GachaRequestTypes::Draw> Draw{"player/gacha/draw"};
inline constexpr GetEndpoint<GachaRequestTypes::GetBox> GetBox{"player/gacha/box/get"};
inline constexpr PostEndpoint<GachaRequestTypes::PointToCharacter> PointToCharacter{"player/gacha/point_to_character"};
inline constexpr PostEndpoint<GachaRequestTypes::PointToItem> PointToItem{"player/gacha/point_to_item"};
inline constexpr PostEndpoint<GachaRequestTypes::Redraw> Redraw{"player/gacha/redraw"};
inline constexpr PostEndpoint<GachaRequestTypes::Fix> Fix{"player/gacha/fix"};
} // namespace GachaRequest

namespace GachaResponse {
inline constexpr ResponseReader<GachaResponseTypes::GetAll> GetAll;
inline constexpr ResponseReader<GachaResponseTypes::Draw> Draw;
inline constexpr ResponseReader<GachaResponseTypes::GetBox> GetBox;
inline constexpr ResponseReader<GachaResponseTypes::PointToCharacter> PointToCharacter;
// Reads a plain CommonResponse, so unlike PointToCharacter this call returns no item summary.
inline constexpr ResponseReader<GachaResponseTypes::PointToItem> PointToItem;
inline constexpr ResponseReader<GachaResponseTypes::Redraw> Redraw;
inline constexpr ResponseReader<GachaResponseTypes::Fix> Fix;
} // namespace GachaResponse
