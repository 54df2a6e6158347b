/*
 * Builds the category screen, a scrolling list of the main story and the events with fixed buttons
 * beside it, and reports what the player pressed. Setup fills the list before it marks the
 * buttons, because SetupList may hide the day-of-week button and SetupLaps skips hidden ones. The
 * buttons and the list's cells all end in Choose, which stores the choice and then calls back. The
 * scroll position can be read out and handed to a later Setup.
 */
#include "quest/scene/category/QuestCategorySelectUI.h"

#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/category/LapQuestCategory.h"
#include "quest/scene/category/QuestCategoryItem.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/list/HorizontalScrollView.h"

FIELDS(QuestCategorySelectUI, m_HorizontalScroll, m_LapQuestCategories, m_CategoryButtons);
REQUIRED(QuestCategorySelectUI, m_HorizontalScroll);
METHODS(QuestCategorySelectUI, OnClickDayOfWeekQuestButtonCallBack, OnClickCraftQuestButtonCallBack,
        OnClickMemorialQuestButtonCallBack);
ENUM(QuestCategorySelectUI::eQuestType, None, DayOfWeek, OfferQuest, CharaQuest);

namespace {

using QuestDefine::eUICategory;
using eSpanDispType = QuestCategoryItem::eSpanDispType;

const QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

} // namespace

void QuestCategorySelectUI::Setup(float normalizePosition) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    SetupList();
    // -1 means there is no position to restore, while 0 is a real one. It is applied after the
    // list is filled, since a normalized position is a share of the content's length.
    if (normalizePosition != -1.0f) {
        m_HorizontalScroll->SetNormalizedPosition(normalizePosition);
    }
    SetupLaps();
}

void QuestCategorySelectUI::SetupList() {
    bool hasDayOfWeek = false;
    bool hasChallenge = false;
    bool hasWriter = false;
    std::vector<int> others;
    // The day-of-week event gets no cell, only its fixed button. If the manager gives other types
    // as 5, 8 and 11, the list reads main story, 11, 8, 5, then challenge and writer if they are
    // available.
    for (const int eventType : Quests().GetAvailableEventTypes()) {
        switch (eventType) {
        case QuestDefine::DAYOFWEEK_EVENT_TYPE: hasDayOfWeek = true; break;
        case QuestDefine::CHALLENGE_EVENT_TYPE: hasChallenge = true; break;
        case QuestDefine::WRITER_EVENT_TYPE: hasWriter = true; break;
        default: others.push_back(eventType); break;
        }
    }
    m_HorizontalScroll->Setup();
    m_HorizontalScroll->AddItem(MakeRef<QuestCategoryItemData>(
        eUICategory::Chapter, -1, eSpanDispType::None, TimeSpan(), Quests().CheckExistChapterStaminaReduction(), false,
        Quests().IsNewDispChapter(), Bind(this, &QuestCategorySelectUI::OnClickQuestCategoryButtonCallBack)));
    // The newest events first, then the two that always run.
    for (auto it = others.rbegin(); it != others.rend(); ++it) {
        AddEventItem(*it);
    }
    if (hasChallenge) {
        AddEventItem(QuestDefine::CHALLENGE_EVENT_TYPE);
    }
    if (hasWriter) {
        AddEventItem(QuestDefine::WRITER_EVENT_TYPE);
    }
    // The enum's value is the index, so the layout's array must follow the order of eQuestType. A
    // layout with a shorter array is allowed.
    if (HasIndex(m_LapQuestCategories, ToInt(eQuestType::DayOfWeek)) && !hasDayOfWeek) {
        m_LapQuestCategories[ToInt(eQuestType::DayOfWeek)]->GetNode()->SetActive(false);
    }
}

