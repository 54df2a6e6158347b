#pragma once

class Camera;
class CsbHandler;
class PostProcessRenderer;
enum eBloomReferenceType : int;
enum eToneMapWhitePoint : int;

enum eCameraProjection : int { eCameraProjectionPerspective, eCameraProjectionOrthographic, eCameraProjectionMAX };

struct CsbCameraParam {
    RECORD(CsbCameraParam);

    /// An orthographic size of this much is one unit of the world.
    static constexpr float SIZE_PER_UNIT = 354;

    CsbCameraParam();
    bool HasAnyCorrection() const;

    float m_FocalLength = 0;
    float m_ApartureWidth = 0;
    float m_ApartureHeight = 0;
    float m_Znear = 0;
    float m_Zfar = 0;
    float m_OrthographicsSize = 0;
    float m_ExposureValue = 1;
    float m_ToneMapWhitePointScale = 1;
    float m_ToneMapWhitePointRangeMin = 0.2f;
    float m_ToneMapWhitePointRangeMax = 5;
    float m_BloomReferenceThresholdOffset = 1;
    float m_BloomOffset = 5;
    float m_ContrastLevel = 0;
    float m_BrightnessLevel = 0;
    float m_ChromaLevel = 0;
    float m_ColorBlendLevel = 0;
    Color m_ColorBlendColor = Color::White();
    float m_AdaptationRateSpeed = 0.2f;
    bool m_bEnableCorrectToneMap = false;
    bool m_bEnableBloom = false;
    bool m_bEnableCorrectContrast = false;
    bool m_bEnableCorrectBrightness = false;
    bool m_bEnableCorrectChroma = false;
    bool m_bEnableCorrectColorBlend = false;
    eToneMapWhitePoint m_ToneMapWhitePointType;
    eBloomReferenceType m_BloomReferenceType;
};

/// A camera of a model. It drives the place, the lens and the colour pipeline of the real camera that it is given.
class CsbCameraHandler {
    RECORD(CsbCameraHandler);

    // In degrees. They are half angles, and the cameras are authored to suit.
    static float CalcHorizontalFov(float focalLength, float apartureWidth);
    static float CalcVerticalFov(float focalLength, float apartureHeight);

    void Init(CsbHandler& owner);
    /// None leaves the last camera where it is, with its colour pipeline off.
    void SetCamera(const Handle<Camera>& cam);
    const Ref<CsbCameraParam>& GetWork() const { return m_Work; }
    void UpdateParam();
    void UpdatePostProcessParameter(bool enabled);

    /// The node that carries it.
    std::string m_HierarchyName;
    eCameraProjection m_ProjectionType = eCameraProjectionPerspective;
    CsbCameraParam m_Src;
    bool m_PostProcessEnabled = true;

private:
    /// The screen width at which the bloom offset is as authored.
    static constexpr float m_BloomOffsetBaseSize = 960;

    void AttachPostProcessRenderer(const Handle<Camera>& cam);

    Ref<CsbCameraParam> m_Work;
    Handle<Node> m_HierarchyGO;
    Handle<Camera> m_Camera;
    Handle<PostProcessRenderer> m_PostProcessRenderer;
    Handle<Camera> m_PostProcessAttachedCamera;
};
