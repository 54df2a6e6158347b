#pragma once

#include "net/CommonResponse.h"
#include "net/CorvelwwwParam.h"

/// What every answer goes through before a feature sees it.
namespace ResponseCommon {

/// The window for an error code that has no handling of its own. With None the caller gets the response instead.
enum class DialogType { None, Ok, Retry, Title };
using ResultCodes = std::vector<WWWTypes::ResultCode>;

/// Reads a finished request, applies the header and settles the result codes that concern the whole game.
/// Empty means that a window has taken over: return without calling back.
Ref<CommonResponse> Func(const TypeInfo& type, const Ref<CorvelwwwParam>& wwwParam, DialogType dialogType,
                         const ResultCodes& acceptableResultCodes = {});

template <class T>
Ref<T> Func(const Ref<CorvelwwwParam>& wwwParam, DialogType dialogType = DialogType::Retry,
            const ResultCodes& acceptableResultCodes = {}) {
    return Func(T::StaticType(), wwwParam, dialogType, acceptableResultCodes).template As<T>();
}

/// Empty for anything but a JSON object that fits the record, or one past the bounds of an answer
/// (AnswerReader). Shows nothing and changes nothing.
Ref<CommonResponse> Deserialize(const TypeInfo& type, std::string_view json);
/// The same of a request's answer, from what a worker read of it when it came that way.
Ref<CommonResponse> Deserialize(const TypeInfo& type, const CorvelwwwParam& param);

template <class T>
Ref<T> Deserialize(std::string_view json) {
    return Deserialize(T::StaticType(), json).template As<T>();
}

template <class T>
Ref<T> Deserialize(const CorvelwwwParam& param) {
    return Deserialize(T::StaticType(), param).template As<T>();
}

/// The record of an answer that a worker has parsed, read there too, for a request that expects one. Empty where
/// the answer does not fit, and for a record that reads anything beyond the answer itself (assets, objects, events),
/// which only the main thread may look up: the callback reads those. Safe on any thread.
Ref<CommonResponse> ReadOnWorker(const TypeInfo* expected, const Result<Value>& value, std::string_view json);

/// Work on the record of one kind of response that needs nothing but the record, done as it is read (Deserialize,
/// ReadOnWorker): on the worker that read the answer where one did, so that a long answer's own records come to the
/// callback ready. Named once for each kind, as the program starts (a static's initialiser), so that workers only read
/// the table; it must not touch anything but the record.
using Preparation = void (*)(CommonResponse& record);
bool PrepareAsRead(const TypeInfo& type, Preparation prepare);

void ShowDialog(const Ref<CorvelwwwParam>& wwwParam, const std::string& errMsg, DialogType dialogType);

} // namespace ResponseCommon
