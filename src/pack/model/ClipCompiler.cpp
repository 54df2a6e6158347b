/*
 * Turns clips written as tracks of keys into holder nodes with two animations each: joint channels
 * as curves in seconds, and model properties and events as keys counted in frames. CompileClips
 * first reads all clips into drafts and collects the joint channels that any of them moves, plus
 * those of the held nodes. Only then does it fill the gaps with rest values and finish the drafts.
 * A joint moved by one clip is thus put back to rest by the others, instead of staying where the
 * last clip left it.
 */
#include "pack/model/ClipCompiler.h"

#include "engine/core/animation/CabHandler.h"
#include "engine/core/model/CsbCameraHandler.h"
#include "engine/core/shading/RenderEnums.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"
#include "pack/model/KeyTrack.h"
#include "pack/model/Rig.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipChannel.h"

namespace {

using Shape = KeyTrack::Shape;
using Kind = ClipProperty::Kind;

constexpr int DEFAULT_FPS = 30;
constexpr size_t EVENT_PARAMETERS = 4;

struct JointProperty {
    std::string_view name;
    Shape shape;
    /// What the clip player calls each component.
    std::array<std::string_view, 2> channels;
};

// An entry needs as many channels as its shape has components, because AddJointTracks uses the
// component as an index into them. "pos" therefore has two, while a Number leaves the second one
// empty.
constexpr JointProperty JOINT_PROPERTIES[] = {
    {"x", Shape::Number, {"position.x"}},    {"y", Shape::Number, {"position.y"}},
    {"z", Shape::Number, {"position.z"}},    {"pos", Shape::Pair, {"position.x", "position.y"}},
    {"rotX", Shape::Number, {"rotation.x"}}, {"rotY", Shape::Number, {"rotation.y"}},
    {"rot", Shape::Number, {"rotation.z"}},  {"scale", Shape::Pair, {"scale.x", "scale.y"}},
    {"scaleX", Shape::Number, {"scale.x"}},  {"scaleY", Shape::Number, {"scale.y"}},
    {"active", Shape::Switch, {"active"}},
};
// Depth, the other two rotations and "active" are left out, so a held node keeps those free unless
// some clip moves them.
constexpr const char* HELD_CHANNELS[] = {"position.x", "position.y", "rotation.z", "scale.x", "scale.y"};

struct ModelProperty {
    std::string_view name;
    Shape shape;
    eAnimTargetType target;
    /// What the node must have.
    std::string_view component = "Piece";
    int layer = 0;
};

constexpr ModelProperty MODEL_PROPERTIES[] = {
    {"show", Shape::Switch, eAnimTarget_MeshVisibility},
    {"color", Shape::Color, eAnimTarget_MeshColor},
    {"alpha", Shape::Number, eAnimTarget_MeshColor_A},
    {"tint", Shape::Color, eAnimTarget_MatColor},
    {"tintAlpha", Shape::Number, eAnimTarget_MatColor_A},
    {"uv", Shape::Pair, eAnimTarget_TexOffsetUV},
    {"uvRot", Shape::Number, eAnimTarget_TexRotateUV},
    {"uvCoverage", Shape::Pair, eAnimTarget_TexCoverageUV},
    {"layerUv", Shape::Pair, eAnimTarget_TexOffsetUV, "Piece", 1},
    {"layerUvRot", Shape::Number, eAnimTarget_TexRotateUV, "Piece", 1},
    {"layerUvCoverage", Shape::Pair, eAnimTarget_TexCoverageUV, "Piece", 1},
    {"emit", Shape::Switch, eAnimTarget_PEActive, "CorvelParticleEmitter"},
    {"focal", Shape::Number, eAnimTarget_FocalLength, "Lens"},
    {"size", Shape::Number, eAnimTarget_CamOrthographicSize, "Lens"},
};

template <class Property, size_t N>
const Property* FindProperty(const Property (&properties)[N], std::string_view name) {
    const Property* found = std::ranges::find(properties, name, &Property::name);
    return found == std::end(properties) ? nullptr : found;
}

/// A node of the rig and what the clip player calls one number of it.
using JointChannel = std::pair<int, std::string>;

/// None for a field of a component.
std::optional<float> RestValue(const RigNode& node, const ClipProperty& property) {
    switch (property.kind) {
    case Kind::Position: return node.position[property.axis];
    case Kind::Rotation: return node.rotation[property.axis];
    case Kind::Scale: return node.scale[property.axis];
    // A node that does not say whether it is active rests at 1.
    case Kind::Active: return ReadOr((*node.data)["active"], true);
    default: return std::nullopt;
    }
}

Curve ToCurve(const std::vector<BakedKey>& keys, float fps) {
    Curve curve;
    for (const BakedKey& key : keys) {
        // Baked keys count in frames and curves in seconds. At 30 fps, a key at frame 15 lands at
        // 0.5, and a slope of 2 per frame becomes 60 per second. An infinite outgoing slope marks
        // a key that holds its value until the next one.
        const float slopeOut = key.holds ? std::numeric_limits<float>::infinity() : key.slopeOut * fps;
        curve.keys.push_back({key.frame / fps, key.value, key.slopeIn * fps, slopeOut});
    }
    return curve;
}

CabCurve ToCabCurve(const std::vector<BakedKey>& keys) {
    CabCurve curve;
    for (size_t i = 0; i < keys.size(); ++i) {
        const BakedKey& key = keys[i];
        // Slopes are scaled from one frame to the whole stretch between two keys: 0.5 per frame
        // over 6 frames becomes 3. Before the first key and after the last there is no stretch, so
        // the slope there is 0.
        const float before = i > 0 ? key.frame - keys[i - 1].frame : 0;
        const float after = i + 1 < keys.size() ? keys[i + 1].frame - key.frame : 0;
        // The test for 0 has to come before the look at the next key, since the last key has none.
        // Two neighbours of equal value are joined by a constant stretch, whatever their slopes.
        const bool isLevel = key.holds || after == 0 || keys[i + 1].value == key.value;
        curve.m_KeyDatas.push_back({isLevel ? eAnimControl_Constant : eAnimControl_Cubic, key.frame, key.value,
                                    key.slopeIn * before, key.slopeOut * after});
    }
    return curve;
}

/// One clip on its way from its source to its holder.
class ClipDraft {
public:
    // Keeps references only, so the rig and the source must outlive the draft.
    ClipDraft(const Rig& rig, const Value& source) : m_Rig(rig), m_Source(source) {}

