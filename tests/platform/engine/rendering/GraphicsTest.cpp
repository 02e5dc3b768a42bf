/*
 * Checks what the built-in renderer does in a frame: the order of cameras and command buffers,
 * which renderers are visible, and what gets recorded. The tests set up cameras and draws, advance
 * frames with Player::Step and then read the static Graphics records, the global shader values or
 * a renderer's visibility. Visibility and its messages change only when a frame is rendered, so a
 * step must come between a change and its check. The last two tests use command buffers directly,
 * without a frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

using namespace engine;

namespace {
// The default mask of -1 has all bits set, so such a camera sees every layer.
Camera* MakeCamera(const std::string& name, int32_t mask = -1) {
  auto go = GameObject::Create(name);
  Camera* c = go->AddComponent<Camera>().get();
  c->set_cullingMask(mask);
  return c;
}
}  // namespace

TEST(BuiltInRendering, EventsBuffersAndDrawsPerCamera) {
  Camera* a = MakeCamera("A", 1 << 0);
  Camera* b = MakeCamera("B", 1 << 3);
  b->set_depth(-1);  // renders first
  std::vector<std::string> culled;
  Camera::onPreCull() += [&](Camera* c) { culled.push_back(c->name()); };

  CommandBuffer late("late"), early("early");
  late.SetGlobalFloat("_Late", 2.0f);
  early.ClearRenderTarget(true, true, Color::black());
  // The later event's buffer is added first on purpose: the order of the events decides when a
  // buffer runs, not the order of the calls.
  a->AddCommandBuffer(CameraEvent::AfterEverything, &late);
  a->AddCommandBuffer(CameraEvent::BeforeForwardAlpha, &early);

  auto mesh = Object::New<Mesh>();
  auto mat = Object::New<Material>();
  // The mesh is queued on layer 3, which only camera B's mask includes, so a single draw is
  // recorded.
  Graphics::DrawMesh(mesh.get(), Matrix4x4::identity(), mat.get(), 3);
  Player::Step();

  EXPECT_EQ(culled, (std::vector<std::string>{"B", "A"}));
  std::vector<std::string> seen;
  // Joining camera, buffer and command into one string lets a single comparison check the content
  // and the order together.
  for (const RenderRecord& r : Graphics::records()) seen.push_back(r.camera + ":" + r.buffer + ":" + ToString(r.command.kind));
  EXPECT_EQ(seen, (std::vector<std::string>{"B:Graphics.DrawMesh:DrawMesh", "A:early:ClearRenderTarget",
                                            "A:late:SetGlobalFloat"}));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Late"), 2.0f);

  // Queued draws last one frame.
  Graphics::ClearRecords();
  // The second frame renders the cameras again, as the count of 2 shows, but the mesh queued
  // before the first frame is gone.
  Player::Step();
  EXPECT_TRUE(Graphics::RecordsOf(RenderCommand::Kind::DrawMesh).empty());
  EXPECT_EQ(a->renderCount(), 2);
}

TEST(BuiltInRendering, VisibilityFollowsFrustumAndLayers) {
  Camera* cam = MakeCamera("Main", ~(1 << 5));
  auto mesh = Object::New<Mesh>();
  // Two opposite corners are enough, since only the bounds matter here: a cube with side 1 around
  // the object's position.
  mesh->set_vertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  auto make = [&](const std::string& name, Vector3 pos, int layer) {
    auto go = GameObject::Create(name);
    go->set_layer(layer);
    go->transform()->set_position(pos);
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh.get());
    return go->AddComponent<MeshRenderer>();
  };
  auto front = make("front", {0, 0, 10}, 0);
  auto behind = make("behind", {0, 0, -10}, 0);
  auto hidden = make("hidden", {0, 0, 10}, 5);
  // Its bounds run from z = -0.4 to 0.6, so a test of the centre alone would wrongly cull it.
  auto edge = make("edge", {0, 0, 0.1f}, 0);  // straddles the near plane
  // Nothing is visible before a frame has been rendered, even straight in front of the camera.
  EXPECT_FALSE(front->isVisible());
  Player::Step();
  EXPECT_TRUE(front->isVisible());
  EXPECT_FALSE(behind->isVisible());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(edge->isVisible());
  front->set_enabled(false);
  // Half a turn brings the object at z = -10 into view. The front one is now both disabled and out
  // of the frustum.
  cam->transformPtr()->set_eulerAngles({0, 180, 0});
  Player::Step();
  EXPECT_FALSE(front->isVisible());
  EXPECT_TRUE(behind->isVisible());
}

namespace graphics_visibility_test {
// Counts the visibility messages of its object.
class VisibilityLog : public MonoBehaviour {
 public:
  // The frame number is stored with the message, so the tests can tell when it came and that it
  // came once.
  std::vector<std::string> calls;
  void OnBecameVisible() override { calls.push_back("visible@" + std::to_string(Time::frameCount())); }
  void OnBecameInvisible() override { calls.push_back("invisible@" + std::to_string(Time::frameCount())); }
};
}  // namespace graphics_visibility_test

TEST(BuiltInRendering, ALatchedVisibilityChangeMessagesTheRenderersObject) {
  using graphics_visibility_test::VisibilityLog;
  Camera* cam = MakeCamera("Main");
  auto mesh = Object::New<Mesh>();
  mesh->set_vertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  auto go = GameObject::Create("Seen");
  go->transform()->set_position({0, 0, 10});
  go->AddComponent<MeshFilter>()->set_sharedMesh(mesh.get());
  go->AddComponent<MeshRenderer>();
  auto log = go->AddComponent<VisibilityLog>();
  auto disabled = go->AddComponent<VisibilityLog>();
  disabled->set_enabled(false);
  auto elsewhere = GameObject::Create("Elsewhere")->AddComponent<VisibilityLog>();

  const int f = Time::frameCount();
  Player::Step(2);  // seen in the first frame, still seen in the second
  cam->transformPtr()->set_eulerAngles({0, 180, 0});
  Player::Step();
  // The object comes into view in frame f + 1, the next frame changes nothing and sends nothing,
  // and the turn is noticed in frame f + 3.
  const std::vector<std::string> expected{"visible@" + std::to_string(f + 1), "invisible@" + std::to_string(f + 3)};
  EXPECT_EQ(log->calls, expected);
  EXPECT_EQ(disabled->calls, expected) << "sent to disabled behaviours too";
  // The messages go to the renderer's own object, not to the same behaviour on another one.
  EXPECT_TRUE(elsewhere->calls.empty());
}

TEST(CommandBuffer, RecordsInOrderAndChecksArguments) {
  CommandBuffer cb("buf");
  auto mesh = Object::New<Mesh>();
  cb.SetRenderTarget(RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget), 0, -1, -1);
  // Three matrices are passed with a count of 2, and the command keeps just the two it will draw.
  cb.DrawMeshInstanced(mesh.get(), 0, nullptr, 1, std::vector<Matrix4x4>(3, Matrix4x4::identity()), 2);
  cb.Blit(RenderTargetIdentifier(7), RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));
  ASSERT_EQ(cb.commands().size(), 3u);
  EXPECT_EQ(cb.commands()[0].target.depthSlice, -1);
  EXPECT_EQ(cb.commands()[1].count, 2);
  EXPECT_EQ(cb.commands()[1].matrices.size(), 2u);
  EXPECT_EQ(cb.commands()[2].source.nameID, 7);
  // A count of 1 with no matrices asks for more instances than were given. This and the missing
  // mesh are rejected while recording, not when the buffer runs.
  EXPECT_THROW(cb.DrawMeshInstanced(mesh.get(), 0, nullptr, 0, {}, 1), std::invalid_argument);
  EXPECT_THROW(cb.DrawMesh(nullptr, Matrix4x4::identity(), nullptr), std::invalid_argument);
  cb.Clear();
  EXPECT_TRUE(cb.commands().empty());
}

TEST(BuiltInRendering, RecordKeepingOffLeavesCountsAndEffects) {
  auto mesh = Object::New<Mesh>();
  auto mat = Object::New<Material>();
  CommandBuffer cb("kept?");
  cb.SetGlobalFloat("_Kept", 3.0f);
  cb.DrawMesh(mesh.get(), Matrix4x4::identity(), mat.get());
  Graphics::ClearRecords();
  // The counts are static, so they are cleared to make sure the 1 below comes from this buffer
  // alone.
  Graphics::ClearDrawCounts();
  // With records off the commands still take effect: the global value is set and the draw is
  // counted under the buffer's name.
  Graphics::SetKeepRecords(false);
  Graphics::ExecuteCommandBuffer(cb);
  Graphics::SetKeepRecords(true);
  EXPECT_TRUE(Graphics::records().empty());
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Kept"), 3.0f);
  EXPECT_EQ(Graphics::drawsInAll().byScope.at("kept?"), 1);
  Graphics::ExecuteCommandBuffer(cb);
  // The second run adds both commands. The first run is not recorded afterwards, or there would be
  // four.
  EXPECT_EQ(Graphics::records().size(), 2u);
}
