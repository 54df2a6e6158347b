#include "assets/bundles/FileDownloadHandler.h"

#include "assets/bundles/Utility.h"
#include "platform/device/Files.h"

#include <filesystem>

using AssetBundles::Utility;

FileDownloadHandler::FileDownloadHandler(const std::string& path) : m_path(path) {
    Files::CreateFolder(std::filesystem::path(path).parent_path());
    // Through Files, so that a write of the old file that the writer has not finished cannot put it back.
    if (Files::Exists(path) && !Files::Remove(path)) {
        Log::Warning("FileDownLoadHandler Old File Remove Exception : {0}. path:{1}", std::strerror(errno), path);
    }
    m_fs.open(path, std::ios::binary);
    if (!m_fs)
        Log::Warning("FileDownLoadHandler Create New File Exception : {0}. path:{1}", std::strerror(errno), path);
}

bool FileDownloadHandler::ReceiveData(std::span<const uint8_t> data) {
    const std::string_view chunk = Strings::AsText(data);
    // Flushed at once: this is the last call that can still report a full disk.
    if (!m_fs.is_open() || !(m_fs << chunk << std::flush))
        return false;
    m_offset += std::ssize(chunk);
    m_headers += chunk.substr(0, Utility::AssetBundleFileHeader - m_headers.size());
    return true;
}

void FileDownloadHandler::CompleteContent() {
    Dispose();
    // Written here rather than through Files: what a look found in the folder before may have changed.
    Files::CountChange(m_path);
    m_isAssetBundle = Utility::IsAssetbundle(Strings::AsBytes(m_headers));
}

float FileDownloadHandler::GetProgress() const {
    return m_length > 0 ? static_cast<float>(m_offset) / static_cast<float>(m_length) : 0;
}
