/*
 * Turns a record into a request param: address and callback first, then the fields, then PostCrypt
 * if the endpoint has it on.
 */
#include "net/endpoints/Endpoint.h"

FIELDS(NoParameters);

Ref<CorvelwwwParam> EndpointAddress::Build(const void* record, const TypeInfo& type,
                                           CorvelwwwParam::Callback callback) const {
    auto param = MakeRef<CorvelwwwParam>();
    param->Init(path, method, std::move(callback));
    // The record is often a temporary that dies after the call, so nothing may use this pointer
    // later.
    param->AddFields(record, type);
    if (postCrypt == PostCrypt::On) {
        param->SetPostCrypt();
    }
    return param;
}
