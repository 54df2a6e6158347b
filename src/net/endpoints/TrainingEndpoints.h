/*
 * Declares the calls that list, order, cancel and complete training. Each endpoint binds a request
 * struct and its response struct to a POST path, and the reader of the same name takes the answer.
 * All four responses carry slotInfo and trainingInfo, so a caller can refresh both from whichever
 * call it made. The three besides GetList also carry the player.
 */
#pragma once

// The training slots.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Training.h"

namespace TrainingRequestTypes {

using GetList = NoParameters;

// An array, so several trainings can be ordered in one call, while Cancel takes a single orderId.
struct Orders {
    RECORD(Orders);
    WWWTypes::Records<WWWTypes::TrainingOrderParam> trainingOrderParams;
};

struct Cancel {
    RECORD(Cancel);
    int64_t orderId = 0;
};

struct Completes {
    RECORD(Completes);
    WWWTypes::Records<WWWTypes::TrainingCompleteParam> trainingCompleteParams;
};

} // namespace TrainingRequestTypes

namespace TrainingResponseTypes {

struct GetList : CommonResponse {
    RECORD(GetList, CommonResponse);
    // Absent means unchanged, not that there are no slots; test the array before replacing what is
    // held.
    WWWTypes::Records<WWWTypes::TrainingSlotInfo> slotInfo;
    WWWTypes::Records<WWWTypes::TrainingInfo> trainingInfo;
};

struct Orders : CommonResponse {
    RECORD(Orders, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::TrainingSlotInfo> slotInfo;
    WWWTypes::Records<WWWTypes::TrainingInfo> trainingInfo;
};

struct Cancel : CommonResponse {
    RECORD(Cancel, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::TrainingSlotInfo> slotInfo;
    WWWTypes::Records<WWWTypes::TrainingInfo> trainingInfo;
};

// The widest of the four answers: characters, friendships and item counts come back beside the
// slots, with the rewards in an array of their own.
struct Completes : CommonResponse {
    RECORD(Completes, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::TrainingSlotInfo> slotInfo;
    WWWTypes::Records<WWWTypes::TrainingInfo> trainingInfo;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::TrainingCompleteReward> trainingCompleteRewards;
};

} // namespace TrainingResponseTypes

namespace TrainingRequest {
// A POST although it sends no parameters. Unlike the town endpoints, those here name the response
// as a second template argument, which has to agree with the reader below.
inline constexpr PostEndpoint<TrainingRequestTypes::GetList, TrainingResponseTypes::GetList> GetList{
    "player/training/get_list"};
inline constexpr PostEndpoint<TrainingRequestTypes::Orders, TrainingResponseTypes::Orders> Orders{
    "player/training/orders"};
inline constexpr PostEndpoint<TrainingRequestTypes::Cancel, TrainingResponseTypes::Cancel> Cancel{
    "player/training/cancel"};
inline constexpr PostEndpoint<TrainingRequestTypes::Completes, TrainingResponseTypes::Completes> Completes{
    "player/training/completes"};
} // namespace TrainingRequest

namespace TrainingResponse {
inline constexpr ResponseReader<TrainingResponseTypes::GetList> GetList;
inline constexpr ResponseReader<TrainingResponseTypes::Orders> Orders;
inline constexpr ResponseReader<TrainingResponseTypes::Cancel> Cancel;
inline constexpr ResponseReader<TrainingResponseTypes::Completes> Completes;
} // namespace TrainingResponse
