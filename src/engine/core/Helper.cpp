/*
 * Free functions that work on the scene objects passed to them and keep no state here. The random
 * helpers draw on GetFRandom, and durations given in frames become seconds through the Frame
 * clock. The material setters narrow step by step, from a node to its renderers, to one renderer,
 * to each material, so a change to the innermost overload reaches all the outer ones. The field
 * and screen checks build rays and leave the hit test to Collision.
 */
#include "engine/core/Helper.h"

#include "engine/core/Frame.h"
#include "engine/core/MathFunc.h"
#include "engine/core/animation/DifferentialAnimHandler.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/Resources.h"
#include "platform/collision/Collision.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "system/GameScreen.h"

#include <charconv>

namespace Helper {

namespace {

constexpr int MAX_RANDOM_INT = 8388607;
constexpr float FIELD_RAY_HEIGHT = 100;
constexpr float FIELD_RAY_LENGTH = 10000;
constexpr float FINEST_SWEEP_DEGREES = 0.01f;

// Only x and z of the position count. The ray starts at height 100 whatever the position's y is,
// so a surface above that height is not found.
Ray RayOntoField(Vector3 position) {
    return {{position.x, FIELD_RAY_HEIGHT, position.z}, -Vector3::Up()};
}

template <class Change>
void ForEachMaterial(Renderer& renderer, Change change) {
    // A renderer may have empty material slots, which are skipped here so that the callbacks can
    // take a reference.
    for (const Ref<Material>& material : renderer.GetMaterials()) {
        if (material)
            change(*material);
    }
}

} // namespace

float GetFRandom(float min, float max) {
    return Random::Range(min, max);
}

float GetFRandom() {
    return Random::Unit();
}

int GetIRandom() {
    return TruncToInt(GetFRandom() * MAX_RANDOM_INT);
}

int GetIRandom(int min, int max) {
    // Widened to 64 bits so that the difference of two distant ints cannot overflow. For 5 and 2
    // the count is 4, and the remainder of 0 to 3 is added to the smaller end, giving 2 to 5.
    const int64_t count = std::abs(int64_t{max} - min) + 1;
    return std::min(min, max) + static_cast<int>(GetIRandom() % count);
}

float GetDegreeRandom() {
    return GetFRandom(-180, 180);
}

bool CalcProbability(float freq) {
    // The draw can be exactly 0, so without the first test a probability of 0 could still succeed.
    // From 1 upwards the answer is always true.
    return freq > 0 && GetFRandom() <= freq;
}

void RandomInit() {
    MathFunc::InitRandom();
}

Ref<ClipState> InterpolateAnimation(ClipPlayer& anim, std::string_view nextAnimName, float blendSec, WrapMode wrap) {
    const Ref<ClipState> state = anim.State(nextAnimName);
    if (!state)
        return nullptr;
    // The state is set up only after the lookup succeeded, so an unknown name leaves the player as
    // it was.
    state->wrapMode = wrap == WrapMode::Once ? WrapMode::ClampForever : wrap;
    anim.CrossFade(nextAnimName, blendSec);
    state->time = 0;
    return state;
}

Ref<ClipState> InterpolateAnimationByFrame(ClipPlayer& anim, std::string_view nextAnimName, float blendFrame,
                                           WrapMode wrap) {
    return InterpolateAnimation(anim, nextAnimName, Frame::Instance()->FrameToSecond(blendFrame), wrap);
}

// A looping state counts as playing even while it is disabled. Any other must be enabled and short
// of its length, so a clip that holds its last pose is reported as finished.
bool IsAnimationPlaying(const Ref<ClipState>& animState) {
    return animState &&
           (animState->wrapMode == WrapMode::Loop || (animState->IsEnabled() && animState->time < animState->Length()));
}

void PauseAnimation(ClipPlayer& anim, bool bPause) {
    // Resuming sets each speed to 1; a different speed set before the pause is not restored.
    for (const Ref<ClipState>& state : anim.States())
        state->speed = bPause ? 0 : 1;
}

Handle<DifferentialAnimHandler> GetShapeAndDifferentialAnimation(Handle<ClipPlayer>& shapeAnim,
                                                                 Handle<ClipPlayer>& differentialAnim,
                                                                 const Handle<Node>& go) {
    const auto handler = go->GetComponentInChildren<DifferentialAnimHandler>();
    differentialAnim = handler ? handler->GetAnimation() : nullptr;
    // The handler's player must be known first, because the shape player is the first one that
    // differs from it. Without a handler differentialAnim is null, and the first player found is
    // taken.
    shapeAnim = FindFirst(go->GetComponentsInChildren<ClipPlayer>(),
                          [&](const Handle<ClipPlayer>& player) { return player != differentialAnim; });
    return handler;
}

// The slope of the straight line between two keys, in value per unit of time. Keys (0, 1) and (2,
// 5), as time and value, give (1 - 5) / (0 - 2) = 2, and swapping the indices gives the same. The
// keys need different times.
float CalculateLinearTangent(const Curve& curve, int index, int toIndex) {
    const CurveKey &key = curve.keys.at(index), &other = curve.keys.at(toIndex);
    return static_cast<float>((double{key.value} - other.value) / (double{key.time} - other.time));
}

std::optional<std::string> GetMeshNameByRenderer(const Renderer& rd) {
    Ref<Mesh> mesh;
    // A mesh filter takes precedence: if it exists but holds no mesh, the result is empty and the
    // skinned mesh is not tried.
    if (const auto filter = rd.GetComponent<MeshFilter>())
        mesh = filter->SharedMesh();
    else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&rd))
        mesh = skinned->SharedMesh();
    return mesh ? std::optional(mesh->Name()) : std::nullopt;
}

