#pragma once

#include "net/ResponseCommon.h"

/// A request whose listed fields are its parameters, sent in the order listed. Always made with MakeRef.
///
///     struct RoomComAPIRemove : INetComHandle {
///         RECORD(RoomComAPIRemove, INetComHandle);
///         RoomComAPIRemove() : INetComHandle("player/room/remove", POST, RoomResponseTypes::Set::StaticType()) {}
///         int64_t managedRoomId = 0;
///     };
class INetComHandle : public Object, public Shareable {
    RECORD(INetComHandle, Object);

    using ResponseCallbak = Callback<const Ref<INetComHandle>&>;

    /// The refusal that uses up this many answers returns to the title; earlier ones offer a retry.
    static constexpr int RETRYE_COUNT = 3;

    /// Runs on success only.
    void SetCallback(ResponseCallbak callback) { m_CallBack = std::move(callback); }
    /// Builds the request and queues it.
    void CreateComParam();
    void CommonCallback(const Ref<CorvelwwwParam>& param);
    /// Whether the request has been answered, well or not.
    bool IsComEnd() const;

    /// Empty until a success.
    template <class Response = CommonResponse>
    Ref<Response> GetResponse() const {
        return ResponseObject.As<Response>();
    }

    // To run a flow without a request: a default response, and the callback.
    void SetDummyResponse();
    void DummyToCallBack() { m_CallBack(RefTo(this)); }

protected:
    static constexpr bool POST = true;
    static constexpr bool GET = false;

    INetComHandle(std::string apiName, bool request, const TypeInfo& responseType)
        : ApiName(std::move(apiName)), Request(request), ResponseType(&responseType) {}

    std::string ApiName;
    /// POST or GET.
    bool Request;
    /// The request owns the handle, not the reverse: a retry must still reach it after its runner has moved on.
    std::optional<Weak<CorvelwwwParam>> WWWParam;
    ResponseCallbak m_CallBack;
    const TypeInfo* ResponseType;
    Ref<CommonResponse> ResponseObject;
    int m_RertyNum = 0;
    ResponseCommon::DialogType m_RetryType = ResponseCommon::DialogType::Retry;
};
