/*
 * Maps a kind number to a creator object, so callers can build passive skill effects without
 * naming their classes. The constructor fills the map once, and the creation methods only read it.
 * Each lookup ends in a virtual call that makes a new effect, so two calls with one kind share no
 * effect object.
 */
#include "gameplay/PassiveSkillEffectFactory.h"

#include "gameplay/PassiveSkillEffects.h"

#include <stdexcept>
#include <string>

namespace orvane {

namespace {
template <class T>
void Add(std::unordered_map<int32_t, std::unique_ptr<PassiveSkillEffectCreator<>>>& creators) {
    // The key comes from the class's own KindId, so a number is never typed twice. emplace keeps
    // the first entry: a second class with the same KindId would be dropped silently.
    creators.emplace(T::KindId, std::make_unique<PassiveSkillEffectCreator<T>>());
}
}  // namespace

PassiveSkillEffectFactory::PassiveSkillEffectFactory() {
    Add<PassiveSkillEffect1>(creators_);
    Add<PassiveSkillEffect2>(creators_);
    Add<PassiveSkillEffect3>(creators_);
    Add<PassiveSkillEffect4>(creators_);
    Add<PassiveSkillEffect5>(creators_);
    Add<PassiveSkillEffect6>(creators_);
    Add<PassiveSkillEffect7>(creators_);
    Add<PassiveSkillEffect8>(creators_);
    Add<PassiveSkillEffect9>(creators_);
    Add<PassiveSkillEffect10>(creators_);
    Add<PassiveSkillEffect11>(creators_);
    Add<PassiveSkillEffect12>(creators_);
    Add<PassiveSkillEffect13>(creators_);
    Add<PassiveSkillEffect14>(creators_);
    Add<PassiveSkillEffect15>(creators_);
    Add<PassiveSkillEffect16>(creators_);
    Add<PassiveSkillEffect17>(creators_);
    Add<PassiveSkillEffect18>(creators_);
    Add<PassiveSkillEffect19>(creators_);
    Add<PassiveSkillEffect20>(creators_);
    Add<PassiveSkillEffect21>(creators_);
    Add<PassiveSkillEffect22>(creators_);
    Add<PassiveSkillEffect23>(creators_);
    Add<PassiveSkillEffect24>(creators_);
    Add<PassiveSkillEffect25>(creators_);
    Add<PassiveSkillEffect26>(creators_);
    Add<PassiveSkillEffect27>(creators_);
    Add<PassiveSkillEffect28>(creators_);
    Add<PassiveSkillEffect29>(creators_);
    Add<PassiveSkillEffect30>(creators_);
    Add<PassiveSkillEffect31>(creators_);
    Add<PassiveSkillEffect32>(creators_);
}

// The effect is returned without its Init having been called; attaching it to an owner is left to
// the caller.
std::shared_ptr<IPassiveSkillEffect> PassiveSkillEffectFactory::Create(int32_t kind) const {
    const auto it = creators_.find(kind);
    if (it == creators_.end())
        throw std::out_of_range("PassiveSkillEffectFactory: no passive skill kind " + std::to_string(kind));
    return it->second->Create();
}

std::vector<std::shared_ptr<IPassiveSkillEffect>> PassiveSkillEffectFactory::CreateAll(const std::vector<int32_t>& kinds) const {
    std::vector<std::shared_ptr<IPassiveSkillEffect>> effects;
    effects.reserve(kinds.size());
    // A repeated kind gives separate effects. An unknown kind throws out of the loop, and the
    // effects made so far are released with the vector.
    for (int32_t kind : kinds) effects.push_back(Create(kind));
    return effects;
}

}  // namespace orvane
