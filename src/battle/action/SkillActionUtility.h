#pragma once

#include "battle/action/SkillActionEnums.h"
#include "character/CharacterEnums.h"

#include <cstdint>
#include <string>

/// Turns the effect id templates of skill actions into the ids of the effects that play.
namespace SkillActionUtility {

std::string ConvertEffectID_class(eClassType classType, int classAnimType);
std::string ConvertEffectID_element(eElementType elementType);
std::string ConvertEffectID_dmgEnemy(eDmgEffectType dmgEnemyEffectType);

std::string ConvertEffectID(const std::string& srcEffectID, int charaID, int viewCharaID, eElementType elementType,
                            eClassType classType, int classAnimType, int8_t motionID, uint8_t grade);
std::string ConvertDmgEffectID(const std::string& srcEffectID, eElementType elementType, uint8_t grade,
                               eDmgEffectType dmgEffectType);

} // namespace SkillActionUtility
