#pragma once

#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "platform/device/Files.h"

/// The file of a bundle in the test's disk cache, to take away, damage and put back.
class InstalledBundle {
public:
    explicit InstalledBundle(std::string_view name)
        : m_Path(AssetBundles::Utility::GetFilePath(CorvelAssetBundlesUtilityExt::ToBundleHashName(name))),
          m_Bytes(Files::Read(m_Path).value()) {}

    const std::string& Path() const { return m_Path; }
    int64_t Size() const { return std::ssize(m_Bytes); }
    void Remove() const { std::filesystem::remove(m_Path); }
    void Damage() const { Write(Bytes(m_Bytes.begin(), m_Bytes.begin() + Size() / 2)); }
    void Restore() const { Write(m_Bytes); }

private:
    /// The file is a link into the build, which must not be written through.
    void Write(const Bytes& bytes) const {
        Remove();
        ASSERT_TRUE(Files::Write(m_Path, bytes));
    }

    std::string m_Path;
    Bytes m_Bytes;
};

inline std::string IconBundle(int cardID) {
    return Format("texture/charauiresource/charaicon/charaicon_{0}.cuast", cardID);
}
