#pragma once

// The Town menu family: TownObjHandleMenu, a fixed building that opens one of the game's menus, and the small acts
// that decorate it by its kind: ITownMenuAct, TownMenuActBase, TownMenuActMission, TownMenuActTraning and the factory
// TownMenuActCreate.

#include "town/TownDefine.h"
#include "town/handlers/TownObjModelHandle.h"

class BindTownCharaMap;
class ClipPlayer;
class ClipState;
class MeshRenderer;
class TownObjHandleMenu;
class TownPartsPopObject;

/// What a menu building does each frame beyond its model.
class ITownMenuAct {
public:
    virtual ~ITownMenuAct() = default;
    virtual void SetUp(const Handle<TownBuilder>& builder) = 0;
    virtual void UpdateMenu(TownObjHandleMenu& menu) = 0;
};

class TownMenuActBase : public ITownMenuAct {
public:
    void SetUp(const Handle<TownBuilder>& builder) override { (void)builder; }
    void UpdateMenu(TownObjHandleMenu& menu) override { (void)menu; }
};

/// The mission board shows a bubble with the number of new missions.
class TownMenuActMission : public ITownMenuAct {
public:
    void SetUp(const Handle<TownBuilder>& builder) override { m_Builder = builder; }
    void UpdateMenu(TownObjHandleMenu& menu) override;
    const Handle<Node>& MenuIcon() const { return m_MenuIcon; }

private:
    Handle<TownBuilder> m_Builder;
    Handle<Node> m_MenuIcon;
    Handle<TownPartsPopObject> m_IconUp;
};

/// Characters shown in front of the training building.
class TownMenuActTraning : public ITownMenuAct {
public:
    /// The training icon's picture and its motions.
    struct TownIconModel {
        Handle<ClipPlayer> m_PlayAnime;
        std::vector<Ref<ClipState>> m_AnimeTable;
        Handle<MeshRenderer> m_Render;
        int m_PlayAnimeNo = -1;

        void SetIconModel(const Handle<Node>& object);
        void PlayMotion(int index);
        bool IsPlaying(int index) const;
        void ChangeLayer(int order) const;
    };
    struct TraningCharaIcon {
        bool m_Search = false;
        int64_t m_ManageID = -1;
        Handle<Node> m_Object;
        Handle<ITownObjectHandler> m_Model;
        /// 0 loading, 1 shown, 2 release.
        int m_Step = 0;

        void SetUpModel(int64_t manageID, const Handle<TownBuilder>& builder, TownObjHandleMenu& menu);
        bool UpdateModel(const Handle<TownBuilder>& builder, TownObjHandleMenu& menu);
        void SetPoint(Vector3 position) const;
        void SetReleaseStep() { m_Step = 2; }
    };

    void SetUp(const Handle<TownBuilder>& builder) override;
    void UpdateMenu(TownObjHandleMenu& menu) override { UpdateCharaIcon(menu); }
    void EntryChara(int64_t manageID, TownObjHandleMenu& menu);
    void UpdateCharaIcon(TownObjHandleMenu& menu);
    void ReleaseCharaChk();
    int EntryNum() const { return m_CharaEntryNum; }
    int EntryMax() const { return m_CharaEntryMax; }
    const TraningCharaIcon& EntryAt(int index) const { return m_CharaTable.at(index); }

private:
    /// Never set.
    Handle<Node> m_MenuIcon;
    Handle<TownBuilder> m_Builder;
    /// Never set.
    TownIconModel m_IconUp;
    std::vector<TraningCharaIcon> m_CharaTable;
    int m_CharaEntryNum = 0;
    int m_CharaEntryMax = 0;
};

namespace TownMenuActCreate {
std::unique_ptr<ITownMenuAct> Create(eTownMenuType type, const Handle<TownBuilder>& builder);
}

class TownObjHandleMenu : public TownObjModelHandle {
    COMPONENT(TownObjHandleMenu, TownObjModelHandle);

public:
    enum class eState { Init, Main, Sleep, EndStart, End };

    ~TownObjHandleMenu() override;

    void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                     bool initBuild) override;
    bool PrepareMain() override;
    void Destroy() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;
    bool IsCompleteBuildEvt() const { return false; }
    /// The window that a tap on the menu of that kind asks for.
    static int UICategoryOf(eTownMenuType type);

    float MakerPos() const { return m_MakerPos; }
    ITownMenuAct* MenuAct() const { return m_MenuOptionTask.get(); }
    eState State() const { return m_State; }

protected:
    void Update() override;

private:
    float m_MakerPos = 0;
    float m_BaseSize = 1;
    Vector3 m_Offset;
    bool m_EventActive = false;
    Ref<BindTownCharaMap> m_BindCtrl;
    bool m_BindPos = false;
    std::unique_ptr<ITownMenuAct> m_MenuOptionTask;
    eState m_State = eState::Init;
};
