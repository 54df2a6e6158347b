// A pass whose state CorvelShaderUtility drives. Alpha-blended and two-sided until it is told otherwise.
//! default _BlendMode 1
//! default _BlendSrc 5
//! default _BlendDst 10
//! default _DepthTest 4
//! default _StencilReadMask 255
//! default _StencilWriteMask 255

//! pass
//! blend _BlendSrc _BlendDst _BlendOpColor _BlendOpAlpha
//! depth _DepthTest _DepthWrite
//! offset _DepthOffsetFactor _DepthOffsetUnits
//! cull _CullMode
//! stencil _StencilComp _Stencil _StencilOp _StencilOpFail _StencilOpZFail _StencilReadMask _StencilWriteMask
