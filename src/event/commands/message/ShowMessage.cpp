#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/message/MessageText.h"
#include "foundation/scripting/BacklogRequest.h"
#include "foundation/core/text/ParseUtil.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetKeys.h"

namespace orvane {

// A message line: text, characters per second (10), a number (-1), pre-advanced (false), text key,
// absolute speed (false), then the voice: suffix (none), volume percent (-1), delay (0), wait
// (true). The voice is the current speaker's body's voice prefix joined with the suffix; a speaker
// that is no body id, or a body without a voice, speaks no line. In skip play the line shows
// nothing and plays nothing; its backlog entry is kept.
class ShowMessage final : public ScriptCommand {
public:
    void Execute(PlayMode mode) override {
        if (mode == PlayMode::Skip) return;
        const std::string inlineText = Args.NextString().value_or(std::string());
        const float charactersPerSecond = Args.NextFloat(10.0f);
        const float number = Args.NextFloat(-1.0f);
        const bool preAdvanced = Args.NextBool(false);
        const std::optional<std::string> key = Args.NextString();
        const bool absoluteSpeed = Args.NextBool(false);
        const std::string text = MessageText::Resolve(*Context->TextResolver, key, inlineText);
        AddStep(Context->MessageService->ShowText(text, std::string(), charactersPerSecond, number, preAdvanced,
                                                  absoluteSpeed));

        const std::string suffix = Args.NextString(std::string(AssetKeys::NoneKey)).value_or(std::string());
        if (!AssetKeys::IsSpecified(suffix)) return;
        const auto volume = static_cast<float>(Args.NextInt(-1));
        const float delay = Args.NextFloat(0.0f);
        const bool wait = Args.NextBool(true);
        const std::optional<std::string> speaker = Context->MessageService->SpeakerId();
        std::int64_t bodyId = 0;
        if (!speaker || !ParseUtil::TryParseLong(*speaker, bodyId, 0) || !MasterDataHost::HasInstance()) return;
        const BodyData body = MasterDataHost::Instance()->Get<BodyData>(bodyId);
        if (!body) return;
        const std::string prefix(BodyData::Text(body->SoundSetName()));
        if (!AssetKeys::IsSpecifiedName(prefix)) return;
        AddStep(Context->SoundService->PlayVoice(AssetKeys::JoinWithSuffix(prefix, suffix), volume, delay, -1.0f, 0.0f,
                                                 0.0f, wait));
    }

    bool TryGetBacklogEntry(BacklogRequest& entry) override {
        const std::string text = Args.Get(0).value_or(std::string());
        const std::optional<std::string> key = Args.Get(4);
        const std::optional<std::string> speaker = Context->MessageService->SpeakerId();
        const std::optional<std::string> speakerName =
            speaker ? std::optional<std::string>(MessageText::ResolveName(*Context->TextResolver, *speaker, *speaker))
                    : std::nullopt;
        const bool isPlayer = speaker && *speaker == IEventMessageService::PlayerSpeakerId;
        entry = BacklogRequest(ScriptName, speakerName, speaker, isPlayer,
                               MessageText::Resolve(*Context->TextResolver, key, text), key);
        return true;
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowMessage)

}  // namespace orvane
