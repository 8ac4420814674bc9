#include "platform/animation/animator.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

// Fifty creatures that blend two gaits, posed (1) or out of view (0).
void AnimateHerd(benchmark::State& state) {
  TestApp app;
  Assets::Supply("animators/herd.yaml",
                 "{numbers: {Speed: 0.5}, states: {Go: {blend: Speed, clips: {walk: 0, run: 1}}}}");
  app.LoadScene("children: [{name: Dog, model: animals/dog, Animator: {graph: herd}}]");
  SceneObject& dog = app.Named("Dog");
  dog.Find<Animator>()->poses_unseen = state.range(0);
  for (int i = 1; i < 50; ++i) dog.Copy();
  app.RunFrames();
  for (auto _ : state) Animator::AdvanceAll();
}
BENCHMARK(AnimateHerd)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pipkin
