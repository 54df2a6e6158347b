//! shader ProjDepend/ScrollDistortionShader
//! queue 3000
//! default _NoiseTextureParam 0 0 1 1
//! default _LevelTextureParam 0 0 1 1
//! include MaterialPass.glsl

//! fragment
uniform sampler2D _Texture_Albedo;
uniform sampler2D _Texture_Noise;
uniform sampler2D _Texture_Level;
uniform vec4 _NoiseTextureParam;
uniform vec4 _LevelTextureParam;
uniform float _DistortionLevel;

// A window holds the offset in x and y and the number of tiles in z and w.
vec4 SampleTiled(sampler2D picture, vec4 window) {
    return textureLod(picture, fract(v_UV * window.zw + window.xy), 0.0);
}

// Red shifts across and green upwards; mid grey is at rest.
vec4 Shade() {
    vec2 shift = SampleTiled(_Texture_Noise, _NoiseTextureParam).rg - 0.5;
    float level = _DistortionLevel * SampleTiled(_Texture_Level, _LevelTextureParam).r;
    return texture(_Texture_Albedo, v_UV + shift * level) * v_Color;
}