    void Read(Packer& packer);
    std::set<JointChannel> PosedChannels() const;
    /// Keeps the channel at rest, unless a track moves it.
    void Hold(const JointChannel& channel);
    Value Finish(const std::string& nodeName, const std::string& clipName);

private:
    void AddTrack(std::string_view name, const Value& source);
    void AddJointTracks(const std::vector<int>& nodes, const JointProperty& property, const Value& source);
    void AddModelTracks(const std::vector<int>& nodes, const ModelProperty& property, const Value& source);
    void AddEvents(const std::string& frame, const Value& source);
    void Reach(float frame, const Value& where);

    const Rig& m_Rig;
    const Value& m_Source;
    // None if the clip does not give its length, which Finish then takes from the last key.
    std::optional<int> m_Frames;
    float m_LastKey = 0;
    std::map<JointChannel, Curve> m_Joints;
    Ref<CabHandler> m_Keyframes = MakeRef<CabHandler>();
};

void ClipDraft::Read(Packer& packer) {
    if (!m_Source.IsMap())
        m_Source.Refuse("expected a clip, which is a map");
    // The length and the rate must be known before any track is read: Reach checks keys against
    // the one, and AddJointTracks turns frames into seconds with the other.
    m_Frames = ReadOr(m_Source["frames"], m_Frames);
    m_Keyframes->m_BaseFPS = ReadOr(m_Source["fps"], DEFAULT_FPS);
    // This is outside the Attempt below, so it stops the whole clip, while a mistake in one track
    // costs only that track.
    if (m_Keyframes->m_BaseFPS < 1 || m_Frames.value_or(1) < 1)
        m_Source.Refuse("frames and fps must be above 0");
    for (const std::string& key : m_Source.Keys()) {
        const Value& value = m_Source[key];
        packer.Attempt(value.Line(), [&] {
            if (key == "events") {
                for (const std::string& frame : value.Keys())
                    AddEvents(frame, value[frame]);
            } else if (key != "frames" && key != "fps" && key != "ease") {
                AddTrack(key, value);
            }
        });
    }
}

void ClipDraft::AddTrack(std::string_view name, const Value& source) {
    // Only the first dot splits the name, so the property may have dots itself: "Arm.position.x"
    // is the property "position.x" of Arm.
    const size_t dot = name.find('.');
    if (dot == name.npos)
        source.Refuse(fmt::format("a clip has no \"{}\"; a track is named Node.property", name));
    const std::vector<int> nodes = m_Rig.Match(name.substr(0, dot), source);
    const std::string_view property = name.substr(dot + 1);
    if (const ModelProperty* ofModel = FindProperty(MODEL_PROPERTIES, property))
        return AddModelTracks(nodes, *ofModel, source);
    if (const JointProperty* ofJoint = FindProperty(JOINT_PROPERTIES, property))
        return AddJointTracks(nodes, *ofJoint, source);
    // A property in neither table must be one that ClipProperty can parse. It is then read as a
    // plain number under that same name.
    if (!ClipProperty::Parse(property))
        source.Refuse(fmt::format("a clip cannot animate \"{}\"", property));
    AddJointTracks(nodes, {property, Shape::Number, {property}}, source);
}

void ClipDraft::AddJointTracks(const std::vector<int>& nodes, const JointProperty& property, const Value& source) {
    const KeyTrack track(source, property.shape, m_Source["ease"]);
    for (int place = 0; place < Count(nodes); ++place) {
        for (int component = 0; component < track.ComponentCount(); ++component) {
            const ClipProperty channel = *ClipProperty::Parse(property.channels[component]);
            // Positions and rotations are written as offsets from the rest pose and scales as
            // multiples of it. With 100 pixels per unit, a position key of 50 on a node resting at
            // 2 gives 2 + 0.5 = 2.5, and a scale key of 1.5 on a rest scale of 2 gives 3. A
            // component's field has no rest value and is taken as written.
            const float rest = RestValue(m_Rig.Nodes()[nodes[place]], channel).value_or(0);
            const bool isAdded = channel.kind == Kind::Position || channel.kind == Kind::Rotation;
            const float factor = channel.kind == Kind::Position ? 1 / m_Rig.PixelsPerUnit()
                                 : channel.kind == Kind::Scale  ? rest
                                                                : 1;
            const std::vector<BakedKey> keys = track.Bake(component, place, factor, isAdded ? rest : 0);
            // Bake has to give at least one key for this. The check comes before the curve is
            // stored, so a track that is too long leaves no curve for this channel.
            Reach(keys.back().frame, source);
            // A later track for the same channel replaces the earlier one, for example "x" written
            // after "pos".
            m_Joints[{nodes[place], std::string(property.channels[component])}] = ToCurve(keys, m_Keyframes->m_BaseFPS);
        }
    }
}

void ClipDraft::AddModelTracks(const std::vector<int>& nodes, const ModelProperty& property, const Value& source) {
    const KeyTrack track(source, property.shape, m_Source["ease"]);
    const eAnimTargetType target = property.target;
    // Mesh targets are addressed by the name of the node, all others by that of its material.
    const bool isOfObject =
        target == eAnimTarget_MeshVisibility || target == eAnimTarget_MeshColor || target == eAnimTarget_MeshColor_A;
    for (int place = 0; place < Count(nodes); ++place) {
        const RigNode& node = m_Rig.Nodes()[nodes[place]];
        if (!node.Has(property.component))
            source.Refuse(
                fmt::format("\"{}\" needs a {}, and {} has none", property.name, property.component, node.name));
        CabAnimNodeHandler& animated = m_Keyframes->m_AnimNodeHandlerArray.emplace_back();
        animated.MakeTargetInfoForTexture(target, isOfObject ? node.name : node.MaterialName(), 0,
                                          node.emitter.value_or(0), eTextureType_Albedo, property.layer);
        AnimNodeCurve& curves = animated.m_Curves.emplace_back();
        for (int component = 0; component < track.ComponentCount(); ++component) {
            // Only the second component of a texture offset changes its sign. Unlike joint tracks,
            // these values are absolute, so no rest value is added.
            float factor = target == eAnimTarget_TexOffsetUV && component == 1 ? -1 : 1;
            if (target == eAnimTarget_CamOrthographicSize)
                factor = CsbCameraParam::SIZE_PER_UNIT / m_Rig.PixelsPerUnit();
            const std::vector<BakedKey> keys = track.Bake(component, place, factor, 0);
            Reach(keys.back().frame, source);
            curves.m_ComponentCurves.push_back(ToCabCurve(keys));
        }
    }
}

void ClipDraft::AddEvents(const std::string& frame, const Value& source) {
    // A list of lists holds several events for one frame: [1, 2] is one event with two numbers,
    // while [[1], [2]] is two events.
    if (source.IsList() && source.Size() > 0 && source.At(0).IsList()) {
        for (const Value& each : source.Items())
            AddEvents(frame, each);
        return;
    }
    // A frame that is not a number becomes -1, so the check below refuses it along with negative
    // ones.
    CabAnimEvent event{Strings::ParseFloat(frame).value_or(-1), ReadOr(source, std::vector<int>())};
    if (event.m_Frame < 0 || event.m_iParam.size() > EVENT_PARAMETERS)
        source.Refuse("an event is a frame and up to four numbers");
    // Missing numbers are filled with zeros: [7] becomes 7, 0, 0, 0.
    event.m_iParam.resize(EVENT_PARAMETERS);
    Reach(event.m_Frame, source);
    m_Keyframes->m_AnimEvArray.push_back(std::move(event));
}

void ClipDraft::Reach(float frame, const Value& where) {
    // A clip with a given length refuses keys beyond it; one without simply grows with its last
    // key.
    if (m_Frames && frame > *m_Frames)
        where.Refuse(fmt::format("this needs {} frames (a jump takes one), and the clip has {}", frame, *m_Frames));
    m_LastKey = std::max(m_LastKey, frame);
}

std::set<JointChannel> ClipDraft::PosedChannels() const {
    std::set<JointChannel> channels;
    for (const auto& [channel, curve] : m_Joints)
        channels.insert(channel);
    return channels;
}

void ClipDraft::Hold(const JointChannel& channel) {
    // An existing entry is left alone by emplace, which is how a track wins over the rest value.
    // Component fields have no rest value and are not held.
    if (const auto rest = RestValue(m_Rig.Nodes()[channel.first], *ClipProperty::Parse(channel.second)))
        m_Joints.emplace(channel, Curve{{{0, *rest}}});
}

Value ClipDraft::Finish(const std::string& nodeName, const std::string& clipName) {
    // Without a given length, a last key at 12.5 makes the clip 13 frames long. The minimum of 1
    // keeps a clip whose only keys are at frame 0 from having no length.
    const int frames = m_Frames.value_or(std::max(CeilToInt(m_LastKey), 1));
    m_Keyframes->m_Name = clipName;
    // Frame 0 counts too, so a clip of 30 frames has 31 keyframes, yet lasts one second at 30 fps.
    m_Keyframes->m_NumOfKeyframe = frames + 1;
    m_Keyframes->m_AnimTimeBySec = static_cast<float>(frames) / m_Keyframes->m_BaseFPS;

    const auto joints = MakeRef<AnimationClip>();
    joints->length = m_Keyframes->m_AnimTimeBySec;
    joints->frameRate = m_Keyframes->m_BaseFPS;
    for (const auto& [channel, curve] : m_Joints)
        joints->tracks.push_back({m_Rig.Nodes()[channel.first].path, channel.second, curve});

    const Value holder = MapOf({{"m_KestroAnimClip", ToValue(joints)}, {"m_CorvelAnimClip", ToValue(m_Keyframes)}});
    return MapOf({{"name", nodeName},
                  {"components", MapOf({{"CorvelAnimClipHolder", AtPlace(holder, m_Source.Line())}})},
                  {"children", Value::List()}});
}

} // namespace

