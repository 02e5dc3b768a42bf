#pragma once

namespace engine {
class Object;
}

namespace orvane {

class CharacterBase;
template <class TCharacter, class TObject>
class NamedObjectRegistry;

// The one registry of named scene objects: characters and any engine objects.
using SceneNamedObjectRegistry = NamedObjectRegistry<CharacterBase, engine::Object>;

}  // namespace orvane
