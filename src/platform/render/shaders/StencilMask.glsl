//! shader Platform/StencilMask
//! queue 3000
//! default _Color 1 1 1 1
//! default _Stencil 255
//! default _StencilComp 8
//! default _StencilOp 2
//! default _StencilReadMask 255
//! default _StencilWriteMask 255

//! pass
//! blend SrcAlpha OneMinusSrcAlpha Add Add
//! depth LessEqual Off
//! stencil _StencilComp _Stencil _StencilOp _StencilOpFail _StencilOpZFail _StencilReadMask _StencilWriteMask

//! vertex
uniform vec4 _Color;

void main() {
    PlainVertex();
    v_Color *= _Color;
}

//! fragment
uniform sampler2D _MainTex;

// The picture's own alpha draws the outline, so that a mask tinted clear still writes its whole shape.
const float INSIDE = 0.5;

vec4 Shade() {
    vec4 picture = texture(_MainTex, v_UV);
    if (picture.a < INSIDE) discard;
    return picture * v_Color;
}
