/*
 * Switches the marks of a category button on or off and hands those that are set to the fade.
 */
#include "quest/scene/category/LapQuestCategory.h"

#include "platform/ui/CanvasGroup.h"
#include "ui/framework/effects/SwitchFade.h"

FIELDS(LapQuestCategory, m_SwitchFade, m_NewImage, m_StaminaImage, m_ExistImage, m_SpeechBubble);
REQUIRED(LapQuestCategory, m_SwitchFade, m_NewImage, m_StaminaImage, m_ExistImage, m_SpeechBubble);

void LapQuestCategory::Setup(bool isNew, bool isStaminaReduction, bool isExistRepeat) {
    // Built in the order new, stamina, repeat. With new and repeat set the fade gets two marks and
    // the bubble shows; with none set it gets an empty list.
    std::vector<Handle<CanvasGroup>> shown;
    for (const auto& [isSet, mark] :
         {std::pair(isNew, m_NewImage), {isStaminaReduction, m_StaminaImage}, {isExistRepeat, m_ExistImage}}) {
        mark->GetNode()->SetActive(isSet);
        if (isSet) {
            shown.push_back(mark);
        }
    }
    m_SpeechBubble->SetActive(!shown.empty());
    m_SwitchFade->SetTarget(std::move(shown));
}
