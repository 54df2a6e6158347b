// An image faded by the alpha of a mask sprite. _Min and _Max are the mask's corners, from 0 to 1 across the image.
//! shader UI/SoftMask
//! queue 3000
//! default _TextRect 0 0 1 1

//! include SoftMaskStages.glsl
