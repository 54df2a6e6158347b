#pragma once

#include "story/StoryEnums.h"
#include "story/script/RubyData.h"

class ADVCalcText;
class ADVRubyPool;
class Text;

/// One paragraph of novel text. It is measured whole before it is revealed, so that centred lines do not creep.
class ADVNovelCaption : public Component {
    COMPONENT(ADVNovelCaption, Component);

public:
    void Setup(const Handle<ADVRubyPool>& rubyPool);
    void SetPosition(float x, float y);
    void SetAnchor(eADVAnchor anchor);
    void CalcSize(const std::string& text);
    /// Lines beyond its texts are not shown.
    void SetText(const std::string& text);
    /// Does now what has waited for the next frame.
    void UpdateLayout();

    void AddRuby(const RubyData& ruby);
    void ClearRuby();
    const std::vector<RubyData>& GetRubyList() const { return m_RubyList; }

    Handle<Node> RectTransform() const { return GetNode(); }
    const Handle<ADVCalcText>& CalcTextObj() const { return m_CalcText; }
    /// For the first of a page, whose first line is aligned on its position and does not hang from it.
    bool IsNeedPositionAdjust() const { return m_IsNeedPositionAdjust; }
    void SetIsNeedPositionAdjust(bool flag) { m_IsNeedPositionAdjust = flag; }

private:
    void LateUpdate() override { UpdateLayout(); }

    /// One for each line.
    std::vector<Handle<Text>> m_TextObj;

    Handle<ADVCalcText> m_CalcText;
    Handle<ADVRubyPool> m_RubyPool;
    std::vector<RubyData> m_RubyList;
    std::vector<Handle<Text>> m_RubyObjList;
    Vector2 m_Pivot;
    Vector2 m_Pos;
    std::vector<float> m_Width;
    std::vector<float> m_Height;
    bool m_Dirty = false;
    bool m_IsNeedPositionAdjust = false;
};
