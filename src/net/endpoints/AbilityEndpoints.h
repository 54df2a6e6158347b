/*
 * Declares the calls that release, equip and upgrade on an ability board. Each call uses one name
 * in four namespaces: the request record, the answer record, the endpoint that ties the request to
 * its path, and the reader for the answer. A caller fills the request, passes it to the endpoint
 * and gives what comes back to the reader of the same name.
 */
#pragma once

// The ability boards. A sphere upgrade's two arrays pair up by index.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"

namespace AbilityRequestTypes {

// Names the character, whereas the other ability requests name the board.
struct Release {
    RECORD(Release);
    int64_t managedCharacterId = 0;
    int itemId = 0;
};

struct ReleaseSlot {
    RECORD(ReleaseSlot);
    int64_t managedAbilityBoardId = 0;
    // The slot is called boardSlotIndex here but slotIndex in Equip and UpgradeSphere.
    int boardSlotIndex = 0;
};

struct Equip {
    RECORD(Equip);
    int64_t managedAbilityBoardId = 0;
    int slotIndex = 0;
    int itemId = 0;
};

struct UpgradeSphere {
    RECORD(UpgradeSphere);
    int64_t managedAbilityBoardId = 0;
    int slotIndex = 0;
    int srcItemId = 0;
    // For example, {101, 102} here with {3, 1} in materialItemAmounts means three of item 101 and
    // one of item 102.
    WWWTypes::Array<int> materialItemIds;
    WWWTypes::Array<int> materialItemAmounts;
    int amount = 0;
};

} // namespace AbilityRequestTypes

namespace AbilityResponseTypes {

struct Release : CommonResponse {
    RECORD(Release, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerAbilityBoard> playerAbilityBoards;
};

// Brings the player as well as the items and boards, which the answers of Release and Equip do
// not.
struct ReleaseSlot : CommonResponse {
    RECORD(ReleaseSlot, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerAbilityBoard> playerAbilityBoards;
};

struct Equip : CommonResponse {
    RECORD(Equip, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerAbilityBoard> playerAbilityBoards;
};

struct UpgradeSphere : CommonResponse {
    RECORD(UpgradeSphere, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerAbilityBoard> playerAbilityBoards;
};

} // namespace AbilityResponseTypes

namespace AbilityRequest {
// Being inline, each endpoint is one object shared by the source files that include this header.
inline constexpr PostEndpoint<AbilityRequestTypes::Release> Release{"player/ability/release"};
inline constexpr PostEndpoint<AbilityRequestTypes::ReleaseSlot> ReleaseSlot{"player/ability/release_slot"};
inline constexpr PostEndpoint<AbilityRequestTypes::Equip> Equip{"player/ability/equip"};
inline constexpr PostEndpoint<AbilityRequestTypes::UpgradeSphere> UpgradeSphere{"player/ability/upgrade_sphere"};
} // namespace AbilityRequest

namespace AbilityResponse {
inline constexpr ResponseReader<AbilityResponseTypes::Release> Release;
inline constexpr ResponseReader<AbilityResponseTypes::ReleaseSlot> ReleaseSlot;
inline constexpr ResponseReader<AbilityResponseTypes::Equip> Equip;
inline constexpr ResponseReader<AbilityResponseTypes::UpgradeSphere> UpgradeSphere;
} // namespace AbilityResponse
