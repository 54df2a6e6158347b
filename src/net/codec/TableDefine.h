#pragma once

#include <string_view>

namespace CommonLogic::TableDefine {

/// The alphabet of the constants that LogicCalcKey opens. Changing it invalidates every stored one.
inline constexpr std::string_view RdTble =
    ";&Ks8}%wkC:^4lKh-jBy$O+L7gO`!!Avy2zc+'tf6|<.UEqEo'bVdC)u&ANMJWe(n637*-Pr_u^Up<{~zGt;#W/:~=T"
    "I2e9Ba{m,PQ0)IX0$/1JR>@L@w*#}Tl(4[5|dbxrpjZD=S>QGFYN,%s9Vh8]x`3HFX.iRMokf1i_SqYHgn]Zv5Dacm[";
static_assert(RdTble.size() == 182);

} // namespace CommonLogic::TableDefine
