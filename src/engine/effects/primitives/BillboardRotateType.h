#pragma once

/// How billboards turn.
enum class eRotateType : uint8_t {
    /// As the camera does.
    BillboardXYZ,
    // Along the camera's view, with that axis of it left out.
    BillboardX,
    BillboardY,
    BillboardZ,
    // Fixed, across that axis.
    X,
    Y,
    Z,
    Max,
};
