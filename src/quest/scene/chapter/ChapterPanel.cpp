/*
 * Fills one panel of the chapter list from a ChapterData and keeps its title picture in step with
 * sprites that load in the background. The data holds the sprite handlers and the panel only reads
 * them, so SetData starts no load; LoadSprite has to be called on the data. Until the sprite is
 * there the image stays disabled, and Update asks again each time. What else the panel shows
 * depends on whether the chapter is still to come, belongs to the first part, or belongs to a
 * later one.
 */
#include "quest/scene/chapter/ChapterPanel.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"

FIELDS(ChapterPanel, m_ChapterTitleImage, m_NewIcon, m_TrialIcon, m_CollectIcon, m_DifficultyObjs,
       m_ScenarioClearRateObj, m_TrialClearObj, m_CollectClearObj, m_DifficultyClearRateTexts, m_ScenarioClearRateText,
       m_TrialClearText, m_CollectClearText);
// The two difficulty lists are not listed; ShowDifficulties goes by their own lengths, so they may
// be short or empty.
REQUIRED(ChapterPanel, m_ChapterTitleImage, m_NewIcon, m_TrialIcon, m_CollectIcon, m_ScenarioClearRateObj,
         m_TrialClearObj, m_CollectClearObj, m_ScenarioClearRateText, m_TrialClearText, m_CollectClearText);
METHODS(ChapterPanel, OnClickButtonCallBack);

namespace {

SpriteManager& Sprites() {
    return *GameSystem::Inst()->SpriteMng();
}

const QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

std::string Word(eText_CommonDB id) {
    return DatabaseManager::Current().GetTextCommon(id);
}

std::string Ratio(int percent) {
    return DatabaseManager::Current().GetTextCommon(eText_CommonDB::QuestClearRateFormat, percent);
}

void Release(Ref<SpriteHandler>& handler) {
    if (handler) {
        // The handler is emptied as it is handed over, so a second release finds nothing and a
        // load is given back only once.
        Sprites().Unload(std::exchange(handler, nullptr));
    }
}

Ref<Sprite> PictureOf(const Ref<SpriteHandler>& handler) {
    return handler && handler->IsAvailable() ? handler->Obj() : nullptr;
}

} // namespace

// The old handler is released first, or it would be overwritten without being unloaded. A coming
// chapter is looked up by part instead of chapter id. A cleared chapter has its own picture only
// outside the first part; a cleared one of PART_1 keeps the plain icon.
void ChapterPanel::ChapterData::LoadSprite() {
    UnloadSprite();
    if (m_IsComingSoon) {
        m_SpriteHandler = Sprites().LoadAsyncQuestChapterIcon_Soon(m_Part);
    } else if (m_Part != QuestDefine::PART_1 && m_IsChapterClear) {
        m_SpriteHandler = Sprites().LoadAsyncQuestChapterIcon_Cleared(m_ChapterID);
    } else {
        m_SpriteHandler = Sprites().LoadAsyncQuestChapterIcon(m_ChapterID);
    }
}

void ChapterPanel::ChapterData::UnloadSprite() {
    Release(m_SpriteHandler);
}

// Loads the plain icon even for a cleared chapter. As GetSprite prefers the overlay, the chapter
// looks uncleared until UnloadOverlaySprite.
void ChapterPanel::ChapterData::LoadOverlaySprite() {
    UnloadOverlaySprite();
    m_OverlaySpriteHandler = Sprites().LoadAsyncQuestChapterIcon(m_ChapterID);
}

void ChapterPanel::ChapterData::UnloadOverlaySprite() {
    Release(m_OverlaySpriteHandler);
}

Ref<Sprite> ChapterPanel::ChapterData::GetSprite() const {
    // The overlay wins as soon as its handler exists. While it loads the result is null, with no
    // fallback to the base sprite, so the panel is blank unless the caller waits for IsLoading to
    // turn false.
    return m_OverlaySpriteHandler ? PictureOf(m_OverlaySpriteHandler) : PictureOf(m_SpriteHandler);
}

// False also when nothing was ever requested, so it does not prove that there is a picture.
bool ChapterPanel::ChapterData::IsLoading() const {
    return (m_OverlaySpriteHandler && !m_OverlaySpriteHandler->IsAvailable()) ||
           (m_SpriteHandler && !m_SpriteHandler->IsAvailable());
}

void ChapterPanel::Setup() {
    m_GameObject = GetNode();
    m_RectTransform = GetNode();
}

void ChapterPanel::Update() {
    UpdateSprite();
}

// Reads m_Data when isShown is true, so SetData stores it first. An object shows only if its
// difficulty has an entry: with two entries and three objects, the third is hidden. The texts
// follow DIFFICULTY_NUM instead, and those beyond it are emptied.
void ChapterPanel::ShowDifficulties(bool isShown) {
    const auto& chapters = isShown ? Quests().GetChapterDatas(m_Data->m_ChapterID) : std::nullopt;
    for (int d = 0; d < Count(m_DifficultyObjs); ++d) {
        m_DifficultyObjs[d]->SetActive(chapters && HasIndex(*chapters, d) && (*chapters)[d]);
    }
    for (int d = 0; d < Count(m_DifficultyClearRateTexts); ++d) {
        m_DifficultyClearRateTexts[d]->SetText(
            isShown && d < QuestDefine::DIFFICULTY_NUM ? Ratio(m_Data->m_ClearPercents[d]) : "");
    }
}

