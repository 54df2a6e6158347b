#pragma once

#include "gacha/select/UIGachaData.h"

/// The look of a draw button: its colour and its label.
enum class eGachaButtonType {
    None,
    Gem1,
    Gem10,
    Unlimited1,
    Unlimited10,
    First10,
    Day,
    Ticket,
    LimitTicket,
    Free1,
    Free10,
    UnlimitedVariable,
    DrawPoint
};

namespace GachaButtonType {

/// `None`, which hides the button, for a slot that is missing or offers nothing.
eGachaButtonType Choose(const UIGachaData::UIGachaButtonData* slot);

/// The draw-count picture of a button that draws `drawNum`, or -1 when there are only `labelCount` pictures and
/// none of them shows that count.
int DrawNumLabelIndex(int drawNum, int labelCount);

} // namespace GachaButtonType
