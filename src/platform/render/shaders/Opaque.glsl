//! shader Platform/Opaque

//! pass
//! depth LessEqual On
//! cull Back

//! include Textured.glsl
