//! default _Color 1 1 1 1
//! default _HDRFactor 1

//! vertex
uniform vec4 _Color;
uniform float _HDRFactor;
uniform vec2 _MainTex_Offset;

// The colours are multiplied here: a software rasteriser pays for every operation on a pixel.
void main() {
    PlainVertex();
    v_UV += _MainTex_Offset;
    v_Color *= _Color * vec4(vec3(_HDRFactor), 1.0);
}

//! fragment
uniform sampler2D _MainTex;

vec4 Shade() {
    return texture(_MainTex, v_UV) * v_Color;
}
