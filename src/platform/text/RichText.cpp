#include "platform/text/RichText.h"

#include <algorithm>
#include <string>

#include "platform/core/Strings.h"
#include "platform/text/Unicode.h"

namespace {

constexpr size_t LONGEST_TAG = 32;
constexpr float LARGEST_SIZE = 500;

/// The tags that are open at one place in a text.
class OpenTags {
public:
    explicit OpenTags(const StyledCharacter& plain) : m_Plain(plain) {}

    /// `tag` is what stands between the brackets. False when it is none of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++m_Bold;
        } else if (tag == "/b") {
            m_Bold = std::max(m_Bold - 1, 0);
        } else if (tag == "i") {
            ++m_Italic;
        } else if (tag == "/i") {
            m_Italic = std::max(m_Italic - 1, 0);
        } else if (tag.starts_with("color=")) {
            const auto color = Color::Parse(ValueOf(tag));
            m_Colors.push_back(color ? color : Style().color);
        } else if (tag == "/color") {
            if (!m_Colors.empty())
                m_Colors.pop_back();
        } else if (tag.starts_with("size=")) {
            m_Sizes.push_back(SizeOf(ValueOf(tag)));
        } else if (tag == "/size") {
            if (!m_Sizes.empty())
                m_Sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style() const {
        StyledCharacter style = m_Plain;
        style.bold |= m_Bold > 0;
        style.italic |= m_Italic > 0;
        if (!m_Colors.empty())
            style.color = m_Colors.back();
        if (!m_Sizes.empty())
            style.size = m_Sizes.back();
        return style;
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }

    float SizeOf(std::string_view value) const {
        const float size = Strings::ParseFloat(value).value_or(0);
        return size > 0 ? std::min(size, LARGEST_SIZE) : Style().size;
    }

    StyledCharacter m_Plain;
    std::vector<std::optional<Color>> m_Colors;
    std::vector<float> m_Sizes;
    int m_Bold = 0;
    int m_Italic = 0;
};

/// What stands in the brackets that open `rest`, in lower case; empty when `rest` opens with nothing like a tag.
std::string TagAt(std::u32string_view rest) {
    if (rest.front() != U'<')
        return {};
    std::string tag;
    for (const char32_t code : rest.substr(1, LONGEST_TAG)) {
        if (code == U'>')
            return tag;
        if (code == U'<' || code > U'~')
            break;
        tag += static_cast<char>(std::tolower(static_cast<int>(code)));
    }
    return {};
}

} // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, const StyledCharacter& plain, bool rich) {
    const std::u32string codes = Utf8::Decode(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(codes.size());
    OpenTags open(plain);
    size_t markupEnd = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::string tag = rich ? TagAt(std::u32string_view(codes).substr(i)) : std::string();
        if (!tag.empty() && open.Apply(tag))
            markupEnd = i + tag.size() + 2;
        auto& character = characters.emplace_back(open.Style());
        character.code = codes[i];
        character.hidden = i < markupEnd;
    }
    return characters;
}

std::string_view FirstCharacters(std::string_view text, size_t most, bool rich) {
    const std::string_view kept = Unicode::FirstCodePoints(text, most);
    if (!rich || kept.size() == text.size())
        return kept;
    // A tag is all ASCII and opens no more than LONGEST_TAG + 1 code points before a cut that splits it.
    const size_t open = kept.rfind('<');
    if (open == std::string_view::npos || kept.size() - open > LONGEST_TAG + 1)
        return kept;
    const std::string tag = TagAt(Utf8::Decode(text.substr(open, LONGEST_TAG + 2)));
    if (tag.empty() || open + tag.size() + 2 <= kept.size() || !OpenTags(StyledCharacter{}).Apply(tag))
        return kept;
    size_t before = 0;
    for (size_t offset = 0; offset < open; ++before)
        (void)Utf8::Next(text, offset);
    // Cut again, in case the tag's bracket ends a cluster that began before it.
    return Unicode::FirstCodePoints(text, before);
}
