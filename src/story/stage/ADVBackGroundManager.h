#pragma once

#include "ui/widgets/pictures/SpriteLease.h"

class ADVBackGround;

/// The four layers of the background, and a small window of pictures that are loaded ahead of their rows.
class ADVBackGroundManager : public Component {
    COMPONENT(ADVBackGroundManager, Component);

public:
    static constexpr int FIRSTLOAD = 3;
    static constexpr int LOAD_MAX = 4;
    static constexpr int BG_MAX = 4;

    struct LoadParam {
        int m_UseIdx = 0;
        std::string m_FileName;
    };

    struct SpriteHandlerFileNamePair {
        SpriteLease m_Handler;
        std::string m_FileName;
        int m_UseIdx = 0;
    };

    void Setup();
    void Destroy();

    void ClearLoadParamList() { m_LoadParamList.clear(); }
    /// In the order of the rows.
    void AddLoad(int useIdx, const std::string& fileName) { m_LoadParamList.push_back({useIdx, fileName}); }
    void LoadFirst();
    bool IsDonePrepare() const;
    /// Whether that row may run. It starts the row's load if looking ahead has not.
    bool IsDoneLoaded(int cmdIdx);

    /// A larger id is in front. A picture that is not in the window leaves the layer empty.
    void Visible(uint32_t id, const std::string& fileName);
    Handle<ADVBackGround> GetActiveMatchIdInstance(uint32_t id) const;
    // -1 asks about any layer.
    bool IsMoving(int id) const;
    bool IsScale(int id) const;
    void SetDirty();

private:
    void OnCreate() override { Setup(); }
    void OnDestroy() override { Destroy(); }
    void LoadRecently();
    void SortLayers();
    bool IsAny(int id, bool (ADVBackGround::*isBusy)() const) const;

    Handle<Node> m_ShakeBGParent;
    Handle<ADVBackGround> m_Template;

    /// Not started yet.
    std::deque<LoadParam> m_LoadParamList;
    /// The window, oldest first. A layer keeps the picture that it shows when the window has moved on.
    std::deque<SpriteHandlerFileNamePair> m_SpriteHandlerFileNamePairs;
    std::vector<Handle<ADVBackGround>> m_Insts;
};