std::vector<Value> CompileClips(Packer& packer, const Rig& rig, const Value& clips, const std::string& nodePrefix,
                                const Value& held) {
    // Starts with the held nodes, which get a rest key in every clip that does not move them, even
    // if no clip does.
    std::set<JointChannel> posed;
    for (const Value& pattern : held.Items()) {
        for (const int node : rig.Match(pattern.AsString(), pattern)) {
            for (const char* channel : HELD_CHANNELS)
                posed.emplace(node, channel);
        }
    }
    std::vector<ClipDraft> drafts;
    for (const std::string& key : clips.Keys()) {
        drafts.emplace_back(rig, clips[key]).Read(packer);
        posed.merge(drafts.back().PosedChannels());
    }
    std::vector<Value> holders;
    const std::string& modelName = nodePrefix.empty() ? rig.Nodes()[0].name : nodePrefix;
    // A second pass is needed, because the set of channels is complete only after the last clip is
    // read. The drafts are in the order of the keys, so one index serves both.
    for (size_t i = 0; i < drafts.size(); ++i) {
        for (const JointChannel& channel : posed)
            drafts[i].Hold(channel);
        const std::string suffix = "@" + clips.Keys()[i];
        // With an empty prefix and a first rig node called Hero, the clip "walk" gives a node
        // "@walk" and a clip "Hero@walk". An "@" in the model's name is dropped, so that it does
        // not add a second separator.
        holders.push_back(drafts[i].Finish(nodePrefix + suffix, Strings::Replace(modelName, "@", "") + suffix));
    }
    return holders;
}
