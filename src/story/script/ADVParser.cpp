/*
 * Reveals a message step by step, turning each inline tag at the cursor into an object that acts
 * and may rewrite the text. The steps work on one TagContext: Step moves it past a character or a
 * run of tags, and Revealed cuts the text at its cursor. The list of open ranges must stay with
 * its text from one Parse to the next, because the closing markup is made from it.
 */
#include "story/script/ADVParser.h"

#include "story/script/ADVTextStageTags.h"

namespace {

using EventType = ADVParser::EventType;
using eTagType = ADVTextTag::eTagType;

bool IsAtTag(const TagContext& context) {
    return ADVParser::KindOfTag(std::string_view(context.text).substr(context.cursor)) != EventType::event_none;
}

/// The text before the cursor, with its open ranges closed.
std::string Revealed(const TagContext& context) {
    std::string shown = context.text.substr(0, context.cursor);
    // Ranges close in reverse order of opening. A strong range stands in the text as size markup,
    // so it is closed as size.
    for (auto range = context.evList.rbegin(); range != context.evList.rend(); ++range) {
        shown += "</";
        shown += ADVParser::GetTagCommand(*range == EventType::event_strong ? EventType::event_size : *range);
        shown += '>';
    }
    return shown;
}

// How a closing form is treated: deleted by the plain ADVTextTag, run by the tag's own class as a
// range end, or taken for an opening form.
enum class Closing { IsRemoved, Acts, IsOpening };

template <class Tag>
std::unique_ptr<ADVTextTag> Make(ADVParser& parser, std::string_view tag, Closing closing = Closing::IsRemoved) {
    if (!TagText(tag).IsClosing() || closing == Closing::IsOpening) {
        return std::make_unique<Tag>(parser, tag, eTagType::RangeBegin);
    }
    if (closing == Closing::Acts) {
        return std::make_unique<Tag>(parser, tag, eTagType::RangeEnd);
    }
    return std::make_unique<ADVTextTag>(parser, tag, eTagType::RangeEnd);
}

} // namespace

void ADVParser::Setup(const Handle<ADVPlayer>& player, const Handle<ADVTalkCustomWindow>& talkCustomWindow) {
    m_Player = player;
    m_TalkCustomWindow = talkCustomWindow;
    m_IsTapWaitWithTap = false;
}

std::string ADVParser::Parse(std::string& text, int& idx, std::vector<EventType>& evList, bool execTag, bool execBreak,
                             bool& breakFlag, const Handle<ADVCalcText>& calcTextObj, std::vector<RubyData>& rubyList) {
    breakFlag = false;
    TagContext context{text, Utf16::ByteOffset(text, idx), evList, execTag, m_IsTapWaitWithTap, calcTextObj, rubyList};
    // At the end, or with a negative index, the text comes back as it stands and idx keeps its
    // value.
    if (idx < 0 || context.cursor >= text.size()) {
        return text;
    }
    breakFlag = Step(context, execBreak);
    // Counted anew because tags change the text before the cursor. With one letter before a strong
    // tag, idx goes from 1 to 10: the letter and nine units of size markup.
    idx = Utf16::Length(std::string_view(text).substr(0, context.cursor));
    return Revealed(context);
}

std::string ADVParser::ParseAll(std::string text, bool execTag, bool execBreak, const Handle<ADVCalcText>& calcTextObj,
                                std::vector<RubyData>& rubyList) {
    std::vector<EventType> evList;
    // The tap flag is masked here because a move tag acts on it even without execTag.
    TagContext context{text, 0, evList, execTag, execTag && m_IsTapWaitWithTap, calcTextObj, rubyList};
    while (context.cursor < text.size()) {
        Step(context, execBreak);
    }
    return Revealed(context);
}

bool ADVParser::Step(TagContext& context, bool execBreak) {
    if (!IsAtTag(context)) {
        Utf8::Next(context.text, context.cursor);
        return false;
    }
    bool breaks = false;
    // Adjacent tags share a step until one breaks it under execBreak. It also ends with the cursor
    // at 0, as after a page tag.
    do {
        breaks = AnalyzeTag(context);
    } while (!(execBreak && breaks) && context.cursor > 0 && IsAtTag(context));
    return breaks;
}

bool ADVParser::AnalyzeTag(TagContext& context) {
    // A view into text that the tag may rewrite, so it must not be read after Analyze. The tag
    // keeps a copy.
    const std::string_view text = TagText(std::string_view(context.text).substr(context.cursor)).Whole();
    context.cursor += text.size();
    const std::unique_ptr<ADVTextTag> tag = ConvertTagStringToADVTextTag(text);
    if (tag->GetTagType() == eTagType::RangeEnd) {
        RemoveFirst(context.evList, tag->GetEventType());
    }
    return tag->Analyze(context);
}

std::unique_ptr<ADVTextTag> ADVParser::ConvertTagStringToADVTextTag(std::string_view tag) {
    using enum EventType;
    switch (KindOfTag(tag)) {
    case event_se: return Make<ADVTextSeTag>(*this, tag);
    case event_voice: return Make<ADVTextVoiceTag>(*this, tag);
    case event_fullvoice: return Make<ADVTextFullVoiceTag>(*this, tag);
    case event_motion: return Make<ADVTextMotionTag>(*this, tag);
    case event_wait_motion: return Make<ADVTextWaitMotionTag>(*this, tag);
    case event_move: return Make<ADVTextMoveTag>(*this, tag, Closing::IsOpening);
    case event_wait_move: return Make<ADVTextWaitMoveTag>(*this, tag, Closing::IsOpening);
    case event_emo: return Make<ADVTextEmotionTag>(*this, tag);
    case event_face: return Make<ADVTextFaceTag>(*this, tag);
    case event_pose: return Make<ADVTextPoseTag>(*this, tag);
    case event_shake: return Make<ADVTextShakeTag>(*this, tag);
    case event_strong: return Make<ADVTextStrongTag>(*this, tag, Closing::Acts);
    case event_ruby: return Make<ADVTextRubyTag>(*this, tag);
    case event_wait: return Make<ADVTextWaitTag>(*this, tag);
    case event_page: return Make<ADVTextPageTag>(*this, tag, Closing::IsOpening);
    case event_shift: return Make<ADVTextShiftTag>(*this, tag, Closing::IsOpening);
    // Closing forms need Acts here, because the plain ADVTextTag would delete them from the
    // markup.
    default: return Make<ADVTextOtherTag>(*this, tag, Closing::Acts);
    }
}
