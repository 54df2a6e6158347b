#pragma once

// The TownCharaManager family: TownCharaManager, which keeps the characters shown in the town, and TownCharaModel, a
// character's icon with its frame and sparkle.

#include "town/field/map/FieldSceneLinks.h"

class ITownObjectHandler;
class SpriteHandler;
class SpriteRenderer;
class TownBuilder;
class TownObjHandleChara;

/// The characters shown in the town, ten at most, as the field model reports them.
class TownCharaManager : public Tracked {
public:
    static constexpr int MAX_CHARA = 10;

    struct TownCharaInfo {
        Handle<TownObjHandleChara> m_Handle;
        Handle<Node> m_Object;
        int64_t m_MngID = -1;
    };

    explicit TownCharaManager(Handle<TownBuilder> builder);
    void AddCharacter(int64_t manageID, bool reposition, bool debug);
    void DeleteCharacter(int64_t manageID);
    void CallbackCharaState(eCharaBuildUp type, int64_t manageID, int roomID);
    void RefreshBindPos();
    void Release();
    int CharaNum() const;
    Handle<TownObjHandleChara> GetChara(int64_t manageID) const;

private:
    std::vector<TownCharaInfo> m_Table;
    Handle<TownBuilder> m_Builder;
};

/// A character's icon: its picture in a frame by the item it carries, and a sparkle that wanders around it.
class TownCharaModel : public Component {
    COMPONENT(TownCharaModel, Component);

public:
    ~TownCharaModel() override;
    void SetCharaModel(const Handle<ITownObjectHandler>& handler, int64_t manageID, float size, Vector3 centre);
    /// Frame 1 counts as 2.
    void ChangeFrame(int frameNo);
    void ChangeFrame();
    void SetRenderActive(bool flag);
    void SetStarPos();
    bool IsAvailable() const;
    void PlayMotion(int index) { (void)index; }
    bool IsPlaying(int index) const { return (void)index, false; }
    void ChangeLayer(int layer) { (void)layer; }
    int FrameNo() const { return m_FrameNo; }
    bool IsSetUp() const { return m_SetUp; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpModel();

    Handle<ITownObjectHandler> m_BaseHandle;
    Ref<SpriteHandler> m_Handle;
    float m_BaseSize = 0;
    Vector3 m_Center;
    int m_FrameNo = 0;
    std::array<Handle<Node>, 4> m_FrameObj;
    Handle<Node> m_Star;
    float m_StarTime = 0;
    bool m_ActiveView = true;
    bool m_SetUp = false;
};
