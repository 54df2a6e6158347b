#pragma once

#include "battle/action/SkillActionEnums.h"
#include "character/CharacterEnums.h"

class Camera;
struct Vector3;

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
/// Puts an effect at its depth in front of the battle camera, hits nearer than the rest, and gives its sorting order.
void CorrectEffectParam(const Camera& camera, const std::string& effectID, Vector3& position, int& sortingOrder);

} // namespace SkillActionUtility
