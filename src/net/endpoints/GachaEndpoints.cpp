/*
 * Supplies the field lists for the lottery's requests and answers. Redraw and Fix appear only
 * among the answers, since their requests have no parameters, and PointToItem only among the
 * requests, since its answer is plain CommonResponse.
 */
#include "net/endpoints/GachaEndpoints.h"

namespace GachaRequestTypes {
FIELDS(GetAll, gachaIds);
FIELDS(Draw, gachaId, drawType, stepCode, reDraw, characterId, isFree, isRateUp);
FIELDS(GetBox, gachaId);
FIELDS(PointToCharacter, gachaId, characterId);
FIELDS(PointToItem, gachaIds);
} // namespace GachaRequestTypes

namespace GachaResponseTypes {
FIELDS(GetAll, gachas, finishedGachas, gachaDailyFrees, gachaFreeNextRefreshAt);
FIELDS(Draw, gachaResults, gachaBonuses, player, itemSummary, managedCharacters, managedNamedTypes, arousalResults,
       offerTitleTypes, offers, beforeDrawPoint, afterDrawPoint);
FIELDS(GetBox, characters, pickups);
FIELDS(PointToCharacter, gachaResults, itemSummary, managedCharacters, managedNamedTypes, arousalResults,
       offerTitleTypes, offers, beforeDrawPoint, afterDrawPoint);
// Has no managedCharacters, managedNamedTypes or offers; those stand in the Fix list below.
FIELDS(Redraw, gachaResults, gachaBonuses, itemSummary, arousalResults, beforeDrawPoint, afterDrawPoint);
FIELDS(Fix, itemSummary, managedCharacters, managedNamedTypes, arousalResults, offerTitleTypes, offers);
} // namespace GachaResponseTypes
