/*
 * Lays out one paragraph in a fixed set of line texts. Setup must run first, as it sizes the width
 * and height arrays that the rest indexes. CalcSize measures the full text, and SetText can then
 * reveal it bit by bit, because the layout reads only the measured sizes. Position, anchor and
 * size changes just mark the caption dirty until UpdateLayout runs.
 */
#include "story/ui/ADVNovelCaption.h"

#include "platform/ui/Text.h"
#include "story/stage/StageSpace.h"
#include "story/ui/ADVCalcText.h"
#include "story/ui/ADVRubyPool.h"

FIELDS(ADVNovelCaption, m_TextObj);

void ADVNovelCaption::Setup(const Handle<ADVRubyPool>& rubyPool) {
    m_Width.assign(m_TextObj.size(), 0);
    m_Height.assign(m_TextObj.size(), 0);
    m_RubyPool = rubyPool;
    m_CalcText = GetComponent<ADVCalcText>();
}

void ADVNovelCaption::SetPosition(float x, float y) {
    m_Pos = {x, y};
    m_Dirty = true;
}

void ADVNovelCaption::SetAnchor(eADVAnchor anchor) {
    if (StageSpace::IsAnchor(anchor)) {
        m_Pivot = StageSpace::PivotOf(anchor);
    }
    m_Dirty = true;
}

void ADVNovelCaption::CalcSize(const std::string& text) {
    std::ranges::fill(m_Width, 0);
    std::ranges::fill(m_Height, 0);
    const std::vector<std::string> lines = Strings::Split(text, '\n');
    for (int i = 0; i < std::min(Count(lines), Count(m_TextObj)); ++i) {
        Text& line = *m_TextObj[i];
        // FitLine writes the measured line into the text, so what was on show is put back
        // afterwards.
        const std::string shown = line.GetText();
        const Vector2 size = ADVCalcText::FitLine(line, lines[i]);
        line.SetText(shown);
        m_Width[i] = size.x;
        // An empty line keeps its room only between two others.
        m_Height[i] = lines[i].empty() && i == Count(lines) - 1 ? 0 : size.y;
    }
    m_Dirty = true;
}

void ADVNovelCaption::SetText(const std::string& text) {
    const std::vector<std::string> lines = Strings::Split(text, '\n');
    for (int i = 0; i < Count(m_TextObj); ++i) {
        m_TextObj[i]->SetText(HasIndex(lines, i) ? lines[i] : "");
    }
}

void ADVNovelCaption::UpdateLayout() {
    if (!std::exchange(m_Dirty, false)) {
        return;
    }
    Node& node = *GetNode();
    node.SetAnchoredPosition(m_Pos + Vector2(0, m_IsNeedPositionAdjust ? m_Height.at(0) * m_Pivot.y : 0));
    float height = 0;
    // A height of 0 marks the end of the paragraph: CalcSize leaves it for unused lines and for an
    // empty last one.
    for (int i = 0; i < Count(m_TextObj) && m_Height[i] > 0; ++i) {
        m_TextObj[i]->GetNode()->SetAnchoredPosition({-m_Pivot.x * m_Width[i], -height});
        height += m_Height[i];
    }
    node.SetSize({node.Size().x, height});
}

void ADVNovelCaption::AddRuby(const RubyData& ruby) {
    m_RubyList.push_back(ruby);
    // Without a text to hang in, the reading is kept in the list but not drawn.
    if (!ruby.m_TextObj) {
        return;
    }
    // It hangs in its own line, so the rows above do not count.
    const auto overLine = [](Vector2 place) { return Vector2(place.x, ADVCalcText::RUBY_OFFSET_Y); };
    const auto reading = m_RubyPool->ScoopRuby(ruby.m_Text, ruby.m_TextObj->GetNode(), overLine(ruby.m_StartPos),
                                               overLine(ruby.m_EndPos));
    reading->SetColor(Color::White());
    m_RubyObjList.push_back(reading);
}

void ADVNovelCaption::ClearRuby() {
    m_RubyList.clear();
    m_RubyPool->SinkRubies(m_RubyObjList);
}
