// One vertex of the card that every strand of a layer is drawn as.
struct CardVertex {
  vec4 place;    // Its position, and how freely its row sways.
  vec4 normal;   // w: its row.
  vec4 tangent;
  vec4 uvs;      // xy: within one quarter of the atlas. zw: 0 to 1 across and along the card.
};