std::string GetOriginalName(const Material& mat) {
    return Strings::Replace(mat.Name(), " (Instance)", "");
}

Ref<Material> SearchMaterial(Renderers rdArray, std::string_view goName, std::string_view matName) {
    for (const Handle<Renderer>& renderer : rdArray) {
        if (!goName.empty() && renderer->GetNode()->Name() != goName)
            continue;
        for (const Ref<Material>& material : renderer->GetMaterials()) {
            // Matches the full name as well as the name without the instance suffix, so callers
            // can pass the name of the shared material.
            if (material && (material->Name() == matName || GetOriginalName(*material) == matName))
                return material;
        }
    }
    return nullptr;
}

Ref<Material> SearchMaterial(Renderers rdArray, std::string_view matName) {
    return SearchMaterial(rdArray, {}, matName);
}

void SetRenderOrder(Node& go, int renderOrder) {
    SetRenderOrder(go.GetComponentsInChildren<Renderer>(), renderOrder);
}

void SetRenderOrder(Renderers renderers, int renderOrder) {
    for (const Handle<Renderer>& renderer : renderers)
        SetRenderOrder(*renderer, renderOrder);
}

void SetRenderOrder(Renderer& renderer, int renderOrder) {
    ForEachMaterial(renderer, [&](Material& material) { SetRenderOrder(material, renderOrder); });
}

void SetRenderOrder(Material& material, int renderOrder) {
    material.SetRenderQueue(renderOrder);
}

void SetRenderColor(Renderers renderers, Color color) {
    for (const Handle<Renderer>& renderer : renderers)
        SetRenderColor(*renderer, color);
}

void SetRenderColor(Renderer& renderer, Color color) {
    ForEachMaterial(renderer, [&](Material& material) { SetMaterialColor(material, color); });
}

void SetMaterialColor(Material& mat, Color color) {
    mat.SetMainColor(color);
}

void SetTextureOffset(Renderers renderers, Vector2 offs) {
    for (const Handle<Renderer>& renderer : renderers)
        ForEachMaterial(*renderer,
                        [&](Material& material) { material.SetTextureOffset(Material::MainTextureId(), offs); });
}

void EnableRender(Renderers renderers, bool bEnable) {
    for (const Handle<Renderer>& renderer : renderers)
        EnableRender(renderer, bEnable);
}

void EnableRender(const Handle<Renderer>& renderer, bool bEnable) {
    if (renderer)
        renderer->SetEnabled(bEnable);
}

Handle<Component> CopyComponent(const Component& original, Node& destination) {
    const Handle<Component> copy = destination.AddComponent(original.GetType());
    Reflection::CopyObject(*copy, original);
    // Called after the fields are copied, so that the component reacts to the copied values and
    // not to its defaults.
    copy->OnFieldsSet();
    return copy;
}

void DestroyAll(const Handle<Node>& go, int frame, bool unloadAssets) {
    if (!go)
        return;
    go->Destroy(Frame::Instance()->FrameToSecond(frame));
    if (unloadAssets)
        Resources::UnloadUnused();
}

