// The stock core (--core, by its part number) and the material (--material,
// or the core's own), and the saturation flux density a request judges its
// rows by: as given, else the material's at 100 C, else at 25 C. The awkward
// cases: an unknown name is told with the five nearest, and a material with
// no saturation on record leaves the rows silent about it, with a note.
#pragma once

#include <string>

#include "arguments/reading.h"

namespace ballast {

// Finds the core and the material; "" or the message.
std::string readCoreAndMaterial(Reading& r);

// Sets r.request.Bsat and its basis, or leaves a note that none is known.
void chooseBsat(Reading& r);

}  // namespace ballast
