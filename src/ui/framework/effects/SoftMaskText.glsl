// A text faded by the alpha of a mask sprite. _TextRect is the text's rectangle in the space of _Min and _Max.
//! shader UI/SoftMaskText
//! queue 3000

//! include SoftMaskStages.glsl
