/*
 * Decides whether a character may use a piece, by place and by identity, and passes link state to
 * the user. IsInRange tests cell and direction against the standing masks, and IsInRangeOnBlock
 * narrows that to the footprint's own cells. IsCharaCheck is separate and looks at the character
 * alone, so a caller needs both answers.
 */
#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "data/master/tables/TweetListDB.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/object/RoomObjectModel.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

using CharacterDefine::eDir;

// The cell tested lies in the footprint's edge row, or in line with it past a corner, one step
// inside the standing cell that DrawCharaHitView draws. In direction L with size 2 by 1, fdir 0 at
// dx 1, dy 0 reads bit 2 - 1 = 1 of m_Down, drawn at (1, 1). Otherwise the piece is turned, so the
// same fdir reads another side's mask and counts from the other end. A selected piece refuses
// everyone.
bool RoomObjectModel::IsInRange(int gridX, int gridY, int fdir) {
    if (m_SelectingMode != 0) {
        return false;
    }
    const int dx = gridX - m_BlockData->PosX();
    const int dy = gridY - m_BlockData->PosY();
    const int SX = m_BlockData->SizeX();
    const int SY = m_BlockData->SizeY();
    const auto& m = m_HitActionDir;
    std::optional<std::pair<int, uint8_t>> bit;
    const bool left = m_Dir == eDir::L;
    switch (fdir) {
    case 0:
        if (dy == SY - 1 && (left ? dx <= SX : dx >= -1)) {
            bit = left ? std::pair(SX - dx, m.m_Down) : std::pair(dx + 1, m.m_Left);
        }
        break;
    case 1:
        if (dx == 0 && (left ? dy <= SY : dy >= -1)) {
            bit = left ? std::pair(SY - dy, m.m_Right) : std::pair(dy + 1, m.m_Up);
        }
        break;
    case 2:
        if (dy == 0 && (left ? dx >= -1 : dx <= SX)) {
            bit = left ? std::pair(dx + 1, m.m_Up) : std::pair(SX - dx, m.m_Right);
        }
        break;
    case 3:
        if (dx == SX - 1 && (left ? dy >= -1 : dy <= SY)) {
            bit = left ? std::pair(dy + 1, m.m_Left) : std::pair(SY - dy, m.m_Down);
        }
        break;
    default: break;
    }
    // The cases bound the cell at one end only, so far along the row the index can pass the mask's
    // eight bits.
    if (!bit || bit->first < 0 || bit->first > 7) {
        return false;
    }
    return (bit->second >> bit->first) & 1;
}

// Two rules must both hold: the table's condition on who the character is, and the tweet it must
// own. A rule that isn't set passes; a character without a handle fails.
bool RoomObjectModel::IsCharaCheck(RoomObjectCtrlChara& pbase) {
    const auto& row = RoomObjectListUtil::GetObjectParam(m_Category, m_ObjID);
    const auto handle = pbase.GetHandle();
    if (!handle) {
        return false;
    }
    if (row.m_ID > 0 && row.m_ConditionCategory > 0) {
        const CharacterParam& param = *handle->CharaParam();
        int value = 0;
        switch (row.m_ConditionCategory) {
        case 3: value = ToInt(CharacterUtility::GetTitleType(param.NamedType())); break;
        case 2: value = ToInt(param.NamedType()); break;
        case 1: value = handle->CharaID(); break;
        // An unknown condition category refuses the character instead of letting everyone in.
        default: return false;
        }
        if (!Contains(row.m_ConditionParams, value)) {
            return false;
        }
    }
    if (m_MessageIDCheck != 0) {
        const auto& resource = handle->CharaResource();
        const TweetListDB* tweets = resource ? resource->GetTweetListDB() : nullptr;
        // While the tweet list is not there, the answer is no.
        return tweets && IsPopMessage(*tweets, m_MessageIDCheck);
    }
    return true;
}

bool RoomObjectModel::IsPopMessage(const TweetListDB& tweets, int fid) {
    return tweets.Find(fid) != nullptr;
}

Vector2 RoomObjectModel::ToLocalCell(float fgridx, float fgridy) const {
    const float bx = m_BlockData->PosSpaceX();
    const float by = m_BlockData->PosSpaceY();
    // With the block at (3, 5), cell (4, 7) becomes (1, 2) in direction L and (2, 1) when turned.
    return m_Dir == eDir::L ? Vector2(fgridx - bx, fgridy - by) : Vector2(fgridy - by, fgridx - bx);
}

bool RoomObjectModel::IsInRangeOnBlock(int gridX, int gridY, int fdir) {
    // The qualified name skips virtual dispatch, so an override of IsInRange can call this method
    // without recursing.
    if (!RoomObjectModel::IsInRange(gridX, gridY, fdir)) {
        return false;
    }
    const int px = m_BlockData->PosX();
    const int py = m_BlockData->PosY();
    // Drops the corner cells that IsInRange lets through: at width 2 in direction L, dx 2 reads
    // bit 0 of m_Down but lies beside the piece.
    return gridX >= px && gridX < px + m_BlockData->SizeX() && gridY >= py && gridY < py + m_BlockData->SizeY();
}

// The active flag is kept on both the user and its block, so both are set, on detaching as well.
// An empty link is ignored.
void RoomObjectModel::ShareLinkFlags(const Handle<IRoomObjectControll>& plink, bool fattach) const {
    if (plink) {
        plink->BlockData()->SetAttachObject(fattach);
        plink->ActivateLinkObject(m_isActiveLinkObject);
        plink->BlockData()->ActivateLinkObject(m_isActiveLinkObject);
    }
}
