/*
 * Records read stories by id; adding one twice leaves a single entry in the list.
 */
#include "data/player/UserAdvData.h"

FIELDS(UserAdvData, m_OccurredAdvList);

void UserAdvData::AddOccurredAdvID(int id) {
    if (!Contains(m_OccurredAdvList, id))
        m_OccurredAdvList.push_back(id);
}

bool UserAdvData::IsOccurredAdv(int id) const {
    return id == -1 || Contains(m_OccurredAdvList, id);
}
