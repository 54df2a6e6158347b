//! shader Platform/Copy
//! pass

//! fragment
uniform sampler2D _MainTex;

vec4 Shade() {
    return texture(_MainTex, v_UV);
}
