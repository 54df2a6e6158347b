#pragma once

namespace WWWTypes {
struct Player;
}

/// What the field's commands do with the answers alike.
namespace FieldNetUtil {

/// One decimal id, the whole text; none otherwise.
std::optional<int64_t> ReadManageID(std::string_view text);
/// Copies an answer's player into the profile; nothing when the answer has none.
void CopyPlayer(const Ref<WWWTypes::Player>& player);
/// The connecting indicator, while the root object lives.
void ShowConnecting(bool isShown);

} // namespace FieldNetUtil
