/*
 * Names the outcomes that chest requests report to their callers, so screens need not know the
 * server's result codes.
 */
#pragma once

namespace ChestDefine {

enum class eCheckDraw { Ok, ItemIsShort };
enum class eReturnChestGetList { Success, Unknown };
enum class eReturnChestGetProgress { Success, OutOfPeriod, Unknown };
enum class eReturnChestDraw { Success, ChestOutOfPeriod, ChestEmptyReward, ItemIsShort, Unknown };
enum class eReturnChestReset { Success, OutOfPeriod, CanNotReset, Unknown };

} // namespace ChestDefine
