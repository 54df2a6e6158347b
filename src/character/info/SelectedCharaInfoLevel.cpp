/*
 * Formats levels as text, with optional colour for each part, and writes them to optional text
 * widgets. A single level line also restarts a countdown on each change, during which Update marks
 * its layout dirty. A separate component watches a finished text and spreads it over two others
 * around the slash, so it depends only on the text and not on who wrote it.
 */
#include "character/info/SelectedCharaInfoLevel.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/widgets/marks/GrowthMarks.h"

FIELDS(SelectedCharaInfoLevelInfo, m_LimitBreakIcon, m_LevelText, m_LevelTextAnim);
FIELDS(SelectedCharaInfoLevelData, m_BeforeLimitBreakIcon, m_BeforeLevelText, m_AfterLimitBreakIcon, m_AfterLevelText,
       m_AfterLevelTextAnim);
ENUM(SelectedCharaInfoLevelNewLine::eNewLineType, BeforeSlash, AfterSlash);
FIELDS(SelectedCharaInfoLevelNewLine, m_Source, m_BeforeDestination, m_AfterDestination, m_NewLineType);

namespace {

using eEmphasis = SelectedCharaInfoLevelInfo::eEmphasisExpressionType;

void WriteMarks(const Handle<LimitBreakIcon>& icon, int value) {
    if (icon) {
        icon->SetValue(value);
    }
}

void Play(const Handle<AnimUIPlayer>& player) {
    if (player) {
        player->PlayIn();
    }
}

int StateOf(const Handle<AnimUIPlayer>& player) {
    return player ? player->State() : -1;
}

} // namespace

// Gives an empty string for Normal, so uncoloured parts stay free of tags.
std::string_view SelectedCharaInfoLevelInfo::EmphasisExpressionInfo::eEmphasisExpressionTypeToTagStartString(
    eEmphasisExpressionType tag) {
    switch (tag) {
    case eEmphasis::Up: return "<color=#00c882>";
    case eEmphasis::Down: return "<color=#ff4141>";
    default: return "";
    }
}

// Closes everything but Normal. A new kind therefore needs its own start tag in the switch above,
// or a closing tag would stand without an opening one.
std::string_view
SelectedCharaInfoLevelInfo::EmphasisExpressionInfo::eEmphasisExpressionTypeToTagEndString(eEmphasisExpressionType tag) {
    return tag == eEmphasis::Normal ? "" : "</color>";
}

// Pads with spaces and never cuts: 7 becomes two spaces and the 7, 120 fills the width, and 1000
// takes four places.
std::string SelectedCharaInfoLevelInfo::LevelNumber(int value) {
    return fmt::format("{:>3}", value);
}

// Each part is wrapped by itself, so colours do not run into each other. For 45 and 50 with only
// now set to Up, the tags enclose the 45 with its padding, while slash and cap stay plain. Missing
// info means three Normal parts.
std::string SelectedCharaInfoLevelInfo::LevelText(std::string_view nowStr, std::string_view maxStr,
                                                  const std::optional<EmphasisExpressionInfo>& info) {
    const EmphasisExpressionInfo parts = info.value_or(EmphasisExpressionInfo{});
    const auto wrap = [](eEmphasis type, std::string_view text) {
        return fmt::format("{}{}{}", EmphasisExpressionInfo::eEmphasisExpressionTypeToTagStartString(type), text,
                           EmphasisExpressionInfo::eEmphasisExpressionTypeToTagEndString(type));
    };
    return wrap(parts.now, nowStr) + wrap(parts.slash, " / ") + wrap(parts.max, maxStr);
}

void SelectedCharaInfoLevelInfo::SetLevel(int nowLevel, int maxLevel,
                                          const std::optional<EmphasisExpressionInfo>& info) {
    SetLevel(LevelNumber(nowLevel), LevelNumber(maxLevel), info);
}

