#pragma once

namespace GameDefine {

inline constexpr int INVALID_MNG_ID = -1;
inline constexpr int INVALID_ID = -1;
inline constexpr unsigned U_INVALID_ID = 0;
inline constexpr int TIMEOUT_SEC = 30;
inline constexpr int AB_TIMEOUT_SEC = 180;
inline constexpr int APP_TARGET_FRAMERATE = 30;
inline constexpr float APP_SEC_PER_ONEFRAME = 1.0f / APP_TARGET_FRAMERATE;
/// The player's name when the game signs up by itself.
inline constexpr const char* FULLOPEN_NAME = "FULLOPEN";
inline constexpr const char* TXT_DLERR_TITLE = "ダウンロードエラー";
inline constexpr const char* TXT_DLERR_MSG = "ダウンロード中にエラーが発生しました。\nリトライします。";

enum class eDLScene { DL_First, DL_Always, NotDLScene };

/// Whether a scene asks before it downloads.
constexpr bool IsDownloadConfirm() {
    return false;
}

} // namespace GameDefine

/// A value that a callback can write for its caller.
template <class T>
struct Wrapper {
    T value{};
};
