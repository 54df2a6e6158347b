#pragma once

#include "net/wire/Array.h"
#include "net/wire/Items.h"

namespace WWWTypes {

struct GachaStep {
    RECORD(GachaStep);
    int step = 0;
    Records<PlayerItemSummary> gachaBonusItems;
};

struct Gacha {
    RECORD(Gacha);
    int id = 0;
    std::string name;
    std::string bannerId;
    std::string mvName; ///< The advertising movie; empty for none.
    int type = 0;       ///< An eGachaType.
    int unlimitedGem = 0;
    int unlimitedGemDrawCount = 0;
    int gem1 = 0;
    int unlimitedGem1Flag = 0;
    int gem10 = 0;
    int first10 = 0;
    int unlimitedGem10Flag = 0;
    int itemId = 0;
    int itemAmount = 0;
    int rateUpTicketId = 0;
    bool hasPeriod = false;
    DateTime startAt;
    DateTime endAt;
    DateTime dispStartAt;
    DateTime dispEndAt;
    int sort = 0;
    int sun = 0;
    int mon = 0;
    int tue = 0;
    int wed = 0;
    int thu = 0;
    int fri = 0;
    int sat = 0;
    int reDrawItemId = 0;
    int drawLimit = 0;
    int box1Id = 0;
    std::string webViewUrl;
    Records<GachaStep> gachaSteps;
};

/// A character on offer for draw points, and its price.
struct DrawPoint {
    RECORD(DrawPoint);
    int point = 0;
    int characterId = 0;
};

/// A gacha together with this player's draw counts on it.
struct GachaList {
    RECORD(GachaList);
    Ref<Gacha> gacha;
    int uGem1Total = 0;
    int uGem1Daily = 0;
    int gem1Total = 0;
    int gem1Daily = 0;
    int gem1FreeDrawCount = 0;
    int gem10Total = 0;
    int gem10Daily = 0;
    int gem10CurrentStep = 0;
    int gem10FreeDrawCount = 0;
    int itemTotal = 0;
    int itemDaily = 0;
    Array<int> selectionCharacterIds;
    bool highRarity = false;
    Records<DrawPoint> drawPoints;
    int playerDrawPoint = 0;
};

struct GachaDailyFree {
    RECORD(GachaDailyFree);
    int gachaId = 0;
    int drawType = 0; ///< A GachaDefine::ePlayType.
    DateTime startAt;
    DateTime endAt;
};

/// A gacha that ended while the player still held draw points on it.
struct FinishedGacha {
    RECORD(FinishedGacha);
    int gachaId = 0;
    int point = 0;
};

struct GachaResult {
    RECORD(GachaResult);
    int characterId = 0;
    int itemId = 0;
    int itemAmount = 0;
};

struct GachaBonus {
    RECORD(GachaBonus);
    int ItemId = 0;
    int ItemAmount = 0;
};

// The server has these too, though no request or answer of the game carries them.
struct PlayerGachaLog {
    RECORD(PlayerGachaLog);
    int64_t playerId = 0;
    int gachaId = 0;
    int drawType = 0;
    DateTime drawAt;
    Records<GachaResult> gachaResults;
};

struct GachaOneStep {
    RECORD(GachaOneStep);
    int limitedGem = 0;
    int unlimitedGem = 0;
    int lotteryBoxId = 0;
    int count = 0;
    int exType = 0;
    int exId = 0;
    int exAmount = 0;
};

} // namespace WWWTypes
