#pragma once

class Camera;
class CsbHandler;
class Texture;

/// Fades, tints and places one model for its owner. Without a model it does nothing.
class CsbHndlWrapper {
public:
    static void SetLayer(const Handle<Node>& go, const Handle<CsbHandler>& csbHndl, std::string_view layerName);
    static void SetSortingOrder(const Handle<CsbHandler>& csbHndl, int sortingOrder);

    const Handle<CsbHandler>& CsbHndl() const { return m_CsbHndl; }
    void Setup(const Handle<CsbHandler>& csbHndl) { m_CsbHndl = csbHndl; }
    void Destroy();
    /// The owner calls it in every frame.
    void Update();

    void AttachCamera(const Handle<Camera>& camera);
    void DetachCamera();
    void ResetCamera();

    /// Each frame multiplies the alpha by that moment's factor, so the factors compound. The last one goes on being
    /// applied, which keeps a model hidden whose clip still writes its alpha, until ResetMeshColor.
    void Fade(float startAlpha, float endAlpha, float sec);
    bool IsFading() const { return m_IsUpdateMeshColor && m_FadeTimer < m_FadeTime; }
    void SetMeshColor(Color color);
    /// To white, whatever the authored colours are.
    void ResetMeshColor();
    void ResetMeshVisibility();
    void KillParticle();
    void SetTexture(std::string_view objName, const Ref<Texture>& texture);
    void SetLayer(const Handle<Node>& go, std::string_view layerName) { SetLayer(go, m_CsbHndl, layerName); }
    void SetSortingOrder(int sortingOrder) { SetSortingOrder(m_CsbHndl, sortingOrder); }

private:
    void UpdateFade();
    void SetMeshAlpha(float a);

    Handle<CsbHandler> m_CsbHndl;
    float m_StartAlpha = 0;
    float m_EndAlpha = 0;
    float m_FadeTime = 0;
    float m_FadeTimer = 0;
    bool m_IsUpdateMeshColor = false;
};
