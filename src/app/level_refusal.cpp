/*
 * Picks the reason out of a refusal event, with a stock text when "problem" is absent, empty or
 * not text.
 */
#include "app/level_refusal.h"

#include <variant>

namespace tf::app {

std::string RefusalOf(const trace::Event& e) {
    if (e.name != kLevelRefused) return "";
    const trace::Value* problem = e.Find("problem");
    const auto* text = problem ? std::get_if<std::string>(&problem->get()) : nullptr;
    return text && !text->empty() ? *text : "the map cannot be played";
}

}  // namespace tf::app
