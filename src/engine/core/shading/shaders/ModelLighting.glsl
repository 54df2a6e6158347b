// Scenes have no lights: lit materials share one key light from the upper left.
uniform sampler2D _Texture_Normal;
uniform sampler2D _Texture_NormalLayer;
uniform sampler2D _Texture_Specular;
uniform sampler2D _Texture_SpecularLayer;
uniform sampler2D _Texture_Additional0;
uniform mat4 _UVMatrix_Normal;
uniform mat4 _UVMatrix_NormalLayer;
uniform mat4 _UVMatrix_Specular;
uniform mat4 _UVMatrix_SpecularLayer;
uniform int _LayerColorBlendMode_Normal;
uniform int _LayerColorBlendMode_Specular;
uniform vec4 _MatColor_Specular;

const vec3 ToLight = vec3(-0.37, 0.74, -0.56);
const float Ambient = 0.6;
const float Shininess = 32.0;

vec4 SampleThrough(sampler2D picture, mat4 uvMatrix) {
    return texture(picture, (uvMatrix * vec4(v_MeshUV, 0.0, 1.0)).xy);
}

vec3 SurfaceNormal() {
    vec3 normal = normalize(v_Normal);
#if defined(_USING_NORMAL_TEXTURE_SINGLE) || defined(_USING_NORMAL_TEXTURE_LAYER)
    vec3 bump = SampleThrough(_Texture_Normal, _UVMatrix_Normal).rgb;
#ifdef _USING_NORMAL_TEXTURE_LAYER
    bump = BlendLayer(bump, SampleThrough(_Texture_NormalLayer, _UVMatrix_NormalLayer), _LayerColorBlendMode_Normal);
#endif
    // Meshes carry no tangents, so they are worked out from how position and coordinates change across the pixel.
    vec2 uvX = dFdx(v_MeshUV), uvY = dFdy(v_MeshUV);
    vec3 alongX = dFdx(v_WorldPosition), alongY = dFdy(v_WorldPosition);
    float handedness = uvX.x * uvY.y < uvY.x * uvX.y ? -1.0 : 1.0;
    vec3 tangent = normalize(alongX * uvY.y - alongY * uvX.y) * handedness;
    vec3 bitangent = normalize(alongY * uvX.x - alongX * uvY.x) * handedness;
    normal = normalize(mat3(tangent, bitangent, normal) * (bump * 2.0 - 1.0));
#endif
    return normal;
}

vec3 SpecularColor() {
    vec3 color = vec3(1.0);
#if defined(_USING_SPECULAR_TEXTURE_SINGLE) || defined(_USING_SPECULAR_TEXTURE_LAYER)
    color = SampleThrough(_Texture_Specular, _UVMatrix_Specular).rgb;
#endif
#ifdef _USING_SPECULAR_TEXTURE_LAYER
    color = BlendLayer(color, SampleThrough(_Texture_SpecularLayer, _UVMatrix_SpecularLayer),
                       _LayerColorBlendMode_Specular);
#endif
    return color * _MatColor_Specular.rgb;
}

vec3 Light(vec3 albedo) {
    vec3 normal = SurfaceNormal();
    float facing = dot(normal, ToLight);
#if defined(_SHADINGTYPE_TOON) && defined(_USING_ADDITIONAL0_TEXTURE_SINGLE)
    // The additional texture is the ramp from shadow to light.
    return albedo * texture(_Texture_Additional0, vec2(facing * 0.5 + 0.5, 0.5)).rgb;
#elif defined(_SHADINGTYPE_TOON)
    return albedo * mix(Ambient, 1.0, smoothstep(-0.02, 0.02, facing));
#else
    vec3 halfway = normalize(ToLight + normalize(u_Eye - v_WorldPosition));
    float highlight = pow(max(dot(normal, halfway), 0.0), Shininess);
    return albedo * mix(Ambient, 1.0, max(facing, 0.0)) + SpecularColor() * highlight;
#endif
}
