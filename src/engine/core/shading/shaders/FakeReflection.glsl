// Light that runs over a frame: rays that turn about the centre and a band that slides across. The main texture's
// alpha says where the frame is.
//! shader CorvelExt/FakeReflection
//! queue 3000
//! keywords _USING_RADIALROT_REFLECTION_ENABLE _USING_RADIALROT_TEXCOLOR_ENABLE _USING_RADIALROT_DIVIDE_ENABLE
//! keywords _USING_SLIDEDSLOPE_REFLECTION_ENABLE _USING_SLIDEDSLOPE_DIVIDE_ENABLE _USING_SLIDEDSLOPE_TEXTURE_ENABLE
//! keywords _USING_COOKTORRANCE_ENABLE _USING_COOKTORRANCE_TEXALPHA_ENABLE _USING_FADE_IN_OUT
//! include MaterialPass.glsl

// The place in the graphic's rectangle, from its centre: a sliced frame's own coordinates are uneven.
VARYING vec2 v_Place;

//! vertex
void main() {
    PlainVertex();
    v_Place = a_SecondUV - 0.5;
}

//! fragment
uniform sampler2D _MainTex;
uniform sampler2D _MainTex_SlopeMask;
uniform vec4 _MeshColor;
uniform float _HDRFactor;

uniform vec4 _RadialRotWorkParam; // turns made, fade, degrees between rays
uniform float _RadialRotWidthRate;
uniform float _RadialRotDegreeOffset;
uniform float _RadialRotLightIntensity;
uniform float _RadialRotDivideNum;
uniform vec4 _RadialRotColor;

uniform vec4 _SlideSlopeWorkParam; // way made, direction x, direction y, fade
uniform float _SlideSlopeWidthRate;
uniform float _SlideSlopeLightIntensity;
uniform float _SlideSlopeDivideNum;
uniform vec4 _SlideSlopeColor;

uniform float _Roughness;
uniform float _FresnelReflectance;
uniform vec4 _FakeEyeDir;

const float Tiny = 0.0001;

// 1 in the middle of a beam, 0 from its edge on.
float Beam(float offset, float halfWidth) {
    return 1.0 - smoothstep(0.0, max(halfWidth, Tiny), abs(offset));
}

// Splits a beam by dark lines along its length.
float Divided(float offset, float halfWidth, float divisions) {
    float across = offset / max(halfWidth, Tiny) * 0.5 + 0.5;
    return mix(0.4, 1.0, abs(sin(radians(180.0) * across * (divisions + 1.0))));
}

float Fade(float factor) {
#ifdef _USING_FADE_IN_OUT
    return factor;
#else
    return 1.0;
#endif
}

vec3 RadialLight(vec2 place, vec3 frameColor) {
    float angle = degrees(atan(place.x, place.y)) - _RadialRotDegreeOffset - _RadialRotWorkParam.x * 360.0;
    float offset = fract(angle / max(_RadialRotWorkParam.z, Tiny) + 0.5) - 0.5;
    float light = Beam(offset, _RadialRotWidthRate * 0.5);
#ifdef _USING_RADIALROT_DIVIDE_ENABLE
    light *= Divided(offset, _RadialRotWidthRate * 0.5, _RadialRotDivideNum);
#endif
    vec3 color = _RadialRotColor.rgb * _RadialRotColor.a;
#ifdef _USING_RADIALROT_TEXCOLOR_ENABLE
    color *= frameColor;
#endif
    return color * light * _RadialRotLightIntensity * Fade(_RadialRotWorkParam.y);
}

vec3 SlopeLight(vec2 place) {
    // The band starts and ends just outside the corners.
    float reach = 0.5 * (abs(_SlideSlopeWorkParam.y) + abs(_SlideSlopeWorkParam.z)) + _SlideSlopeWidthRate;
    float offset = dot(place, _SlideSlopeWorkParam.yz) - mix(reach, -reach, _SlideSlopeWorkParam.x);
    float light = Beam(offset, _SlideSlopeWidthRate);
#ifdef _USING_SLIDEDSLOPE_DIVIDE_ENABLE
    light *= Divided(offset, _SlideSlopeWidthRate, _SlideSlopeDivideNum);
#endif
    return _SlideSlopeColor.rgb * _SlideSlopeColor.a * light * _SlideSlopeLightIntensity * Fade(_SlideSlopeWorkParam.w);
}

// How strongly the frame, taken as a shallow dome lit from the front, mirrors the light into the fake eye.
float CookTorrance(vec2 place, float roughness) {
    vec3 normal = normalize(vec3(place, -1.0));
    vec3 toEye = normalize(_FakeEyeDir.xyz);
    vec3 toLight = vec3(0.0, 0.0, -1.0);
    vec3 halfway = normalize(toEye + toLight);
    float nh = max(dot(normal, halfway), Tiny), nv = max(dot(normal, toEye), Tiny), vh = max(dot(toEye, halfway), Tiny);
    float spread = max(roughness * roughness, Tiny) * nh * nh;
    float facets = exp((nh * nh - 1.0) / spread) / (4.0 * spread * nh * nh + Tiny);
    float shadowing = min(1.0, 2.0 * nh * min(nv, dot(normal, toLight)) / vh);
    float fresnel = mix(_FresnelReflectance, 1.0, pow(1.0 - min(vh, 1.0), 5.0));
    return facets * shadowing * fresnel / nv;
}

vec4 Shade() {
    vec4 frame = texture(_MainTex, v_UV);
    vec3 light = vec3(0.0);
#ifdef _USING_RADIALROT_REFLECTION_ENABLE
    light += RadialLight(v_Place, frame.rgb) * frame.a;
#endif
#if defined(_USING_SLIDEDSLOPE_REFLECTION_ENABLE) && defined(_USING_SLIDEDSLOPE_TEXTURE_ENABLE)
    light += SlopeLight(v_Place) * texture(_MainTex_SlopeMask, v_UV).a;
#elif defined(_USING_SLIDEDSLOPE_REFLECTION_ENABLE)
    light += SlopeLight(v_Place) * frame.a;
#endif
#if defined(_USING_COOKTORRANCE_ENABLE) && defined(_USING_COOKTORRANCE_TEXALPHA_ENABLE)
    light *= CookTorrance(v_Place, _Roughness * frame.a);
#elif defined(_USING_COOKTORRANCE_ENABLE)
    light *= CookTorrance(v_Place, _Roughness);
#endif
    // The strength goes into alpha, so that unlit pixels are untouched under alpha blending as well as under adding.
    float strength = min(max(light.r, max(light.g, light.b)), 1.0);
    return vec4(light / max(strength, Tiny) * _HDRFactor, strength) * _MeshColor * v_Color;
}
