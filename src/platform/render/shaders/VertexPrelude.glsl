// Put before every vertex stage.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec2 a_SecondUV;
layout(location = 4) in vec3 a_Normal;
layout(location = 5) in vec4 a_Extra;

uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec4 u_Tint;

out vec2 v_UV;
out vec4 v_Color;

vec3 WorldPosition() {
    return (u_Model * vec4(a_Position, 1.0)).xyz;
}

// All that a shader without a vertex stage of its own does.
void PlainVertex() {
    gl_Position = u_ViewProjection * vec4(WorldPosition(), 1.0);
    gl_PointSize = 2.0;
    v_UV = a_UV;
    v_Color = a_Color * u_Tint;
}
