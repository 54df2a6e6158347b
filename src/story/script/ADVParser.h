#pragma once

#include "story/script/RubyData.h"

class ADVCalcText;
class ADVPlayer;
class ADVTalkCustomWindow;
class ADVTextTag;
struct TagContext;

/// Reveals a text with inline tags step by step. The text, the cursor and the lists belong to the caller.
class ADVParser {
public:
    using RubyData = ::RubyData;

    enum class EventType {
        event_none,
        event_se,
        event_voice,
        event_fullvoice,
        event_motion,
        event_wait_motion,
        event_move,
        event_wait_move,
        event_emo,
        event_face,
        event_pose,
        event_shake,
        event_color,
        event_size,
        event_strong,
        event_ruby,
        event_wait,
        event_bold,
        event_italic,
        event_page,
        event_shift,
        event_Max,
    };

    /// Without a player the tags that act on the stage are only removed.
    void Setup(const Handle<ADVPlayer>& player, const Handle<ADVTalkCustomWindow>& talkCustomWindow);

    /// One step: uncovers a character, or works through the tags at the cursor, which may rewrite `text`. Gives what
    /// is revealed so far, with the ranges of `evList` closed. `idx` counts UTF-16 units. Rubies are measured only
    /// with `calcTextObj`, and appended.
    std::string Parse(std::string& text, int& idx, std::vector<EventType>& evList, bool execTag, bool execBreak,
                      bool& breakFlag, const Handle<ADVCalcText>& calcTextObj, std::vector<RubyData>& rubyList);
    /// Every step of a text. Without `execTag` it only measures, and never touches the stage.
    std::string ParseAll(std::string text, bool execTag, bool execBreak, const Handle<ADVCalcText>& calcTextObj,
                         std::vector<RubyData>& rubyList);

    static std::string_view GetTagCommand(EventType eventType);
    static int GetCommandsCount() { return ToInt(EventType::event_Max); }
    /// The kind of the tag that `text` starts with, in either form; `event_none` when it starts with none.
    static EventType KindOfTag(std::string_view text);

    const Handle<ADVPlayer>& GetADVPlayer() const { return m_Player; }
    const Handle<ADVTalkCustomWindow>& GetTalkWindow() const { return m_TalkCustomWindow; }
    /// Set while the rest of a message is revealed at once because of a tap.
    void SetTapWaitWithTapFlag(bool flag) { m_IsTapWaitWithTap = flag; }

private:
    bool Step(TagContext& context, bool execBreak);
    bool AnalyzeTag(TagContext& context);
    std::unique_ptr<ADVTextTag> ConvertTagStringToADVTextTag(std::string_view tag);

    Handle<ADVPlayer> m_Player;
    Handle<ADVTalkCustomWindow> m_TalkCustomWindow;
    bool m_IsTapWaitWithTap = false;
};
