#pragma once

#include "engine/core/model/CsbWritten.h"
#include "engine/core/shading/RenderEnums.h"

/// How one texture of a material lies on the mesh.
struct CsbTextureParam {
    RECORD(CsbTextureParam);

    void UpdateParam();
    const Matrix4& GetMatrix() const { return m_UVMat; }

    std::string m_Name;
    eTextureType m_eType = eTextureType_Albedo;
    int m_Layer = 0;
    /// The coordinates are divided by it.
    Vector2 m_CoverageUV = Vector2::One();
    Vector2 m_TranslationUV;
    Vector2 m_OffsetUV;
    /// In degrees.
    float m_RotateUV = 0;
    eLayerBlendMode m_LayerBlendMode = eLayerBlendMode_Default;
    eLayerBlendMode m_LayerBlendModeAlpha = eLayerBlendMode_Default;
    Matrix4 m_UVMat;

    // Not a field, and public only so that the texture stays an aggregate.
    /// What the matrix was last made from, bit for bit (so that the same bits always make the same matrix): most
    /// textures stand still, and are not worked out again.
    struct Made {
        std::array<float, 7> inputs{};
        bool operator==(const Made& other) const {
            return std::memcmp(inputs.data(), other.inputs.data(), sizeof inputs) == 0;
        }
    };
    std::optional<Made> m_Made;
};

struct CsbMaterialParam {
    RECORD(CsbMaterialParam);

    /// -1 when there is none.
    int SearchTexIndex(eTextureType texType, int layerID) const;
    void UpdateParam();

    Color m_Diffuse;
    eBlendMode m_BlendMode = eBlendMode_None;
    /// The first is drawn as the base and the second as the layer over it, whatever their kinds say.
    std::vector<CsbTextureParam> m_Texture;
    eBlendMode m_OutlineBlendMode = eBlendMode_None;
    float m_AlphaTestRefValue = 0.01f;

    // Not a field.
    /// Counts the writes of a working block, its textures' included (see CsbMaterialHandler::EditWork).
    uint64_t m_Revision = 0;
};

/// One material of a model, which the objects whose materials have its name push to them.
class CsbMaterialHandler {
    RECORD(CsbMaterialHandler);

    /// The working block takes only the colour, the blend mode and the textures from the source. Its writes are listed
    /// in `written` at `index`, the model's index of the material.
    void Init(Ref<CsbWritten> written = nullptr, int index = -1);
    void UpdateParam();
    /// Null before the first Init. The block is shared by the objects that draw the material, which push it to their
    /// own materials only once its revision moved: whoever writes it does so through EditWork.
    const CsbMaterialParam* GetWork() const { return m_Work.Get(); }
    /// Marks the block changed, for the write that follows in the same frame; throws before the first Init.
    CsbMaterialParam& EditWork() {
        ++m_Work->m_Revision;
        if (m_Written)
            m_Written->ListMaterial(m_Index);
        return *m_Work;
    }
    /// Its index in its model, as its Init was given.
    int Index() const { return m_Index; }
    /// What the objects hold: they read the block and its revision, and never write it.
    Ref<const CsbMaterialParam> SharedWork() const { return m_Work; }

    std::string m_Name;
    int m_RefID = 0;
    CsbMaterialParam m_Src;

private:
    Ref<CsbMaterialParam> m_Work;
    Ref<CsbWritten> m_Written;
    int m_Index = -1;
    /// The revision whose textures' matrices were last made.
    std::optional<uint64_t> m_MadeRevision;
};
