/*
 * Lists the reward's fields for reflection; their defaults stand in the header.
 */
#include "goals/RewardSet.h"

FIELDS(RewardSet, m_Type, m_ID, m_Amount, m_Name);
