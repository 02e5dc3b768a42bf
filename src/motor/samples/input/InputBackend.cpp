/*
 * Keeps the name-keyed registries of axes and buttons that concrete backends share. Both kinds
 * register through one template, where the first entry under a name wins, and lookups hand out
 * shared ownership of the entry.
 */
#include "motor/samples/input/InputBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace orvane {

namespace {

// A missing name yields a value-initialised mapped type, which for these maps is a null
// shared_ptr.
template <class Map>
auto Lookup(const Map& map, std::string_view name) {
    const auto it = map.find(std::string(name));
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

}  // namespace

bool InputBackend::AxisExists(std::string_view name) const { return axes_.contains(std::string(name)); }

bool InputBackend::ButtonExists(std::string_view name) const { return buttons_.contains(std::string(name)); }

void InputBackend::RegisterAxis(const std::shared_ptr<AxisChannel>& axis) {
    // Checked first because the next line already dereferences the axis to read its flag.
    if (!axis) throw engine::NullReferenceException();
    Register(axes_, axis, axis->FollowsEngineAxis(), kDuplicateAxisText);
}

void InputBackend::RegisterButton(const std::shared_ptr<ButtonChannel>& button) {
    if (!button) throw engine::NullReferenceException();
    Register(buttons_, button, button->FollowsEngineButton(), kDuplicateButtonText);
}

template <class Map, class Entry>
void InputBackend::Register(Map& map, const Entry& entry, bool followsEngine, const char* duplicateText) {
    // try_emplace leaves an existing entry alone and returns false in second, so a duplicate is
    // logged and never reaches the list below.
    if (!map.try_emplace(entry->Name(), entry).second) {
        engine::Debug::LogError(std::string(duplicateText) + entry->Name() + kDuplicateSuffix);
        return;
    }
    if (!followsEngine) alwaysVirtual_.push_back(entry->Name());
}

// Erasing an unknown name does nothing. A removed channel stays alive while others still hold its
// shared_ptr.
void InputBackend::UnregisterAxis(std::string_view name) { axes_.erase(std::string(name)); }

void InputBackend::UnregisterButton(std::string_view name) { buttons_.erase(std::string(name)); }

std::shared_ptr<AxisChannel> InputBackend::FindAxis(std::string_view name) const { return Lookup(axes_, name); }

std::shared_ptr<ButtonChannel> InputBackend::FindButton(std::string_view name) const {
    return Lookup(buttons_, name);
}

}  // namespace orvane