void QuestCategorySelectUI::AddEventItem(int eventType) {
    eSpanDispType spanType = eSpanDispType::None;
    TimeSpan span;
    // An event without a period gets no time label.
    if (const Ref<EventQuestPeriod> period = Quests().GetEventQuestPeriod(eventType)) {
        if (period->IsLossTime()) {
            spanType = eSpanDispType::LossTime;
        } else {
            spanType = eSpanDispType::Span;
            // Worked out once, when the cell's data is made: an end at 18:00 with the server at
            // 15:30 gives two and a half hours.
            span = period->m_EndAt - GameSystem::Inst()->ServerTime();
        }
    }
    m_HorizontalScroll->AddItem(MakeRef<QuestCategoryItemData>(
        eUICategory::Event, eventType, spanType, span, Quests().CheckExistEventGroupStaminaReduction(eventType), false,
        false, Bind(this, &QuestCategorySelectUI::OnClickQuestCategoryButtonCallBack)));
}

void QuestCategorySelectUI::SetupLaps() {
    const auto laps = [this](eQuestType type) {
        // Gives null for a button the layout does not have, which the conditions below skip.
        return HasIndex(m_LapQuestCategories, ToInt(type)) ? m_LapQuestCategories[ToInt(type)] : nullptr;
    };
    if (const auto offers = laps(eQuestType::OfferQuest); offers && Quests().GetOfferQuestDatas().empty()) {
        offers->GetNode()->SetActive(false);
    }
    if (const auto charas = laps(eQuestType::CharaQuest); charas && Quests().GetCharaQuestDatas().empty()) {
        charas->GetNode()->SetActive(false);
    }
    // A button that was hidden for want of quests needs no marks.
    if (const auto days = laps(eQuestType::DayOfWeek); days && days->GetNode()->IsActiveSelf()) {
        days->Setup(false, Quests().CheckExistEventGroupStaminaReduction(QuestDefine::DAYOFWEEK_EVENT_TYPE), false);
    }
    if (const auto offers = laps(eQuestType::OfferQuest); offers && offers->GetNode()->IsActiveSelf()) {
        const auto& quests = Quests().GetOfferQuestDatas();
        offers->Setup(Quests().ExistNewOfferQuest(quests), false, Quests().ExistRepeatOfferQuest(quests));
    }
    if (const auto charas = laps(eQuestType::CharaQuest); charas && charas->GetNode()->IsActiveSelf()) {
        // This button has no marks to show; three times false hides its bubble.
        charas->Setup(false, false, false);
    }
}

float QuestCategorySelectUI::ScrollNormalizedPosition() const {
    return m_HorizontalScroll->GetNormalizedPosition();
}

void QuestCategorySelectUI::Update() {
    // While a background loads the screen stays in its In step, even if its own animations are
    // done.
    UpdateSteps(!GameSystem::Inst()->BackGroundManager()->IsLoadingAny());
}

void QuestCategorySelectUI::PlayIn() {
    ChangeStep(eStep::In);
    PlayAnims(true);
    // The former choice is dropped, so nothing reads as chosen until a button is pressed.
    m_SelectQuestUICategory = eUICategory::None;
    m_SelectEventType = -1;
}

void QuestCategorySelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    PlayAnims(false);
}

void QuestCategorySelectUI::Destroy() {
    m_HorizontalScroll->Destroy();
}

void QuestCategorySelectUI::Choose(eUICategory category, int eventType) {
    GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    m_SelectQuestUICategory = category;
    m_SelectEventType = eventType;
    // Called last because it carries no arguments: the choice must already be in the two fields.
    m_OnClickQuestUICategory();
}

void QuestCategorySelectUI::OnClickQuestCategoryButtonCallBack(eUICategory category, int eventType) {
    Choose(category, eventType);
}

void QuestCategorySelectUI::OnClickDayOfWeekQuestButtonCallBack() {
    Choose(eUICategory::Event, QuestDefine::DAYOFWEEK_EVENT_TYPE);
}

void QuestCategorySelectUI::OnClickCraftQuestButtonCallBack() {
    // An offer has no event type, hence -1; the character quests do the same.
    Choose(eUICategory::Offer, -1);
}

void QuestCategorySelectUI::OnClickMemorialQuestButtonCallBack() {
    Choose(eUICategory::Chara, -1);
}
