/*
 * Sends the lottery requests and turns their responses into lists, draw results and changes to the
 * player's data. Each request first stores its callback, and those that draw also note which
 * lottery was played, because the response handlers read that state back. A successful draw goes
 * through SetResults, then SetDrawPointDelta, then the conversion into user data, and the callback
 * comes last so that it sees everything updated. Fetching the lotteries rebuilds the list and
 * forgets the recorded point changes. The callbacks for a draw and for the box stay stored after
 * use, while redraw, fix and the point exchanges take theirs out before calling it.
 */
#include "gacha/Gacha.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "net/ReportResult.h"
#include "net/convert/Converters.h"
#include "net/endpoints/GachaEndpoints.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"

using GachaDefine::eFreeDrawType;
using GachaDefine::ePlayType;
using GachaDefine::eReturnGachaBox;
using GachaDefine::eReturnGachaPlay;
using WWWTypes::ResultCode;

namespace {

// The request for the lotteries names this id while the tutorial draw is still to come.
constexpr const char* TUTORIAL_GACHA_IDS = "1";
// Sent with the tutorial draw as its step code and then set locally once the draw has succeeded.
// One constant serves both, so the two can't drift apart.
constexpr eTutorialSeq AFTER_TUTORIAL_DRAW = eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay;

// True at a single step of the tutorial. OnResponse_GachaPlay moves past that step, after which
// this turns false.
bool IsTutorialDraw() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == eTutorialSeq::ADVGachaPrevPlayed_NextIsGachaPlay;
}

/// Counts the player's free draws off the schedule. The first entry for the present time decides.
void ApplyFreeDraws(std::vector<GachaDailyFrees>& schedule, const WWWTypes::GachaList& counts, GachaData& gacha) {
    // One free draw per entry, less those already made: a count of 0 leaves 1, a count of 1 leaves
    // 0, and a count of 3 gives 0 rather than -2. The entries are changed in place, and
    // SetLotteries later keeps them as the schedule.
    for (GachaDailyFrees& day : schedule) {
        switch (day.m_DrawType) {
        case ePlayType::Gem1: day.m_DrawRemain = std::max(1 - counts.gem1FreeDrawCount, 0); break;
        case ePlayType::Gem10: day.m_DrawRemain = std::max(1 - counts.gem10FreeDrawCount, 0); break;
        default: day.m_DrawRemain = 0;
        }
    }
    // Later entries aren't tried when the first match is used up. If a Gem1 entry with 0 left and
    // a Gem10 entry with 1 left both cover the present, the lottery gets no free draw from here.
    const auto today = std::ranges::find_if(schedule, [](const GachaDailyFrees& day) {
        return GameSystem::Inst()->IsInRangeServerTime(day.m_Period.m_StartAt, day.m_Period.m_EndAt);
    });
    // Other play types were set to 0 above, so whatever gets past this test and isn't Gem1 must be
    // Gem10.
    if (today != schedule.end() && today->m_DrawRemain >= 1) {
        gacha.m_FreeType = today->m_DrawType == ePlayType::Gem1 ? eFreeDrawType::Free1 : eFreeDrawType::Free10;
        gacha.m_PermitPlayType = today->m_DrawType;
    }
}

/// Makes the drawn characters and items the player's.
template <class Response>
void TakePrizes(const Response& response) {
    UserDataManager& player = UserDataManager::Current();
    OfferManager& offers = *GameSystem::Inst()->OfferMng();
    // First, while the owned characters still have their levels from before the draw.
    APIUtility::wwwToUserData(response.arousalResults, player.UserArousalResultDatas());
    // This template serves several responses; one without a `player` member skips this step at
    // compile time.
    if constexpr (requires { response.player; }) {
        APIUtility::wwwToUserData(response.player, player.GetUserData());
    }
    APIUtility::wwwToUserData(response.itemSummary, player.UserItemDatas());
    APIUtility::wwwToUserData(response.managedCharacters, player.UserCharaDatas());
    APIUtility::wwwToUserData(response.managedNamedTypes, player.UserNamedDatas());
    offers.SetTitlesFromWWWType(response.offerTitleTypes);
    offers.SetChangedToWipReachCharaIDsOnSubOffer(response.offers, false);
}

