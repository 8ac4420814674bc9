// One triangle of the fur mesh, as it was built.
struct Triangle {
  int a;
  int b;
  int c;
  float depth;  // From the camera; kHidden when it is not drawn.
  int strand;   // Counted within its layer.
};

const float kHidden = -1.0;
