#pragma once

#include "gacha/GachaData.h"
#include "ui/framework/CommonMessageWindow.h"

/// Which ways a lottery can be drawn, what a draw costs and whether the wallet pays it.
namespace GachaUtility {

/// -1: that way of drawing is not offered.
bool IsCostInvalid(int amount);
bool IsCostFree(int amount);
bool IsCostConsume(int amount);

/// Tickets are the lottery's only price.
bool IsOnlyPlayItem(const GachaData& gachaData);
bool IsExistPlayItem(const GachaData& gachaData);
/// The player holds the tickets of one draw.
bool IsEnablePlayItem(const GachaData& gachaData);
bool IsEnablePlayGem1(const GachaData& gachaData);
bool IsEnablePlayGem10(const GachaData& gachaData);
/// The first ten-draw has a price of its own and none has been made.
bool IsEnablePlayFirst10(const GachaData& gachaData);
bool IsExistPlayUnlimitedGem(const GachaData& gachaData);
/// The draw for paid gems only is made once a day.
bool IsEnablePlayUnlimitedGem(const GachaData& gachaData);
/// The characters drawn from the lottery so far.
int GetPlayNum(const GachaData& gachaData);
int GetCurrentStep(const GachaData& gachaData);
int GetMaxStep(const GachaData& gachaData);

/// The characters that one play of that type draws.
int GetDrawNum(const GachaData& gachaData, GachaDefine::ePlayType playType);
/// In gems, or in tickets for `Item`; 0 when free.
int GetPrice(const GachaData& gachaData, GachaDefine::ePlayType playType, bool isFree);
/// The draw takes paid gems and no free ones.
bool IsUnlimitedGemOnly(const GachaData& gachaData, GachaDefine::ePlayType playType);
/// The player holds enough rate-up tickets for every character of the draw.
bool CanOfferRateTicket(const GachaData& gachaData, GachaDefine::ePlayType playType);

/// Whether the wallet pays the draw, and the confirmation or shortage to show.
GachaDefine::eCheckPlay CheckPlay(const GachaData& gachaData, GachaDefine::ePlayType playType, bool isFree,
                                  CommonMessageWindow::eType& windowType, std::string& messageTitle,
                                  std::string& message);

/// A daily free draw waits on some lottery.
bool IsExistFreeDraw();

} // namespace GachaUtility
