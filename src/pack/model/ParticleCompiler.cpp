/*
 * Turns the short particle settings of a model node into component entries. CompileParticles walks
 * the nodes of a Rig and hands those with `Particles` to CompileNode, which edits the node in
 * place. RuleReader fills one ParticleRule in four passes, for births, shape, motion and look,
 * which share m_Rule, and then reads the raw `rule` entry over the result. Lengths and speeds are
 * written in pixels and pass through m_Pixel to become world units, while angles, times and rates
 * stay as written.
 */
#include "pack/model/ParticleCompiler.h"

#include "engine/effects/ParticleRule.h"
#include "pack/Yaml.h"
#include "pack/model/Rig.h"

namespace {

constexpr Rect WHOLE_PICTURE{0, 0, 1, 1};
constexpr float DEFAULT_SIZE_PIXELS = 32;
/// So high that a single frame empties the pool.
constexpr float BURST_RATE = 100000;

/// One number, or [min, max].
RangePareFloat ReadRange(const Value& value, float fallback = 0, float unit = 1) {
    // Any other length is refused first, so that both ends exist when they are read below.
    if (value.IsList() && value.Size() != 2)
        value.Refuse("a range is one number, or [min, max]");
    // A single number serves as both ends, and an absent value gives the fallback, which is scaled
    // too. At 100 pixels per unit, [20, 50] becomes 0.2 to 0.5, and the default size of 32 becomes
    // 0.32 at both ends.
    const auto end = [&](int index) { return ReadOr(value.IsList() ? value.At(index) : value, fallback) * unit; };
    return {end(0), end(1)};
}

class RuleReader {
public:
    // Keeps a reference to the source, which must outlive the reader. m_Pixel is the length of a
    // pixel in world units, 0.01 at 100 pixels per unit; the Rig has already refused a scale of 0
    // or below.
    RuleReader(const Value& source, float pixelsPerUnit) : m_Source(source), m_Pixel(1 / pixelsPerUnit) {}

    ParticleRule Read();

private:
    bool Has(std::string_view key) const { return m_Source.Find(key) != nullptr; }
    RangePareFloat Pixels(const Value& value, float fallback = 0) const { return ReadRange(value, fallback, m_Pixel); }
    /// From the middle out to that size.
    RangePareFloat Filling(const Value& value) const { return {0.0f, ReadOr(value, 0.0f) * m_Pixel}; }
    void ReadBirths();
    void ReadBirthplace(const Value& from);
    void ReadShape();
    void ReadMotion();
    void ReadLook();

