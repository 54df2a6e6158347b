/*
 * Draws one character cell from its entry: the icon, the labels, the marks, and last whether it
 * can be tapped or held. A cell can receive one entry after another, so ApplyData also takes back
 * the labels, marks and tint an earlier entry left. Labels are gathered in one vector and handed
 * over together, while marks are switched singly. ApplyPickability remembers the last look and
 * goes on to ScrollItemIcon::ApplyData only when that look has changed.
 */
#include "party/chara_list/CharaListScrollItem.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListScroll.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(CharaListScrollItem, m_CharaIconButton, m_CharaIconClone, m_ColorGroup, m_SwitchLabel, m_IsPartyCharaCG,
       m_IsBonusCharaCG, m_IsTrainingCharaCG, m_TrainingImage, m_TrainingSprites, m_IsScheduleRoomInCharaObj,
       m_ViewChangedObj, m_IsAbilityCG);
// These two are used below without a null test; the other serialized handles are tested first and
// may be left unset.
REQUIRED(CharaListScrollItem, m_CharaIconClone, m_SwitchLabel);
FIELDS(CharaListScrollRemoveItem);

namespace {

using ItemMode = CharaListScrollItemData::eMode;

// Outside the Event category the answer is false without a table lookup. Within it, one drop entry
// for this character is enough, whatever its amount.
bool HasDropBonus(int charaID) {
    const SelectQuest& selection = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    if (selection.Category() != QuestDefine::eUICategory::Event) {
        return false;
    }
    return !EventQuestDropExtDB_Ext::GetPlusNum(DatabaseManager::Current().GetEventQuestDropExtDB(),
                                                selection.EventType(), charaID, eEventQuestDropExtPlusType::Self)
                .empty();
}

} // namespace

void CharaListScrollItem::ApplyData() {
    m_CharaData = m_Data.As<CharaListScrollItemData>();
    m_CharaScroll = m_Scroll.As<CharaListScroll>();
    const auto& characters = UserDataManager::Current().UserCharaDatas();
    // With no entry, or an index outside the player's list, only the base part is applied and the
    // icon is not touched.
    if (!m_CharaData || !HasIndex(characters, m_CharaData->m_CharaIdx)) {
        ScrollItemIcon::ApplyData();
        return;
    }
    const CharaListScrollItemData& entry = *m_CharaData;
    const UserCharacterData& chara = *characters[entry.m_CharaIdx];

    // The icon is fetched from the cloner once and kept for the entries that follow.
    if (!m_CharaIcon) {
        m_CharaIcon = m_CharaIconClone->GetInst<CharaIconWithFrame>();
    }
    m_CharaIcon->ApplyCharaMngID(chara.MngID());
    m_CharaIcon->ChangeDetailTextToCharaListSort();

    std::vector<Handle<CanvasGroup>> labels;
    Collect(m_IsPartyCharaCG, entry.m_MemberIdx != -1, labels);
    const bool hasBonus = HasDropBonus(chara.Param()->CharaID());
    m_CharaIcon->SetDropExt(hasBonus, eEventQuestDropExtPlusType::Self);
    Collect(m_IsBonusCharaCG, hasBonus, labels);
    // The sprite index is part of the condition, so the lookup below stays in range: slot 2 needs
    // at least three sprites, otherwise the label is hidden.
    const bool showsTraining =
        entry.m_Mode == ItemMode::Training && entry.m_IsMarked && HasIndex(m_TrainingSprites, entry.m_TrainingSlotIdx);
    if (showsTraining && m_TrainingImage) {
        m_TrainingImage->SetSprite(m_TrainingSprites[entry.m_TrainingSlotIdx]);
    }
    Collect(m_IsTrainingCharaCG, showsTraining, labels);
    Collect(m_IsAbilityCG, entry.m_Mode == ItemMode::Ability && entry.m_IsMarked, labels);

    SwitchMark(m_IsScheduleRoomInCharaObj,
               (entry.m_Mode == ItemMode::Room || entry.m_Mode == ItemMode::Favorite) && entry.m_IsMarked);
    const bool showsLook = entry.m_Mode == ItemMode::ViewChange && entry.m_IsMarked;
    SwitchMark(m_ViewChangedObj, showsLook);
    // Read before the move below, after which the vector's content can't be relied on.
    const bool hasLabels = !labels.empty();
    m_SwitchLabel->SetTarget(std::move(labels));

    // A label says more than the mark does.
    if (showsLook || hasLabels || entry.m_SelectCharaIdx != -1) {
        m_CharaIcon->SetNew(false);
    }
    ApplyPickability(entry, m_CharaScroll && m_CharaScroll->Mode() == CharaListScroll::eMode::ViewChange);
    RemoveFrameCanvas();
}

// The three flags and the button are set before the early return, because the hold flag also
// depends on isViewChange, which the remembered pair doesn't hold.
void CharaListScrollItem::ApplyPickability(const CharaListScrollItemData& entry, bool isViewChange) {
    m_IsDark = !entry.m_IsEnable;
    m_IsEnableClick = entry.m_IsEnable;
    // A dark cell still opens the detail on a hold, but for a change of look.
    m_IsEnableHold = entry.m_IsEnable || !isViewChange;
    if (m_CharaIconButton) {
        m_Button = m_CharaIconButton;
    }
    // A cell that keeps its look is left as it is, its tint too: tinting it again walks its pictures as locking does.
    const std::pair pickability{m_IsDark, entry.m_CantSelect};
    // An unset m_Pickability equals no pair, so the first entry goes through in full.
    if (m_Pickability == pickability && IsButtonAsApplied()) {
        return;
    }
    m_Pickability = pickability;
    ScrollItemIcon::ApplyData();
    if (m_ColorGroup) {
        // The two states are separate: an enabled entry with m_CantSelect is tinted yet still
        // takes taps. Reverting matters when the previous entry in this cell was tinted.
        if (entry.m_CantSelect) {
            m_ColorGroup->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1);
        } else {
            m_ColorGroup->RevertColor();
        }
    }
}

// A shown label is only collected here, not activated; that is left to the SwitchFade which
// receives the list. A hidden one is switched off at once, since it won't be in that list.
void CharaListScrollItem::Collect(const Handle<CanvasGroup>& label, bool show,
                                  std::vector<Handle<CanvasGroup>>& shown) {
    if (!label) {
        return;
    }
    if (show) {
        shown.push_back(label);
    } else {
        label->GetNode()->SetActive(false);
    }
}

void CharaListScrollItem::SwitchMark(const Handle<Node>& mark, bool show) {
    if (mark && mark->IsActiveSelf() != show) {
        mark->SetActive(show);
    }
}

// Runs on each ApplyData, but once the canvas is gone the lookup finds nothing and the call ends
// there.
void CharaListScrollItem::RemoveFrameCanvas() {
    const Handle<Node> frame = m_CharaIcon->GetCharaIconFrame() ? m_CharaIcon->GetCharaIconFrame()->GetNode() : nullptr;
    if (!frame) {
        return;
    }
    if (const auto canvas = frame->GetComponent<Canvas>()) {
        canvas->DestroyComponentNow();
        if (const auto raycaster = frame->GetComponent<GraphicRaycaster>()) {
            raycaster->DestroyComponentNow();
        }
    }
}

// The icon exists only if a valid entry was applied before.
void CharaListScrollItem::Destroy() {
    if (m_CharaIcon) {
        m_CharaIcon->Destroy();
    }
}
