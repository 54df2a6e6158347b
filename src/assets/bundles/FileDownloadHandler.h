#pragma once

#include "platform/web/DownloadHandler.h"

#include <atomic>
#include <fstream>
#include <string>

/// Writes a download straight into a file, and tells from its first bytes whether it is a plain bundle.
class FileDownloadHandler : public DownloadHandler {
public:
    /// Replaces any file at `path`.
    explicit FileDownloadHandler(const std::string& path);

    void ReceiveContentLength(int64_t length) override { m_length = length; }
    /// False, which ends the download, when the bytes cannot be written.
    bool ReceiveData(std::span<const uint8_t> data) override;
    void CompleteContent() override;
    void Dispose() { m_fs.close(); }

    /// 0 when no length was announced. Also while the body arrives, on the network's thread.
    float GetProgress() const;
    /// Known once the content is complete.
    bool isAssetBundle() const { return m_isAssetBundle; }

private:
    std::string m_path;
    std::ofstream m_fs;
    std::atomic<int64_t> m_offset = 0;
    std::atomic<int64_t> m_length = 0;
    std::string m_headers;
    bool m_isAssetBundle = false;
};
