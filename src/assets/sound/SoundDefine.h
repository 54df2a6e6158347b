#pragma once

#include <array>
#include <string>

namespace SoundDefine {

inline constexpr const char* SCF_FILE_NAME = "Velka.scf";
/// The sound configuration, a bank, and the wave file of a streamed bank.
inline constexpr const char* EXT_SCF = ".scf";
inline constexpr const char* EXT_CBK = ".cbk";
inline constexpr const char* EXT_WBK = ".wbk";

struct BuiltinData {
    const char* cueSheet;
    const char* cbk;
    const char* wbk;
};
/// The cue sheets that are shipped in the app; all others lie in the install folder.
inline constexpr std::array<BuiltinData, 2> BUILTIN_DATAS = {{
    {"BGM_builtin", "BGM_builtin.cbk", "BGM_builtin.wbk"},
    {"System", "System.cbk", ""},
}};

inline constexpr int BGM_DEFAULT_FADE_IN_MILI_SEC = 800;
inline constexpr int BGM_DEFAULT_FADE_OUT_MILI_SEC = 800;

enum class eCategory { BGM, SE, VOICE, MOVIE, Num };
inline constexpr int CATEGORY_NUM = 4;
inline constexpr const char* CATEGORY_BGM = "BGM";
inline constexpr const char* CATEGORY_SE = "SE";
inline constexpr const char* CATEGORY_VOICE = "Voice";
inline constexpr std::array<const char*, CATEGORY_NUM> CATEGORY_NAMES = {CATEGORY_BGM, CATEGORY_SE, CATEGORY_VOICE,
                                                                         "Movie"};

/// The selector whose label picks a card's own version of a voice.
inline constexpr const char* CV_SELECTOR = "chara_version";
inline constexpr const char* CV_DEFAULT_LABEL = "00_default";

enum class eLoadStatus { None, Loading, Loaded };

struct Selector {
    std::string m_Selector;
    std::string m_Label;

    bool IsAvailable() const { return !m_Selector.empty() && !m_Label.empty(); }
};

} // namespace SoundDefine
