//! pass
//! blend SrcAlpha OneMinusSrcAlpha Add Add
//! depth LessEqual Off

//! vertex
uniform vec4 _TextRect;
uniform vec4 _Min;
uniform vec4 _Max;
out vec2 v_InMask;

void main() {
    PlainVertex();
    v_InMask = (_TextRect.xy + a_SecondUV * _TextRect.zw - _Min.xy) / max(_Max.xy - _Min.xy, 1e-6);
}

//! fragment
uniform sampler2D _MainTex;
uniform sampler2D _AlphaMask;
uniform vec4 _MaskAtlasUV;
uniform float _CutOff;
in vec2 v_InMask;

vec4 Shade() {
    float mask = texture(_AlphaMask, _MaskAtlasUV.xy + v_InMask * _MaskAtlasUV.zw).a;
    bool shown = v_InMask == clamp(v_InMask, 0.0, 1.0) && mask >= _CutOff;
    return texture(_MainTex, v_UV) * v_Color * vec4(1.0, 1.0, 1.0, shown ? mask : 0.0);
}
