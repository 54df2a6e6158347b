// Put before every fragment stage, which defines Shade.
uniform vec3 u_Eye;
uniform vec2 u_TargetSize;

in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;

vec4 Shade();

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

void main() {
    o_Color = Shade();
#ifdef ALPHA_CLIP
    if (o_Color.a < 0.5 / 255.0) discard;
#endif
}
