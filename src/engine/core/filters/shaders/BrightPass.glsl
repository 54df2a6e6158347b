//! shader Hidden/Corvel/CorvelBrightPassFilterShader

// A fixed threshold.
//! pass
// A threshold relative to the adapted luminance.
//! pass

//! fragment
uniform sampler2D _MainTex;
uniform sampler2D _LuminunceTex;
uniform float _BloomKeyValue;

// The cut is rounded over this much brightness, so that plain white still glows a little at a threshold of 1.
const float Knee = 0.25;

vec4 Shade() {
    float threshold = _BloomKeyValue;
#if PASS == 1
    threshold *= texture(_LuminunceTex, vec2(0.5)).r;
#endif
    vec3 excess = texture(_MainTex, v_UV).rgb - threshold;
    vec3 rounded = clamp(excess + Knee, 0.0, 2.0 * Knee);
    return vec4(max(excess, rounded * rounded / (4.0 * Knee)), 1.0);
}
