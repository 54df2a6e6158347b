#pragma once

#include <string>

namespace WebDataListUtil {

inline constexpr const char* MRLUID = "?auser_id={0}";

/// The address of a web page; empty for an unknown id.
const std::string& GetIDToAdress(int accessId);
/// The same with the player's own code, escaped, as its query.
std::string GetIDToAdressMRLUID(int accessId);
std::string GetIDToAdressMRLUID(int accessId, std::string_view playerCode);

/// Percent-encodes whatever could change the meaning of an address.
std::string EscapeQueryValue(std::string_view text);

} // namespace WebDataListUtil
