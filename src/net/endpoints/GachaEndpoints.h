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
    std::optional<std::string> gachaIds;
};

struct Draw {
    RECORD(Draw);
    int gachaId = 0;
    int drawType = 0;
    int stepCode = 0;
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
    wire::Array<int> gachaIds;
};

} // namespace GachaRequestTypes

namespace GachaResponseTypes {

using PointToItem = CommonResponse;

struct GetAll : CommonResponse {
    RECORD(GetAll, CommonResponse);
    wire::Records<wire::GachaList> gachas;
    wire::Records<wire::FinishedGacha> finishedGachas;
    wire::Records<wire::GachaDailyFree> gachaDailyFrees;
    DateTime gachaFreeNextRefreshAt;
};

struct Draw : CommonResponse {
    RECORD(Draw, CommonResponse);
    wire::Records<wire::GachaResult> gachaResults;
    wire::Records<wire::GachaBonus> gachaBonuses;
    Ref<wire::Player> player;
    wire::Records<wire::PlayerItemSummary> itemSummary;
    wire::Records<wire::PlayerCharacter> managedCharacters;
    wire::Records<wire::PlayerNamedType> managedNamedTypes;
    wire::Records<wire::ArousalResult> arousalResults;
    wire::Records<wire::OfferTitleType> offerTitleTypes;
    wire::Records<wire::PlayerOffer> offers;
    int beforeDrawPoint = 0;
    int afterDrawPoint = 0;
};

struct GetBox : CommonResponse {
    RECORD(GetBox, CommonResponse);
    wire::Array<int> characters;
    wire::Array<int> pickups;
};

struct PointToCharacter : CommonResponse {
    RECORD(PointToCharacter, CommonResponse);
    wire::Records<wire::GachaResult> gachaResults;
    wire::Records<wire::PlayerItemSummary> itemSummary;
    wire::Records<wire::PlayerCharacter> managedCharacters;
    wire::Records<wire::PlayerNamedType> managedNamedTypes;
    wire::Records<wire::ArousalResult> arousalResults;
    wire::Records<wire::OfferTitleType> offerTitleTypes;
    wire::Records<wire::PlayerOffer> offers;
    int beforeDrawPoint = 0;
    int afterDrawPoint = 0;
};

struct Redraw : CommonResponse {
    RECORD(Redraw, CommonResponse);
    wire::Records<wire::GachaResult> gachaResults;
    wire::Records<wire::GachaBonus> gachaBonuses;
    wire::Records<wire::PlayerItemSummary> itemSummary;
    wire::Records<wire::ArousalResult> arousalResults;
    int beforeDrawPoint = 0;
    int afterDrawPoint = 0;
};

struct Fix : CommonResponse {
    RECORD(Fix, CommonResponse);
    wire::Records<wire::PlayerItemSummary> itemSummary;
    wire::Records<wire::PlayerCharacter> managedCharacters;
    wire::Records<wire::PlayerNamedType> managedNamedTypes;
    wire::Records<wire::ArousalResult> arousalResults;
    wire::Records<wire::OfferTitleType> offerTitleTypes;
    wire::Records<wire::PlayerOffer> offers;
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
inline constexpr ResponseReader<GachaResponseTypes::PointToItem> PointToItem;
inline constexpr ResponseReader<GachaResponseTypes::Redraw> Redraw;
inline constexpr ResponseReader<GachaResponseTypes::Fix> Fix;
} // namespace GachaResponse
