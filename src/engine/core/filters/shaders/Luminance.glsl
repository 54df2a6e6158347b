// Measures a picture: red carries the mean luminance and green the greatest.
//! shader Hidden/Corvel/CorvelLuminunceShader

// From colour to luminance.
//! pass
// Halves the size.
//! pass
// Moves the adapted value towards the one just measured.
//! pass

//! fragment
uniform sampler2D _MainTex;
uniform sampler2D _CurTex;
uniform vec4 _AdaptParams; // rate, least, greatest

vec2 Quarter(float x, float y) {
    return texture(_MainTex, v_UV + vec2(x, y) * 0.25 / u_TargetSize).rg;
}

vec4 Shade() {
#if PASS == 0
    vec2 measure = vec2(Luminance(texture(_MainTex, v_UV).rgb));
#elif PASS == 1
    vec2 a = Quarter(-1.0, -1.0), b = Quarter(1.0, -1.0), c = Quarter(-1.0, 1.0), d = Quarter(1.0, 1.0);
    vec2 measure = vec2((a.r + b.r + c.r + d.r) / 4.0, max(max(a.g, b.g), max(c.g, d.g)));
#else
    vec2 measure = mix(texture(_MainTex, vec2(0.5)).rg, texture(_CurTex, vec2(0.5)).rg, _AdaptParams.x);
    measure = min(max(measure, _AdaptParams.y), _AdaptParams.z);
#endif
    return vec4(measure, 0.0, 1.0);
}
