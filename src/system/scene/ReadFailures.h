#pragma once

/// The player's words for a read that failed because the game holds too many open files, told as the reason of what
/// could not be done ("…ため、読み込めませんでした。"): every window that tells of such a read says it so.
inline constexpr const char* SHORT_OF_FILES_REASON = "同時に開けるファイルの数が足りないため";
