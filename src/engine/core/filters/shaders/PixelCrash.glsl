// Breaks a picture into small squares that fly off. A pixel cannot be told where to go, only asked where it came
// from, so the squares are dealt into a few flocks with one velocity each, and every flock is traced back in turn.
//! shader Corvel/ProjDepend/PixelCrashShader
//! queue 3000
//! keywords _NORMALSHAPE_CIRCLE _INVERTMOVETONORMALDIR_ENABLE
//! include MaterialPass.glsl
// Captured pictures have their alpha multiplied in already.
//! default _BlendSrc 1
//! default _DepthTest 8
//! default _HDRFactor 1

//! fragment
uniform sampler2D _Texture_Albedo;
uniform sampler2D _Texture_Noise;
uniform vec4 _NoiseTextureParam; // offset, tiles
uniform float _ProgressRate;
uniform vec4 _ShapeArgment; // a point of the line and its normal, or the centre of the circle

// Velocities are ranges (least x, least y, greatest x, greatest y), in picture sizes per whole run. The "normal" ones
// have x along the shape and y along its normal.
uniform vec4 _FirstCommonVelocity;
uniform vec4 _FirstNormalVelocity;
uniform vec4 _Gravity;
uniform vec4 _NormalGravity;

uniform vec4 _BaseAddColor;
uniform vec4 _MulColor;
uniform vec4 _AddColor;
uniform float _HDRFactor;
uniform float _ChangeHDRFactor;
uniform float _ChangeThreshold; // the part of a square's flight over which it takes its flying colour
uniform float _FadeThreshold;   // the last part, over which it fades

const int Flocks = 4;
const float SquaresHigh = 150.0;
// Shares of the run, adding up to 1: the front crossing the picture, its raggedness, and one square's flight.
const float Sweep = 0.38, FlockDelay = 0.08, NoiseDelay = 0.04, Flight = 0.5;
const float Tiny = 0.0001;

float Hash(vec2 square) {
    vec3 mixed = fract((square.xyx + floor(_NoiseTextureParam.xyx * 256.0)) * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

vec2 NormalAt(vec2 place) {
#ifdef _NORMALSHAPE_CIRCLE
    vec2 normal = place - _ShapeArgment.xy;
#else
    vec2 normal = _ShapeArgment.zw;
#endif
    return normal / max(length(normal), Tiny);
}

// When the front reaches a place, from 0 to 1. Inverted, it runs against the normal.
float Turn(vec2 place, vec2 normal) {
    float away = min(abs(dot(place - _ShapeArgment.xy, normal)), 1.0);
#ifdef _INVERTMOVETONORMALDIR_ENABLE
    return 1.0 - away;
#else
    return away;
#endif
}

vec4 Paint(vec4 color, float flown) {
    vec3 resting = color.rgb * _HDRFactor + _BaseAddColor.rgb * color.a;
    vec3 flying = resting * _MulColor.rgb + _AddColor.rgb * _ChangeHDRFactor * color.a;
    float change = min(flown / max(_ChangeThreshold, Tiny), 1.0);
    float fade = clamp((1.0 - flown) / max(_FadeThreshold, Tiny), 0.0, 1.0);
    return vec4(mix(resting, flying, change), color.a) * fade;
}

vec4 FlockAt(int flock, float delay, vec2 normal) {
    float rank = float(flock) / float(Flocks - 1);
    vec2 pick = vec2(fract(0.4 + float(flock) * 0.27), rank);
    mat2 shapeAxes = mat2(normal.y, -normal.x, normal);
    vec2 velocity = mix(_FirstCommonVelocity.xy, _FirstCommonVelocity.zw, pick) +
                    shapeAxes * mix(_FirstNormalVelocity.xy, _FirstNormalVelocity.zw, pick) * vec2(0.5, 1.0);
    vec2 gravity = _Gravity.xy + shapeAxes * _NormalGravity.xy;

    // How long a square has flown depends on where it started, so the start is found by refining a guess.
    vec2 start = v_UV;
    float time = 0.0;
    for (int i = 0; i < 3; ++i) {
        time = max(_ProgressRate - delay - rank * FlockDelay - Turn(start, normal) * Sweep, 0.0);
        start = v_UV - (velocity + 0.5 * gravity * time) * time;
    }
    vec2 square = floor(start * SquaresHigh * vec2(u_TargetSize.x / u_TargetSize.y, 1.0));
    bool present = int(Hash(square) * float(Flocks)) == flock && start == clamp(start, 0.0, 1.0);
    return present ? Paint(textureLod(_Texture_Albedo, start, 0.0), time / Flight) : vec4(0.0);
}

vec4 Shade() {
    vec4 color = vec4(0.0);
    if (_ProgressRate <= 0.0) {
        color = Paint(textureLod(_Texture_Albedo, v_UV, 0.0), 0.0);
    } else if (_ProgressRate < 1.0) {
        vec2 noisePlace = fract(v_UV * _NoiseTextureParam.zw + _NoiseTextureParam.xy);
        float delay = textureLod(_Texture_Noise, noisePlace, 0.0).r * NoiseDelay;
        for (int flock = 0; flock < Flocks; ++flock) color += FlockAt(flock, delay, NormalAt(v_UV)) * (1.0 - color.a);
    }
    return color * vec4(v_Color.rgb * v_Color.a, v_Color.a);
}
