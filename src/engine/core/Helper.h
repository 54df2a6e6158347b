#pragma once

#include "platform/scene/Layers.h"

class Camera;
class ClipPlayer;
class ClipState;
class DifferentialAnimHandler;
class Material;
class Renderer;
struct Curve;
struct RayHit;
enum class WrapMode;

/// The engine's toolbox for scene objects. Main thread only.
namespace Helper {

// Every range includes both of its ends.
float GetFRandom(float min, float max);
float GetFRandom();
/// From 0 to 2^23 - 1.
int GetIRandom();
/// The ends may come in either order.
int GetIRandom(int min, int max);
float GetDegreeRandom();
bool CalcProbability(float freq);
void RandomInit();

/// Cross-fades to the state and rewinds it; Once holds the last pose. Empty, and nothing changes, for an unknown name.
Ref<ClipState> InterpolateAnimation(ClipPlayer& anim, std::string_view nextAnimName, float blendSec, WrapMode wrap);
Ref<ClipState> InterpolateAnimationByFrame(ClipPlayer& anim, std::string_view nextAnimName, float blendFrame,
                                           WrapMode wrap);
bool IsAnimationPlaying(const Ref<ClipState>& animState);
void PauseAnimation(ClipPlayer& anim, bool bPause);
/// Tells the player that poses a model from the one that only measures its movement.
Handle<DifferentialAnimHandler> GetShapeAndDifferentialAnimation(Handle<ClipPlayer>& shapeAnim,
                                                                 Handle<ClipPlayer>& differentialAnim,
                                                                 const Handle<Node>& go);
float CalculateLinearTangent(const Curve& curve, int index, int toIndex);

using Renderers = std::span<const Handle<Renderer>>;

std::optional<std::string> GetMeshNameByRenderer(const Renderer& rd);
/// The name of the material of which this may be a renderer's own copy.
std::string GetOriginalName(const Material& mat);
// These work on the renderers' own copies of their materials.
/// An empty `goName` searches every renderer.
Ref<Material> SearchMaterial(Renderers rdArray, std::string_view goName, std::string_view matName);
Ref<Material> SearchMaterial(Renderers rdArray, std::string_view matName);
void SetRenderOrder(Node& go, int renderOrder);
void SetRenderOrder(Renderers renderers, int renderOrder);
void SetRenderOrder(Renderer& renderer, int renderOrder);
void SetRenderOrder(Material& material, int renderOrder);
void SetRenderColor(Renderers renderers, Color color);
void SetRenderColor(Renderer& renderer, Color color);
void SetMaterialColor(Material& mat, Color color);
void SetTextureOffset(Renderers renderers, Vector2 offs);
void EnableRender(Renderers renderers, bool bEnable);
void EnableRender(const Handle<Renderer>& renderer, bool bEnable);

/// Adds a component of the same class with the same listed fields.
Handle<Component> CopyComponent(const Component& original, Node& destination);
template <class T>
Handle<T> CopyComponent(const Handle<T>& original, const Handle<Node>& destination) {
    return static_cast<T*>(CopyComponent(*original, *destination).Get());
}

/// Destroys the tree after that many frames. Nothing for none.
void DestroyAll(const Handle<Node>& go, int frame = 1, bool unloadAssets = true);
std::optional<std::string> CheckAvailableString(std::string str);

/// Looks straight down on the place, from high above.
bool CheckFieldTouch(RayHit& hitInfo, Vector3 position, LayerMask layerMask);
bool CheckFieldTouch(std::vector<RayHit>& hitInfoArray, Vector3 position, LayerMask layerMask);
/// Whether a fan of rays between the two, `fPrecisionOfAngle` degrees apart, hits anything.
bool CollisionDetectionByScreenRayScattering(const Camera& cam, Vector3 camPos, Vector2 scrPosS, Vector2 scrPosD,
                                             float fPrecisionOfAngle, LayerMask layerMask);
bool CollisionDetectionByScreenRayScattering(Vector3 origin, const Ray& rayS, const Ray& rayD, float fPrecisionOfAngle,
                                             LayerMask layerMask);
/// The game's fixed-aspect area as a perspective camera sees it at a distance.
void CalculateWorldPosOfScreen(Vector3& vCenter, float& width, float& height, const Camera& cam, const Node& camTrfm,
                               float zOffs);

/// "#rrggbb" or "#rrggbbaa"; white for what is no code.
Color ParseColorCode(std::string_view code);
inline bool IsNonRetina() {
    return false;
}
std::string GetUniqueIDForVendor();

/// Hooks for a debugger: they do nothing.
inline void Break(bool /*holds*/, std::string_view /*message*/) {}
inline void Log(std::string_view /*message*/) {}
inline void ShowUsingMemory() {}

} // namespace Helper