/// A draw may give what this version's tables do not know yet. Then the game must go back and update them.
bool TryConvert(const Ref<CorvelwwwParam>& wwwParam, const std::function<void()>& convert) {
    // Conversions report unknown data by throwing. On false the callers return without running
    // their callback, because the error window has taken over.
    try {
        convert();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("A draw could not be applied: {}", error.what());
        APIUtility::ShowErrorWindowTitle(wwwParam, "データの更新",
                                         ResultExtension::ToMessageString(ResultCode::OUTDATED_AB_VERSION));
        return false;
    }
}

// Takes a copy to sort. SortComp gives a negative, zero or positive number, and the `< 0` turns it
// into the strict order that sort requires.
std::vector<int> SortedForBox(std::vector<int> charaIDs) {
    std::ranges::sort(charaIDs, [](int x, int y) { return Gacha::SortComp(x, y) < 0; });
    return charaIDs;
}

} // namespace

// The result can be empty when no lottery has the id, which Request_DrawPointToCharacter allows
// for.
Ref<GachaData> Gacha::GetGachaData(int gachaID) const {
    return FindFirst(m_GachaList, [&](const auto& gacha) { return gacha->m_ID == gachaID; });
}

// Go by the returned bool: without a recorded change, `before` and `after` are still overwritten,
// with the values of a default delta.
bool Gacha::GetDrawPointDelta(int gachaID, int& before, int& after) const {
    const DrawPointDelta delta = m_DrawPointDeltaList.ValueOr(gachaID);
    before = delta.m_Before;
    after = delta.m_After;
    return m_DrawPointDeltaList.Contains(gachaID);
}

// Higher m_Rare first, then lower id. Card 20 with rarity 4 has the key (-4, 20) and card 10 with
// rarity 3 has (-3, 10); the first key is smaller, so SortComp(20, 10) is 0 - 1 = -1 and card 20
// comes first. The same card twice gives 0.
int Gacha::SortComp(int x, int y) {
    const auto key = [&cards = DatabaseManager::Current().CharaListDB()](int charaID) {
        return std::pair(-ToInt(CharacterListDB_Ext::GetParam(cards, charaID).m_Rare), charaID);
    };
    return (key(x) > key(y)) - (key(x) < key(y));
}

// With the played id at -1, SetDrawPointDelta records nothing. Clearing between a request and its
// response therefore loses that draw's point change.
void Gacha::ClearPlayedGacha() {
    m_PlayedGachaID = -1;
    m_PlayedSelectionCharaID = -1;
    m_PlayedStepGacha = false;
    m_PlayedStepNum = 0;
    m_PlayedDrawPointGacha = false;
}

void Gacha::SetLotteries(const GachaResponseTypes::GetAll& response) {
    // Grouped by lottery before the list is built, since each lottery below looks up its own days.
    FreeSchedule schedule;
    for (const auto& day : WWWTypes::Present(response.gachaDailyFrees)) {
        schedule[day->gachaId].push_back({static_cast<ePlayType>(day->drawType), {day->startAt, day->endAt}});
    }
    m_GachaList.clear();
    for (const auto& entry : WWWTypes::Present(response.gachas)) {
        if (!entry->gacha) {
            continue;
        }
        // The reference is good for this pass of the loop; the next emplace_back may move the
        // elements.
        const Ref<GachaData>& gacha = m_GachaList.emplace_back(MakeRef<GachaData>(*entry));
        if (auto* days = schedule.Find(gacha->m_ID)) {
            ApplyFreeDraws(*days, *entry, *gacha);
        }
    }
    // Moved out after the loop, because ApplyFreeDraws writes the remaining draws into these same
    // entries. No schedule at all is stored as nullopt, not as an empty map.
    m_GachaFreeSchedule = schedule.empty() ? std::nullopt : std::optional(std::move(schedule));
    m_FreeGachaRefreshAt = response.gachaFreeNextRefreshAt;
    m_FinishedGachaList.clear();
    for (const auto& finished : WWWTypes::Present(response.finishedGachas)) {
        m_FinishedGachaList.push_back({finished->gachaId, finished->point});
    }
    // From here GetDrawPointDelta returns false for every lottery until another draw is recorded.
    m_DrawPointDeltaList.Clear();
}