std::optional<std::string> CheckAvailableString(std::string str) {
    return str.empty() ? std::nullopt : std::optional(std::move(str));
}

bool CheckFieldTouch(RayHit& hitInfo, Vector3 position, LayerMask layerMask) {
    const std::optional<RayHit> hit = Collision::Raycast(RayOntoField(position), layerMask, FIELD_RAY_LENGTH);
    // A miss overwrites hitInfo with a default hit, so no result of an earlier call is left in it.
    hitInfo = hit.value_or(RayHit{});
    return hit.has_value();
}

bool CheckFieldTouch(std::vector<RayHit>& hitInfoArray, Vector3 position, LayerMask layerMask) {
    hitInfoArray = Collision::RaycastAll(RayOntoField(position), layerMask, FIELD_RAY_LENGTH);
    return !hitInfoArray.empty();
}

bool CollisionDetectionByScreenRayScattering(const Camera& cam, Vector3 camPos, Vector2 scrPosS, Vector2 scrPosD,
                                             float fPrecisionOfAngle, LayerMask layerMask) {
    // Only the directions of the screen rays are used; the whole fan starts at camPos.
    return CollisionDetectionByScreenRayScattering(camPos, cam.ScreenPointToRay(scrPosS), cam.ScreenPointToRay(scrPosD),
                                                   fPrecisionOfAngle, layerMask);
}

bool CollisionDetectionByScreenRayScattering(Vector3 origin, const Ray& rayS, const Ray& rayD, float fPrecisionOfAngle,
                                             LayerMask layerMask) {
    const auto hits = [&](Vector3 direction) { return Collision::Raycast({origin, direction}, layerMask).has_value(); };
    // The two edges are tested first, so they are covered whatever the precision is. With a
    // precision of 0 or less they are the only rays.
    if (hits(rayS.direction) || hits(rayD.direction))
        return true;
    if (fPrecisionOfAngle <= 0)
        return false;
    const float angle = Angle(rayS.direction, rayD.direction);
    // The lower limit keeps a tiny precision from making the loop run almost endlessly.
    const float step = std::max(fPrecisionOfAngle, FINEST_SWEEP_DEGREES);
    // With 10 degrees between the edges and a step of 4, the rays at 4 and 8 degrees are tested,
    // blended at 0.4 and 0.8. Equal directions give an angle of 0, so the loop is not entered and
    // nothing is divided by 0.
    for (float swept = step; swept < angle; swept += step) {
        if (hits(Lerp(rayS.direction, rayD.direction, swept / angle).Normalized()))
            return true;
    }
    return false;
}

void CalculateWorldPosOfScreen(Vector3& vCenter, float& width, float& height, const Camera& cam, const Node& camTrfm,
                               float zOffs) {
    const Vector3 toCorner = cam.ScreenPointToRay({0, Screen::Size().y}).direction;
    // Dividing by the forward part of the corner direction gives the length along that ray at
    // which the depth is zOffs. The factor 2 turns the half extents from centre to corner into
    // full ones. If the corner lies 45 degrees up and zOffs is 10, the full screen height there is
    // 20, which the lines below scale to the fixed-aspect area.
    const float reach = zOffs / Dot(toCorner, camTrfm.Forward()) * 2;
    const Vector2 fixedAspect = GameScreen::Instance()->screenSpace().fixedAspectSize();
    width = Dot(toCorner, -camTrfm.Right()) * reach * fixedAspect.x / Screen::Width();
    height = Dot(toCorner, camTrfm.Up()) * reach * fixedAspect.y / Screen::Height();
    vCenter = camTrfm.Position() + camTrfm.Forward() * zOffs;
}

Color ParseColorCode(std::string_view code) {
    if (!code.starts_with('#'))
        return Color::White();
    std::string digits = Strings::Replace(code, "#", "");
    // A code without alpha becomes opaque: "#FF8000" is read as FF8000FF, which gives the bytes
    // 255, 128, 0 and 255.
    if (digits.size() <= 6)
        digits += "FF";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops quietly at the first character that is no hex digit, so the end pointer is
    // checked too. A value too large for 32 bits is reported as an error and also gives white.
    if (const auto read = std::from_chars(digits.data(), end, rgba, 16); read.ec != std::errc() || read.ptr != end)
        return Color::White();
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

std::string GetUniqueIDForVendor() {
    return Device::UniqueId();
}

} // namespace Helper
