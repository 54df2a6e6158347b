#pragma once

#include "story/script/TagText.h"

/// What a tag works on. Its cursor counts bytes, and stands behind the tag when that is analysed.
struct TagContext {
    std::string& text;
    size_t cursor;
    std::vector<ADVParser::EventType>& evList;
    bool execTag;
    /// A tap has asked for the rest of the message at once.
    bool isTapWaitWithTap;
    const Handle<ADVCalcText>& calcTextObj;
    std::vector<RubyData>& rubyList;
};

/// One occurrence of an inline tag. By itself it is only removed from the text, which is all that most closing forms
/// do.
class ADVTextTag {
public:
    enum class eTagType { Error, OneShotAction, RangeBegin, RangeEnd };

    ADVTextTag(ADVParser& parser, std::string_view tag, eTagType tagType)
        : m_ParentParser(parser), m_Text(tag), m_TagType(tagType) {}
    virtual ~ADVTextTag() = default;

    /// True when the step should end, so that the caller shows the text before it goes on.
    bool Analyze(TagContext& context);
    ADVParser::EventType GetEventType() const { return Tag().Kind(); }
    eTagType GetTagType() const { return m_TagType; }

protected:
    virtual bool IsExecuteAnalyzeGeneral(const TagContext& context) const { return context.execTag; }
    virtual bool AnalyzeProcess(TagContext& context) { return false; }
    virtual void AnalyzeEndProcess(TagContext& context) { DeleteTag(context); }

    TagText Tag() const { return TagText(m_Text); }
    /// Leaves the cursor where the tag began.
    void DeleteTag(TagContext& context) const;
    /// Nothing without a number.
    static std::optional<float> ReadSeconds(std::string_view text) { return Strings::ParseFloat(text); }

    ADVParser& m_ParentParser;

private:
    std::string m_Text;
    eTagType m_TagType;
};

/// color, size, b and i, which stay in the text as its markup.
class ADVTextOtherTag : public ADVTextTag {
public:
    using ADVTextTag::ADVTextTag;

protected:
    bool IsExecuteAnalyzeGeneral(const TagContext&) const override { return true; }
    bool AnalyzeProcess(TagContext& context) override;
    void AnalyzeEndProcess(TagContext&) override {}
};

/// Both forms become a size tag.
class ADVTextStrongTag : public ADVTextOtherTag {
public:
    using ADVTextOtherTag::ADVTextOtherTag;

protected:
    bool AnalyzeProcess(TagContext& context) override;
};

class ADVTextRubyTag : public ADVTextTag {
public:
    using ADVTextTag::ADVTextTag;

protected:
    bool IsExecuteAnalyzeGeneral(const TagContext& context) const override { return bool(context.calcTextObj); }
    bool AnalyzeProcess(TagContext& context) override;
};

/// Pauses the talk text box.
class ADVTextWaitTag : public ADVTextTag {
public:
    using ADVTextTag::ADVTextTag;

protected:
    bool AnalyzeProcess(TagContext& context) override;
};

/// Drops all that is revealed.
class ADVTextPageTag : public ADVTextTag {
public:
    using ADVTextTag::ADVTextTag;

protected:
    bool AnalyzeProcess(TagContext&) override { return true; }
    void AnalyzeEndProcess(TagContext& context) override;
    /// How many bytes go from the start of the text, which no longer holds the tag.
    virtual size_t CountDropped(const TagContext& context) const;
};

/// Drops the first line.
class ADVTextShiftTag : public ADVTextPageTag {
public:
    using ADVTextPageTag::ADVTextPageTag;

protected:
    size_t CountDropped(const TagContext& context) const override;
};
