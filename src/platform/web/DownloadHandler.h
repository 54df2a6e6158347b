#pragma once

#include <cstdint>
#include <span>

/// Takes the body of a WebRequest as it arrives, in place of the request's own buffer.
/// Called on the network's thread, one call at a time, and never after the request's IsDone is true: a handler reaches
/// nothing of the game's, and what it shares with the frame before then it guards itself. It is destroyed on either
/// thread.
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
