#pragma once

#include "quest/map/QuestMapHandler.h"

class ABResourceLoader;
class ABResourceObjectHandler;
struct QuestMapSDPositionDB_Data;

/// Loads and builds the quest map of an event type, with the small characters standing on it. The quest scene owns
/// it; the map stays built from the map to the quest list, the confirmation and the party, until the categories.
class QuestMapScene {
public:
    enum class eMode { None = -1, Prepare, UpdateMain, Destroy };
    enum class ePrepareStep { None = -1, Prepare, Prepare_Wait, End, Prepare_Error };

    /// Where the map's template is placed.
    static constexpr Vector3 MAP_POSITION = {0, 0, 50};
    static constexpr const char* MAP_RESOURCE_PATH_FORMAT = "questmap/questmap_{0}.cuast";
    static constexpr const char* MAP_MODEL_OBJECT_PATH_FORMAT = "QuestMap_{0}";
    static constexpr const char* SD_RESOURCE_PATH_FORMAT = "questmapsd/questmapsd_{0}.cuast";
    static constexpr const char* SD_MODEL_OBJECT_PATH_FOR_FIND = "QuestMapSD_";

    QuestMapScene();
    ~QuestMapScene();

    /// False, changing nothing, while a map is built or being built.
    bool Prepare(int eventQuestType, const Handle<Node>& uiQuestMapObjTemplate);
    void Update();
    bool IsCompletePrepare() const { return m_PrepareStep == ePrepareStep::End; }
    bool IsPrepareError() const { return m_PrepareStep == ePrepareStep::Prepare_Error; }
    bool Destory();

    static std::string GetMapResourcePath(int mapID);
    static std::string GetMapModelObjectPath(int mapID);
    static std::string GetSDResourcePath(int charaID);
    static const char* GetSDModelObjectPathForFind() { return SD_MODEL_OBJECT_PATH_FOR_FIND; }
    /// The layout of the latest cleared quest that has one, else the map's default; empty when there is neither.
    static QuestMapSDPositionDB_Data CalcQuestMapSDPositionData(int mapID);
    void ConstructQuestMap(int mapID, const Handle<Node>& uiQuestMapObjTemplate,
                           const std::vector<Handle<Node>>& sdTemplates);

    const Handle<QuestMapHandler>& QuestMapHndl() const { return m_QuestMapHndl; }
    int MapID() const { return m_EventQuestType; }
    eMode Mode() const { return m_Mode; }
    ePrepareStep PrepareStep() const { return m_PrepareStep; }

private:
    eMode Update_Prepare();
    void StartLoading();
    void WaitLoading();
    void Build();
    void UnloadBundles();

    eMode m_Mode = eMode::None;
    Handle<Node> m_QuestMapGO;
    Handle<QuestMapHandler> m_QuestMapHndl;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_MapLoadingHndl;
    std::vector<Ref<ABResourceObjectHandler>> m_SDLoadingHndls;
    int m_EventQuestType = -1;
    Handle<Node> m_uiQuestMapObjTemplate;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
};
