/*
 * Sends story reads and story-only quest completions to the server and runs the caller's callback
 * after a success. Each kind of request has one member for its callback, filled when sending and
 * emptied when the answer succeeds, so a second request of the same kind replaces a waiting
 * callback.
 */
#include "story/ADVAPI.h"

#include "data/player/UserDataManager.h"
#include "menu/MenuUtility.h"
#include "net/APIUtility.h"
#include "net/endpoints/ProgressEndpoints.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"

namespace {

TutorialManager& Tutorial() {
    return *GameSystem::Inst()->TutorialMng();
}

bool IsSuccessElseShowError(const CommonResponse& response) {
    if (!response.IsSuccess()) {
        APIUtility::ShowErrorWindowOk(APIUtility::ERROR_TITLE, ResultExtension::ToMessageString(response.GetResult()));
    }
    return response.IsSuccess();
}

} // namespace

bool ADVAPI::IsTutorialWaitingForStory() {
    using enum eTutorialSeq;
    constexpr eTutorialSeq STORY_STEPS[] = {PresentGot_NextIsADVGachaPrevPlay, GachaDecided_NextIsADVGachaAfterPlay,
                                            ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play,
                                            ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play,
                                            QuestLogSeted_NextIsADVPrologueEnd};
    return Contains(STORY_STEPS, Tutorial().GetTutoarialSeq());
}

void ADVAPI::Request_AdvAdd(int advID, Callback<> callback, bool isOpenConnectingIcon) {
    m_AdvID = advID;
    m_OnResponse_AdvAdd = std::move(callback);
    // Reports the step that the tutorial will reach through this read: a current value of 7 sends
    // 8. Outside those steps 0 is sent.
    const int stepCode = IsTutorialWaitingForStory() ? ToInt(Tutorial().GetTutoarialSeq()) + 1 : 0;
    APIUtility::Request(ADVRequest::Add({std::to_string(advID), stepCode}, Bind(this, &ADVAPI::OnResponse_AdvAdd)),
                        isOpenConnectingIcon);
}

void ADVAPI::OnResponse_AdvAdd(const Ref<CorvelwwwParam>& request) {
    const Ref<CommonResponse> response = ADVResponse::Add(request);
    if (!response || !IsSuccessElseShowError(*response)) {
        return;
    }
    UserDataManager& player = UserDataManager::Current();
    player.GetUserAdvData()->AddOccurredAdvID(m_AdvID);
    // Counted after the story was added above, so the notice already reflects this read.
    player.SetNoticeLibraryCount(Count(MenuUtility::GetNewADVIDList()));
    // The local tutorial advances only after the server accepted the read, in line with the step
    // code sent.
    if (IsTutorialWaitingForStory()) {
        Tutorial().ApplyNextTutorialSeq();
    }
    // The member is emptied before the callback runs, so the callback may start another request
    // and store its own without losing it.
    std::exchange(m_OnResponse_AdvAdd, {})();
}

void ADVAPI::Request_QuestSuccessAdvOnly(Callback<> callback) {
    m_OnResponse_AdvQuestClear = std::move(callback);
    GameSystem::Inst()->QuestMng()->Request_QuestSuccessAdvOnly(
        Bind(this, [this](const Ref<CorvelwwwParam>&, const Ref<PlayerResponseTypes::Questlogcomplete>& response,
                          bool& keepsHandler) { keepsHandler = OnResponse_QuestSuccessAdvOnly(response); }));
}

bool ADVAPI::OnResponse_QuestSuccessAdvOnly(const Ref<CommonResponse>& response) {
    if (response && IsSuccessElseShowError(*response)) {
        std::exchange(m_OnResponse_AdvQuestClear, {})();
    }
    // Only a null response keeps the handler waiting. An answer from the server ends it, even one
    // that reported an error.
    return !response;
}