void Gacha::SetResults(const WWWTypes::Records<WWWTypes::GachaResult>& results,
                       const WWWTypes::Records<WWWTypes::GachaBonus>& bonuses) {
    // Results and bonuses are replaced, not added to, so they describe the latest response.
    m_Results.clear();
    const DatabaseManager& db = DatabaseManager::Current();
    for (const auto& result : WWWTypes::Present(results)) {
        // The server has already given these to the player, so an id that these tables lack is kept and only told.
        if (!CharacterListDB_Ext::IsExistParam(db.CharaListDB(), result->characterId)) {
            Log::Warning("A draw gave the card {}, which the character table lacks", result->characterId);
        }
        // An item id of -1 stands for no item and is not looked up.
        if (result->itemId != -1 && !db.GetItemListDB().Find(result->itemId)) {
            Log::Warning("A draw gave the item {}, which the item table lacks", result->itemId);
        }
        m_Results.push_back({result->characterId, result->itemId, result->itemAmount});
    }
    m_BonusItems.clear();
    for (const auto& bonus : WWWTypes::Present(bonuses)) {
        m_BonusItems.push_back({bonus->ItemId, bonus->ItemAmount});
    }
}

void Gacha::SetDrawPointDelta(int before, int after) {
    // A negative number on either side means there is nothing to record, and an earlier entry for
    // the lottery stays. Zero is valid: 0 and 10 are stored as {0, 10}. The id comes from the
    // request, so a request has to set m_PlayedGachaID before its response arrives.
    if (before >= 0 && after >= 0 && m_PlayedGachaID != -1) {
        m_DrawPointDeltaList[m_PlayedGachaID] = {before, after};
    }
}

// The true that this and the other requests return says nothing about the outcome, which comes
// through the callback.
bool Gacha::Request_GachaGetAll(GetAllCallback onResponse, bool isOpenConnectionIcon) {
    APIUtility::SetCaller(m_OnResponse_GachaGetAll, std::move(onResponse));
    APIUtility::Request(GachaRequest::GetAll({.gachaIds = IsTutorialDraw() ? TUTORIAL_GACHA_IDS : ""},
                                             Bind(this, &Gacha::OnResponse_GachaGetAll)),
                        isOpenConnectionIcon);
    return true;
}

void Gacha::OnResponse_GachaGetAll(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = GachaResponse::GetAll(wwwParam);
    // On failure the previous lists stay as they were. The callback below runs either way, so it
    // has to check the response itself, which may be empty.
    if (response && response->IsSuccess()) {
        SetLotteries(*response);
    }
    m_OnResponse_GachaGetAll(wwwParam, response);
}

bool Gacha::Request_GachaPlay(int gachaID, ePlayType playType, int selectionCharaID, bool isStepup, int stepupNum,
                              bool isFree, bool isRateUp, PlayCallback onResponse) {
    APIUtility::SetCaller(m_OnResponse_GachaPlay, std::move(onResponse));
    // Set before sending, because the handler files the point change under this id.
    m_PlayedGachaID = gachaID;
    m_PlayedSelectionCharaID = selectionCharaID;
    m_PlayedStepGacha = isStepup;
    m_PlayedStepNum = stepupNum;
    // Tells a normal draw from an exchange of points, which sets this to true.
    m_PlayedDrawPointGacha = false;
    APIUtility::RequestWithIndicator(GachaRequest::Draw({.gachaId = gachaID,
                                                         .drawType = ToInt(playType),
                                                         .stepCode = IsTutorialDraw() ? ToInt(AFTER_TUTORIAL_DRAW) : 0,
                                                         .reDraw = false,
                                                         .characterId = selectionCharaID,
                                                         .isFree = isFree,
                                                         .isRateUp = isRateUp},
                                                        Bind(this, &Gacha::OnResponse_GachaPlay)));
    return true;
}

