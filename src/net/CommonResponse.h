#pragma once

#include "net/ResultCode.h"
#include "platform/core/DateTime.h"
#include "platform/core/Reflection.h"

/// Lets a response be held as a CommonResponse and still know its own fields. Not Object, whose types need names
/// that are unique in the program: a dozen responses are called GetAll.
struct TypedResponse {
    virtual ~TypedResponse() = default;
    virtual const TypeInfo& GetType() const = 0;
};

/// The header that every answer of the server starts with.
struct CommonResponse : TypedResponse {
    RECORD(CommonResponse);
    WWWTypes::ResultCode resultCode = WWWTypes::ResultCode::SUCCESS;
    DateTime serverTime;
    int serverVersion = 0;
    std::string subject;
    std::string message;
    /// -1 for no change.
    int newAchievementCount = 0;

    WWWTypes::ResultCode GetResult() const { return resultCode; }
    bool IsSuccess() const { return resultCode == WWWTypes::ResultCode::SUCCESS; }
    /// For debugging: every field of the whole response as text, run together. It may hold credentials.
    std::string ToMessage() const;
};
