#include "command_line/json_text.h"

#include <nlohmann/json.hpp>

#include "numbers/shortest_text.h"

namespace ballast {

void appendJsonString(std::string& out, std::string_view text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

void appendMember(std::string& out, std::string_view key, double value) {
    if (out.back() != '{') out += ',';
    appendJsonString(out, key);
    out += ':';
    appendShortest(out, value);
}

}  // namespace

void appendJsonInputs(std::string& out, const Request& request) {
    const Design& d = request.design;
    out += '{';
    appendMember(out, "voltage_V", d.V);
    appendMember(out, "current_A", d.I);
    appendMember(out, "frequency_Hz", d.freq);
    appendMember(out, "outside_in", d.Dout);
    appendMember(out, "inside_in", d.Din);
    appendMember(out, "area_in2", d.A);
    appendMember(out, "permeability", d.ur);
    if (request.Bsat) appendMember(out, "bsat_gauss", *request.Bsat);
    if (request.winding) appendMember(out, "max_fill_percent", request.winding->maxFillPercent);
    out += '}';
}

}  // namespace ballast
