// A model over its own back faces, pushed out along the normals.
//! shader Corvel/OutlinedModel
//! queue 3000
//! keywords _OTLINETYPE_MULBASECOLOR
//! default _OutlineColor 0 0 0 1
//! default _OutlineBlendMode 1
//! default _OutlineBlendSrc 5
//! default _OutlineBlendDst 10
//! default _OutlineStencilReadMask 255
//! default _OutlineStencilWriteMask 255

//! pass
//! when _OutlineWidth
//! blend _OutlineBlendSrc _OutlineBlendDst _OutlineBlendOpColor _OutlineBlendOpAlpha
//! depth _DepthTest _DepthWrite
//! cull Front
//! stencil _OutlineStencilComp _OutlineStencil _OutlineStencilOp _OutlineStencilOpFail _OutlineStencilOpZFail _OutlineStencilReadMask _OutlineStencilWriteMask

#if PASS == 0
#define OUTLINE
#endif

//! include MaterialPass.glsl
//! include ModelSurface.glsl
