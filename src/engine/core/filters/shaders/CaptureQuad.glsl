// Lays a capture camera's texture, whose colours are already weighed by their alpha, over the picture.
//! shader Corvel/CaptureQuad
//! queue 3000

//! pass
//! blend One OneMinusSrcAlpha Add Add

//! fragment
uniform sampler2D _Texture_Albedo;

vec4 Shade() {
    return texture(_Texture_Albedo, v_UV) * vec4(v_Color.rgb * v_Color.a, v_Color.a);
}
