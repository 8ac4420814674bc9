/*
 * Holds the strings by which C++ code sets values, binds buffers and finds kernels and programs,
 * along with the arithmetic that turns a number of threads into a number of groups. A string has
 * to match its counterpart in the kernels letter for letter, so a rename must be made on both
 * sides.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/gpu/shader_values.h"

namespace pipkin {
// Code that destroys what copyProgram() returns must include compute_program.h, since unique_ptr
// cannot delete an incomplete type.
class ComputeProgram;
}

namespace pipkin::TuftwickGroomingTool {

// The names that the fur's classes and its kernels agree on.
namespace ShaderID {

// These cover plain values, such as CLUMP_Y_COORDINATES, which goes to Set(), as well as buffers,
// such as SOURCE_MESH, which goes to Bind().
inline constexpr ShaderName LOCAL_TO_WORLD_MATRIX = "localToWorldMatrix";
inline constexpr ShaderName OBJECT_ROTATION_MATRIX = "objectRotationMatrix";
inline constexpr ShaderName DELTA_TIME = "deltaTime";
inline constexpr ShaderName SOURCE_MESH = "sourceMesh";
inline constexpr ShaderName WIND_GUST = "WindGust";
inline constexpr ShaderName TIME = "time";
inline constexpr ShaderName WIND_STRENGTH = "WindStrength";
inline constexpr ShaderName EXTRA_SCALE = "extraScale";
inline constexpr ShaderName WIND_DIRECTION = "WindDirection";
inline constexpr ShaderName WIND_DISTORTION_MAP = "WindDistortionMap";
inline constexpr ShaderName COLLIDERS_COUNT = "CollidersCount";
inline constexpr ShaderName COLLIDER_BUFFER = "ColliderBuffer";
inline constexpr ShaderName CLUMP_POINTS_POSITION = "clumpPointsPosition";
inline constexpr ShaderName CLUMP_ATTRACTION_CURVE = "clumpAttractionCurve";
// A count, not a position: the number of rows of points along a guide.
inline constexpr ShaderName CLUMP_Y_COORDINATES = "clumpYCoordinates";
inline constexpr ShaderName LAYER_VERTEX_START_INDEX = "layerVertexStartIndex";
inline constexpr ShaderName LAYER_VERTICES_COUNT = "layerVerticesCount";
inline constexpr ShaderName FUR_MESH_BUFFER_STRIDE = "furMeshBufferStride";
inline constexpr ShaderName FUR_MESH_BUFFER = "furMeshBuffer";
inline constexpr ShaderName OBJECT_GLOBAL_SCALE = "objectGlobalScale";
inline constexpr ShaderName SOURCE_MESH_NORMAL_TO_STRAND_NORMAL_PERCENT =
    "sourceMeshNormalToStrandNormalPercent";
inline constexpr ShaderName MESH_INDEX_BUFFER = "meshIndexBuffer";
inline constexpr ShaderName TRIANGLES = "triangles";
inline constexpr ShaderName VISIBLE_TRIANGLES = "visibleTriangles";
inline constexpr ShaderName VISIBLE_TRIANGLES_READ = "visibleTrianglesRead";
inline constexpr ShaderName IS_FLIPPED_Y = "isFlippedY";
inline constexpr ShaderName VERTEX_BUFFER_STRIDE = "vertexBufferStride";
inline constexpr ShaderName CULL_MATRIX_MVP = "_CULL_MATRIX_MVP";
inline constexpr ShaderName WORLD_SPACE_CAMERA_POSITION = "worldSpaceCameraPosition";
inline constexpr ShaderName IS_FRUSTUM_CULLING_ENABLED = "isFrustumCullingEnabled";
inline constexpr ShaderName CAMERA_FAR_CLIP_PLANE = "cameraFarClipPlane";
inline constexpr ShaderName LOD_SKIP_STRANDS_COUNT = "lodSkipStrandsCount";
inline constexpr ShaderName KEYS = "Keys";
// The string is worded differently from the constant, so search the kernels for the string.
inline constexpr ShaderName NUM_VISIBLE_TRIANGLES_COUNT = "numberOfVisibleTriangles";
inline constexpr ShaderName TRIANGLES_COUNT = "trianglesCount";

inline constexpr std::string_view HAS_CLUMPS = "HAS_CLUMPS";
inline constexpr std::string_view IS_SKINNED_MESH = "IS_SKINNED_MESH";
inline constexpr std::string_view HAS_COLLIDERS = "HAS_COLLIDERS";

inline constexpr std::string_view UPDATE_FUR_MESH_KERNEL = "UpdateFurMeshKernel";
inline constexpr std::string_view UPDATE_CLUMPS_POSITION_KERNEL = "UpdateClumpsPositionKernel";

// Asset names without their folder: copyProgram() loads "MeshBakerFull" as "fur/MeshBakerFull".
inline constexpr std::string_view FUR_RENDERER_CS_NAME = "ProceduralFurSetup";
inline constexpr std::string_view MESH_BAKER_CS_NAME = "MeshBaker";
inline constexpr std::string_view MESH_BAKER_FULL_CS_NAME = "MeshBakerFull";

}  // namespace ShaderID

// How many groups cover a number of threads.
namespace CSThread {

// The size used for a dispatch has to be the one that its kernel declares. With a smaller kernel
// group some items would be left out, and with a larger one surplus threads would run.
inline constexpr int GROUP_SIZE = 256;
inline constexpr int GROUP_SIZE_EDITOR = 512;
inline constexpr int GROUP_SIZE_LARGE = 1024;

// Rounds up, so that a partly filled group is still run: with groups of 256, 0 threads need 0
// groups, 256 need 1 and 257 need 2. The group size must be positive, and the sum before the
// division must fit in an int.
constexpr int numGroups(int totalThreads, int groupSize) {
  return (totalThreads + groupSize - 1) / groupSize;
}
// For 600 threads this gives 3 groups, toCsGroupsEditor() 2 and toCsGroupsLarge() 1.
constexpr int toCsGroups(int totalThreads) { return numGroups(totalThreads, GROUP_SIZE); }
constexpr int toCsGroupsEditor(int totalThreads) { return numGroups(totalThreads, GROUP_SIZE_EDITOR); }
constexpr int toCsGroupsLarge(int totalThreads) { return numGroups(totalThreads, GROUP_SIZE_LARGE); }

}  // namespace CSThread

// A program of kernels/fur, with values and bindings of its own. One that is missing is logged and runs
// nothing.
std::unique_ptr<ComputeProgram> copyProgram(std::string_view name);

}  // namespace pipkin::TuftwickGroomingTool
