#pragma once

// The TownResourceObjectData family: TownObjectDataBase, the list of the town's object templates that one asset
// carries, and TownResourceObjectData, the pool of instances taken from it.

namespace CorvelResource {
class Handler;
}

/// The kinds of the town's general objects, in the order of the template list.
enum class eTownObjectType {
    BUILD_ITEM_POP,
    CHARA_MODEL,
    DUMMY,
    CHARA_TOUCH_ITEM,
    BUILD_ANIME_GROUP,
    AREA_ANIME_GROUP,
    TRANING_ICON,
    CHRA_HUD,
    GET_ITEM,
    BUILDING_OBJ_00,
    BUILDING_OBJ_01,
    BUILD_LV_INFO
};

/// The templates of the town's general objects, by `eTownObjectType`.
class TownObjectDataBase : public Component {
    COMPONENT(TownObjectDataBase, Component);

public:
    std::vector<Handle<Node>> m_List;
};

/// Instances of the town's templates, taken and given back many times a minute.
class TownResourceObjectData : public Tracked {
public:
    struct TCacheObjectState {
        Handle<Node> m_Object;
        bool m_Active = false;
    };

    TownResourceObjectData() = default;
    TownResourceObjectData(const TownResourceObjectData&) = delete;
    TownResourceObjectData& operator=(const TownResourceObjectData&) = delete;
    ~TownResourceObjectData();

    /// Four empty entries, and the template asset asked for.
    void Initialize(const std::string& path);
    void CallbackResObj(const Ref<CorvelResource::Handler>& handle);
    bool IsReady() const { return static_cast<bool>(m_ObjectList); }
    /// A new instance of the template; none before the templates have arrived, or for a kind they lack.
    Handle<Node> GetNextObjectInCache(int index);
    /// The instance goes; one the pool does not hold is left alone.
    void FreeObjectInCache(const Handle<Node>& object);
    void Destroy();
    int CacheSize() const { return m_CacheSize; }
    int ActiveNum() const;

private:
    std::vector<TCacheObjectState> m_Objects;
    int m_CacheSize = 0;
    Handle<TownObjectDataBase> m_ObjectList;
    Ref<CorvelResource::Handler> m_Handle;
    /// The asset's instance that carries the list; it stays hidden.
    Handle<Node> m_ListRoot;
};
