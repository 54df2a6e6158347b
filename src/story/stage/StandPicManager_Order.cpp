/*
 * Keeps the drawing order of the standing pictures, which are split into a bottom set, a normal
 * group and a top set. A picture's group is its priority state and its place is the sibling index
 * of its node, where a higher index means a later sibling. Each move goes through MoveToGroup,
 * which sets the state, works out the new index from the group limits and then derives the Z
 * positions again. The limits are searched afresh in m_InstList each time, so no separate order
 * has to be kept in step.
 */
#include "story/stage/StandPicManager.h"

// Moves the picture within the group it is already in. With isExecNormalOnly, pictures in the
// bottom and top sets keep their place, and an unknown character has the state Error and matches
// no branch.
void StandPicManager::SetAsLastSibling(const std::string& advCharaID, bool isExecNormalOnly) {
    const ePriorityState group = GetPriorityState(advCharaID);
    if (group == ePriorityState::Normal) {
        SetAsNormalGroupLastSibling(advCharaID);
    } else if (group == ePriorityState::BottomSet && !isExecNormalOnly) {
        SetAsBottomSetGroupLastSibling(advCharaID);
    } else if (group == ePriorityState::TopSet && !isExecNormalOnly) {
        SetAsTopSetGroupLastSibling(advCharaID);
    }
}

void StandPicManager::SetAsFirstSibling(const std::string& advCharaID, bool isExecNormalOnly) {
    const ePriorityState group = GetPriorityState(advCharaID);
    if (group == ePriorityState::Normal) {
        SetAsNormalGroupFirstSibling(advCharaID);
    } else if (group == ePriorityState::BottomSet && !isExecNormalOnly) {
        SetAsBottomSetGroupFirstSibling(advCharaID);
    } else if (group == ePriorityState::TopSet && !isExecNormalOnly) {
        SetAsTopSetGroupFirstSibling(advCharaID);
    }
}

// The picture enters the normal group at the end nearest to the set it leaves: from the bottom set
// it becomes the first, from the top set the last. One that is already normal is not moved.
void StandPicManager::CharaPriorityReset(const std::string& advCharaID) {
    const ePriorityState former = GetPriorityState(advCharaID);
    if (former == ePriorityState::BottomSet) {
        SetAsNormalGroupFirstSibling(advCharaID);
    } else if (former == ePriorityState::TopSet) {
        SetAsNormalGroupLastSibling(advCharaID);
    }
}

void StandPicManager::MoveToGroup(const std::string& advCharaID, ePriorityState group,
                                  const std::function<int(int)>& place) {
    const auto pic = GetStandPic(advCharaID);
    if (!pic) {
        return;
    }
    // The state is set before `place` runs, so the group limits that `place` looks up already
    // count the picture in its new group and no longer in its former one.
    SetPriorityState(pic, group);
    InsertSiblingIndex(place(pic->GetNode()->SiblingIndex()), pic);
    // Moving one picture can shift the indexes of others, so the Z of all of them is set again.
    RefreshPositionZ();
}

void StandPicManager::SetAsTopSetGroupLastSibling(const std::string& advCharaID) {
    MoveToGroup(advCharaID, ePriorityState::TopSet, [this](int) { return Count(m_InstList); });
}

void StandPicManager::SetAsTopSetGroupFirstSibling(const std::string& advCharaID) {
    MoveToGroup(advCharaID, ePriorityState::TopSet, [this](int) { return GetPriorityTopSetGroupTailIndex(); });
}

void StandPicManager::SetAsNormalGroupLastSibling(const std::string& advCharaID) {
    MoveToGroup(advCharaID, ePriorityState::Normal, [this](int index) {
        // The picture counts as normal by now, so `top` is the lowest index among the other top
        // pictures. With top pictures at 3 and 4, the one at 4 finds `top` at 3 and goes there;
        // the one at 3 finds it at 4, lies below it and takes the head index of the normal group.
        const int top = GetPriorityTopSetGroupTailIndex();
        return index < top ? GetPriorityNormalGroupHeadIndex() : top;
    });
}

void StandPicManager::SetAsNormalGroupFirstSibling(const std::string& advCharaID) {
    MoveToGroup(advCharaID, ePriorityState::Normal, [this](int index) {
        const int tail = GetPriorityNormalGroupTailIndex();
        // A picture coming from below the normal group takes the highest index still held by the
        // bottom set. With bottom pictures at 0 and 1, the one at 0 goes to 1.
        return index < tail ? GetPriorityBottomSetGroupHeadIndex() : tail;
    });
}

void StandPicManager::SetAsBottomSetGroupLastSibling(const std::string& advCharaID) {
    MoveToGroup(advCharaID, ePriorityState::BottomSet, [this](int) { return GetPriorityBottomSetGroupHeadIndex(); });
}

void StandPicManager::SetAsBottomSetGroupFirstSibling(const std::string& advCharaID) {
    MoveToGroup(advCharaID, ePriorityState::BottomSet, [](int) { return 0; });
}

// A null picture gives Error, which lets callers pass on a failed lookup without a check of their
// own.
StandPicManager::ePriorityState StandPicManager::GetPriorityState(const Handle<ADVStandPic>& pic) const {
    return pic ? pic->GetPriorityState() : ePriorityState::Error;
}

StandPicManager::ePriorityState StandPicManager::GetPriorityState(const std::string& advCharaID) const {
    return GetPriorityState(GetStandPic(advCharaID));
}

void StandPicManager::SetPriorityState(const Handle<ADVStandPic>& pic, ePriorityState state) {
    if (pic) {
        pic->SetPriorityState(state);
    }
}

void StandPicManager::SetPriorityState(const std::string& advCharaID, ePriorityState state) {
    SetPriorityState(GetStandPic(advCharaID), state);
}

// The tail is the lowest index in the top set: 3 for top pictures at 3 and 4. An empty set gives
// the number of pictures, which is one past the last index.
int StandPicManager::GetPriorityTopSetGroupTailIndex() const {
    int index = Count(m_InstList);
    for (const auto& pic : m_InstList) {
        if (pic->GetPriorityState() == ePriorityState::TopSet) {
            index = std::min(index, pic->GetNode()->SiblingIndex());
        }
    }
    return index;
}

// The head is the highest index in the bottom set: 1 for bottom pictures at 0 and 1. An empty set
// gives -1, just below the first index.
int StandPicManager::GetPriorityBottomSetGroupHeadIndex() const {
    int index = -1;
    for (const auto& pic : m_InstList) {
        if (pic->GetPriorityState() == ePriorityState::BottomSet) {
            index = std::max(index, pic->GetNode()->SiblingIndex());
        }
    }
    return index;
}

void StandPicManager::InsertSiblingIndex(int index, const Handle<ADVStandPic>& pic) {
    if (pic && pic->GetNode()->SiblingIndex() != index) {
        pic->GetNode()->SetSiblingIndex(index);
    }
}

void StandPicManager::RefreshPositionZ() {
    for (const auto& pic : m_InstList) {
        // Each later sibling lies one ZSPACE further along negative Z: index 0 is at 0 and index 3
        // at -3 * ZSPACE.
        pic->SetPositionZ(static_cast<float>(pic->GetNode()->SiblingIndex()) * -ZSPACE);
    }
}
