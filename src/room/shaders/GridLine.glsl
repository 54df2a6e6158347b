// Flat colour for the grid and the placement marks.
//! shader Room/GridLine
//! queue 3000
//! default _Color 1 1 1 0.5

//! pass
//! blend SrcAlpha OneMinusSrcAlpha Add Add
//! depth LessEqual Off

//! fragment
uniform vec4 _Color;

vec4 Shade() {
    return _Color * v_Color;
}
