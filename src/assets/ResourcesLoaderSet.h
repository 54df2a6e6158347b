/*
 * Keeps one ResourcesLoader for each kind of resource and passes every call to the loader of the
 * given type. Each has its own tables and its own pending unload, so clearing one type does not
 * hold up loads of another.
 */
#pragma once

#include "assets/ResourcesLoader.h"

/// A loader of built-in objects for each enumerator of `Type`, which ends in Num.
template <class Type>
class ResourcesLoaderSet {
public:
    using eType = Type;
    using eLoadType = ResourceObjectHandler::eLoadType;
    // The enumerators must run from 0 without gaps, since their values index both the load types
    // and the loaders.
    static constexpr int TYPE_NUM = ToInt(Type::Num);
    // The limit holds for each loader: three types may run up to 30 loads at once.
    static constexpr int SIMULTANEOUSLY_LOAD_NUMS = 10;

    explicit ResourcesLoaderSet(std::array<eLoadType, TYPE_NUM> loadTypes) : LOAD_TYPES(loadTypes) {
        for (int i = 0; i < TYPE_NUM; ++i) {
            m_Loaders.emplace_back(SIMULTANEOUSLY_LOAD_NUMS);
        }
    }

    void Update() {
        std::ranges::for_each(m_Loaders, [](ResourcesLoader& loader) { loader.Update(); });
    }
    bool IsAvailable() const { return true; }
    bool IsLoadingAny() const {
        return std::ranges::any_of(m_Loaders,
                                   [](const ResourcesLoader& loader) { return loader.IsLoadingResources(); });
    }

    Ref<ResourceObjectHandler> LoadAsyncFromResources(Type type, const std::string& path) {
        // The load type comes from the enumerator's place in the array given to the constructor.
        // Passing Num throws, as `at` checks the range.
        return LoaderOf(type).LoadAsyncFromResources(path, LOAD_TYPES.at(ToInt(type)));
    }
    void UnloadFromResources(Type type, const std::string& path) { LoaderOf(type).UnloadFromResources(path); }

    void UnloadAllResources(Type type) { LoaderOf(type).UnloadAllResources(); }
    void UnloadAllResources() {
        std::ranges::for_each(m_Loaders, [](ResourcesLoader& loader) { loader.UnloadAllResources(); });
    }
    bool IsCompleteUnloadAllResources(Type type) { return LoaderOf(type).IsCompleteUnloadAllResources(); }
    bool IsCompleteUnloadAllResources() const {
        return std::ranges::all_of(m_Loaders,
                                   [](const ResourcesLoader& loader) { return loader.IsCompleteUnloadAllResources(); });
    }

private:
    ResourcesLoader& LoaderOf(Type type) { return m_Loaders.at(ToInt(type)); }

    const std::array<eLoadType, TYPE_NUM> LOAD_TYPES;
    std::deque<ResourcesLoader> m_Loaders;
};
