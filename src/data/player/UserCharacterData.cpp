/*
 * Lists the reflected fields of owned characters, friendships and duplicate results, and builds a
 * friendship from its values.
 */
#include "data/player/UserCharacterData.h"

FIELDS(UserCharacterData, MngID_, IsNew_, Param_);
FIELDS(UserNamedData, MngID_, NamedType_, FriendShip_, FriendShipMax_, FriendShipExp_);
FIELDS(UserArousalResultData, CharaID_, BeforeArousalLevel_, BeforeDuplicatedCount_, AfterArousalLevel_,
       AfterDuplicatedCount_, ArousalItemID_, ArousalItemAmount_);

// The experience comes in as unsigned 32 bits and is kept in a signed 64-bit property, so no value
// is cut off.
UserNamedData::UserNamedData(int64_t mngID, eCharaNamedType namedType, int friendShip, int friendShipMax,
                             uint32_t friendShipExp)
    : MngID_(mngID), NamedType_(namedType), FriendShip_(friendShip), FriendShipMax_(friendShipMax),
      FriendShipExp_(friendShipExp) {}
