#pragma once

#include <array>
#include <bit>
#include <optional>

#include "engine/core/model/CsbWritten.h"
#include "engine/core/model/RenderStage.h"
#include "engine/core/shading/RenderEnums.h"

class CsbHandler;
class Material;
class Renderer;
struct CsbMaterialParam;

enum eMeshBillBoardType : int {
    eMeshBillBoardType_None,
    eMeshBillBoardType_XYZ,
    eMeshBillBoardType_X,
    eMeshBillBoardType_Y,
    eMeshBillBoardType_Z,
};

struct CsbObjectParam {
    RECORD(CsbObjectParam);

    Bounds m_AABB;
    /// Multiplies the material's diffuse colour.
    Color m_MeshColor;
    float m_HDRFactor = 1;
    eRenderStage m_eRenderStage = eRenderStage_Start;
    int m_RenderOrder = 0;
    eMeshBillBoardType m_eBillboardType = eMeshBillBoardType_None;
    bool m_bVisibility = false;
    /// The colour is stored at half strength.
    bool m_bHalfVertexColor = false;
    bool m_bFogEnable = false;
    float m_OutlineWidth = 0.2f;
    float m_OutlineDepthOffset = 0.01f;
    Color m_OutlineColor = Color::Black();
    eOutlineType m_OutlineType = eOutlineType_Std;

    // Not a field.
    /// Counts the writes of a working block (see CsbObjectHandler::EditWork).
    uint64_t m_Revision = 0;
};

/// One mesh of a model. Clips and the game write its working block, which reaches the renderer late in each frame.
class CsbObjectHandler {
    RECORD(CsbObjectHandler);

    /// Its writes, its renderer's switches and its node's moves are listed in `written` at `index`, the model's index
    /// of the object.
    void Init(CsbHandler& owner, Ref<CsbWritten> written = nullptr, int index = -1);
    void Destroy();
    /// Pushes what changed to the renderer and its materials. True when it must be visited again in the next push
    /// though nothing is written: a visible mesh that faces the camera.
    bool UpdateParam();

    /// Null before the first Init. Whoever writes the block does so through EditWork: the materials are pushed only
    /// once it or the material's block moved.
    const CsbObjectParam* GetWork() const { return m_Work.Get(); }
    /// Marks the block changed, for the write that follows in the same frame; throws before the first Init.
    CsbObjectParam& EditWork() {
        ++m_Work->m_Revision;
        if (m_Written)
            m_Written->ListObject(m_Index);
        return *m_Work;
    }
    /// Both are empty when no renderer of the model draws the mesh.
    const Handle<Renderer>& GetRenderer() const { return m_Renderer; }
    const Handle<Node>& Transform() const { return m_Transfrom; }

    /// The name of its mesh.
    std::string m_Name;
    int m_RefID = 0;
    int m_HieIndex = 0;
    int m_BoundingReferHieIndex = 0;
    CsbObjectParam m_Src;

private:
    /// What a material last got. It starts with values that no block holds, or that the shader assumes.
    struct History {
        Color m_MeshColor{-1, -1, -1, -1};
        float m_HDRFactor = 1;
        float m_OutlineWidth = -1;
        float m_OutlineDepthOffset = -1;
        Color m_OutlineColor{-1, -1, -1, -1};
        eOutlineType m_OutlineType = eOutlineType_Invalid;
        bool m_bFogEnable = false;
        eLayerBlendMode m_LayerBlendMode = eLayerBlendMode_Invalid;
        eLayerBlendMode m_LayerBlendModeAlpha = eLayerBlendMode_Invalid;
        eBlendMode m_BlendMode = eBlendMode_Invalid;
        float m_AlphaTestRefValue = 0;
        /// The two albedo layers' texture matrices; none before the first push.
        std::array<std::optional<Matrix4>, 2> m_UVMatrix;
    };

    /// What a material was last pushed from: the revisions of both blocks and the mesh's scale. While they stay,
    /// what it holds is what a push would give it.
    struct Pushed {
        uint64_t object = 0;
        uint64_t material = 0;
        float worldScale = 0;
        bool operator==(const Pushed& other) const {
            return object == other.object && material == other.material &&
                   std::bit_cast<uint32_t>(worldScale) == std::bit_cast<uint32_t>(other.worldScale);
        }
    };

    /// A material of the renderer's own, and the working block of the model's material of that name.
    struct Slot {
        Ref<Material> material;
        Ref<const CsbMaterialParam> param;
        History history = {};
        std::optional<Pushed> pushed = {};
    };

    void SetUpMaterial(Material& material) const;
    void PushMaterialParam(Slot& slot) const;
    void PushObjectParam(Slot& slot, float worldScale) const;
    void FaceCamera() const;

    Ref<CsbObjectParam> m_Work;
    Ref<CsbWritten> m_Written;
    int m_Index = -1;
    Handle<Node> m_Transfrom;
    Handle<Renderer> m_Renderer;
    std::vector<Slot> m_Slots;
};
