#pragma once

#include "engine/core/model/RenderStage.h"

namespace CorvelUtility {

/// The order wraps within its stage.
int RenderStageToRenderQueue(eRenderStage renderStage, int renderOrder);
inline bool FloatEqual(float f0, float f1, float threshold) {
    return std::abs(f0 - f1) <= threshold;
}
/// For a float or a vector.
template <class T>
T CM2M(T v) {
    return v / 100;
}

// Readers of the elements that Xml::Parse gives; a null value is an absent one. They throw ValueError for a text of
// another form.
int MakeIntFromXmlNode(const Value& node);
float MakeFloatFromXmlNode(const Value& node);
bool MakeBoolFromXmlNode(const Value& node);
std::string MakeStringFromXmlNode(const Value& node);
/// "3:Fire"; -1 when absent.
int MakeEnumFromXmlNode(const Value& node);
/// "1,2,3"
std::vector<int> MakeIntArrayFromXmlNode(const Value& node);
// "prefix:x,y,z,w". Only a colour may be absent, and is then black.
Vector2 MakeFloat2FromXmlNode(const Value& node);
Vector4 MakeVectorFromXmlNode(const Value& node);
Color MakeColorFromXmlNode(const Value& node);
Rect MakeRectFromXmlNode(const Value& node);
Bounds MakeAABBFromXmlNode(const Value& node);

} // namespace CorvelUtility
