// The order of the folders of src/, from the engine at the bottom to the executable at the top,
// and the check that every include points down it (or stays in its own folder).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tf::layers {

// Bottom first. docs/architecture.md draws the same order, top first.
const std::vector<std::string>& FolderOrder();

// One line per problem, "<file>:<line>: includes \"<path>\", but <folder> is above <folder>", or
// "<folder>/: not in the folder order" for a folder of `srcRoot` that the order does not place.
// File names are relative to `srcRoot`. Only quoted includes whose first part is a folder of
// `srcRoot` count.
std::vector<std::string> IncludeProblems(const std::filesystem::path& srcRoot);

}  // namespace tf::layers
