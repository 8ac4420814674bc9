/*
 * Lays out pictures of models as tiles on one sheet and writes it as a PNG. ReadRecipes fills the
 * book and returns the names to choose from, and AddTiles turns each request into tiles with a
 * view. The number of tiles then sets the columns and the tile size, which the views need before
 * DrawModel can run. Each picture is labelled before it is blended onto the paper.
 */
#include "bake/models/preview.h"

#include <stb_easy_font.h>
#include <stb_image_write.h>

#include "bake/models/builder.h"
#include "bake/models/portrait.h"
#include "platform/base/files.h"

namespace pipkin::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestTile = 640;
constexpr int kMomentsOfAClip = 8;
constexpr Color kPaper = Color::Hex(0xcfe3ea);
// ReadRecipes strips this prefix from the names, and PreviewModels puts it back to look up a
// recipe.
constexpr std::string_view kKind = "models/";

struct Tile {
  std::string name;
  ModelView view;
};

// Returns the names of the models that get baked.
std::vector<std::string> ReadRecipes(const std::string& folder, RecipeBook& book) {
  std::vector<std::string> names;
  for (const std::string& file : Files::List(folder)) {
    if (file != kPaletteFile && !(RecipeBook::Holds(file) && file.starts_with(kKind))) continue;
    for (const std::string& path : book.Add(file, DataNode::Parse(Files::Read(folder + '/' + file), file))) {
      // Recipes whose key starts with an underscore stay in the book but cannot be requested.
      if (path.starts_with(kKind) && !book.Find(path)->Key().starts_with('_'))
        names.push_back(path.substr(kKind.size()));
    }
  }
  return names;
}

void AddTiles(const std::string& request, const std::vector<std::string>& names, std::vector<Tile>& tiles) {
  std::string rest = request;
  // Cuts the text at the mark and returns what followed. Without the mark the text stays whole and
  // the result is empty.
  const auto take_after = [](std::string& text, char mark) {
    const size_t at = std::min(text.find(mark), text.size());
    std::string after = text.substr(std::min(at + 1, text.size()));
    text.resize(at);
    return after;
  };
  // The camera is cut off first, then clip and phase: "fox:walk:0.25@90,10" gives "fox", "walk",
  // "0.25" and "90,10".
  const std::string camera = take_after(rest, '@');
  ModelView view{.clip = take_after(rest, ':')};
  const std::string phase = take_after(view.clip, ':');
  // Scanning stops at the first missing number, so the fields after it keep their defaults.
  std::sscanf(camera.c_str(), "%f,%f,%f,%f", &view.yaw, &view.pitch, &view.zoom, &view.focus.y);
  view.frame_whole_clip = !view.clip.empty() && phase.empty();

  const size_t before = tiles.size();
  for (const std::string& name : names) {
    if (rest.ends_with('*') ? !name.starts_with(rest.substr(0, rest.size() - 1)) : name != rest) continue;
    for (int moment = 0; moment < (view.frame_whole_clip ? kMomentsOfAClip : 1); ++moment) {
      // An empty phase reads as 0, so a whole clip shows 0, 0.125 and on to 0.875. A given phase
      // has only moment 0 and stays as it is.
      view.phase = std::strtof(phase.c_str(), nullptr) + static_cast<float>(moment) / kMomentsOfAClip;
      tiles.push_back({name, view});
    }
  }
  if (tiles.size() == before) throw std::invalid_argument(fmt::format("there is no model \"{}\"", rest));
}

void Label(std::vector<Color>& pixels, int width, std::string text) {
  // Must match the 16 bytes per vertex that stb_easy_font writes.
  struct Corner {
    float x, y, z;
    unsigned char colour[4];
  };
  std::vector<std::array<Corner, 4>> strokes(text.size() * 16);
  // The call returns the number of quads written, which trims the spare room.
  strokes.resize(stb_easy_font_print(3.0f, 3.0f, text.data(), nullptr, strokes.data(),
                                     strokes.size() * sizeof strokes[0]));
  for (const auto& stroke : strokes) {
    // Strokes are upright rectangles, so corners 0 and 2 bound them.
    for (int y = stroke[0].y; y < stroke[2].y; ++y) {
      for (int x = stroke[0].x; x < std::min<int>(stroke[2].x, width); ++x) pixels[y * width + x] = kBlack;
    }
  }
}

}  // namespace

void PreviewModels(const std::string& content_folder, const std::string& png,
                   const std::vector<std::string>& requests) {
  RecipeBook book;
  const std::vector<std::string> names = ReadRecipes(content_folder, book);
  std::vector<Tile> tiles;
  for (const std::string& request : requests) AddTiles(request, names, tiles);
  const int count = tiles.size();
  // Beyond 12 tiles, a row holds just the moments of one clip. 20 tiles give 8 columns of 200
  // pixels and 3 rows.
  const int columns = count <= 4 ? count : count <= 12 ? 4 : kMomentsOfAClip;
  const int side = std::min(kSheetWidth / columns, kLargestTile);
  const Int2 size = Int2(columns, (count + columns - 1) / columns) * side;

  // Adding a half rounds to the nearest byte, so 0.5 becomes 128.
  const auto bytes = [](const Color& colour) { return glm::u8vec3(Vec3(colour.Vector()) * 255.0f + 0.5f); };
  std::vector<glm::u8vec3> sheet(size.x * size.y, bytes(kPaper));
  std::map<std::string, Model> models;
  for (int index = 0; index < count; ++index) {
    auto& [name, view] = tiles[index];
    // Tiles of the same model, such as the moments of a clip, share one build.
    if (!models.contains(name)) models[name] = BuildModel(Recipe(book, std::string(kKind) + name));
    const Model& model = models[name];
    const Vec3 extent = BoundsOf(model.mesh).Size();
    view.size = Int2(side);
    std::vector<Color> pixels = DrawModel(model, view);
    Label(pixels, side,
          view.clip.empty() ? fmt::format("{}\n{} tris\n{:.2f} x {:.2f} x {:.2f}", name, model.mesh.size(),
                                          extent.x, extent.y, extent.z)
                            : fmt::format("{} {:.2f}", view.clip, view.phase));
    for (int pixel = 0; pixel < side * side; ++pixel) {
      // With 8 columns and a side of 200, tile 9 starts at 200, 200.
      const Int2 at = Int2(index % columns, index / columns) * side + Int2(pixel % side, pixel / side);
      sheet[at.y * size.x + at.x] = bytes(Lerp(kPaper, pixels[pixel], pixels[pixel].a));
    }
  }
  // A stride of 0 tells stb that the rows are packed without gaps.
  if (!stbi_write_png(png.c_str(), size.x, size.y, 3, sheet.data(), 0))
    throw Files::Error("cannot write " + png);
}

}  // namespace pipkin::bake
