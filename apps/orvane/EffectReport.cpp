/*
 * Turns the state of a scene's effects into text, one function for each kind of component, and
 * leaves the comparing and printing to the watches. The constructor registers each function under
 * a name, and AfterFrame passes the frame number on to the watches. The functions share no state:
 * each searches the scene or a registry afresh and reads the values found there. An empty text
 * means the scene has nothing of that kind to tell.
 */
#include "EffectReport.h"

#include <cstdio>

#include "character/presentation/AmbientAudioSource.h"
#include "character/presentation/LightingSwitcher.h"
#include "gameplay/presentation/DecalSpawner.h"
#include "character/presentation/meshes/MeshBaker.h"
#include "character/presentation/meshes/MeshTools.h"
#include "character/presentation/meshes/SkinnedColliderBaker.h"
#include "character/presentation/status/HealthScaledParticle.h"
#include "character/presentation/variants/SceneObjectRegistry.h"
#include "character/presentation/variants/TextureMaterialBinder.h"
#include "character/presentation/variants/VariantTarget.h"
#include "character/presentation/variants/VectorMaterialBinder.h"
#include "decal/DecalProjector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture.h"
#include "field/stage/RendererTint.h"
#include "foundation/character/MeshBakeTrigger.h"
#include "foundation/character/MeshSource.h"
#include "rendering/effects/VfxBinders.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightOccluder.h"
#include "ui/info/pages/PreviewModelLoader.h"
#include "vfx/VisualEffect.h"

