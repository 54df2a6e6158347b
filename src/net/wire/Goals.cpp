/*
 * Names the members of the mission, offer, profile title, present and login bonus records, one
 * FIELDS list for each struct of the header. The lists follow the order of declaration and are
 * kept by hand, so a member added, renamed or removed there needs the same change here.
 */
#include "net/wire/Goals.h"

namespace WWWTypes {

// The capitals belong to the member names; the other lists here begin theirs in lower case.
FIELDS(MissionReward, RewardType, RewardNo, RewardNum);
FIELDS(PlayerMissionLog, managedMissionId, missionID, subCode, rate, rateMax, state, reward, limitTime, targetMessage,
       category, missionSegType, missionFuncType, transitScene, transitParam, uiPriority);
FIELDS(OfferReward, id, contentType, contentId, contentAmount, contentName);
FIELDS(PlayerOffer, id, offerId, titleType, category, offerIndex, progress, maxProgress, offerPoint, offerMaxPoint,
       title, body, clientName, state, transitQuestId, transitQuestName, funcType, funcId, offerRewards);
FIELDS(OfferTitleType, titleType, contentRoomFlg, category, offerIndex, offerPoint, offerMaxPoint, state, shown,
       subState, subState1, subState2, subState3);
FIELDS(PlayerAchievement, id, name, enable, isNew, titleType, sortId, description);
FIELDS(PlayerPresent, managedPresentId, type, objectId, amount, options, title, message, deadlineFlag, createdAt,
       deadlineAt, receivedAt);
FIELDS(BonusItem, type, objId, amount);
FIELDS(BonusDay, iconId, bonusItems);
FIELDS(Bonus, bonusId, imageId, type, dayIndex, bonusDays);

} // namespace WWWTypes
