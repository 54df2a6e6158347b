#include "gacha/select/GachaButtonType.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"

namespace GachaButtonType {
namespace {

using GachaDefine::eFreeDrawType;
using GachaDefine::ePlayType;
using Slot = UIGachaData::UIGachaButtonData;

constexpr int TEN_DRAW = 10;

/// A ticket that is only good for a while says so in its first argument. A ticket row without arguments is an
/// ordinary ticket, rather than a read past the end of its list.
bool IsLimitTicket(int itemID) {
    const std::vector<int>& args =
        ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID).m_TypeArgs;
    return !args.empty() && args.front() != 0;
}

eGachaButtonType ByPlayType(const Slot& slot) {
    switch (slot.m_PlayType) {
    case ePlayType::Unlimited:
        if (slot.m_DrawNum == 1) {
            return eGachaButtonType::Day;
        }
        return slot.m_DrawNum == TEN_DRAW ? eGachaButtonType::Unlimited10 : eGachaButtonType::UnlimitedVariable;
    case ePlayType::Gem1: return slot.m_IsUnlimited ? eGachaButtonType::Unlimited1 : eGachaButtonType::Gem1;
    case ePlayType::Gem10:
        if (slot.m_ExCondition == UIGachaData::eExCondition::First10) {
            return eGachaButtonType::First10;
        }
        return slot.m_IsUnlimited ? eGachaButtonType::Unlimited10 : eGachaButtonType::Gem10;
    case ePlayType::Item:
        return IsLimitTicket(slot.m_ItemID) ? eGachaButtonType::LimitTicket : eGachaButtonType::Ticket;
    default: return eGachaButtonType::None;
    }
}

} // namespace

eGachaButtonType Choose(const Slot* slot) {
    if (!slot || !slot->m_Exist) {
        return eGachaButtonType::None;
    }
    switch (slot->m_FreeType) {
    case eFreeDrawType::Free1: return eGachaButtonType::Free1;
    case eFreeDrawType::Free10: return eGachaButtonType::Free10;
    default: return ByPlayType(*slot);
    }
}

int DrawNumLabelIndex(int drawNum, int labelCount) {
    // The server's draw count picks the picture; a count that has none shows no number rather than another's.
    const int index = drawNum - 1;
    return index >= 0 && index < labelCount ? index : -1;
}

} // namespace GachaButtonType
