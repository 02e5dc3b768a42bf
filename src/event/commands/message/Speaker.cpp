#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/message/MessageText.h"
#include "event/commands/message/SpeakerKind.h"
#include "foundation/core/text/ParseUtil.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"

namespace orvane {

// Sets the speaker of the next lines: id, portrait key, on the right (false), kind (Player,
// Character or Custom; 0), portrait variant (0), name opacity in percent (100). The player speaks
// under the player's id; a character's name and portrait come from its body, its id standing in
// for a missing body; a custom speaker takes the portrait key given. Any other kind does nothing.
class Speaker final : public ScriptCommand {
public:
    void Execute(PlayMode /*mode*/) override {
        const std::string id = Args.NextString().value_or(std::string());
        const std::string portraitKey = Args.NextString().value_or(std::string());
        const bool onRight = Args.NextBool(false);
        const SpeakerKind kind = Args.NextEnum(SpeakerKind::Player);
        const std::int32_t variant = Args.NextInt(0);
        const float opacity = Args.NextFloat(100.0f) / 100.0f;
        ITextResolver& texts = *Context->TextResolver;
        const auto& window = Context->MessageService;
        switch (kind) {
            case SpeakerKind::Player: {
                const std::string player(IEventMessageService::PlayerSpeakerId);
                window->SetPlayerSpeaker(player, MessageText::ResolveName(texts, player, player), variant, onRight,
                                         opacity);
                break;
            }
            case SpeakerKind::Character: {
                std::int64_t bodyId = 0;
                ParseUtil::TryParseLong(id, bodyId, 0);
                const BodyData body = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<BodyData>(bodyId)
                                                                    : BodyData();
                const std::string fallback = body ? std::string(BodyData::Text(body->Name())) : id;
                const std::string portrait = body ? std::string(BodyData::Text(body->PortraitName())) : std::string();
                window->SetSpeaker(id, MessageText::ResolveName(texts, id, fallback), portrait, variant, onRight, opacity);
                break;
            }
            case SpeakerKind::Custom:
                window->SetSpeaker(id, MessageText::ResolveName(texts, id, id), portraitKey, variant, onRight, opacity);
                break;
        }
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(Speaker)

}  // namespace orvane
