#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

enum class eCharaListScrollItemDataState { Normal, Disactive, NotEnough };

/// One owned character in the picker, by its place in the player's list.
class CharaListScrollItemData : public ScrollItemData {
public:
    /// Which marks the cell shows.
    enum class eMode { Edit, Room, Training, Favorite, ViewChange, Ability };

    /// Into UserDataManager::UserCharaDatas; -1 in a new entry.
    int m_CharaIdx = -1;
    int m_SortedIdx = 0;
    /// False: shown dark, and a tap does nothing.
    bool m_IsEnable = false;
    /// Its slot in the party being edited; -1 when it is not in it, and in other modes.
    int m_MemberIdx = -1;
    /// While sorting for training, its place in the slots (5 x slot + member). In the room, favourite and
    /// content-room modes, the edited slot when it stands there. -1 otherwise.
    int m_SelectCharaIdx = -1;
    /// The training slot whose label it shows; -1 for none.
    int m_TrainingSlotIdx = -1;
    bool m_IsMarked = false;
    eMode m_Mode = eMode::Edit;
    /// Pickable, but tinted: the action would fail for lack of materials or boards.
    bool m_CantSelect = false;
    eCharaListScrollItemDataState m_State = eCharaListScrollItemDataState::Normal;
};

/// What a character needs to be pickable for training.
class CharaListCondition {
public:
    int m_LvLimitLower = 0;
};