void SelectedCharaInfoLevelInfo::SetLevel(std::string_view nowLevelStr, std::string_view maxLevelStr,
                                          const std::optional<EmphasisExpressionInfo>& info) {
    if (m_LevelText) {
        m_LevelText->SetText(LevelText(nowLevelStr, maxLevelStr, info));
    }
    // Restarts the countdown on every call, even when the same level is written again.
    m_Frames = REBUILD_FRAMES;
}

void SelectedCharaInfoLevelInfo::SetLimitBreakIconValue(int value) {
    WriteMarks(m_LimitBreakIcon, value);
}

void SelectedCharaInfoLevelInfo::PlayAnimation() {
    Play(m_LevelTextAnim);
}

int SelectedCharaInfoLevelInfo::GetAnimationState() const {
    return StateOf(m_LevelTextAnim);
}

// Marks the layout once per frame until the countdown reaches zero, then costs only the
// comparison.
void SelectedCharaInfoLevelInfo::Update() {
    if (m_Frames >= 1) {
        Layout::MarkDirty(GetNode());
        --m_Frames;
    }
}

// Uses the shared number format but no colours. For 45 and 50 there are spaces around the slash
// here; SetAfterLevel leaves them out.
void SelectedCharaInfoLevelData::SetBeforeLevel(int nowLevel, int maxLevel) {
    if (m_BeforeLevelText) {
        m_BeforeLevelText->SetText(SelectedCharaInfoLevelInfo::LevelNumber(nowLevel) + " / " +
                                   SelectedCharaInfoLevelInfo::LevelNumber(maxLevel));
    }
}

void SelectedCharaInfoLevelData::SetAfterLevel(int nowLevel, int maxLevel) {
    if (m_AfterLevelText) {
        m_AfterLevelText->SetText(SelectedCharaInfoLevelInfo::LevelNumber(nowLevel) + "/" +
                                  SelectedCharaInfoLevelInfo::LevelNumber(maxLevel));
    }
}

void SelectedCharaInfoLevelData::SetBeforeLimitBreakIconValue(int value) {
    WriteMarks(m_BeforeLimitBreakIcon, value);
}

void SelectedCharaInfoLevelData::SetAfterLimitBreakIconValue(int value) {
    WriteMarks(m_AfterLimitBreakIcon, value);
}

void SelectedCharaInfoLevelData::PlayAfterLevelAnimation() {
    Play(m_AfterLevelTextAnim);
}

int SelectedCharaInfoLevelData::GetAfterLevelAnimationState() const {
    return StateOf(m_AfterLevelTextAnim);
}

// Splitting removes the slash, so it is put back on the chosen side. "45/50" gives "45/" and "50"
// for AfterSlash, or "45" and "/50" for BeforeSlash. The text has to be plain: a closing colour
// tag brings a slash of its own.
std::optional<std::pair<std::string, std::string>> SelectedCharaInfoLevelNewLine::Split(std::string_view source,
                                                                                        eNewLineType type) {
    const std::vector<std::string> parts = Strings::Split(source, '/');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return type == eNewLineType::AfterSlash ? std::pair{parts[0] + "/", parts[1]} : std::pair{parts[0], "/" + parts[1]};
}

void SelectedCharaInfoLevelNewLine::Update() {
    // Polls for a change instead of being told. m_PreSource starts without a value, which equals
    // no text, so even an empty source is handled on the first frame.
    if (!m_Source || m_Source->GetText() == m_PreSource) {
        return;
    }
    // Remembered before the split, so a text that cannot be split is tried once and not every
    // frame. The two destinations then keep what they showed.
    m_PreSource = m_Source->GetText();
    const auto parts = Split(*m_PreSource, m_NewLineType);
    if (!parts) {
        return;
    }
    if (m_BeforeDestination) {
        m_BeforeDestination->SetText(parts->first);
    }
    if (m_AfterDestination) {
        m_AfterDestination->SetText(parts->second);
    }
}
