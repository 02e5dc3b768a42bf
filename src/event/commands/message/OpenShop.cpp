#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/ScriptEnum.h"
#include "event/commands/message/ShopKind.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/text/ParseUtil.h"

#include "engine/core/Debug.h"

#include <array>

namespace orvane {

template <>
struct ScriptEnum<ShopKind> {
    static constexpr std::array<ScriptEnumMember<ShopKind>, 2> Members{
        {{"Item", ShopKind::Item}, {"Food", ShopKind::Food}}};
};

// Opens a shop visit for the character the player controls and waits until it is over: kind (Item
// or Food; 0), shop id (0), body id (0), close after a purchase (false), preselected item id (0).
// Without a controlled character it logs an error and opens nothing; the event goes on.
class OpenShop final : public ScriptCommand {
public:
    static constexpr std::string_view NoCharacterLog = "OpenShop: there is no player character to shop for";

    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }
    std::int32_t PanelKind() const override { return 0; }

    void Execute(PlayMode /*mode*/) override {
        const engine::Ref<CharacterBase> character = Context->ActorService->GetPlayerCharacter();
        if (!character) {
            engine::Debug::LogError(std::string(NoCharacterLog));
            return;
        }
        const ShopKind kind = Args.NextEnum(static_cast<ShopKind>(0));
        const std::int32_t shopId = Args.NextInt(0);
        std::int64_t bodyId = 0;
        ParseUtil::TryParseLong(Args.NextString(), bodyId, 0);
        const bool closeAfterPurchase = Args.NextBool(false);
        const std::int32_t itemId = Args.NextInt(0);
        AddStep(Context->MessageService->OpenShop(static_cast<std::int32_t>(kind), shopId, character, bodyId,
                                                  closeAfterPurchase, itemId));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(OpenShop)

}  // namespace orvane