namespace runner {

namespace {

// The launched marks and the fade each one's material shows.
std::string Marks() {
  // The fades and the count are gathered in one pass because the count is written in front of
  // them.
  std::string fades;
  int count = 0;
  for (const auto& p : engine::Object::FindObjectsOfType<decal::DecalProjector>()) {
    // A projector with a launch count of zero shows no mark yet, so it is left out of the count
    // too.
    if (p->launchCount() == 0) continue;
    ++count;
    // A projector without a material adds "none", which keeps as many fades as marks: two marks
    // can read "2 (fade 1, none)".
    const std::string fade = p->decalMaterial ? NumberText(p->decalMaterial->GetFloat(std::string(
                                                    orvane::DecalSpawner::FadeProperty)))
                                              : "none";
    fades += (fades.empty() ? "" : ", ") + fade;
  }
  return count == 0 ? "" : std::to_string(count) + " (fade " + fades + ")";
}

// The registered occluders, each with the renderers it captured.
std::string Occluders() {
  std::string text;
  // The list belongs to the highlight effect itself, so no scene search is needed. It can hold
  // null entries, which are skipped.
  for (const auto& o : orvane::HighlightEffect::occluders) {
    if (!o) continue;
    text += (text.empty() ? "" : ", ") + o->gameObjectPtr()->name() + " (" + std::to_string(o->meshData.size()) +
            " renderers)";
  }
  return text;
}

// The skybox and sun the scene's lighting switches left, and which of their objects show.
std::string Lighting() {
  const auto switchers = engine::Object::FindObjectsOfType<orvane::LightingSwitcher>();
  // The sky and the sun are global settings that exist without any switcher. Stopping here keeps
  // them out of scenes that do not switch their lighting.
  if (switchers.empty()) return "";
  const engine::Material* sky = engine::RenderSettings::skybox();
  const engine::Light* sun = engine::RenderSettings::sun();
  std::string shown;
  // The inner list holds pointers to the two groups, so one loop body serves both without copying
  // them. An object's own active flag is read, so an inactive parent does not matter here.
  for (const auto& s : switchers)
    for (const auto* group : {&s->FirstObjects, &s->SecondObjects})
      for (const auto& c : *group)
        if (c && c->gameObjectPtr()->activeSelf()) shown += (shown.empty() ? "" : ", ") + c->gameObjectPtr()->name();
  return "sky " + (sky ? sky->name() : std::string("none")) + ", sun " +
         (sun ? sun->gameObjectPtr()->name() : std::string("none")) + ", showing " + (shown.empty() ? "nothing" : shown);
}

// The colour each platform tint wrote into its renderer's property block.
std::string Tints() {
  std::string text;
  for (const auto& t : engine::Object::FindObjectsOfType<orvane::RendererTint>()) {
    // A tint without a target renderer has no block to read and is left out.
    if (!t->Target) continue;
    engine::MaterialPropertyBlock block;
    // The colour is read back from the renderer and not from the tint, so the line shows what
    // reached the renderer under that property name.
    t->Target->GetPropertyBlock(block);
    const engine::Color c = block.GetColor(t->PropertyName);
    text += (text.empty() ? "" : ", ") + t->gameObjectPtr()->name() + " (" + NumberText(c.r) + ", " + NumberText(c.g) + ", " +
            NumberText(c.b) + ", " + NumberText(c.a) + ")";
  }
  return text;
}

// What each ambient source plays, and whether the scene has an enabled listener to hear it.
std::string Ambience() {
  std::string text;
  for (const auto& a : engine::Object::FindObjectsOfType<orvane::AmbientAudioSource>()) {
    const auto& s = a->MainSource;
    // A source that is missing counts as silent, and the clip's name is asked for just while the
    // source plays.
    const bool playing = s && s->isPlaying();
    text += (text.empty() ? "" : ", ") + a->gameObjectPtr()->name() + " " +
            (playing ? "plays " + s->clip()->name() + (s->loop() ? " looped" : "") : std::string("silent"));
  }
  // Without an ambient source the text must stay empty; going on would add "no listener" to a
  // scene that has no ambience at all.
  if (text.empty()) return text;
  // One enabled listener is enough. Disabled ones are passed over, so a scene whose listeners are
  // all off reads "no listener".
  bool listener = false;
  for (const auto& l : engine::Object::FindObjectsOfType<engine::AudioListener>()) listener = listener || l->enabled();
  return text + (listener ? ", a listener hears it" : ", no listener");
}

// The scale the health gave each health-scaled particle, and whether it plays.
std::string HealthParticles() {
  std::string text;
  for (const auto& h : engine::Object::FindObjectsOfType<orvane::HealthScaledParticle>()) {
    if (!h->Particles) continue;
    // The x scale stands for the whole scale here; y and z are not told.
    const float scale = h->Particles->transformPtr()->localScale().x;
    text += (text.empty() ? "" : ", ") + h->gameObjectPtr()->name() + " scale " + NumberText(scale) +
            (h->Particles->isPlaying() ? " playing" : " stopped");
  }
  return text;
}

// The scene's variant, and what each of its targets shows for it: a toggle its object, a material binder the
// values in its renderer's property block.
std::string Variants() {
  const auto registry = engine::Object::FindObjectOfType<orvane::SceneObjectRegistry>();
  // Both the registry and its variant are needed, since the text starts with the variant's number.
  if (!registry || !registry->Variant) return "";
  std::string text = "variant " + std::to_string(static_cast<int>(registry->Variant->GetVariant()));
  for (const auto& target : registry->Targets) {
    if (!target) continue;
    engine::GameObject* object = target->gameObjectPtr();
    text += ", " + object->name();
    // The targets are held by their base type, so the cast finds out which kind each one is.
    // Toggles come first because they need no renderer, which the code further down asks for.
    if (dynamic_cast<const orvane::VariantObjectToggle*>(target.get())) {
      text += object->activeSelf() ? " shown" : " hidden";
      continue;
    }
    const auto renderer = object->GetComponent<engine::Renderer>();
    // The name is already in the text by now, so a target without a renderer is listed by name
    // alone. The same goes for a target that is none of the three kinds.
    if (!renderer) continue;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // Told in the order enabled value, x and y of the vector, then the scalar. The vector's z and
    // w are left out.
    if (dynamic_cast<const orvane::VectorMaterialBinder*>(target.get())) {
      const engine::Vector4 v = block.GetVector(orvane::VectorMaterialBinder::VectorProperty);
      text += " vector " + NumberText(block.GetFloat(orvane::VectorMaterialBinder::EnabledProperty)) + " (" + NumberText(v.x) +
              ", " + NumberText(v.y) + ") " + NumberText(block.GetFloat(orvane::VectorMaterialBinder::ScalarProperty));
    } else if (dynamic_cast<const orvane::TextureMaterialBinder*>(target.get())) {
      // A block without a texture gives "none", but the value after it is still told.
      const engine::Texture* texture = block.GetTexture(orvane::TextureMaterialBinder::TextureProperty);
      text += " texture " + (texture ? texture->name() : std::string("none")) + " " +
              NumberText(block.GetFloat(orvane::TextureMaterialBinder::ValueProperty));
    }
  }
  return text;
}

// Takes a plain pointer so callers can pass null for a missing component. A missing mesh reads "no
// mesh", which stays apart from an empty one with "0 vertices".
std::string VertexCount(const engine::Mesh* mesh) {
  return mesh ? std::to_string(mesh->vertexCount()) + " vertices" : std::string("no mesh");
}

// What the mesh tools made: each baker's target mesh, the collider's mesh, the widened bounds of the tools'
// meshes, and whether a mesh source still waits for its bake.
std::string Meshes() {
  std::string text;
  // Puts a comma before each part but the first, so the loops below can add parts without knowing
  // which of them came before.
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  // A baker without a target filter is still listed, as "baked no mesh", so a bake with nowhere to
  // go can be seen.
  for (const auto& b : engine::Object::FindObjectsOfType<orvane::MeshBaker>())
    add(b->gameObjectPtr()->name() + " baked " + VertexCount(b->TargetFilter ? b->TargetFilter->sharedMesh() : nullptr));
  for (const auto& b : engine::Object::FindObjectsOfType<orvane::SkinnedColliderBaker>())
    add(b->gameObjectPtr()->name() + " collider " +
        VertexCount(b->TargetCollider ? b->TargetCollider->sharedMesh().get() : nullptr));
  for (const auto& t : engine::Object::FindObjectsOfType<orvane::MeshTools>())
    for (const auto& f : t->GetComponentsInChildren<engine::MeshFilter>(true)) {
      // A filter without a mesh has no bounds, so it is skipped.
      if (!f->sharedMesh()) continue;
      const engine::Vector3 e = f->sharedMesh()->bounds().extents();
      add(f->gameObjectPtr()->name() + " extents (" + NumberText(e.x) + ", " + NumberText(e.y) + ", " + NumberText(e.z) + ")");
    }
  // Being found is the whole test: no flag is read, and a source stops being told once the search
  // no longer finds it.
  for (const auto& s : engine::Object::FindObjectsOfType<orvane::MeshSource>())
    add(s->gameObjectPtr()->name() + " waits to bake");
  // Just the triggers without a source are told; one that has its source adds nothing to the text.
  for (const auto& t : engine::Object::FindObjectsOfType<orvane::MeshBakeTrigger>())
    if (!t->Source) add(t->gameObjectPtr()->name() + " has no source");
  return text;
}

// What the effect-graph binders fed their graphs: each bound input and the asset it holds.
std::string Graphs() {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  for (const auto& b : engine::Object::FindObjectsOfType<orvane::VfxTextureBinder>())
    if (const auto effect = b->GetComponent<vfx::VisualEffect>()) {
      // The texture is asked of the effect through the binder's property, so the line shows what
      // the graph holds and not what the binder meant to give it. A binder with no effect on its
      // object is left out.
      const engine::Texture* t = effect->GetTexture(b->property);
      add(b->gameObjectPtr()->name() + " " + b->property.name() + " " + (t ? t->name() : std::string("none")));
    }
  for (const auto& b : engine::Object::FindObjectsOfType<orvane::VfxMeshFilterBinder>())
    if (const auto effect = b->GetComponent<vfx::VisualEffect>()) {
      // The same reading for meshes, with the texture and mesh binders sharing one text.
      const engine::Mesh* m = effect->GetMesh(b->property);
      add(b->gameObjectPtr()->name() + " " + b->property.name() + " " + (m ? m->name() : std::string("none")));
    }
  return text;
}

// Which parts of each preview model its character visuals left shown and hidden (the children of the model).
std::string Previews() {
  std::string text;
  for (const auto& model : engine::GameObject::FindGameObjectsWithTag(orvane::PreviewModelLoader::PreviewTag)) {
    std::string shown, hidden;
    engine::Transform* t = model->transformPtr();
    // Walks the direct children only; parts further down are not told.
    for (int32_t i = 0; i < t->childCount(); ++i) {
      engine::GameObject* child = t->GetChild(i)->gameObjectPtr();
      // A reference, so the child's name is added to whichever of the two lists its active flag
      // picks.
      std::string& list = child->activeSelf() ? shown : hidden;
      list += (list.empty() ? "" : " ") + child->name();
    }
    // Names within a list are parted by spaces and models by commas, as in "Model shows Body Head,
    // hides Hat". The "hides" part is dropped when no child is hidden.
    text += (text.empty() ? "" : ", ") + model->name() + " shows " + (shown.empty() ? "nothing" : shown) +
            (hidden.empty() ? "" : ", hides " + hidden);
  }
  return text;
}

}  // namespace

// A new kind of effect needs a function above and a line here. The function should return the same
// text for the same state, as any difference counts as a change, and an empty text when there is
// nothing to tell.
EffectReport::EffectReport() {
  watches_.Add("marks", Marks);
  watches_.Add("occluders", Occluders);
  watches_.Add("lighting", Lighting);
  watches_.Add("tints", Tints);
  watches_.Add("ambience", Ambience);
  watches_.Add("health particles", HealthParticles);
  watches_.Add("variants", Variants);
  watches_.Add("meshes", Meshes);
  watches_.Add("graphs", Graphs);
  watches_.Add("previews", Previews);
}

// The frame number is read once for the whole round, so the lines of one frame carry the same
// number.
void EffectReport::AfterFrame() { watches_.AfterFrame(engine::Time::frameCount()); }

}  // namespace runner
