#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIDefine.h"

class AnimUIPlayer;
class ASyncImage;

/// A figure that stands beside another screen, which loads its scene and drives it.
class GuideDisplayUI : public MenuUIBase {
    COMPONENT(GuideDisplayUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup() {}
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsIdle() const { return m_Step == eStep::Idle; }
    bool IsDisplay() const { return m_Step != eStep::Hide && m_Step != eStep::End; }
    void SetSortOrder(UIDefine::eSortOrderTypeID layer, int offset = 0);
    void SetCompletePlayInCallBack(Callback<> callback) { m_OnCompletePlayIn = std::move(callback); }

protected:
    void ChangeStep(eStep step);
    /// The step In: the figure plays in once its picture is there. True in the frame in which it begins to.
    bool UpdatePlayIn(const ASyncImage& picture, AnimUIPlayer& anim);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;

private:
    Callback<> m_OnCompletePlayIn;
};