void Gacha::OnResponse_GachaPlay(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = GachaResponse::Draw(wwwParam);
    auto caller = m_OnResponse_GachaPlay; // A copy: those who listen to draws stay subscribed.
    // Each listed result code is handed on as its own return value, so that the caller can tell,
    // say, a shortage of gems from a lottery that has ended. Nothing has been changed yet when
    // this returns.
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, caller,
                                         {{ResultCode::GACHA_DRAW_LIMIT, eReturnGachaPlay::GachaDrawLimit},
                                          {ResultCode::GACHA_STEP_DRAW_LIMIT, eReturnGachaPlay::GachaStepDrawLimit},
                                          {ResultCode::GACHA_NOT_FREE_DRAW, eReturnGachaPlay::NotFreeDraw},
                                          {ResultCode::GACHA_POSSIBLE_FREE_DRAW, eReturnGachaPlay::PossibleFreeDraw},
                                          {ResultCode::ITEM_IS_SHORT, eReturnGachaPlay::ItemIsShort},
                                          {ResultCode::UNLIMITED_GEM_IS_SHORT, eReturnGachaPlay::UnlimitedGemIsShort},
                                          {ResultCode::GEM_IS_SHORT, eReturnGachaPlay::GemIsShort},
                                          {ResultCode::ITEM_IS_EXPIRED, eReturnGachaPlay::ItemIsExpired},
                                          {ResultCode::GACHA_OUT_OF_PERIOD, eReturnGachaPlay::GachaOutOfPeriod}})) {
        return;
    }
    // Stored before the conversion, so the results are there even if TryConvert fails.
    SetResults(response->gachaResults, response->gachaBonuses);
    SetDrawPointDelta(response->beforeDrawPoint, response->afterDrawPoint);
    if (!TryConvert(wwwParam, [&] { TakePrizes(*response); })) {
        return;
    }
    // Waits until the prizes are applied, and comes before the callback so that the callback
    // already sees the new tutorial step.
    if (IsTutorialDraw()) {
        GameSystem::Inst()->TutorialMng()->SetTutoarialSeq(AFTER_TUTORIAL_DRAW);
    }
    caller(eReturnGachaPlay::Success, "");
}

bool Gacha::Request_GachaReDraw(int gachaId, Callback<ResultCode> onResponse) {
    APIUtility::SetCaller(m_OnResponse_GachaReDraw, std::move(onResponse));
    // The request itself carries no id; this one is kept for recording the points. The step and
    // the selected character stay as the draw left them.
    m_PlayedGachaID = gachaId;
    m_PlayedDrawPointGacha = false;
    APIUtility::RequestWithIndicator(GachaRequest::Redraw({}, Bind(this, &Gacha::OnResponse_GachaReDraw)));
    return true;
}

void Gacha::OnResponse_GachaReDraw(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = GachaResponse::Redraw(wwwParam);
    // These two outcomes go to the caller, so they are picked out before IsSuccessElseRetry can
    // handle them as failures.
    if (response && (response->GetResult() == ResultCode::ITEM_IS_SHORT ||
                     response->GetResult() == ResultCode::GACHA_OUT_OF_PERIOD)) {
        // Emptied before the call, so a callback that starts another redraw can store a new one
        // without it being wiped afterwards.
        std::exchange(m_OnResponse_GachaReDraw, {})(response->GetResult());
        return;
    }
    // The callback is still stored at this point, so a retry that comes back here finds it.
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    const auto caller = std::exchange(m_OnResponse_GachaReDraw, {});
    SetResults(response->gachaResults, response->gachaBonuses);
    SetDrawPointDelta(response->beforeDrawPoint, response->afterDrawPoint);
    // A redraw updates items and arousal results but not the owned characters; those arrive with
    // Request_GachaFix, whose response goes through TakePrizes.
    const auto convert = [&] {
        UserDataManager& player = UserDataManager::Current();
        APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
        APIUtility::wwwToUserData(response->arousalResults, player.UserArousalResultDatas());
    };
    if (TryConvert(wwwParam, convert)) {
        caller(ResultCode::SUCCESS);
    }
}

bool Gacha::Request_GachaFix(Callback<ResultCode> onResponse) {
    APIUtility::SetCaller(m_OnResponse_GachaFix, std::move(onResponse));
    APIUtility::RequestWithIndicator(GachaRequest::Fix({}, Bind(this, &Gacha::OnResponse_GachaFix)));
    return true;
}

