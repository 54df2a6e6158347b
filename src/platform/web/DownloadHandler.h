#pragma once

#include <cstdint>
#include <span>

/// Takes the body of a WebRequest as it arrives, in place of the request's own buffer.
/// Called from WebRequest::IsDone, on the caller's thread.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// Before the first data, and only when the server announces a length.
    virtual void ReceiveContentLength(int64_t /*length*/) {}
    /// False aborts the request.
    virtual bool ReceiveData(std::span<const uint8_t> data) = 0;
    /// After the last data of a body that arrived whole.
    virtual void CompleteContent() {}
};