    const Value& m_Source;
    const float m_Pixel;
    ParticleRule m_Rule;
};

ParticleRule RuleReader::Read() {
    // No pass here reads sprite, blend, order or heading. They are listed because CompileNode
    // takes them from the same map.
    ExpectKeys(m_Source, "Particles",
               {"sprite",  "blend",   "order",   "kind",  "rate",    "burst",  "count",   "life",
                "from",    "heading", "scatter", "local", "size",    "aspect", "endSize", "joints",
                "history", "grow",    "growth",  "speed", "gravity", "drag",   "angle",   "spin",
                "orbit",   "wander",  "colors",  "alpha", "fade",    "blink",  "rule"});
    ReadBirths();
    ReadShape();
    ReadMotion();
    ReadLook();
    // Comes last because it starts from the finished rule, so what `rule` states wins over what
    // the short keys gave.
    return ReadOr(m_Source["rule"], m_Rule);
}

void RuleReader::ReadBirths() {
    // Equal answers mean both keys or neither, and both cases are refused.
    if (Has("rate") == Has("burst"))
        m_Source.Refuse("Particles need either a rate or a burst");
    const RangePareFloat life = m_Rule.m_LifeSpanParam.m_Time.m_lifeSpanSecRange = ReadRange(m_Source["life"], 1);
    m_Rule.m_incidentNumberPerSec = ReadOr(m_Source["rate"], BURST_RATE);
    // The pool must hold all particles alive at once: a rate of 20 with a life of [1, 2] needs 20
    // * 2 = 40. An explicit `count` wins over this, and so does the size of a burst.
    const int enough = CeilToInt(m_Rule.m_incidentNumberPerSec * life.ValueMax().m_Value);
    m_Rule.m_particleNum = ReadOr(m_Source["count"], ReadOr(m_Source["burst"], enough));
    // Also catches a rate of 0 without a `count`, since the computed pool is then 0.
    if (m_Rule.m_particleNum < 1)
        m_Source.Refuse("these Particles would never have one");
    m_Rule.m_isRandomEmitDir = ReadOr(m_Source["scatter"], false);
    m_Rule.m_isLocalTrans = ReadOr(m_Source["local"], false);
    if (Has("from"))
        ReadBirthplace(m_Source["from"]);
}

void RuleReader::ReadBirthplace(const Value& from) {
    ExpectKeys(from, "a birthplace", {"cone", "area", "ring"});
    if (from.Size() != 1)
        from.Refuse("a birthplace has one shape");
    EmitionParam& shapes = m_Rule.m_emitionParam;
    if (const Value* cone = from.Find("cone")) {
        // A cone is given in angles, so it skips the pixel conversion, and the emission type keeps
        // the rule's default.
        shapes.m_point.m_angleRange = ReadRange(*cone);
    } else if (const Value* area = from.Find("area")) {
        m_Rule.m_emitionType = eParticleEmitionType_PlaneQuad;
        shapes.m_planeQuad = {Filling(area->At(0)), Filling(area->At(1))};
    } else {
        // The equator of a sphere, whose normals point outwards in the plane.
        m_Rule.m_emitionType = eParticleEmitionType_Sphere;
        shapes.m_sphere = {{90.0f, 90.0f}, Pixels(from["ring"])};
    }
}

void RuleReader::ReadShape() {
    m_Rule.m_particleType = ReadOr(m_Source["kind"], "eParticleType_", eParticleType_Billboard);
    ParticleTypeParam& shape = m_Rule.m_particleTypeParam;
    const RangePareFloat size = Pixels(m_Source["size"], DEFAULT_SIZE_PIXELS);
    const float aspect = ReadOr(m_Source["aspect"], 1.0f);
    // The shapes below are all filled from the same size, whichever kind was chosen. The order
    // matters, as the billboard copies the confetti and the ribbon copies the polyline.
    shape.m_confetti = {size, {size.m_Min * aspect, size.m_Max * aspect}};
    shape.m_billboard = {shape.m_confetti};
    shape.m_point = {size};
    const ParticleTypeParam::Strand strand{ReadOr(m_Source["joints"], 0), ReadOr(m_Source["history"], 0)};
    shape.m_line = {strand, size.m_Max};
    // Without an `endSize` the strand ends as wide as it starts. The line above has room for one
    // width and takes the upper end of the range.
    shape.m_polyLine = {strand, size, Has("endSize") ? Pixels(m_Source["endSize"]) : size};
    shape.m_ribbon = {shape.m_polyLine};
    m_Rule.m_lifeScaleRange = ReadRange(m_Source["grow"], 1);
    // The position in this array is cast to the enum below, so the names must stay in the order of
    // its enumerators.
    const int growth = IndexOf(std::array{"Linear", "In", "Out"}, ReadOr(m_Source["growth"], std::string("Linear")));
    if (growth < 0)
        m_Source["growth"].Refuse("a growth is Linear, In or Out");
    m_Rule.m_LifeScaleType = static_cast<eParticleLifeScaleType>(growth);
}

void RuleReader::ReadMotion() {
    m_Rule.m_speedRange = Pixels(m_Source["speed"]);
    // The emitter turns the x of gravity round.
    m_Rule.m_gravityDir = ReadOr(m_Source["gravity"], Vector3()) * Vector3(-m_Pixel, m_Pixel, m_Pixel);
    // The strength is already in the length of the direction vector, so the force is fixed at 1.
    m_Rule.m_gravityForceRange = {1.0f, 1.0f};
    // The flags in this method follow the presence of a key and not its value: `drag: 0` still
    // switches the component on.
    m_Rule.m_UsingAccelerationFlg = Has("drag");
    m_Rule.m_AccelerationComponent.m_dragForceRange = ReadRange(m_Source["drag"], 1);
    // Either key is enough, and the missing one reads as 0. `orbit` is stored with them but does
    // not set the flag.
    m_Rule.m_UsingRotationFlg = Has("angle") || Has("spin");
    m_Rule.m_RotationComponent = {.m_rotSpeedRange = ReadRange(m_Source["spin"]),
                                  .m_rotAccelerationRange = {},
                                  .m_rotDragForceRange = {1.0f, 1.0f},
                                  .m_rotAnchorOffsetRange = Pixels(m_Source["orbit"]),
                                  .m_rotRange = ReadRange(m_Source["angle"])};
    m_Rule.m_UsingPathMoveFlg = Has("wander");
    m_Rule.m_PathMoveComponent.m_FocusRadiusRange.fill(Pixels(m_Source["wander"]));
}

void RuleReader::ReadLook() {
    m_Rule.m_uvRect_TopBlock = WHOLE_PICTURE;
    m_Rule.m_AlphaScale = ReadOr(m_Source["alpha"], 1.0f);
    m_Rule.m_lifeSpanAlpha = ReadOr(m_Source["fade"], "eParticleLifeSpanAlpha_", eParticleLifeSpanAlpha_FadeInOut);
    m_Rule.m_UsingBlinkFlg = Has("blink");
    m_Rule.m_BlinkComponent.m_blinkSpanSecRange = ReadRange(m_Source["blink"]);
    m_Rule.m_UsingColorCurveFlg = Has("colors");
    if (Has("colors") && !m_Source["colors"].IsList())
        m_Source["colors"].Refuse("colors are a list");
    for (const Value& choice : m_Source["colors"].Items()) {
        // Each entry is one curve to choose from, and a lone colour becomes a curve of one. With
        // colours a, b and c, [a, [b, c]] gives two curves, the second running through b and c.
        m_Rule.m_ColorCurveComponent.m_pColorCurveArray.emplace_back().m_Value =
            ReadOr(choice.IsList() ? choice : Value::List({choice}), std::vector<RGBA>());
    }
}

void CompileNode(const RigNode& node, float pixelsPerUnit) {
    // A copy, because the entry is removed from the node below while its values and its line are
    // still in use.
    const Value source = node.Part("Particles");
    // The hidden piece is stored under the same key and would replace one that the node already
    // had.
    if (node.Has("Piece"))
        source.Refuse("Particles need a node without a Piece");
    // Particles fly along their emitter's z.
    if (const Value* heading = source.Find("heading"))
        node.data->Set("rotation", ToValue(Vector3(-heading->AsFloat(), 90, 0)));
    const Value piece = MapOf({{"sprite", source["sprite"]},
                               {"blend", source["blend"]},
                               {"order", source["order"]},
                               {"size", ToValue(Vector2::One())},
                               {"visible", false}});
    const Value emitter = MapOf({{"m_Rule", ToValue(RuleReader(source, pixelsPerUnit).Read())}});
    Value& components = *node.data->Find("components");
    components.Remove("Particles");
    components.Set("Piece", AtPlace(piece, source.Line()));
    // An emitter written by hand is kept, and merging adds just what it lacks, so its own m_Rule
    // entries come before the compiled ones.
    const Value* given = components.Find("CorvelParticleEmitter");
    MergeMissing(components.Set("CorvelParticleEmitter", given ? *given : AtPlace(Value::Map(), source.Line())),
                 emitter);
}

} // namespace

void CompileParticles(Value& model) {
    // The rig points into the model, so the loop may change the components of a node but must not
    // add, move or remove nodes.
    const Rig rig(model);
    for (const RigNode& node : rig.Nodes()) {
        if (node.Has("Particles"))
            CompileNode(node, rig.PixelsPerUnit());
    }
}
