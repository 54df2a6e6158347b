//! shader ProjDepend/ShadeOffShader
//! include MaterialPass.glsl

//! fragment
uniform sampler2D _Texture_Albedo;
uniform vec4 m_OffsetArray[16]; // x and y: the shift; w: the weight
uniform int m_OffsetArrayNum;

vec4 Shade() {
    vec4 sum = vec4(0.0);
    float weight = 0.0;
    for (int i = 0; i < m_OffsetArrayNum; ++i) {
        sum += textureLod(_Texture_Albedo, v_UV + m_OffsetArray[i].xy, 0.0) * m_OffsetArray[i].w;
        weight += m_OffsetArray[i].w;
    }
    return sum / max(weight, 0.0001);
}
