//! shader Corvel/Model
//! queue 3000
//! include MaterialPass.glsl
//! include ModelSurface.glsl
