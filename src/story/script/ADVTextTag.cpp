/*
 * Applies the tags that work on the text itself, and holds the sequence that all tags go through.
 * Analyze runs the end process even when the action is not allowed, so a measuring run removes the
 * same tags.
 */
#include "story/script/ADVTextTag.h"

#include "story/ui/ADVCalcText.h"
#include "story/ui/ADVTalkCustomWindow.h"

bool ADVTextTag::Analyze(TagContext& context) {
    const bool breaks = IsExecuteAnalyzeGeneral(context) && AnalyzeProcess(context);
    AnalyzeEndProcess(context);
    return breaks;
}

// The cursor must stand right behind the tag: for a 9-byte tag after two letters it goes from 11
// back to 2.
void ADVTextTag::DeleteTag(TagContext& context) const {
    context.cursor -= m_Text.size();
    context.text.erase(context.cursor, m_Text.size());
}

bool ADVTextOtherTag::AnalyzeProcess(TagContext& context) {
    if (GetTagType() == eTagType::RangeBegin) {
        context.evList.push_back(GetEventType());
    }
    return false;
}

bool ADVTextStrongTag::AnalyzeProcess(TagContext& context) {
    const std::string_view markup = GetTagType() == eTagType::RangeBegin ? "<size=72>" : "</size>";
    // The inherited end process does nothing, so the tag replaces itself here. The cursor must
    // pass the new markup, or it would be read as a size tag of its own.
    DeleteTag(context);
    context.text.insert(context.cursor, markup);
    context.cursor += markup.size();
    ADVTextOtherTag::AnalyzeProcess(context);
    return true;
}

bool ADVTextRubyTag::AnalyzeProcess(TagContext& context) {
    const std::optional<std::string> reading = Tag().Argument();
    const size_t spanEnd = context.text.find("</ruby>", context.cursor);
    if (!reading || spanEnd == std::string::npos) {
        return false;
    }
    // The nested runs get a list of their own and no calc object, so they add no rubies and the
    // reference into rubyList stays valid.
    std::vector<RubyData> unmeasured;
    const auto shownUpTo = [&](size_t end) {
        return m_ParentParser.ParseAll(context.text.substr(0, end), false, false, nullptr, unmeasured);
    };
    RubyData& ruby = context.rubyList.emplace_back();
    ruby.m_Text = *reading;
    ruby.m_StartPos = context.calcTextObj->CalcLastPosition(shownUpTo(context.cursor));
    ruby.m_EndPos = context.calcTextObj->CalcLastPosition(shownUpTo(spanEnd), ruby.m_TextObj);
    return false;
}

bool ADVTextWaitTag::AnalyzeProcess(TagContext&) {
    const std::optional<float> seconds = ReadSeconds(Tag().Argument().value_or(""));
    if (seconds && m_ParentParser.GetTalkWindow()) {
        m_ParentParser.GetTalkWindow()->SetWait(*seconds);
    }
    return seconds.has_value();
}

void ADVTextPageTag::AnalyzeEndProcess(TagContext& context) {
    DeleteTag(context);
    if (!context.execTag) {
        return;
    }
    const size_t dropped = CountDropped(context);
    context.text.erase(0, dropped);
    // For a shift, the first line can end behind the cursor, which is unsigned and must stop at 0.
    context.cursor -= std::min(dropped, context.cursor);
}

size_t ADVTextPageTag::CountDropped(const TagContext& context) const {
    return context.cursor + (context.text[context.cursor] == '\n' ? 1 : 0);
}

size_t ADVTextShiftTag::CountDropped(const TagContext& context) const {
    // With a first line of three letters and the cursor at 7, four bytes go and the cursor lands
    // at 3.
    const size_t lineEnd = context.text.find('\n');
    return lineEnd == std::string::npos ? context.cursor : lineEnd + 1;
}
