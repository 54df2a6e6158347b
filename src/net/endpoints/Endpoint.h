#pragma once

#include "net/ResponseCommon.h"
#include "net/wire/Array.h"

#include <tuple>

// Each endpoint is four things of one name, in the namespaces of its group:
//
//     ChestRequestTypes::Draw     the parameters; a text or array left unset is sent as null
//     ChestResponseTypes::Draw    the answer
//     ChestRequest::Draw({.chestId = 3, .count = 10}, callback)     builds the request, without queuing it;
//     ChestRequest::Draw(3, 10, callback)                           so does this
//     ChestResponse::Draw(param)                                    reads the answer through ResponseCommon::Func

struct NoParameters {
    RECORD(NoParameters);
};

enum class PostCrypt { Off, On };

/// What building a request needs that does not depend on its record.
struct EndpointAddress {
    const char* path;
    CorvelwwwParam::eRequestMethod method;
    PostCrypt postCrypt;

    Ref<CorvelwwwParam> Build(const void* record, const TypeInfo& type, CorvelwwwParam::Callback callback) const;
};

/// An endpoint that names its Response has its answer read into that record on the worker that parses it, so that
/// a long answer costs its callback no reading.
template <class Record, CorvelwwwParam::eRequestMethod METHOD, class Response = void>
class Endpoint {
public:
    constexpr Endpoint(const char* path, PostCrypt postCrypt = PostCrypt::On) : m_Address{path, METHOD, postCrypt} {}

    [[nodiscard]] Ref<CorvelwwwParam> operator()(const Record& record, CorvelwwwParam::Callback callback = {}) const {
        Ref<CorvelwwwParam> param = m_Address.Build(&record, Record::StaticType(), std::move(callback));
        if constexpr (!std::is_void_v<Response>) {
            param->ExpectResponse(Response::StaticType());
        }
        return param;
    }

    /// Every field of the record in order, then the callback.
    template <class First, class... Rest>
        requires(!std::is_same_v<First, Record>)
    [[nodiscard]] Ref<CorvelwwwParam> operator()(const First& first, const Rest&... rest) const {
        return FromLoose(std::tie(first, rest...), std::index_sequence_for<Rest...>());
    }

private:
    template <class Arguments, size_t... FIELD>
    Ref<CorvelwwwParam> FromLoose(const Arguments& arguments, std::index_sequence<FIELD...>) const {
        static_assert(
            !requires {
                Record{std::get<FIELD>(arguments)..., {}};
            },
            "Pass every parameter");
        return (*this)(Record{std::get<FIELD>(arguments)...}, std::get<sizeof...(FIELD)>(arguments));
    }

    EndpointAddress m_Address;
};

template <class Record, class Response = void>
using GetEndpoint = Endpoint<Record, CorvelwwwParam::eRequestMethod::Get, Response>;
template <class Record, class Response = void>
using PostEndpoint = Endpoint<Record, CorvelwwwParam::eRequestMethod::Post, Response>;

template <class Response>
struct ResponseReader {
    Ref<Response> operator()(const Ref<CorvelwwwParam>& param,
                             ResponseCommon::DialogType dialogType = ResponseCommon::DialogType::None,
                             const ResponseCommon::ResultCodes& acceptableResultCodes = {}) const {
        return ResponseCommon::Func<Response>(param, dialogType, acceptableResultCodes);
    }
};