// Leaves m_Results alone, so the results of the last draw or redraw can still be shown.
void Gacha::OnResponse_GachaFix(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = GachaResponse::Fix(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    const auto caller = std::exchange(m_OnResponse_GachaFix, {});
    if (TryConvert(wwwParam, [&] { TakePrizes(*response); })) {
        caller(ResultCode::SUCCESS);
    }
}

bool Gacha::Request_GachaBox(int gachaID, Callback<eReturnGachaBox, const std::string&> onResponse,
                             bool isOpenConnectionIcon) {
    APIUtility::SetCaller(m_OnResponse_GachaBox, std::move(onResponse));
    APIUtility::Request(GachaRequest::GetBox({.gachaId = gachaID}, Bind(this, &Gacha::OnResponse_GachaBox)),
                        isOpenConnectionIcon);
    return true;
}

void Gacha::OnResponse_GachaBox(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = GachaResponse::GetBox(wwwParam);
    auto caller = m_OnResponse_GachaBox; // A copy, as for a draw.
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, caller,
                                         {{ResultCode::GACHA_OUT_OF_PERIOD, eReturnGachaBox::GachaOutOfPeriod}})) {
        return;
    }
    // Both lists are replaced on success and otherwise keep the previous box. They hold the order
    // of SortComp.
    m_BoxCharaIDs = SortedForBox(response->characters.Items());
    m_BoxPickupCharaIDs = SortedForBox(response->pickups.Items());
    caller(eReturnGachaBox::Success, "");
}

bool Gacha::Request_DrawPointToCharacter(int gachaId, int characterId, PlayCallback onResponse) {
    APIUtility::SetCaller(m_OnResponse_PointToCharacter, std::move(onResponse));
    const Ref<GachaData> gacha = GetGachaData(gachaId);
    m_PlayedGachaID = gachaId;
    m_PlayedDrawPointGacha = true;
    // A lottery missing from the list counts as one without steps. m_PlayedStepNum isn't touched,
    // so it may still belong to an earlier draw.
    m_PlayedStepGacha = gacha && gacha->IsStepup();
    APIUtility::RequestWithIndicator(GachaRequest::PointToCharacter(
        {.gachaId = gachaId, .characterId = characterId}, Bind(this, &Gacha::OnResponse_DrawPointToCharacter)));
    return true;
}

void Gacha::OnResponse_DrawPointToCharacter(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = GachaResponse::PointToCharacter(wwwParam);
    if (!APIUtility::IsSuccessElseReport(wwwParam, response, m_OnResponse_PointToCharacter,
                                         {{ResultCode::GACHA_OUT_OF_PERIOD, eReturnGachaPlay::GachaOutOfPeriod}})) {
        return;
    }
    // Taken out of the member, unlike the callback of a draw, so it runs once.
    const auto caller = std::exchange(m_OnResponse_PointToCharacter, {});
    // An exchange has no bonuses; the empty list also clears those of the draw before.
    SetResults(response->gachaResults, {});
    SetDrawPointDelta(response->beforeDrawPoint, response->afterDrawPoint);
    if (TryConvert(wwwParam, [&] { TakePrizes(*response); })) {
        caller(eReturnGachaPlay::Success, "");
    }
}

bool Gacha::Request_DrawPointToItem(const std::vector<int>& gachaIDs, Callback<ResultCode> onResponse) {
    APIUtility::SetCaller(m_OnResponse_PointToItem, std::move(onResponse));
    APIUtility::RequestWithIndicator(
        GachaRequest::PointToItem({.gachaIds = gachaIDs}, Bind(this, &Gacha::OnResponse_DrawPointToItem)));
    return true;
}

// Changes neither the player's items nor the lottery list here, and the callback learns of success
// alone.
void Gacha::OnResponse_DrawPointToItem(const Ref<CorvelwwwParam>& wwwParam) {
    if (APIUtility::IsSuccessElseRetry(wwwParam, GachaResponse::PointToItem(wwwParam))) {
        std::exchange(m_OnResponse_PointToItem, {})(ResultCode::SUCCESS);
    }
}
