#pragma once

#include "platform/core/Result.h"

/// Keeps constants out of plain sight in the program file. The key and the vector have 16 characters each.
namespace CommonLogic::LogicCalcKey {

/// Opens a stored text. Nothing when it does not decipher, or holds no character.
std::optional<std::string> Calc(std::string_view k, std::string_view encryptKey, std::string_view ivec);

/// The stored text that opens to the characters at the positions `b` of TableDefine::RdTble. Opening drops trailing
/// zero bytes, so check the result: a first position that scrambles to zero is lost.
std::string MakeKey(ByteView b, std::string_view encryptKey, std::string_view ivec);

/// Empty on failure.
Bytes Encrypt(ByteView src, std::string_view encryptKey, std::string_view pw);
/// Filled up with zeros to the length of `src`; all zeros on failure.
Bytes Decrypt(ByteView src, std::string_view encryptKey, std::string_view pw);

} // namespace CommonLogic::LogicCalcKey
