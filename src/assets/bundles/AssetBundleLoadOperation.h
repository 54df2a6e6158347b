#pragma once

#include "assets/bundles/AssetBundleManager.h"
#include "platform/assets/Resources.h"

class SceneOperation;

/// What a request of AssetBundleManager gives back. Its error outlasts the manager's record of it.
class AssetBundleLoadOperation : public AsyncOperation, public Shareable {
public:
    using ErrorType = AssetBundleManager::ErrorType;
    using OperationCallback = AssetBundleManager::OperationCallback;

    /// The manager's step; false once it needs no other.
    virtual bool Update() = 0;

    const std::string& assetBundleName() const { return m_AssetBundleName; }
    virtual ErrorType GetError() const { return m_DownloadingError; }
    bool IsError() const { return GetError() != ErrorType::None; }
    /// Of an error that the system caused, refusing a file, that cause; otherwise none.
    virtual Cause Why() const { return m_Why; }
    const Ref<SceneOperation>& asyncOperation() const { return m_asyncOperation; }

    /// Runs when the operation ends, also with an error.
    OperationCallback callback;

protected:
    AssetBundleLoadOperation(std::string bundleName, OperationCallback onEnd)
        : callback(std::move(onEnd)), m_AssetBundleName(std::move(bundleName)) {}

    /// Empty while it loads, and with an error once it cannot come any more.
    Ref<AssetBundle> FindBundle();
    /// The result of a step: true while the operation goes on; at its end the callback runs.
    bool Continue();
    /// Takes the cause of an error as the error is seen: the manager forgets both once the step has ended.
    void KeepWhy();

    std::string m_AssetBundleName;
    ErrorType m_DownloadingError = ErrorType::None;
    Cause m_Why;
    Ref<SceneOperation> m_asyncOperation;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive, bool allowActivation)
        : AssetBundleLoadOperation(std::move(bundleName), nullptr), m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive), m_allowSceneActivation(allowActivation) {}

    bool Update() override;
    /// With the activation held back, as soon as the scene is built.
    bool IsDone() const override;
    ErrorType GetError() const override;
    Cause Why() const override;

    const std::string& GetLevelName() const { return m_LevelName; }
    bool IsAdditive() const { return m_IsAdditive; }
    bool allowSceneActivation() const { return m_allowSceneActivation; }

private:
    std::string m_LevelName;
    bool m_IsAdditive;
    bool m_allowSceneActivation;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName, const TypeInfo& type,
                                  OperationCallback onEnd)
        : AssetBundleLoadOperation(std::move(bundleName), std::move(onEnd)), m_AssetName(std::move(assetName)),
          m_Type(type) {}

    const std::string& assetName() const { return m_AssetName; }
    const TypeInfo& type() const { return m_Type; }
    /// Empty until done.
    const std::vector<Ref<Asset>>& GetAllAsset() const { return m_Assets; }
    template <class T>
    Ref<T> GetAsset() const {
        return m_Assets.empty() ? nullptr : AssetAs<T>(m_Assets.front());
    }

protected:
    std::string m_AssetName;
    const TypeInfo& m_Type;
    std::vector<Ref<Asset>> m_Assets;
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    using AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation;

    bool Update() override;
    bool IsDone() const override { return m_IsTaken || IsError(); }

protected:
    /// Fills m_Assets. The bundle has unpacked them on a worker already.
    virtual void Take(AssetBundle& bundle);

private:
    bool m_IsTaken = false;
};

/// Also gives what belongs to the named asset: a picture's texture.
class AssetBundleLoadSubAssetOperationFull : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;

private:
    void Take(AssetBundle& bundle) override;
};

/// Hands its asset to the manager as the table of dependencies.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;

private:
    void Take(AssetBundle& bundle) override;
};

class AssetBundleLoadAssetOperationDownloadOnly : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperationDownloadOnly(std::string bundleName, OperationCallback onEnd)
        : AssetBundleLoadOperation(std::move(bundleName), std::move(onEnd)) {}

    bool Update() override;
    bool IsDone() const override { return m_isDownloaded || IsError(); }

private:
    bool m_isDownloaded = false;
};

/// Serves the given objects without a bundle.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(std::vector<Ref<Asset>> simulatedObjects = {})
        : AssetBundleLoadAssetOperation("", "", Asset::StaticType(), nullptr) {
        m_Assets = std::move(simulatedObjects);
    }

    bool Update() override { return Continue(); }
    bool IsDone() const override { return true; }
};
using AssetBundleLoadAssetOperationDownloadOnlySimulation = AssetBundleLoadAssetOperationSimulation;
