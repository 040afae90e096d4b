// The request of a search over the catalogue: the line's quantities alone
// (the search chooses the core, the gap and the wire, so the options that
// would give them are refused), its filters, its ranking and how many it
// shows. The awkward case: a design whose inductance is not a finite number
// above 0 has no core worth trying, and is refused before any is.
#pragma once

#include <string>

#include "arguments/reading.h"
#include "trials/search_request.h"

namespace ballast {

// Completes r.request for a search; "" or the message.
std::string finishSearch(Reading& r, SearchRequest& search);

// "" when no option that only a search takes was given; else the message
// about the first.
std::string searchOnlyGiven(const Reading& r);

}  // namespace ballast