void ChapterPanel::HideScenario() {
    m_ScenarioClearRateObj->SetActive(false);
    m_ScenarioClearRateText->SetText("");
    m_TrialClearObj->SetActive(false);
    m_TrialClearText->SetText("");
    m_CollectClearObj->SetActive(false);
    m_CollectClearText->SetText("");
}

void ChapterPanel::SetData(int idx, const Ref<ChapterData>& data) {
    m_Idx = idx;
    m_Data = data;
    if (data->m_IsComingSoon) {
        m_NewIcon->SetActive(false);
        m_TrialIcon->SetActive(false);
        m_CollectIcon->SetActive(false);
        ShowDifficulties(false);
    } else if (data->m_Part != QuestDefine::PART_1) {
        m_NewIcon->SetActive(!data->m_IsChapterClear);
        // At most one of these two icons shows: with both flags set, or neither, both are hidden.
        m_TrialIcon->SetActive(data->m_IsTrialClear && !data->m_IsCollectClear);
        m_CollectIcon->SetActive(data->m_IsCollectClear && !data->m_IsTrialClear);
        ShowDifficulties(false);
        m_ScenarioClearRateObj->SetActive(true);
        m_ScenarioClearRateText->SetText(Ratio(data->m_ClearPercents[0]));
        m_TrialClearObj->SetActive(data->m_AdditionalItem);
        m_CollectClearObj->SetActive(data->m_AdditionalItem);
        // This is the global ChapterData from the quest manager, not the panel's nested type. If
        // there is no Normal entry, both quests count as not cleared.
        const Ref<::ChapterData> normal = Quests().GetChapterData(data->m_ChapterID, QuestDefine::eDifficulty::Normal);
        const bool isTrialCleared = normal && Quests().IsClearQuest(normal->m_TrialQuestID);
        const bool isCollectCleared = normal && Quests().IsClearQuest(normal->m_CollectQuestID);
        m_TrialClearText->SetText(Word(isTrialCleared ? eText_CommonDB::QuestClear : eText_CommonDB::QuestNotCleared));
        // m_IsTrialClear is tested first, so while it is set the text reads QuestNotOpened even if
        // the collect quest is recorded as cleared.
        m_CollectClearText->SetText(Word(data->m_IsTrialClear ? eText_CommonDB::QuestNotOpened
                                         : isCollectCleared   ? eText_CommonDB::QuestClear
                                                              : eText_CommonDB::QuestNotCleared));
        SetSprite(nullptr);
        UpdateSprite();
        // Returns here because HideScenario below would switch off the scenario, trial and collect
        // parts just filled in.
        return;
    } else {
        m_NewIcon->SetActive(!data->m_IsChapterClear);
        m_TrialIcon->SetActive(false);
        m_CollectIcon->SetActive(false);
        ShowDifficulties(true);
    }
    HideScenario();
    // Disables the image while the new picture loads. UpdateSprite alone would not, since it does
    // nothing when the old and new sprites are both null.
    SetSprite(nullptr);
    UpdateSprite();
}

// Takes the picture off the image before its handler is released, so the image never holds an
// unloaded sprite. Without m_Data, Update does nothing until the next SetData.
void ChapterPanel::UnloadSprite() {
    SetSprite(nullptr);
    if (m_Data) {
        m_Data->UnloadSprite();
    }
    m_Data = nullptr;
}

void ChapterPanel::UpdateSprite() {
    if (!m_Data) {
        return;
    }
    const Ref<Sprite> sprite = m_Data->GetSprite();
    // Compared first so the image is touched only when the sprite changes, not on every update.
    if (sprite != m_ChapterTitleImage->GetSprite()) {
        SetSprite(sprite);
    }
}

void ChapterPanel::SetSprite(const Ref<Sprite>& sprite) {
    m_ChapterTitleImage->SetSprite(sprite);
    m_ChapterTitleImage->SetEnabled(static_cast<bool>(sprite));
}

// Switches the panel to newly added trial and collect quests without changing m_Data, so a later
// SetData shows whatever the data says. Nothing happens for the first part, or when the Normal
// entry is missing or lacks these quests.
void ChapterPanel::AdditionalItem() {
    if (!m_Data || m_Data->m_Part == QuestDefine::PART_1) {
        return;
    }
    const Ref<::ChapterData> normal = Quests().GetChapterData(m_Data->m_ChapterID, QuestDefine::eDifficulty::Normal);
    if (!normal || !Quests().IsExistTrialAndCollect(*normal)) {
        return;
    }
    m_TrialClearObj->SetActive(true);
    m_CollectClearObj->SetActive(true);
    m_TrialClearText->SetText(Word(eText_CommonDB::QuestNotCleared));
    m_CollectClearText->SetText(Word(eText_CommonDB::QuestNotOpened));
    m_TrialIcon->SetActive(true);
}

void ChapterPanel::OnClickButtonCallBack() {
    // The listener receives the index given to SetData, not the chapter id.
    m_OnClickPanel(m_Idx);
}
