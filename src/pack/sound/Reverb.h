#pragma once

struct Signal;

/// Places a stereo signal in a warm hall and lengthens it by the hall's tail. `amount`, from 0 to 1, sets both
/// how loud the hall is and how long it rings.
void AddReverb(Signal& signal, float amount);
