/*
 * Fills the banner from a mission and moves it by its anchored height. One timer counts down every
 * frame, and the state decides what the time left means. SetUp has to run before the first Update,
 * which moves the node that SetUp finds.
 */
#include "goals/mission/MissionPopupControll.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/mission/MissionPakage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"

FIELDS(MissionPopupControll);

namespace {

/// How far it slides in, and how far below the top edge it rests.
constexpr float LISTUP_HI = 104;
constexpr float LISTUP_POINT = 60;
constexpr float SLIDE_SEC = 0.5f;
constexpr float STAY_SEC = 2.5f;

/// By eMissionCategory.
constexpr std::array CATEGORY_TEXTS = {eText_CommonDB::MissionTabNormal, eText_CommonDB::MissionTabLimit,
                                       eText_CommonDB::MissionTabDay, eText_CommonDB::MissionTabDrop,
                                       eText_CommonDB::MissionTabBeginners};

} // namespace

void MissionPopupControll::SetUp(const IMissionPakage& ppakage) {
    const auto label = [&](const char* name) { return GetNode()->FindDescendant(name)->GetComponent<Text>(); };
    GetComponent<Canvas>()->SetCamera(GameSystem::Inst()->UICamera());
    label("TargetText")->SetServedText(ppakage.GetTargetMessage());
    // A category with no entry in the table leaves the label's text as it was.
    if (HasIndex(CATEGORY_TEXTS, ppakage.m_Type)) {
        label("CategoryText")->SetText(DatabaseManager::Current().GetTextCommon(CATEGORY_TEXTS[ToInt(ppakage.m_Type)]));
    }
    m_SetNode = GetNode()->FindDescendant("Base");
    m_SetNode->GetComponent<CustomButton>()->OnClick() += Bind(this, &MissionPopupControll::OnClickCallBack);
    SetHeight(LISTUP_HI);
    m_TimeUp = SLIDE_SEC;
    m_State = eStep::FadeIn;
}

void MissionPopupControll::Update() {
    m_TimeUp = std::max(m_TimeUp - Time::Delta(), 0.0f);
    const float slideLeft = m_TimeUp / SLIDE_SEC;
    switch (m_State) {
    case eStep::FadeIn:
        // With 1 left the height is 104 - 60 = 44, halfway it is -8, and at 0 it rests at -60.
        SetHeight(slideLeft * LISTUP_HI - LISTUP_POINT);
        if (m_TimeUp <= 0) {
            m_TimeUp = STAY_SEC;
            m_State = eStep::Loop;
        }
        break;
    // The end of the stay moves nothing; it only makes IsEnd true, and the banner waits for
    // SetAutoDestroy.
    case eStep::Loop: break;
    // Climbs from -60 to 208 - 60 = 148 in half a second.
    case eStep::FadeOut:
        // Twice as fast as it came, to make way for the next.
        SetHeight((1 - slideLeft) * 2 * LISTUP_HI - LISTUP_POINT);
        if (m_TimeUp <= 0) {
            m_State = eStep::End;
        }
        break;
    case eStep::End: GetNode()->Destroy(); break;
    }
}

void MissionPopupControll::OnClickCallBack() {
    // A second tap during the slide out must not start it over.
    if (IsShown()) {
        SetAutoDestroy();
    }
}

void MissionPopupControll::SetAutoDestroy() {
    m_TimeUp = SLIDE_SEC;
    m_State = eStep::FadeOut;
}

void MissionPopupControll::SetHeight(float height) {
    m_SetNode->SetAnchoredPosition({m_SetNode->AnchoredPosition().x, height});
}
