// A core material's loss fit as the thermal room uses it: the model and the
// coefficients of its row in data/core_materials.csv, unchanged.
#pragma once

#include "cores/core_materials.h"
#include "thermal/core_loss.h"

namespace ballast {

inline CoreLossFit lossFitOf(const CoreMaterial& m) {
    return {m.lossModel, m.lossK, m.lossAlpha, m.lossBeta, m.lossA, m.lossB, m.lossC, m.lossD, m.lossFMinHz, m.lossFMaxHz};
}

}  // namespace ballast
