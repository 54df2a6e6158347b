#include "engine/core/account/CTrophyController.h"

#include "engine/core/CGlobalInstance.h"
#include "engine/core/account/IAcountController.h"
#include "platform/device/AccountServices.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"

FIELDS(CTrophyController);

Handle<CTrophyController> CTrophyController::ms_Inst;

void CTrophyController::Create() {
    CGlobalInstance::CreateInstance();
    ms_Inst = CGlobalInstance::EntryClass<CTrophyController>();
}

void CTrophyController::EntryTrophyCustom(CallbackCustomTroph pcustomcallback) {
    ms_Inst->m_CallbackCustom = std::move(pcustomcallback);
}

void CTrophyController::Unlock(const Ref<TrophyHandlerUnlock>& phandle, int ftrophyid) {
    phandle->m_isAvailable = false;
    phandle->m_processType = eTrophyProcessType::Unlock;
    phandle->m_trophyID = ftrophyid;
    ms_Inst->m_List.push_back(phandle);
}

int CTrophyController::ChangeNumberKey(std::string_view fkey) {
    // Digits that pass the largest int make no number, rather than wrapping round to the number of some other
    // trophy.
    int number = 0;
    for (const char character : fkey) {
        if (character < '0' || character > '9')
            continue;
        const int digit = character - '0';
        if (number > (std::numeric_limits<int>::max() - digit) / 10)
            return NO_ACCESS_KEY;
        number = number * 10 + digit;
    }
    return number;
}

Ref<CTrophyController::CAchivementState> CTrophyController::SearchAchivement(int fkeyid) const {
    // Digits never make a negative number: a negative id is no trophy's, and finds none of those that made no number.
    if (fkeyid < 0)
        return nullptr;
    return FindFirst(m_AchivementList,
                     [&](const Ref<CAchivementState>& state) { return state->m_AccessKey == fkeyid; });
}

void CTrophyController::Update() {
    TrophyService& service = Device::Services().Trophies();
    switch (m_Step) {
    case eStep::InitUp:
        IAcountController::Create();
        m_Step = eStep::AcountCheck;
        break;
    case eStep::AcountCheck:
        if (IAcountController::GetState() == IAcountController::eState::Online) {
            m_Step = eStep::ListUp;
            service.LoadDescriptions(Bind(this, &CTrophyController::CallbackAchivementList));
        }
        break;
    case eStep::ListUp:
        if (std::exchange(m_ListUp, false)) {
            m_Step = eStep::ListState;
            service.LoadProgress(Bind(this, &CTrophyController::CallbackAchivementState));
        }
        break;
    case eStep::ListState:
        if (m_ListUp)
            m_Step = eStep::Update;
        break;
    case eStep::Update:
        if (!m_NowPlayHandle && !m_List.empty())
            ServeNext();
        break;
    }
}

void CTrophyController::ServeNext() {
    constexpr double COMPLETE_PERCENT = 100;
    m_NowPlayHandle = m_List.front();
    m_List.erase(m_List.begin());
    m_NowAchivement = SearchAchivement(m_NowPlayHandle->m_trophyID);
    if (!m_NowAchivement)
        return Finish(eTrophyResult::ErrorInvalidTrophyID);
    if (m_NowAchivement->m_Complete)
        return Finish(eTrophyResult::Unlocked);
    // The name starts as the trophy's own key, so that a callback that names only some trophies leaves the others
    // reporting their own, where a blank name would report none.
    TTrophyCusotmInfo info{m_NowAchivement->m_KeyName, m_NowPlayHandle->m_trophyID};
    m_CallbackCustom(info);
    Device::Services().Trophies().ReportProgress(info.m_TrophyApiName, COMPLETE_PERCENT,
                                                 Bind(this, &CTrophyController::CallbackUnlock));
}

void CTrophyController::Finish(eTrophyResult result) {
    m_NowPlayHandle->m_result = result;
    m_NowPlayHandle->m_isAvailable = true;
    m_NowPlayHandle = nullptr;
}

void CTrophyController::CallbackAchivementList(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        m_AchivementList.push_back(MakeRef<CAchivementState>(id, ChangeNumberKey(id)));
    m_ListUp = true;
}

void CTrophyController::CallbackAchivementState(const std::vector<TrophyProgress>& reports) {
    for (const TrophyProgress& report : reports) {
        const auto isReported = [&](const Ref<CAchivementState>& state) { return state->m_KeyName == report.id; };
        if (const Ref<CAchivementState> state = FindFirst(m_AchivementList, isReported))
            state->m_Complete = report.completed;
    }
    // The completions have come: this is what moves the controller on to serving requests, which would otherwise
    // wait for ever.
    m_ListUp = true;
}

void CTrophyController::CallbackUnlock(bool success) {
    m_NowAchivement->m_Complete = success;
    Finish(success ? eTrophyResult::Success : eTrophyResult::CanNotAccess);
}
