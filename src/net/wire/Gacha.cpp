/*
 * Names the members of the records for gachas, their steps, the player's draw counts and points,
 * and the results of a draw.
 */
#include "net/wire/Gacha.h"

namespace WWWTypes {

FIELDS(GachaStep, step, gachaBonusItems);
// The weekdays are seven separate members, sun to sat, not one combined value.
FIELDS(Gacha, id, name, bannerId, mvName, type, unlimitedGem, unlimitedGemDrawCount, gem1, unlimitedGem1Flag, gem10,
       first10, unlimitedGem10Flag, itemId, itemAmount, rateUpTicketId, hasPeriod, startAt, endAt, dispStartAt,
       dispEndAt, sort, sun, mon, tue, wed, thu, fri, sat, reDrawItemId, drawLimit, box1Id, webViewUrl, gachaSteps);
FIELDS(DrawPoint, point, characterId);
FIELDS(GachaList, gacha, uGem1Total, uGem1Daily, gem1Total, gem1Daily, gem1FreeDrawCount, gem10Total, gem10Daily,
       gem10CurrentStep, gem10FreeDrawCount, itemTotal, itemDaily, selectionCharacterIds, highRarity, drawPoints,
       playerDrawPoint);
FIELDS(GachaDailyFree, gachaId, drawType, startAt, endAt);
FIELDS(FinishedGacha, gachaId, point);
FIELDS(GachaResult, characterId, itemId, itemAmount);
// Both names begin with a capital, unlike itemId and itemAmount in GachaResult, so the two lists
// are not interchangeable.
FIELDS(GachaBonus, ItemId, ItemAmount);
FIELDS(PlayerGachaLog, playerId, gachaId, drawType, drawAt, gachaResults);
FIELDS(GachaOneStep, limitedGem, unlimitedGem, lotteryBoxId, count, exType, exId, exAmount);

} // namespace WWWTypes
