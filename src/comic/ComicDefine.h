#pragma once

/// The words that comic scripts and the comic's tables share.
namespace ComicDefine {

inline constexpr const char* COMIC_RESOURCE_PATH_BASE = "comic/resource/";
/// An action name that stands for no action.
inline constexpr const char* INVALID_ACTION_NAME = "無し";
/// Changes the cell; the counter counts these, and the cell jumps land on them.
inline constexpr const char* COMMAND_CELLCHANGE = "BG";
inline constexpr const char* COMMAND_SPRITE = "Sprite";
inline constexpr const char* COMMAND_WAITTAP = "WaitTap";
/// The index of a name is its eComicActionCurveType.
inline constexpr const char* CURVE_NAME[] = {"補間無し", "リニア", "加速", "減速", "加速減速"};
/// Their first argument is an effect to load before the comic starts.
inline constexpr const char* COMMAND_EFFECTS[] = {"Effect", "EffectLoop", "EffectScreen", "EffectScreenLoop"};
/// Its first argument is a voice cue sheet to load before the comic starts.
inline constexpr const char* COMMAND_VOICE = "PlayVoice";
/// Its first argument is a cue whose sheet is loaded before the comic starts.
inline constexpr const char* COMMAND_SE = "PlaySE";

} // namespace ComicDefine
