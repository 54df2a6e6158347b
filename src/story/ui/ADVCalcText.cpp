#include "story/ui/ADVCalcText.h"

#include "platform/ui/Text.h"

FIELDS(ADVCalcText, m_TextObjs);

Vector2 ADVCalcText::FitLine(Text& textObj, std::string_view line) {
    // An empty row is as high as any other.
    textObj.SetText(line.empty() ? " " : line);
    const Vector2 size{line.empty() ? 0 : textObj.PreferredWidth(), textObj.PreferredHeight() * textObj.LineSpacing()};
    textObj.SetText(line);
    textObj.GetNode()->SetSize(size);
    return size;
}

Vector2 ADVCalcText::CalcLastPosition(const std::string& text) {
    Handle<Text> parentObj;
    return CalcLastPosition(text, parentObj);
}

Vector2 ADVCalcText::CalcLastPosition(const std::string& text, Handle<Text>& parentObj) {
    // The rows measure switched on, and are left as they were found.
    std::vector<bool> wasEnabled;
    for (const Handle<Text>& row : m_TextObjs) {
        wasEnabled.push_back(row->IsEnabled());
        row->SetEnabled(true);
    }
    const std::vector<std::string> lines = Strings::Split(text, '\n');
    // The last line's top lies below every row above it, so each of their heights is taken off, and not only one
    // row's: rows differ in height (a larger word, an empty row), and one row's height would put a ruby on a third
    // line a whole row above its word.
    Vector2 end{0, RUBY_OFFSET_Y};
    float rowAbove = 0;
    for (int row = 0; row < Count(lines); ++row) {
        parentObj = m_TextObjs.at(HasIndex(m_TextObjs, row) ? row : 0);
        const Vector2 size = FitLine(*parentObj, lines[row]);
        end = {size.x, end.y - std::exchange(rowAbove, size.y)};
    }
    for (int row = 0; row < Count(m_TextObjs); ++row) {
        m_TextObjs[row]->SetEnabled(wasEnabled[row]);
    }
    return end;
}
