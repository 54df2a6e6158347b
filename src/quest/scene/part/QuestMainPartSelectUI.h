/*
 * Declares the part list screen, whose owner listens to OnClickQuestPart() and then asks
 * SelectPart() for the choice.
 */
#pragma once

#include "quest/scene/QuestScreen.h"

class ScrollViewBase;

/// The parts of the main story, newest first.
class QuestMainPartSelectUI : public QuestScreen {
    COMPONENT(QuestMainPartSelectUI, QuestScreen);

public:
    void Setup();
    void PlayIn() override;
    void PlayOut() override;
    void Destroy() override;

    int SelectPart() const { return m_SelectPart; }
    Event<>& OnClickQuestPart() { return m_OnClickQuestPart; }

    void OnClickPartButtonCallBack(int partType);

private:
    void Update() override;

    Handle<ScrollViewBase> m_Scroll;
    // Stays -1 until a part is tapped; 0 would already mean the first part.
    int m_SelectPart = -1;
    Event<> m_OnClickQuestPart;
};
