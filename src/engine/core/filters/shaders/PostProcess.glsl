// The last step of a camera's colour pipeline. The passes differ in where the tone curve takes its white from.
//! shader Hidden/Corvel/CorvelPostProcessShader
//! keywords _ENABLETONECURVE_ENABLE _ENABLECONTRAST_ENABLE _ENABLEBRIGHTNESS_ENABLE _ENABLECHROMA_ENABLE
//! keywords _ENABLECOLORBLEND_ENABLE _ENABLEBLOOM_ENABLE
//! default _CorrectBlendColor 0 0 0 1

// A fixed white point.
//! pass
// The adapted mean luminance.
//! pass
// The adapted greatest luminance.
//! pass

//! fragment
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform sampler2D _AdaptedLuminunceTex;
uniform vec4 _ToneCurve_Param; // exposure, white-point scale, squared white point after scaling, scale
uniform float _Bloomintensity;
uniform float _CorrectContrastRate;
uniform float _CorrectBrightnessRate;
uniform float _CorrectChromaRate;
uniform float _CorrectBlendRate;
uniform vec4 _CorrectBlendColor;

const float Tiny = 0.0001;

// Rolls the highlights off so that the white point comes out as 1.
vec3 ToneCurve(vec3 color) {
    float scale = _ToneCurve_Param.w;
#if PASS == 1
    scale /= max(2.0 * texture(_AdaptedLuminunceTex, vec2(0.5)).r, Tiny);
#elif PASS == 2
    scale /= max(texture(_AdaptedLuminunceTex, vec2(0.5)).g, Tiny);
#endif
    color *= scale;
    return color * (1.0 + color / max(_ToneCurve_Param.z, Tiny)) / (1.0 + color);
}

// Every rate leaves the colour alone at 0.
vec4 Shade() {
    vec4 source = texture(_MainTex, v_UV);
    vec3 color = source.rgb;
#ifdef _ENABLEBLOOM_ENABLE
    color += texture(_BloomTex, v_UV).rgb * _Bloomintensity;
#endif
#ifdef _ENABLETONECURVE_ENABLE
    color = ToneCurve(color);
#endif
#ifdef _ENABLECONTRAST_ENABLE
    color = (color - 0.5) * (1.0 + _CorrectContrastRate) + 0.5;
#endif
#ifdef _ENABLEBRIGHTNESS_ENABLE
    color += _CorrectBrightnessRate;
#endif
#ifdef _ENABLECHROMA_ENABLE
    color = mix(vec3(Luminance(color)), color, 1.0 + _CorrectChromaRate);
#endif
#ifdef _ENABLECOLORBLEND_ENABLE
    color = mix(color, _CorrectBlendColor.rgb, _CorrectBlendRate);
#endif
    return vec4(color, source.a);
}
