#pragma once

// The TownObjModelHandle family: TownObjModelHandle, the handler of every town object that shows one loaded model;
// its loader TownObjectResource; and TownModelIO, which tints a model by one colour.

#include "platform/animation/AnimationClip.h"
#include "platform/core/Color.h"
#include "town/world/ITownObjectHandler.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;
class Renderer;
class TownObjModelHandle;
namespace CorvelResource {
class Handler;
}

/// Loads the model bundle of its owner.
class TownObjectResource {
public:
    void SetupResource(TownObjModelHandle& handler) { m_Hndl = &handler; }
    void Prepare();
    void PrepareModel();
    /// True once finished; a failed load is retried.
    bool PreparingModel();
    bool IsPreparing() const { return m_IsPreparing; }
    void SetPreparing(bool preparing) { m_IsPreparing = preparing; }
    /// Instantiates the loaded model, hands it over and sets its clips up.
    void SetAttachModel();
    void SetUpBaseAnimation(const Handle<Node>& model);
    void Destroy();

private:
    /// The owner, which holds this loader.
    TownObjModelHandle* m_Hndl = nullptr;
    Ref<CorvelResource::Handler> m_ModelHndl;
    bool m_IsPreparing = false;
};

class TownObjModelHandle : public ITownObjectHandler {
    COMPONENT(TownObjModelHandle, ITownObjectHandler);

public:
    ~TownObjModelHandle() override;

    void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                     bool initBuild) override;
    void Prepare() override;
    bool PrepareMain() override;
    void SetEnableRender(bool enable) override;
    void Destroy() override;
    virtual void OnBuildUpModel(const Handle<Node>& model);

    /// The model goes and the handler stays, to load another.
    void DesModel();
    void AttachModel(const Handle<Node>& model);
    void SetSortingOrder(int order);
    void AnimCtrlOpen();
    void AddAnim(const std::string& key, const Handle<CorvelAnimClipHolder>& clip);
    void AnimCtrlClose();
    void ClearAnimCtrl() { m_CorvelAnimCtrl = {}; }
    void PlayAnim(const std::string& key, WrapMode mode);
    void SetUpAutoPlayAnime();
    static void SetRenderFlg(const Handle<Node>& target, bool flag);

    const Handle<Node>& Model() const { return m_Obj; }
    const Handle<CorvelAnimCtrl>& AnimCtrl() const { return m_CorvelAnimCtrl; }
    const Handle<CsbHandler>& ModelHandler() const { return m_CsbHndl; }

protected:
    std::unique_ptr<TownObjectResource> m_TownObjResource;
    Handle<Node> m_Obj;
    int m_SortingOrder = 0;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<CsbHandler> m_CsbHndl;
};

/// Tints a model by `ModelColor`: the colours of its meshes as they were when it came, times the colour.
class TownModelIO : public Component {
    COMPONENT(TownModelIO, Component);

public:
    struct CsbModelHandle {
        Handle<CsbHandler> m_Handle;
        int m_Num = 0;
        std::vector<Color> m_Color;
    };
    struct ModelHandle {
        Handle<Renderer> m_Handle;
    };

    void UpCsbModelColor(Color color);
    void UpModelColor(Color color);

    Color ModelColor = Color::White();
    /// Not read.
    Vector2 ModelUvOffset;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Color m_BackColor = Color::White();
    std::vector<CsbModelHandle> m_CsbHandle;
    std::vector<ModelHandle> m_ModelHandle;
};
