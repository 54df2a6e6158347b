//! shader Hidden/Corvel/CorvelBloomShader
//! keywords _GAUSSFILTERTYPE_X7

// Across.
//! pass
// Up and down.
//! pass

//! fragment
uniform sampler2D _MainTex;
uniform float _BloomOffset;

// The offset is in pixels of the camera's image, and the blur runs at a quarter of that size.
const float BlurScale = 0.25;

vec4 Pair(vec2 offset) {
    return texture(_MainTex, v_UV + offset) + texture(_MainTex, v_UV - offset);
}

vec4 Shade() {
    vec2 stride = (PASS == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0)) * _BloomOffset * BlurScale / u_TargetSize;
    vec4 centre = texture(_MainTex, v_UV);
#ifdef _GAUSSFILTERTYPE_X7
    return (20.0 * centre + 15.0 * Pair(stride) + 6.0 * Pair(2.0 * stride) + Pair(3.0 * stride)) / 64.0;
#else
    return (6.0 * centre + 4.0 * Pair(stride) + Pair(2.0 * stride)) / 16.0;
#endif
}
