/*
 * Checks the material helpers and the shine controllers mainly through what reaches the screen: a
 * quad or image is drawn with a material, the material is changed, and pixels are compared.
 * Property names, keywords and ignored calls are instead read back from a material that is never
 * drawn. The shine tests run frames so that the controllers animate their materials, then count
 * the pixels that differ from a screenshot taken before anything wore the shine. Within a test the
 * settings pile up on one material, so most expectations depend on the calls before them and can't
 * be reordered.
 */
#include "engine/core/shading/CorvelShaderUtility.h"
#include "engine/core/shading/FakeReflectionCtrl.h"
#include "engine/core/shading/FakeReflectionCtrlBank.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/Drawing.h"
#include "support/Interface.h"

namespace {

using namespace CorvelShaderUtility;
using Shading = DrawingTest;
constexpr std::string_view MODEL = "Corvel/Model";

TEST_F(Shading, EachBlendModeMixesAsItsRecipeSays) {
    camera->SetBackgroundColor({0.4f, 0.6f, 0.8f});
    // This refers to the material the quad is drawn with, so each setter below shows in the next
    // picture without assigning it again.
    Material& material = *AddQuad(WHOLE, Color::White(), MODEL)->SharedMaterial();
    SetMeshColor(material, {0.8f, 0.4f, 0, 0.5f});
    // With source s, alpha a = 0.5 and background d, red under Std is 0.8 * 0.5 + 0.4 * 0.5 = 0.6,
    // and Add gives 0.8 * 0.5 + 0.4 = 0.8. Sub takes s * a from d, reaching 0 in red. Mul is d * s
    // * a + d * (1 - a), or 0.16 + 0.2 = 0.36.
    const std::pair<eBlendMode, Color> cases[] = {
        {eBlendMode_None, {0.8f, 0.4f, 0}},          {eBlendMode_Std, {0.6f, 0.5f, 0.4f}},
        {eBlendMode_Add, {0.8f, 0.8f, 0.8f}},        {eBlendMode_Sub, {0, 0.4f, 0.8f}},
        {eBlendMode_Negative, {0.44f, 0.38f, 0.4f}}, {eBlendMode_SrcOne, {0.8f, 0.4f, 0}},
        {eBlendMode_DstOne, {0.4f, 0.6f, 0.8f}},     {eBlendMode_Mul, {0.36f, 0.42f, 0.4f}},
        {eBlendMode_Custom, {0.36f, 0.42f, 0.4f}}, // changes nothing
    };
    // The order matters at the end: Custom is expected to keep the blending already set, so its
    // colour is that of Mul just before it.
    for (const auto& [mode, expected] : cases) {
        SetAlphaBlendMode(material, mode);
        EXPECT_TRUE(Shows(8, 8, expected)) << EnumName(mode);
    }
    // Min ignores the blend factors and takes the smaller of each channel, here min(0.8, 0.4),
    // min(0.4, 0.6) and min(0, 0.8).
    const BlendingParam darken{eBlendFactor::One, eBlendFactor::One, eBlendOp::Min, eBlendOp::Add};
    SaveBlendingParam(material, eBlendMode_Custom, darken);
    EXPECT_TRUE(Shows(8, 8, {0.4f, 0.4f, 0}));
    EXPECT_EQ(GetBlendingParam(material), std::pair(eBlendMode_Custom, darken));
}

TEST_F(Shading, LayersCoordinatesAndAlphaTestReachTheShader) {
    // The left texel's alpha of 0.25 serves twice: it dims red to 0.25 over black, and it falls
    // below the alpha test's 0.5. Point filtering keeps the two texels from mixing.
    const auto halves = MakeRef<Texture>(2, 1);
    halves->SetPixel(0, 0, {1, 0, 0, 0.25f});
    halves->SetPixel(1, 0, GREEN);
    halves->SetFilterMode(FilterMode::Point);
    Material& material = *AddQuad(WHOLE, Color::White(), MODEL)->SharedMaterial();
    SetTexture(material, halves, eTextureType_Albedo, 0);
    EXPECT_TRUE(Shows(8, 8, {0.25f, 0, 0}));
    SetEnableAlphaTest(material, true);
    SetAlphaTestRefValue(material, 0.5f);
    EXPECT_TRUE(Shows(8, 8, BLACK));
    // Moving u by half the texture takes the probed pixel from the left texel to the green one,
    // which passes the alpha test.
    SetUVMatrix(material, Matrix4::TRS({0.5f, 0, 0}, {}, Vector3::One()), eTextureType_Albedo, 0);
    EXPECT_TRUE(Shows(8, 8, GREEN));

    // The second layer is added to the first, so green plus blue gives {0, 1, 1}. With None
    // neither texture counts and the quad's white is left.
    SetUsingTexture(material, eUsingTexture::Layer, eTextureType_Albedo);
    SetTexture(material, SolidTexture(BLUE), eTextureType_Albedo, 1);
    SetLayerBlendMode(material, eLayerBlendMode_Add, eLayerBlendMode_Default, eTextureType_Albedo);
    EXPECT_TRUE(Shows(8, 8, {0, 1, 1}));
    SetUsingTexture(material, eUsingTexture::None, eTextureType_Albedo);
    EXPECT_TRUE(Shows(8, 8, Color::White()));
}

TEST_F(Shading, AnOutlineIsTheBackPushedOutAndHasItsOwnStencil) {
    const auto renderer = AddQuad({24, 24, 16, 16}, RED, "Corvel/OutlinedModel");
    const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->GetMesh();
    // The quad is listed in both windings, so that it has a back for the outline to draw as well
    // as a front.
    mesh->SetIndices({0, 2, 3, 1, 1, 3, 2, 0}, Topology::Quads);
    // Each corner's normal points away from the centre, so pushing along it widens the quad. The
    // quad starts at x = 24, which leaves pixel 22 bare until the outline has a width.
    mesh->SetNormals({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
    Material& material = *renderer->SharedMaterial();
    SetOutlineColor(material, BLUE);
    EXPECT_TRUE(Shows(22, 32, BLACK));
    SetOutlineWidth(material, 400);
    EXPECT_TRUE(Shows(22, 32, BLUE));
    // The stencil doesn't hold 200, so Equal rejects the outline, while the body, which has a
    // stencil state of its own, stays red.
    SetOutlineStencilCompare(material, eCompareFunc::Equal);
    SetOutlineStencilID(material, 200);
    EXPECT_TRUE(Shows(22, 32, BLACK));
    EXPECT_TRUE(Shows(32, 32, RED));
}

TEST_F(Shading, PropertiesGoUnderTheirNamesAndBadSlotsAreIgnored) {
    Material material(MODEL);
    SetOutlineStencilReadMask(material, 7);
    SetLayerBlendMode(material, eLayerBlendMode_Mul, eLayerBlendMode_Sub, eTextureType_Specular);
    SetTexture(material, Texture::White(), eTextureType_Normal, 1);
    EXPECT_EQ(material.GetFloat("_OutlineStencilReadMask"), 7);
    // Setting the outline's mask must leave the body's at 255.
    EXPECT_EQ(material.GetFloat("_StencilReadMask"), 255);
    EXPECT_EQ(material.GetFloat("_LayerColorBlendMode_Specular"), 7);
    EXPECT_EQ(SetLayerBlendMode(material, eLayerBlendMode_Std, eBlendMode_Std, eTextureType_Specular),
              eLayerBlendMode_Sub);
    EXPECT_EQ(material.GetTexture("_Texture_NormalLayer"), Texture::White());

    SetShadingType(material, eShadingType_Toon);
    EXPECT_TRUE(material.IsKeywordEnabled("_SHADINGTYPE_TOON"));
    // Changing type has to switch the former type's keyword off too, since a material can hold
    // several keywords at once.
    SetShadingType(material, eShadingType_Outline);
    EXPECT_FALSE(material.IsKeywordEnabled("_SHADINGTYPE_TOON"));

    // An unchanged revision shows that none of the four calls wrote anything: a layer index of 2,
    // a null texture, the Max type, and a blend mode for Additional0.
    const uint64_t revision = material.Revision();
    SetTexture(material, Texture::White(), eTextureType_Normal, 2);
    SetTexture(material, nullptr, eTextureType_Normal, 1);
    SetMaterialColor(material, RED, eTextureType_Max, 0);
    SetLayerBlendMode(material, eLayerBlendMode_Mul, eLayerBlendMode_Mul, eTextureType_Additional0);
    EXPECT_EQ(material.Revision(), revision);
}

TEST_F(Shading, TheShineSweepsOverTheFrameAloneAndThenPauses) {
    const auto shine = Node::Create("Shine")->AddComponent<FakeReflectionCtrl>();
    const auto frame = MakeRef<Texture>(2, 1);
    // Only the left texel is filled, so the shine may show at pixel 30 but must leave the
    // background at pixel 34, just across the middle.
    frame->SetPixel(0, 0, Color::White());
    frame->SetFilterMode(FilterMode::Point);
    camera->SetBackgroundColor({0.25f, 0.25f, 0.25f});
    const Ref<Texture> plain = Graphics::Screenshot();
    AddQuad(WHOLE, Color::White())->SetMaterial(shine->GetMaterial());

    // The material is one frame behind the clock.
    for (int i = 0; i < 4; ++i)
        World::RunFrame(0.25f);
    shine->GetMaterial()->SetMainTexture(frame);
    EXPECT_EQ(shine->GetMaterial()->GetVector("_RadialRotWorkParam"), Vector4(0.5f, 1, 360, 0));
    EXPECT_GT(Graphics::Screenshot()->GetPixel(30, 33).r, 0.6f);
    EXPECT_TRUE(Shows(34, 31, {0.25f, 0.25f, 0.25f}));

    // After eight frames, 2 seconds in all, the pause must leave the picture exactly as it was
    // without the quad. Six more frames bring the next sweep into view.
    for (int i = 0; i < 4; ++i)
        World::RunFrame(0.25f);
    EXPECT_EQ(CountDifferentPixels(*Graphics::Screenshot(), *plain), 0);
    for (int i = 0; i < 6; ++i)
        World::RunFrame(0.25f);
    EXPECT_GT(CountDifferentPixels(*Graphics::Screenshot(), *plain), 100);
}

TEST_F(Shading, TheBankHasARunningShineOfItsOwnForEachKindOfFrame) {
    using eType = FakeReflectionCtrlBank::eType;
    const auto bank =
        Resources::Load<LayoutAsset>("engine/ShineBank")->Instantiate()->GetComponent<FakeReflectionCtrlBank>();
    const Ref<Texture> plain = Graphics::Screenshot();
    const auto image = MakeBox(MakeCanvas()->GetNode(), WHOLE);
    RunSeconds(0.5f);
    EXPECT_EQ(bank->GetFakeReflectionCtrl(eType::Icon)->GetMaterial()->GetInt("_RadialRotNum"), 2);
    for (int kind = 0; kind < ToInt(eType::Max); ++kind) {
        const Ref<Material> material = bank->GetFakeReflectionCtrl(static_cast<eType>(kind))->GetMaterial();
        // The image still wears the material of the kind before, so this compares neighbouring
        // kinds, and the first with the image's initial material.
        EXPECT_NE(material, image->GetMaterial());
        image->SetMaterial(material);
        // The clock isn't run between kinds, so every kind must be visibly shining at the same
        // moment, half a second in.
        EXPECT_GT(CountDifferentPixels(*Graphics::Screenshot(), *plain), 100) << kind;
    }
}

} // namespace
