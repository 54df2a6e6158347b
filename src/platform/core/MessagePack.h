#pragma once

#include "platform/core/Value.h"

/// MessagePack to and from Value. Safe on any thread.
namespace MessagePack {

/// Reads the value at the start of `bytes` and ignores what follows it; `usedBytes` receives its length.
/// An integer key is read as its decimal text. No declared length is trusted beyond the bytes that are there.
Result<Value> Parse(ByteView bytes, size_t* usedBytes = nullptr);

Bytes Write(const Value& value);

} // namespace MessagePack
