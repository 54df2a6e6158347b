/*
 * Turns each model in an expanded layout from its written form into the game's components, in
 * place. CompileBelow walks the tree and gives every model a ModelCompiler of its own. That goes
 * through the rig's nodes in order, adding components to them and gathering objects, materials,
 * cameras, sways and emitters in one handler value, which ends up on the root as its CsbHandler.
 * The written components are taken off only after all nodes have been gone through, and the clip
 * holders become children last.
 */
#include "pack/model/ModelCompiler.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/CorvelUtility.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"
#include "engine/core/model/CsbHandler.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"
#include "pack/model/ClipCompiler.h"
#include "pack/model/ParticleCompiler.h"
#include "pack/model/Rig.h"

namespace {

constexpr const char* SOURCE_COMPONENTS[] = {"Model", "Piece", "Sway", "Lens", "Clips"};
// The highest order that stays within one stage's stride of render queues.
constexpr int LAST_ORDER = CorvelDefs::STRIDE_FROM_RENDERSTAGE_TO_RENDERQUEUE - 1;
constexpr float DEFAULT_KEEP_SHAPE = 0.5f;
constexpr float DEFAULT_FRICTION = 6;
constexpr float DEFAULT_LIMIT_DEGREES = 45;
constexpr float DEFAULT_FOCAL_LENGTH = 50;
constexpr float DEFAULT_APERTURE = 36;

CsbTextureParam ReadTexture(const Value& source, int layer) {
    CsbTextureParam texture;
    texture.m_Name = ReadOr(source["sprite"], std::string());
    texture.m_Layer = layer;
    texture.m_OffsetUV = ReadOr(source["uv"], Vector2());
    texture.m_RotateUV = ReadOr(source["uvRot"], 0.0f);
    texture.m_CoverageUV = ReadOr(source["uvCoverage"], Vector2::One());
    // A missing coverage reads as 1 by 1 and passes; a 0 on either axis is refused.
    if (texture.m_CoverageUV.x == 0 || texture.m_CoverageUV.y == 0)
        source["uvCoverage"].Refuse("a coverage cannot be 0");
    return texture;
}

CsbMaterialParam ReadMaterial(const Value& piece) {
    CsbMaterialParam material;
    material.m_Diffuse = ReadOr(piece["tint"], Color::White());
    material.m_BlendMode = ReadOr(piece["blend"], "eBlendMode_", eBlendMode_Std);
    material.m_Texture.push_back(ReadTexture(piece, 0));
    if (const Value* layer = piece.Find("layer")) {
        ExpectKeys(*layer, "a layer", {"sprite", "blend", "alphaBlend", "uv", "uvRot", "uvCoverage"});
        CsbTextureParam& texture = material.m_Texture.emplace_back(ReadTexture(*layer, 1));
        texture.m_LayerBlendMode = ReadOr((*layer)["blend"], "eLayerBlendMode_", eLayerBlendMode_Std);
        texture.m_LayerBlendModeAlpha = ReadOr((*layer)["alphaBlend"], "eLayerBlendMode_", eLayerBlendMode_DstOne);
    }
    return material;
}

/// Fields that the source gives for the component itself win.
void AddComponent(const RigNode& node, std::string_view type, Value fields, int place) {
    Value& components = *node.data->Find("components");
    if (Value* given = components.Find(type))
        return MergeMissing(*given, fields);
    components.Append(std::string(type), AtPlace(std::move(fields), place));
}

class ModelCompiler {
public:
    ModelCompiler(Packer& packer, Value& model)
        : m_Packer(packer), m_Rig(model), m_Settings(model["components"]["Model"]) {}

    // To be called once: it gives m_Handler away and strips the components that it reads.
    void Compile();

private:
    void AddNode(int index);
    void AddPiece(const RigNode& node, const Value& piece);
    CsbObjectParam ReadObject(const Value& piece);
    void AddLens(const RigNode& node, const Value& lens);
    void AddSway(int root, const Value& sway);
    void AddEmitter(const RigNode& node);
    void List(std::string_view field, Value item);

