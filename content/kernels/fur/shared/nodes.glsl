// One simulated point of a strand. It owns two neighbouring vertices of the fur mesh.
struct Node {
  vec4 now;     // w: 1 when it may move, 0 when it is pinned or unused.
  vec4 before;  // w: its first vertex.
  // A fur card leaves these in its root's node for the solver.
  vec4 skin;  // The skin's normal, and the wind's share.
  vec4 side;  // Across the card, and 1 when it faces the camera instead.
};

// Where the groom wants a node of a fur card.
struct Rest {
  vec4 place;  // w: how freely it sways, 0 to 1.
  vec4 row;    // x: half the card's width there. y: its first vertex.
};

buffer verletNodes { Node nodes[]; };
