#pragma once
// Where the lines of the 3D model meet the canopy, both sides of the kite, each point named by the
// line of the cutting list sewn there ("A3", "B secondary 2"); and in cascade bridling which
// secondaries each primary carries.

#include <string>
#include <utility>
#include <vector>

#include "kite_mesh/kite_mesh.h"
#include "vrml_export/model_inputs.h"
#include "vrml_export/world_shapes.h"

namespace hxr4c {

struct AttachmentPoint {
    std::string line;
    MeshPoint at;  // metres, in the mesh's axes
};

struct Attachments {
    std::vector<AttachmentPoint> points;  // each line twice: as built, then its other side
    // Each primary's name and the secondaries it carries.
    std::vector<std::pair<std::string, std::vector<std::string>>> primaries;
};

Attachments attachments(const KiteWorld& world, const ModelInputs& in);

}  // namespace hxr4c
