/*
 * Exercises the data side of rendering: shader properties, materials, textures, meshes and
 * sprites, all checked by reading values back on the CPU. Shaders supply the declared properties
 * and default queue that materials build on, and renderers hold materials, either shared or as an
 * instance of their own. Textures and meshes can give up their CPU data, after which reads of it
 * throw. The expected numbers follow from the small inputs and can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"

using namespace engine;

TEST(Shader, PropertyIdsAreStableAndDistinct) {
  const int a = Shader::PropertyToID("_Alpha");
  const int b = Shader::PropertyToID("_Beta");
  EXPECT_NE(a, b);
  EXPECT_EQ(Shader::PropertyToID("_Alpha"), a);
  EXPECT_GE(a, 1024);  // never clashes with the small raw ids passes use for temporary targets
  EXPECT_EQ(Shader::IdToName(b), "_Beta");
  // An unknown shader name gives null, not an exception.
  EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
  ASSERT_NE(Shader::Find("Universal Render Pipeline/Lit"), nullptr);
  Shader* mine = Shader::Register("Game/Mine", {"_Amount"}, 3100);
  EXPECT_EQ(Shader::Find("Game/Mine"), mine);
  Shader::SetGlobalVector("_Wind", Vector4(1, 2, 3, 4));
  EXPECT_EQ(Shader::GetGlobalVector(Shader::PropertyToID("_Wind")), Vector4(1, 2, 3, 4));
}

TEST(Material, PropertyBagCopiesAndQueries) {
  Shader* shader = Shader::Register("Game/Fade", {"_Fade", "_MainTex"}, 3000);
  auto m = Object::New<Material>(shader);
  // The property counts as present before any value is set, because the shader declares it.
  EXPECT_TRUE(m->HasProperty("_Fade"));
  EXPECT_FALSE(m->HasProperty("_Other"));
  // The queue comes from the shader until the material sets its own.
  EXPECT_EQ(m->renderQueue(), 3000);
  m->SetFloat("_Fade", 0.5f);
  m->SetInt("_Count", 3);
  m->SetColor("_Tint", Color::red());
  m->SetTextureOffset("_MainTex", {0.5f, 0});
  m->EnableKeyword("_GLOW");
  // Enabling a keyword twice stores it once; the list compared further down has a single entry.
  m->EnableKeyword("_GLOW");
  m->set_renderQueue(2450);
  EXPECT_TRUE(m->HasProperty("_Count"));
  EXPECT_FLOAT_EQ(m->GetFloat("_Count"), 3.0f);  // ints read as floats
  // Setting the offset leaves the scale of the same texture at its default of one.
  EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(1, 1));

  // Copying takes values, keywords and the overridden queue; the edits to the copy that follow
  // must not reach the original.
  auto copy = Object::New<Material>(*m);
  copy->SetFloat("_Fade", 1.0f);
  copy->DisableKeyword("_GLOW");
  EXPECT_FLOAT_EQ(m->GetFloat("_Fade"), 0.5f);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Fade"), 1.0f);
  EXPECT_EQ(copy->GetColor("_Tint"), Color::red());
  EXPECT_EQ(copy->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
  EXPECT_EQ(copy->renderQueue(), 2450);
  EXPECT_EQ(m->shaderKeywords(), std::vector<std::string>{"_GLOW"});
  EXPECT_FALSE(copy->IsKeywordEnabled("_GLOW"));
}

TEST(Renderer, InstanceMaterialsAndPropertyBlocks) {
  auto shared = Object::New<Material>(Shader::Find("Universal Render Pipeline/Lit"));
  shared->set_color(Color::white());
  auto go = GameObject::Create("R");
  auto r = go->AddComponent<MeshRenderer>();
  r->set_sharedMaterial(shared.get());
  // The first call makes a copy of the shared material for this renderer, so colouring it leaves
  // other users of the shared one alone.
  Material* inst = r->material();
  EXPECT_NE(inst, shared.get());
  EXPECT_EQ(r->material(), inst);  // made once
  inst->set_color(Color::blue());
  EXPECT_EQ(shared->color(), Color::white());
  // The instance has taken the shared slot too, so the original is no longer what this renderer
  // refers to.
  EXPECT_EQ(r->sharedMaterial(), inst);

  MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  // A renderer without a block hands back an empty one.
  EXPECT_TRUE(block.isEmpty());
  block.SetColor("_BaseColor", Color::green());
  r->SetPropertyBlock(block);
  MaterialPropertyBlock back;
  r->GetPropertyBlock(back);
  EXPECT_TRUE(back.HasColor("_BaseColor"));
  EXPECT_EQ(back.GetColor("_BaseColor"), Color::green());
}

TEST(Texture2D, PixelsAndBilinearReads) {
  auto t = Object::New<Texture2D>(2, 2);
  t->set_wrapMode(TextureWrapMode::Clamp);
  // Pixels run row by row with index y * width + x, so the third colour is the texel at (0, 1).
  t->SetPixels({Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(1, 1, 0, 1)});
  t->Apply();
  EXPECT_EQ(t->GetPixel(1, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(5, -3), Color(1, 0, 0, 1));  // clamped
  // Texel centres sit at 0.25 and 0.75; the middle blends all four equally.
  EXPECT_EQ(t->GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.5f, 0, 1));
  // This point is the exact centre of texel (0, 1), so no neighbour contributes.
  EXPECT_EQ(t->GetPixelBilinear(0.25f, 0.75f), Color(0, 1, 0, 1));
  // Halfway between the two texels of the first row: red is (0 + 1) / 2 = 0.5.
  EXPECT_EQ(t->GetPixelBilinear(0.5f, 0.25f), Color(0.5f, 0, 0, 1));
  // One colour for four texels is refused; the array must match the size.
  EXPECT_THROW(t->SetPixels({Color::white()}), std::invalid_argument);
  // The second argument gives up the readable copy, so the next read throws.
  t->Apply(false, true);
  EXPECT_THROW(t->GetPixel(0, 0), std::logic_error);
  EXPECT_EQ(Texture2D::whiteTexture()->GetPixel(3, 3), Color::white());
}

TEST(Texture2D, OneColourUntilATexelIsWritten) {
  auto t = Object::New<Texture2D>(3, 2);
  // A new texture reads as this light grey until something is written.
  EXPECT_EQ(t->GetPixel(2, 1), Color(0.804f, 0.804f, 0.804f, 1.0f));
  t->Fill(Color::red());
  // With a single colour throughout, coordinates outside the texture give it as well.
  EXPECT_EQ(t->GetPixel(-1, 7), Color::red());
  EXPECT_EQ(t->GetPixelBilinear(0.3f, 0.6f), Color::red());
  EXPECT_EQ(t->GetPixels(), std::vector<Color>(6, Color::red()));
  t->SetPixel(1, 1, Color::blue());
  // Writing (1, 1) in a texture 3 wide changes index 1 * 3 + 1 = 4 and must leave the other five
  // red.
  EXPECT_EQ(t->GetPixels(), (std::vector<Color>{Color::red(), Color::red(), Color::red(), Color::red(), Color::blue(),
                                                Color::red()}));
  t->SetPixels(0, 0, 1, 1, {Color::green()});
  EXPECT_EQ(t->GetPixel(0, 0), Color::green());
  EXPECT_EQ(t->GetPixel(1, 1), Color::blue());
  t->Reinitialize(2, 2);
  // Resizing drops the old pixels; all four texels of the new size are clear.
  EXPECT_EQ(t->GetPixels(), std::vector<Color>(4, Color::clear()));
  // A texture without texels answers with clear instead of reading out of range.
  EXPECT_EQ(Object::New<Texture2D>(0, 0)->GetPixel(0, 0), Color::clear());
}

TEST(Mesh, IndicesSubMeshesAndCombining) {
  auto quad = Object::New<Mesh>();
  quad->set_vertices({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}});
  quad->SetUVs(0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  quad->SetTriangles({0, 1, 2, 2, 1, 3}, 0, false);
  EXPECT_EQ(quad->subMeshCount(), 1);
  EXPECT_EQ(quad->bounds(), Bounds(Vector3::zero(), {2, 2, 0}));
  // Four vertices allow indices 0 to 3, so 4 is refused.
  EXPECT_THROW(quad->SetTriangles({0, 1, 4}, 0), std::invalid_argument);
  EXPECT_THROW(quad->SetTriangles({0, 1, 2}, 3), std::out_of_range);
  // Both refused calls left the earlier triangles as they were.
  EXPECT_EQ(quad->GetTriangles(0), (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));

  auto combined = Object::New<Mesh>();
  // The final false keeps the sources apart, giving one sub-mesh for each entry.
  combined->CombineMeshes({{quad.get(), 0, Matrix4x4::identity()},
                           {quad.get(), 0, Matrix4x4::Translate({10, 0, 0})}},
                          false);
  EXPECT_EQ(combined->vertexCount(), 8);
  EXPECT_EQ(combined->subMeshCount(), 2);
  // The second quad's indices are shifted by the four vertices before it, so its first index 0
  // becomes 4.
  EXPECT_EQ(combined->GetTriangles(1)[0], 4);
  // The transform is applied to the vertices: x = -1 + 10 = 9.
  EXPECT_EQ(combined->vertices()[4], Vector3(9, -1, 0));
  // x now runs from -1 to 11, which gives centre 5 and size 12.
  EXPECT_EQ(combined->bounds(), Bounds({5, 0, 0}, {12, 2, 0}));

  quad->MarkDynamic();
  quad->UploadMeshData(true);
  EXPECT_TRUE(quad->isDynamic());
  EXPECT_FALSE(quad->isReadable());
  // After the upload gives up readability the vertex data is out of reach, but the count is still
  // known.
  EXPECT_THROW(quad->vertices(), std::logic_error);
  EXPECT_EQ(quad->vertexCount(), 4);
}

TEST(Sprite, QuadFromRectAndPivot) {
  auto tex = Object::New<Texture2D>(256, 128);
  Ref<Sprite> s = Sprite::Create(tex.get(), Rect(0, 0, 128, 64), {0.5f, 0}, 64);
  // The pivot is given as a fraction of the rect and kept in pixels: 0.5 * 128 = 64.
  EXPECT_EQ(s->pivot(), Vector2(64, 0));
  // Vertices are measured from the pivot and divided by 64 pixels per unit: x = (0 - 64) / 64 =
  // -1, y = 64 / 64 = 1.
  EXPECT_EQ(s->vertices()[0], Vector2(-1, 1));
  EXPECT_EQ(s->vertices()[2], Vector2(1, 0));
  // UVs are relative to the whole texture: 128 / 256 and 64 / 128 both give 0.5.
  EXPECT_EQ(s->uv()[1], Vector2(0.5f, 0.5f));
  EXPECT_EQ(s->triangles().size(), 6u);
  // 200 + 128 = 328 runs past the texture width of 256.
  EXPECT_THROW(Sprite::Create(tex.get(), Rect(200, 0, 128, 64), {0, 0}), std::invalid_argument);
}
