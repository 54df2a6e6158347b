/*
 * Gathers compile-time constants, among them the id that stands for none and the numbers that
 * render queues are computed from.
 */
#pragma once

/// The constants of the engine library.
namespace CorvelDefs {

inline constexpr int CORVEL_INVALID_ID = -1;

inline constexpr int USABLE_NUM_OF_ADDITIONAL_TEXTURE = 1;
// Stage 2 with order 10 starts from 2 * 125 + 10 = 260; orders 0 to 124 fit in a stage.
inline constexpr int STRIDE_FROM_RENDERSTAGE_TO_RENDERQUEUE = 125;
inline constexpr int OFFSET_TO_ALPHA_RENDERQUEUE = 1;

inline constexpr int JOB_QUEUE_THREAD_NUM = 2;
inline constexpr int JOB_QUEUE_JOB_MAX = 100;
inline constexpr int JOB_QUEUE_MASK_BIT_FLAG_NUM = 16;

inline constexpr int WWW_QUEUE_MASK_BIT_FLAG_NUM = 16;
inline constexpr int WWW_MAX_CONCURRENT_CONNECTION = 10;
inline constexpr int WWW_MAX_REQUEST_PARAM = 100;
inline constexpr int WWW_POST_TYPE_NONE = 0;
inline constexpr int WWW_POST_TYPE_REQUEST_CRYPT = 1;

// Floats near 1000 lie about 6e-5 apart, so there the two smallest tolerances amount to exact
// equality.
inline constexpr float F_EPSILON6 = 1e-6f;
inline constexpr float F_EPSILON5 = 1e-5f;
inline constexpr float F_EPSILON4 = 1e-4f;
inline constexpr float F_EPSILON3 = 1e-3f;

/// In metres per second squared.
inline constexpr float CORVEL_GRAVITY = 9.80665f;

} // namespace CorvelDefs