    Packer& m_Packer;
    const Rig m_Rig;
    // A copy, since it is still read after components have been added to the root, which moves the
    // others there.
    const Value m_Settings;
    Value m_Handler = MapOf({{"m_AnimationTarget", "."}, {"m_AnimEvNotifier", "."}});
    // By material name, so that pieces sharing a name list it in the handler only once.
    std::map<std::string, CsbMaterialParam> m_Materials;
    int m_NextOrder = 0;
};

void ModelCompiler::Compile() {
    ExpectKeys(m_Settings, "a Model", {"pixelsPerUnit", "sortingOrder", "stage"});
    const RigNode& root = m_Rig.Nodes()[0];
    // Done first, while the root still has its Clips; the holders wait until the end to be added.
    const std::vector<Value> holders = CompileClips(m_Packer, m_Rig, root.Part("Clips"), "");
    // The order of the nodes matters, since pieces without an order of their own are numbered
    // along it.
    for (int i = 0; i < Count(m_Rig.Nodes()); ++i)
        m_Packer.Attempt(m_Settings.Line(), [&] { AddNode(i); });
    AddComponent(root, "ClipPlayer", Value::Map(), m_Settings.Line());
    AddComponent(root, "CorvelAnimEventNotifier", Value::Map(), m_Settings.Line());
    // Comes after the nodes, since each of them may list something in the handler.
    AddComponent(root, "CsbHandler", std::move(m_Handler), m_Settings.Line());
    for (const RigNode& node : m_Rig.Nodes()) {
        for (const std::string_view type : SOURCE_COMPONENTS) {
            // Compile reads Clips from the root alone, so those on a node below are left in place.
            if (type != "Clips" || &node == &root)
                node.data->Find("components")->Remove(type);
        }
    }
    // Last, since it moves the nodes that the rig points at.
    for (const Value& holder : holders)
        root.data->Find("children")->Add(holder);
}

void ModelCompiler::AddNode(int index) {
    const RigNode& node = m_Rig.Nodes()[index];
    if (node.data->Find("position"))
        node.data->Set("position", ToValue(node.position));
    // The distance has its x mirrored: a position of (3, 4, 0) gives (-3, 4, 0).
    AddComponent(node, "CsbHierarchyNode", MapOf({{"m_Distance", ToValue(node.position * Vector3(-1, 1, 1))}}),
                 m_Settings.Line());
    // Copies, since adding a component moves the others.
    if (node.Has("Piece"))
        AddPiece(node, Value(node.Part("Piece")));
    if (node.Has("Lens"))
        AddLens(node, Value(node.Part("Lens")));
    if (node.Has("Sway"))
        AddSway(index, Value(node.Part("Sway")));
    if (node.emitter)
        AddEmitter(node);
}

CsbObjectParam ModelCompiler::ReadObject(const Value& piece) {
    CsbObjectParam object;
    object.m_MeshColor = ReadOr(piece["color"], Color::White());
    object.m_HDRFactor = ReadOr(piece["hdr"], 1.0f);
    // The piece's own stage wins over the Model's, and alpha is used when neither gives one.
    object.m_eRenderStage =
        ReadOr(piece["stage"], "eRenderStage_", ReadOr(m_Settings["stage"], "eRenderStage_", eRenderStage_Alpha));
    object.m_RenderOrder = ReadOr(piece["order"], m_NextOrder);
    if (object.m_RenderOrder < 0 || object.m_RenderOrder > LAST_ORDER)
        piece["order"].Refuse(fmt::format("an order runs from 0 to {}", LAST_ORDER));
    // A piece without an order takes the one after the piece read before it, so none, 10, none, 2,
    // none come out as 0, 10, 11, 2, 3. The count stops at LAST_ORDER, and further pieces share
    // that order.
    m_NextOrder = std::min(object.m_RenderOrder + 1, LAST_ORDER);
    object.m_eBillboardType = ReadOr(piece["billboard"], "eMeshBillBoardType_", eMeshBillBoardType_None);
    object.m_bVisibility = ReadOr(piece["visible"], true);
    return object;
}

void ModelCompiler::AddPiece(const RigNode& node, const Value& piece) {
    ExpectKeys(piece, "a Piece",
               {"sprite", "size", "pivot", "offset", "order", "visible", "color", "colors", "stage", "billboard", "hdr",
                "blend", "tint", "material", "uv", "uvRot", "uvCoverage", "layer"});
    const CsbObjectParam object = ReadObject(piece);
    List("m_CsbObjectHandlerArray", MapOf({{"m_Name", node.name}, {"m_Src", ToValue(object)}}));
    // ReadMaterial runs even for a known name, so mistakes in this piece are still refused, but
    // its result is then dropped: the first piece's material stands for all that share the name.
    const auto [known, isNew] = m_Materials.emplace(node.MaterialName(), ReadMaterial(piece));
    const auto& [materialName, shared] = *known;
    if (isNew)
        List("m_CsbMaterialHandlerArray", MapOf({{"m_Name", materialName}, {"m_Src", ToValue(shared)}}));

    const Value mesh = MapOf({{"type", "PieceMesh"},
                              {"name", node.name},
                              {"sprite", piece["sprite"]},
                              {"size", piece["size"]},
                              {"pivot", piece["pivot"]},
                              {"offset", piece["offset"]},
                              {"colors", piece["colors"]},
                              {"pixelsPerUnit", m_Rig.PixelsPerUnit()}});
    // Described anew for each piece, even under a shared name. Blend and tint come from the shared
    // material, while the sprites, the mesh colour and the queue are this piece's own.
    const Value material =
        MapOf({{"type", "PieceMaterial"},
               {"name", materialName},
               {"texture", piece["sprite"]},
               {"layer", piece["layer"]["sprite"]},
               {"color", ToValue(shared.m_Diffuse * object.m_MeshColor)},
               {"blend", shared.m_BlendMode},
               {"queue", CorvelUtility::RenderStageToRenderQueue(object.m_eRenderStage, object.m_RenderOrder)}});
    AddComponent(node, "MeshFilter", MapOf({{"m_Mesh", AtPlace(mesh, piece.Line())}}), piece.Line());
    // The same visibility goes to the handler's object and to this renderer, so the two start out
    // alike.
    AddComponent(node, "MeshRenderer",
                 MapOf({{"m_Materials", Value::List({material})},
                        {"m_SortingOrder", m_Settings["sortingOrder"]},
                        {"enabled", object.m_bVisibility}}),
                 piece.Line());
}

void ModelCompiler::AddLens(const RigNode& node, const Value& lens) {
    Value source = lens;
    // Whatever else the lens holds goes into m_Src as written, so only these short fields are
    // taken out of the copy.
    for (const char* key : {"size", "focal", "aperture"})
        source.Remove(key);
    // The size is written in pixels: 1500 at 750 pixels a unit makes 2 units, which are then
    // multiplied by SIZE_PER_UNIT. Without a size this is 0.
    const float size = ReadOr(lens["size"], 0.0f) / m_Rig.PixelsPerUnit() * CsbCameraParam::SIZE_PER_UNIT;
    MergeMissing(source, MapOf({{"m_OrthographicsSize", size},
                                {"m_FocalLength", ReadOr(lens["focal"], DEFAULT_FOCAL_LENGTH)},
                                {"m_ApartureWidth", ReadOr(lens["aperture"], DEFAULT_APERTURE)}}));
    // Giving a size is what makes the camera orthographic; there is no separate switch for it.
    const eCameraProjection projection =
        lens.Find("size") ? eCameraProjectionOrthographic : eCameraProjectionPerspective;
    List("m_CsbCameraHandlerArray",
         MapOf({{"m_HierarchyName", node.name}, {"m_ProjectionType", projection}, {"m_Src", source}}));
}

void ModelCompiler::AddSway(int root, const Value& sway) {
    ExpectKeys(sway, "a Sway", {"to", "keepShape", "friction", "limit", "spring"});
    const std::vector<RigNode>& nodes = m_Rig.Nodes();
    std::vector<int> chain{m_Rig.Match(ReadOr(sway["to"], std::string()), sway).front()};
    // Climbs from the far end towards the Sway's node. This relies on parents having lower indices
    // than their children, so that the climb ends at `root` or passes it: with a root of 2, a node
    // 5 whose parent is 1 gives {1, 5}, which is refused below.
    while (chain.front() > root)
        chain.insert(chain.begin(), nodes[chain.front()].parent);
    // A chain of one means that "to" led to the Sway's own node, which leaves nothing to link.
    if (chain.front() != root || chain.size() < 2 || root == 0)
        sway.Refuse("a Sway stands below its model's own node, and its \"to\" names a node below it");

    CsbArticulatedDynamicsHandler set;
    set.m_Name = nodes[root].name;
    // A chain of 4 joints has 3 links. The limit is written in degrees and stored in radians.
    set.m_Src = {.m_KeepShapeCoef = ReadOr(sway["keepShape"], DEFAULT_KEEP_SHAPE),
                 .m_LimitationAngle = ReadOr(sway["limit"], DEFAULT_LIMIT_DEGREES) * DEG_TO_RAD,
                 .m_AirFrictionCoef = ReadOr(sway["friction"], DEFAULT_FRICTION),
                 .m_JntNum = Count(chain),
                 .m_LinkNum = Count(chain) - 1,
                 .m_RootJntNum = 1};
    const eADLinkType link = ReadOr(sway["spring"], false) ? eADLinkType_Spring : eADLinkType_Standard;
    // Joints are numbered along the chain and not as in the rig: nodes 2, 3 and 5 become 0, 1 and
    // 2. The first has no joint before it and gets -1.
    for (int i = 0; i < Count(chain); ++i) {
        const RigNode& joint = nodes[chain[i]];
        // This holds for the first joint too, the node that carries the Sway.
        if (joint.rotation != Vector3() || joint.scale != Vector3::One())
            sway.Refuse(fmt::format("{} sways, so it cannot have a rotation or a scale", joint.name));
        const bool isRoot = i == 0;
        set.m_SrcCsbADJointParamArray.push_back({joint.name, i - 1, isRoot ? Count(chain) : 0, isRoot, isRoot});
        // One link for each joint but the first, as long as the joint is far from its parent: a
        // position of (3, 4, 0) gives 5.
        if (!isRoot)
            set.m_SrcCsbADLinkParamArray.push_back({i - 1, i, 0, joint.position.Length(), link});
    }
    List("m_CsbADHandlerArray", ToValue(set));
}

void ModelCompiler::AddEmitter(const RigNode& node) {
    List("m_CorvelParticleEmitterArray", node.Reference());
    // An emitter without a Piece of its own looks to its parent, one level up and no further. The
    // root has no parent and so stands for itself.
    const RigNode& piece = node.Has("Piece") || node.parent < 0 ? node : m_Rig.Nodes()[node.parent];
    // With no Piece on either node, the emitter is listed in the first array alone. Pieces can
    // still be found here because Compile strips them after the last node.
    if (piece.Has("Piece")) {
        List("m_CsbParticleEmitterArray",
             MapOf({{"m_ParticleEmitter", node.Reference()}, {"m_ParentRenderer", piece.Reference()}}));
    }
}

// The list is made with its first item, so a field that nothing is added to stays out of the
// handler.
void ModelCompiler::List(std::string_view field, Value item) {
    Value* list = m_Handler.Find(field);
    (list ? *list : m_Handler.Set(field, {})).Add(std::move(item));
}

void CompileBelow(Packer& packer, Value& nodes) {
    for (Value& node : nodes.Items()) {
        if (Rig::IsModel(node))
            packer.Attempt(node["components"]["Model"].Line(), [&] {
                // Must come before the ModelCompiler, whose constructor already builds the rig
                // from this node.
                CompileParticles(node);
                ModelCompiler(packer, node).Compile();
            });
        // Goes on below a model as well, so a model inside another is reached after the outer one
        // has been compiled.
        CompileBelow(packer, *node.Find("children"));
    }
}

} // namespace

Value CompileModels(Packer& packer, Value nodes) {
    CompileBelow(packer, nodes);
    return nodes;
}
