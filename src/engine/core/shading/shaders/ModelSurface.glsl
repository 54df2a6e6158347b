// The surface of models and particles. A material pays only for the keywords that it switches on.
//! keywords _SHADINGTYPE_BLINNPHONG _SHADINGTYPE_TOON _USING_ALPHATEST_ENABLE _USING_FOG_ENABLE
//! keywords _USING_ALBEDO_TEXTURE_NONE _USING_ALBEDO_TEXTURE_LAYER _USING_HALFACCURACY_COLOR_ENABLE
//! keywords _USING_NORMAL_TEXTURE_SINGLE _USING_NORMAL_TEXTURE_LAYER _USING_ADDITIONAL0_TEXTURE_SINGLE
//! keywords _USING_SPECULAR_TEXTURE_SINGLE _USING_SPECULAR_TEXTURE_LAYER
//! default _MeshColor 1 1 1 1
//! default _HDRFactor 1
//! default _AlphaTestRefValue 0.01
//! default _MatColor_Albedo 1 1 1 1
//! default _MatColor_AlbedoLayer 1 1 1 1
//! default _MatColor_Specular 0.3 0.3 0.3 1
//! default _LayerColorBlendMode_Albedo 1
//! default _LayerAlphaBlendMode_Albedo 1
//! default _LayerColorBlendMode_Normal 1
//! default _LayerColorBlendMode_Specular 1
//! default _FogColor 0.85 0.9 1 1
//! default _FogRange 20 200

#if (defined(_SHADINGTYPE_BLINNPHONG) || defined(_SHADINGTYPE_TOON)) && !defined(OUTLINE)
#define LIT
#endif

#ifdef _USING_ALBEDO_TEXTURE_LAYER
VARYING vec2 v_LayerUV;
#endif
#if defined(LIT) || defined(_USING_FOG_ENABLE)
VARYING vec3 v_WorldPosition;
#endif
#ifdef LIT
VARYING vec3 v_Normal;
VARYING vec2 v_MeshUV;
#endif

//! vertex
uniform mat4 _UVMatrix_Albedo;
uniform mat4 _UVMatrix_AlbedoLayer;
uniform vec4 _MeshColor;
uniform vec4 _MatColor_Albedo;
uniform float _HDRFactor;
uniform float _OutlineWidth;
uniform float _OutlineOffset;
uniform vec3 u_Forward;

const float OutlineUnit = 0.01; // Widths are authored in centimetres.

void main() {
    PlainVertex();
    v_UV = (_UVMatrix_Albedo * vec4(a_UV, 0.0, 1.0)).xy;
    v_Color *= _MeshColor * _MatColor_Albedo;
    v_Color.rgb *= _HDRFactor;
#ifdef _USING_HALFACCURACY_COLOR_ENABLE
    v_Color.rgb *= 2.0;
#endif
#ifdef _USING_ALBEDO_TEXTURE_LAYER
    v_LayerUV = (_UVMatrix_AlbedoLayer * vec4(a_UV, 0.0, 1.0)).xy;
#endif
#if defined(LIT) || defined(_USING_FOG_ENABLE)
    v_WorldPosition = WorldPosition();
#endif
#ifdef LIT
    v_Normal = mat3(u_Model) * a_Normal;
    v_MeshUV = a_UV;
#endif
#ifdef OUTLINE
    vec3 pushedOut = (u_Model * vec4(a_Position + a_Normal * _OutlineWidth * OutlineUnit, 1.0)).xyz;
    gl_Position = u_ViewProjection * vec4(pushedOut + u_Forward * _OutlineOffset, 1.0);
#endif
}

//! fragment
uniform sampler2D _Texture_Albedo;
uniform sampler2D _Texture_AlbedoLayer;
uniform vec4 _MatColor_AlbedoLayer;
uniform int _LayerColorBlendMode_Albedo;
uniform int _LayerAlphaBlendMode_Albedo;
uniform int _BlendMode;
uniform float _AlphaTestRefValue;
uniform vec4 _OutlineColor;
uniform vec4 _FogColor;
uniform vec2 _FogRange;

// The numbers of eBlendMode.
const int BlendAdd = 2, BlendSub = 3, BlendNegative = 4, BlendSrcOne = 5, BlendDstOne = 6, BlendMul = 7;

vec3 BlendLayer(vec3 base, vec4 layer, int mode) {
    if (mode == BlendAdd) return base + layer.rgb * layer.a;
    if (mode == BlendSub) return max(base - layer.rgb * layer.a, 0.0);
    if (mode == BlendMul) return base * layer.rgb;
    if (mode == BlendSrcOne) return layer.rgb;
    if (mode == BlendDstOne) return base;
    return mix(base, layer.rgb, layer.a);
}

float BlendLayerAlpha(float base, float layer, int mode) {
    if (mode == BlendAdd) return min(base + layer, 1.0);
    if (mode == BlendSub) return max(base - layer, 0.0);
    if (mode == BlendMul) return base * layer;
    if (mode == BlendSrcOne) return layer;
    if (mode == BlendDstOne) return base;
    return layer + base * (1.0 - layer);
}

vec4 Albedo() {
#ifdef _USING_ALBEDO_TEXTURE_NONE
    return vec4(1.0);
#else
    vec4 color = texture(_Texture_Albedo, v_UV);
#ifdef _USING_ALBEDO_TEXTURE_LAYER
    vec4 layer = texture(_Texture_AlbedoLayer, v_LayerUV) * _MatColor_AlbedoLayer;
    color.rgb = BlendLayer(color.rgb, layer, _LayerColorBlendMode_Albedo);
    color.a = BlendLayerAlpha(color.a, layer.a, _LayerAlphaBlendMode_Albedo);
#endif
    return color;
#endif
}

#ifdef LIT
//! include ModelLighting.glsl
#endif

vec4 Shade() {
    vec4 color = Albedo() * v_Color;
#ifdef _USING_ALPHATEST_ENABLE
    if (color.a < _AlphaTestRefValue) discard;
#endif
#if defined(OUTLINE) && defined(_OTLINETYPE_MULBASECOLOR)
    color *= _OutlineColor;
#elif defined(OUTLINE)
    color = vec4(_OutlineColor.rgb, _OutlineColor.a * color.a);
#elif defined(LIT)
    color.rgb = Light(color.rgb);
#endif
#ifdef _USING_FOG_ENABLE
    float fog = smoothstep(_FogRange.x, _FogRange.y, distance(v_WorldPosition, u_Eye));
    color.rgb = mix(color.rgb, _FogColor.rgb, fog * _FogColor.a);
#endif
#ifndef OUTLINE
    // The factors of these two modes do not weigh the colour by its alpha, so a transparent pixel would still show.
    if (_BlendMode == BlendMul) color.rgb = mix(vec3(1.0), color.rgb, color.a);
    if (_BlendMode == BlendNegative) color.rgb *= color.a;
#endif
    return color;
}
