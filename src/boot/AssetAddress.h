#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Addresses of the assets the game loads by a name known only at run time: a fixed prefix per asset
// kind followed by the name. The prefixes are those of the asset catalog in content/.
class AssetAddress {
public:
    static constexpr std::string_view AnimationPrefix = "Animation/";
    static constexpr std::string_view SoundEventPrefix = "Sound/";
    static constexpr std::string_view BehaviourTreePrefix = "BehaviourTree/";
    static constexpr std::string_view AiBehaviourTreePrefix = "BehaviourTree/Ai/";
    static constexpr std::string_view ScreenSpritePrefix = "UI/Screen/";
    static constexpr std::string_view EffectIconPrefix = "UI/EffectIcon/";
    static constexpr std::string_view BodyModelPrefix = "Body/Model/";
    static constexpr std::string_view PresentationPrefabPrefix = "Presentation/Prefab/";
    static constexpr std::string_view ScriptPrefabPrefix = "Event/Prefab/";
    static constexpr std::string_view ChartImagePrefix = "UI/Chart/";
    static constexpr std::string_view LocalizedImagePrefix = "UI/Localized/";
    static constexpr std::string_view ScriptSpritePrefix = "Event/Sprite/";
    static constexpr std::string_view EventScriptPrefix = "Event/Script/";
    static constexpr std::string_view ItemImagePrefix = "UI/Item/";
    static constexpr std::string_view TexturePrefix = "Texture/";
    static constexpr std::string_view EffectPrefabPrefix = "Effect/";
    static constexpr std::string_view PresentationAssetPrefix = "Presentation/Asset/";
    static constexpr std::string_view RewardIconPrefix = "UI/Reward/";
    static constexpr std::string_view DataAssetAPrefix = "Battle/PhaseRow/";
    static constexpr std::string_view DataAssetBPrefix = "Battle/PhaseTable/";
    static constexpr std::string_view AreaDefinitionPrefix = "Area/";
    static constexpr std::string_view ScriptAnimationPrefix = "Event/Animation/";
    static constexpr std::string_view SkillListEntryPrefix = "UI/SkillList/";
    static constexpr std::string_view TutorialImagePrefix = "UI/Tutorial/";
    static constexpr std::string_view UiPrefabPrefix = "UI/Prefab/";
    static constexpr std::string_view BodyImagePrefix = "UI/Body/";
    static constexpr std::string_view CutInImagePrefix = "UI/CutIn/";
    static constexpr std::string_view SpecialSkillImagePrefix = "UI/SpecialSkill/";
    // Between the name and the suffix of LocalizedImage, and between the parts of AreaDefinitionVariant.
    static constexpr std::string_view Separator = "_";
    // BodyModel with a variant of 1 or more: {0} the model name, {1} the variant.
    static constexpr std::string_view BodyModelFormat = "Body/Model/{0}_{1}";

    static std::string Animation(std::string_view name) { return Join(AnimationPrefix, name); }
    // A sound event loaded by name (the name holds its kind's text, a separator and the sound name).
    static std::string SoundEvent(std::string_view name) { return Join(SoundEventPrefix, name); }
    static std::string BehaviourTree(std::string_view name) { return Join(BehaviourTreePrefix, name); }
    static std::string AiBehaviourTree(std::string_view name) { return Join(AiBehaviourTreePrefix, name); }
    static std::string ScreenSprite(std::string_view name) { return Join(ScreenSpritePrefix, name); }
    static std::string EffectIcon(std::string_view name) { return Join(EffectIconPrefix, name); }
    // A body's model prefab: prefix + model name for a variant below 1, else the variant format.
    static std::string BodyModel(std::string_view modelName, int32_t variant);
    static std::string PresentationPrefab(std::string_view name) { return Join(PresentationPrefabPrefix, name); }
    static std::string ScriptPrefab(std::string_view name) { return Join(ScriptPrefabPrefix, name); }
    static std::string ChartImage(std::string_view name) { return Join(ChartImagePrefix, name); }
    // prefix + name, then the separator and the language suffix of the variant id (LanguageSuffixSource)
    // when that suffix is not empty.
    static std::string LocalizedImage(std::string_view name, int32_t variantId);
    static std::string ScriptSprite(std::string_view name) { return Join(ScriptSpritePrefix, name); }
    static std::string EventScript(std::string_view name) { return Join(EventScriptPrefix, name); }
    static std::string ItemImage(std::string_view name) { return Join(ItemImagePrefix, name); }
    static std::string Texture(std::string_view name) { return Join(TexturePrefix, name); }
    static std::string EffectPrefab(std::string_view name) { return Join(EffectPrefabPrefix, name); }
    static std::string PresentationAsset(std::string_view name) { return Join(PresentationAssetPrefix, name); }
    static std::string RewardIcon(std::string_view name) { return Join(RewardIconPrefix, name); }
    // A battle phase row asset.
    static std::string DataAssetA(std::string_view name) { return Join(DataAssetAPrefix, name); }
    // A battle phase table asset.
    static std::string DataAssetB(std::string_view name) { return Join(DataAssetBPrefix, name); }
    static std::string AreaDefinition(std::string_view name) { return Join(AreaDefinitionPrefix, name); }
    // The area-definition prefix + text + separator + number + separator + the name of the index-th
    // GameFlowState; std::out_of_range for an index outside the states.
    static std::string AreaDefinitionVariant(std::string_view text, int32_t number, int32_t stateIndex);
    static std::string ScriptAnimation(std::string_view name) { return Join(ScriptAnimationPrefix, name); }
    static std::string SkillListEntry(std::string_view name) { return Join(SkillListEntryPrefix, name); }
    static std::string TutorialImage(std::string_view name) { return Join(TutorialImagePrefix, name); }
    static std::string UiPrefab(std::string_view name) { return Join(UiPrefabPrefix, name); }
    static std::string BodyImage(std::string_view name) { return Join(BodyImagePrefix, name); }
    static std::string CutInImage(std::string_view name) { return Join(CutInImagePrefix, name); }
    static std::string SpecialSkillImage(std::string_view name) { return Join(SpecialSkillImagePrefix, name); }
    // A sound-group key: both parts lower-cased and joined by AssetKeys::Join (empty when the first
    // part is blank or the no-key text). Lower-cased, the key is also the group's label in the catalog.
    static std::string Combine(std::string_view first, std::string_view second);

private:
    static std::string Join(std::string_view prefix, std::string_view name) {
        return std::string(prefix).append(name);
    }
};

}  // namespace orvane
