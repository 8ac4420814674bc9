#pragma once

#include <string>
#include <vector>

namespace pipkin::bake {

// Draws models of a content folder side by side, with their names and triangle counts, into a PNG file.
// A request is NAME[:CLIP[:PHASE]][@YAW[,PITCH[,ZOOM[,HEIGHT]]]]. A name that ends in * stands for all that
// begin so, and a clip without a phase for several moments of it. Throws std::exception.
void PreviewModels(const std::string& content_folder, const std::string& png,
                   const std::vector<std::string>& requests);

}  // namespace pipkin::bake
