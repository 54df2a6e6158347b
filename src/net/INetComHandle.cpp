#include "net/INetComHandle.h"

#include "net/NetworkQueueManager.h"

FIELDS(INetComHandle);

void INetComHandle::CreateComParam() {
    using enum CorvelwwwParam::eRequestMethod;
    m_RertyNum = RETRYE_COUNT;

    const auto param = MakeRef<CorvelwwwParam>();
    WWWParam = param;
    param->Init(ApiName, Request ? Post : Get,
                Unowned([self = RefTo(this)](const Ref<CorvelwwwParam>& done) { self->CommonCallback(done); }));
    param->SetPostCrypt();
    param->AddFields(GetType().FromObject(this), GetType());
    NetworkQueueManager::Request(param);
}

void INetComHandle::CommonCallback(const Ref<CorvelwwwParam>& param) {
    const auto dialogType = --m_RertyNum < 1 ? ResponseCommon::DialogType::Title : m_RetryType;
    // Read as the full type at once, so that a body that does not fit counts as an unreadable answer.
    const Ref<CommonResponse> response = ResponseCommon::Func(*ResponseType, param, dialogType);
    if (!response || !response->IsSuccess()) {
        return;
    }
    ResponseObject = response;
    m_CallBack(RefTo(this));
}

bool INetComHandle::IsComEnd() const {
    if (!WWWParam) {
        return false;
    }
    // The queue lets go of a request only once it is done.
    const Ref<CorvelwwwParam> param = WWWParam->Lock();
    return !param || param->IsDone();
}

void INetComHandle::SetDummyResponse() {
    ResponseObject = ResponseCommon::Deserialize(*ResponseType, "{}");
}
