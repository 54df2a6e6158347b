//! shader Platform/Sprite
//! queue 3000
//! default _StencilReadMask 255
//! default _StencilWriteMask 255

//! pass
//! blend SrcAlpha OneMinusSrcAlpha Add Add
//! depth LessEqual Off
//! stencil _StencilComp _Stencil _StencilOp _StencilOpFail _StencilOpZFail _StencilReadMask _StencilWriteMask

//! include Textured.glsl
