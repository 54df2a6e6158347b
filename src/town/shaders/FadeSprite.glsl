// A captured picture over the whole screen, whatever the camera: the quad's corners are already in clip space.
//! shader Town/FadeSprite
//! queue 3000
//! default _Color 1 1 1 1

//! pass
//! blend SrcAlpha OneMinusSrcAlpha Add Add

//! vertex
void main() {
    PlainVertex();
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}

//! fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;

vec4 Shade() {
    return vec4(texture(_MainTex, v_UV).rgb, 1.0) * _Color;
}
