// The lattice of a signed distance field, in world space.
uniform vec3 g_Origin;
uniform float g_CellSize;
uniform int g_NumCellsX;
uniform int g_NumCellsY;
uniform int g_NumCellsZ;

// Distances are known within this many cells of the surface. All others are kFar, or -kFar inside the mesh.
const float kBandCells = 2.0;
const float kFar = 1e30;

ivec3 gridSize() { return ivec3(g_NumCellsX, g_NumCellsY, g_NumCellsZ); }
int cellIndex(ivec3 cell) { return (cell.z * g_NumCellsY + cell.y) * g_NumCellsX + cell.x; }
