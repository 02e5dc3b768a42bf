#pragma once

#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

// What CharacterStateMachine::Update is doing.
enum class MachinePhase : int32_t { Idle = 0, Entering = 1, Updating = 2, Exiting = 3 };

// How CharacterStateMachine::HandleException treats a failure of state code.
enum class ExceptionMode : int32_t { Rethrow = 0, Handler = 1, CurrentState = 2 };

// The machine's fixed texts, one per failure.
struct StateMachineMessages {
    static constexpr std::string_view NullOwner = "owner";
    static constexpr std::string_view NullFactory = "factory";
    static constexpr std::string_view NullException = "exception";
    static constexpr std::string_view AlreadyRunning = "The state machine is already running.";
    static constexpr std::string_view NotRunning = "The state machine is not running.";
    static constexpr std::string_view Switching = "An event cannot be sent while a state exits.";
    static constexpr std::string_view NoStartState = "The state machine has no start state.";
    static constexpr std::string_view NotCreated = "The state could not be created.";
    static constexpr std::string_view Reentrant = "Update was called while an Update is running.";
    // Filled with the source state's class name and the event value.
    static constexpr std::string_view DuplicateTransition = "State {0} already has a transition for event {1}.";
    // Filled with the id of the thread running Update and the calling thread's id.
    static constexpr std::string_view OtherThread = "Update runs on thread {0}; it was called from thread {1}.";

    // The format with {0} and {1} replaced.
    static std::string Fill(std::string_view format, const std::string& first, const std::string& second) {
        std::string text(format);
        const auto put = [&text](std::string_view mark, const std::string& value) {
            if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
        };
        put("{0}", first);
        put("{1}", second);
        return text;
    }
    // A small number per thread, counted from 1 in the order threads first ask.
    static int32_t CurrentThreadId() {
        static std::atomic<int32_t> next{0};
        thread_local const int32_t id = ++next;
        return id;
    }
    // The class name of a type without its namespaces (the name the debug display shows).
    static std::string ClassName(const std::type_info& type) {
        std::string name = engine::TypeRegistry::Demangle(type.name());
        int depth = 0;
        size_t start = 0;
        for (size_t i = 0; i < name.size(); ++i) {
            const char c = name[i];
            if (c == '<') ++depth;
            else if (c == '>') --depth;
            else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
        }
        return name.substr(start);
    }
};

// The event-driven state machine every character, controller and minigame runs on. States are
// classes with at most one instance each per machine; transitions (source class, event) -> target
// class are registered before the machine runs, plus any-state transitions. An accepted event only
// records the next state; the switch (exit the old, enter the new) happens in Update. A stack of
// pushed states lets callers return to a saved state. One thread; Update detects re-entry.
//
// TEvent needs equality and std::hash. No allocation happens in SendEvent or Update once the
// states exist.
template <class TOwner, class TEvent>
class CharacterStateMachine {
public:
    class State;
    // The marker state whose transitions apply whatever the current state is; never entered.
    class AnyState;

    // Type of state -> a new state of that type, or null to let the next way create it.
    using StateFactory = std::shared_ptr<const std::function<std::unique_ptr<State>(std::type_index)>>;
    // Answers true when it handled the exception.
    using ExceptionHandlerFunction = std::function<bool(const std::exception_ptr&)>;
    using ExceptionHandlerId = uint64_t;

    class State {
    public:
        State() = default;
        virtual ~State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        virtual void Initialize() {}
        virtual void Enter() {}
        virtual void Update() {}
        virtual void Exit() {}
        // Mode CurrentState: true when the state handled the exception.
        virtual bool HandleError(const std::exception_ptr& /*exception*/) { return false; }
        // True refuses the event.
        virtual bool BlockEvent(const TEvent& /*event*/) { return false; }
        // True refuses a pop.
        virtual bool BlockPop() { return false; }

        CharacterStateMachine& Machine() const { return *machine_; }
        TOwner& Owner() const { return machine_->Owner(); }
        // The class name, for messages and the debug display.
        std::string Name() const { return StateMachineMessages::ClassName(typeid(*this)); }
        // The transitions registered from this state: event -> target.
        const std::unordered_map<TEvent, State*>& Transitions() const { return transitions_; }

    private:
        friend class CharacterStateMachine;
        // The machine first: every hook reads it, next to the object's table pointer.
        CharacterStateMachine* machine_ = nullptr;
        std::unordered_map<TEvent, State*> transitions_;
    };

    class AnyState final : public State {};

    explicit CharacterStateMachine(TOwner* owner) : owner_(owner) {
        if (!owner) throw std::invalid_argument(std::string(StateMachineMessages::NullOwner));
    }
    virtual ~CharacterStateMachine() = default;
    CharacterStateMachine(const CharacterStateMachine&) = delete;
    CharacterStateMachine& operator=(const CharacterStateMachine&) = delete;

    // --- Properties -------------------------------------------------------------------------------
    TOwner& Owner() const { return *owner_; }
    bool IsRunning() const { return current_ != nullptr; }
    bool IsBusy() const { return current_ != nullptr && phase_ != MachinePhase::Idle; }
    MachinePhase Phase() const { return phase_; }
    int32_t PushedStateCount() const { return static_cast<int32_t>(pushed_.size()); }
    // The current state's class name; empty without one.
    std::string CurrentStateName() const { return current_ ? current_->Name() : std::string(); }
    bool AllowRetransition() const { return allowRetransition_; }
    void SetAllowRetransition(bool value) { allowRetransition_ = value; }
    // Any value other than the three modes acts as Rethrow.
    int32_t GetExceptionMode() const { return exceptionMode_; }
    void SetExceptionMode(int32_t value) { exceptionMode_ = value; }
    void SetExceptionMode(ExceptionMode value) { exceptionMode_ = static_cast<int32_t>(value); }
    int32_t UpdateThreadId() const { return updateThreadId_; }
    void SetUpdateThreadId(int32_t value) { updateThreadId_ = value; }
    const TEvent& LastEvent() const { return lastEvent_; }
    void SetLastEvent(const TEvent& value) { lastEvent_ = value; }
    // Every state of the machine, in creation order.
    const std::vector<std::unique_ptr<State>>& States() const { return states_; }

    // --- Set-up (before the machine runs) ---------------------------------------------------------
    void AddStateFactory(const StateFactory& factory) {
        if (!factory) throw std::invalid_argument(std::string(StateMachineMessages::NullFactory));
        if (std::find(factories_.begin(), factories_.end(), factory) == factories_.end())
            factories_.push_back(factory);
    }
    void RemoveStateFactory(const StateFactory& factory) {
        if (!factory) throw std::invalid_argument(std::string(StateMachineMessages::NullFactory));
        std::erase(factories_, factory);
    }

    template <class TFrom, class TTo>
    void AddTransition(const TEvent& event) {
        ThrowIfRunning();
        State* from = GetOrCreateState<TFrom>();
        AddTransitionBetween(from, GetOrCreateState<TTo>(), event);
    }
    template <class TTo>
    void AddAnyTransition(const TEvent& event) {
        AddTransition<AnyState, TTo>(event);
    }
    template <class T>
    void SetStartState() {
        ThrowIfRunning();
        pending_ = GetOrCreateState<T>();
    }
    // Initialize on every state created so far, in creation order.
    void InitializeStates() {
        for (size_t i = 0; i < states_.size(); ++i) states_[i]->Initialize();
    }

    // The exception handler event (mode Handler); add and remove are safe from any thread.
    ExceptionHandlerId AddExceptionHandler(ExceptionHandlerFunction handler) {
        const ExceptionHandlerId id = nextHandlerId_.fetch_add(1) + 1;
        auto entry = std::make_shared<const ExceptionHandlerFunction>(std::move(handler));
        auto seen = handlers_.load();
        while (true) {
            auto next = std::make_shared<HandlerList>(seen ? *seen : HandlerList());
            next->push_back({id, entry});
            if (handlers_.compare_exchange_weak(seen, std::shared_ptr<const HandlerList>(std::move(next)))) break;
        }
        return id;
    }
    void RemoveExceptionHandler(ExceptionHandlerId id) {
        auto seen = handlers_.load();
        while (seen) {
            auto next = std::make_shared<HandlerList>(*seen);
            std::erase_if(*next, [id](const HandlerEntry& e) { return e.Id == id; });
            std::shared_ptr<const HandlerList> replacement;
            if (!next->empty()) replacement = std::move(next);
            if (handlers_.compare_exchange_weak(seen, replacement)) break;
        }
    }

    // --- Run time ---------------------------------------------------------------------------------
    void Update() {
        if (phase_ != MachinePhase::Idle) {
            const int32_t caller = StateMachineMessages::CurrentThreadId();
            if (caller == updateThreadId_) throw std::logic_error(std::string(StateMachineMessages::Reentrant));
            throw std::logic_error(StateMachineMessages::Fill(StateMachineMessages::OtherThread,
                                                              std::to_string(updateThreadId_), std::to_string(caller)));
        }
        updateThreadId_ = StateMachineMessages::CurrentThreadId();
        if (!current_) {
            if (!pending_) throw std::logic_error(std::string(StateMachineMessages::NoStartState));
            current_ = pending_;
            pending_ = nullptr;
            phase_ = MachinePhase::Entering;
            try {
                current_->Enter();
            } catch (...) {
                pending_ = current_;
                current_ = nullptr;
                phase_ = MachinePhase::Idle;
                HandleException(std::current_exception());
                return;
            }
            if (!pending_) {
                phase_ = MachinePhase::Idle;
                return;
            }
        }
        try {
            if (!pending_) {
                phase_ = MachinePhase::Updating;
                current_->Update();
                if (!pending_) {
                    phase_ = MachinePhase::Idle;
                    return;
                }
            }
            while (pending_) {
                phase_ = MachinePhase::Exiting;
                current_->Exit();
                current_ = pending_;
                pending_ = nullptr;
                phase_ = MachinePhase::Entering;
                current_->Enter();
            }
        } catch (...) {
            phase_ = MachinePhase::Idle;
            HandleException(std::current_exception());
            return;
        }
        phase_ = MachinePhase::Idle;
    }

    // True when the event was accepted: the next Update switches to its target.
    virtual bool SendEvent(const TEvent& event) {
        if (!current_) throw std::logic_error(std::string(StateMachineMessages::NotRunning));
        if (phase_ == MachinePhase::Exiting) throw std::logic_error(std::string(StateMachineMessages::Switching));
        if (pending_ && !allowRetransition_) return false;
        if (current_->BlockEvent(event)) return false;
        pending_ = Find(*current_, event);
        if (pending_) {
            lastEvent_ = event;
            return true;
        }
        if (!anyState_) anyState_ = GetOrCreateState<AnyState>();
        pending_ = Find(*anyState_, event);
        if (!pending_) return false;
        lastEvent_ = event;
        return true;
    }

    void PushState() {
        ThrowIfNotRunning();
        pushed_.push_back(current_);
    }
    bool PopState() {
        ThrowIfNotRunning();
        if (pushed_.empty() || (pending_ && !allowRetransition_) || current_->BlockPop()) return false;
        pending_ = pushed_.back();
        pushed_.pop_back();
        return true;
    }
    // Makes the pushed state current without Exit or Enter; a pending transition stays.
    bool PopStateDirect() {
        ThrowIfNotRunning();
        if (pushed_.empty() || current_->BlockPop()) return false;
        current_ = pushed_.back();
        pushed_.pop_back();
        return true;
    }
    void DropPushedState() {
        if (!pushed_.empty()) pushed_.pop_back();
    }
    void ClearPushedStates() { pushed_.clear(); }
    template <class T>
    bool IsCurrentState() const {
        ThrowIfNotRunning();
        return typeid(*current_) == typeid(T);
    }

    // Handles a failure of state code by the exception mode; rethrows what it does not handle.
    void HandleException(const std::exception_ptr& exception) {
        if (!exception) throw std::invalid_argument(std::string(StateMachineMessages::NullException));
        const auto mode = static_cast<ExceptionMode>(exceptionMode_);
        if (mode == ExceptionMode::Handler) {
            if (const auto handlers = handlers_.load()) {
                bool handled = false;
                for (const auto& entry : *handlers) handled = (*entry.Handler)(exception);
                if (handled) return;
            }
        } else if (mode == ExceptionMode::CurrentState && current_) {
            if (current_->HandleError(exception)) return;
        }
        std::rethrow_exception(exception);
    }

protected:
    // The current state and the pending one (null when none).
    State* CurrentState() const { return current_; }
    State* PendingState() const { return pending_; }

    // The state of exactly class T, created (and appended) when there is none yet.
    template <class T>
    T* GetOrCreateState() {
        return static_cast<T*>(GetOrCreateStateOf(typeid(T), &Construct<T>, &IsA<T>));
    }
    // The factories first, in the order they were added; then CreateStateInstance.
    template <class T>
    std::unique_ptr<T> CreateState() {
        return std::unique_ptr<T>(static_cast<T*>(CreateStateOf(typeid(T), &Construct<T>, &IsA<T>).release()));
    }
    // The default creation: construct is T's parameterless constructor.
    virtual std::unique_ptr<State> CreateStateInstance(std::type_index /*type*/, std::unique_ptr<State> (*construct)()) {
        return construct();
    }

private:
    struct HandlerEntry {
        ExceptionHandlerId Id;
        std::shared_ptr<const ExceptionHandlerFunction> Handler;
    };
    using HandlerList = std::vector<HandlerEntry>;

    template <class T>
    static std::unique_ptr<State> Construct() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) return std::make_unique<T>();
        else return nullptr;
    }
    template <class T>
    static bool IsA(const State& state) {
        return dynamic_cast<const T*>(&state) != nullptr;
    }
    // The work of the typed set-up calls, once per machine type rather than once per state class: a
    // machine sets up hundreds of (state, event) rows.
    [[gnu::noinline]] State* GetOrCreateStateOf(const std::type_info& type, std::unique_ptr<State> (*construct)(),
                                                bool (*isA)(const State&)) {
        for (const auto& state : states_)
            if (typeid(*state) == type) return state.get();
        std::unique_ptr<State> created = CreateStateOf(type, construct, isA);
        if (!created) throw std::logic_error(std::string(StateMachineMessages::NotCreated));
        State* raw = created.get();
        raw->machine_ = this;
        raw->transitions_.clear();
        states_.push_back(std::move(created));
        return raw;
    }
    [[gnu::noinline]] std::unique_ptr<State> CreateStateOf(const std::type_info& type,
                                                           std::unique_ptr<State> (*construct)(),
                                                           bool (*isA)(const State&)) {
        for (const auto& factory : std::vector<StateFactory>(factories_)) {
            std::unique_ptr<State> made = (*factory)(std::type_index(type));
            if (!made) continue;
            if (!isA(*made)) throw std::bad_cast();
            return made;
        }
        std::unique_ptr<State> made = CreateStateInstance(std::type_index(type), construct);
        if (made && !isA(*made)) throw std::bad_cast();
        return made;
    }
    [[gnu::noinline]] void AddTransitionBetween(State* from, State* to, const TEvent& event) {
        if (from->transitions_.contains(event))
            throw std::invalid_argument(
                StateMachineMessages::Fill(StateMachineMessages::DuplicateTransition, from->Name(), EventText(event)));
        from->transitions_.emplace(event, to);
    }
    static State* Find(const State& state, const TEvent& event) {
        const auto found = state.transitions_.find(event);
        return found == state.transitions_.end() ? nullptr : found->second;
    }
    static std::string EventText(const TEvent& event) {
        if constexpr (std::is_enum_v<TEvent>) return std::to_string(static_cast<std::underlying_type_t<TEvent>>(event));
        else if constexpr (std::is_arithmetic_v<TEvent>) return std::to_string(event);
        else {
            std::ostringstream text;
            text << event;
            return text.str();
        }
    }
    void ThrowIfRunning() const {
        if (current_) throw std::logic_error(std::string(StateMachineMessages::AlreadyRunning));
    }
    void ThrowIfNotRunning() const {
        if (!current_) throw std::logic_error(std::string(StateMachineMessages::NotRunning));
    }

    // What every frame's Update, SendEvent and the states' Owner read comes first, together.
    MachinePhase phase_ = MachinePhase::Idle;
    int32_t updateThreadId_ = 0;
    State* current_ = nullptr;
    State* pending_ = nullptr;
    TOwner* owner_;
    bool allowRetransition_ = false;
    int32_t exceptionMode_ = 0;
    TEvent lastEvent_{};
    // The any-state, once created (found by the same scan as every state).
    State* anyState_ = nullptr;
    std::vector<std::unique_ptr<State>> states_;
    std::vector<State*> pushed_;
    std::vector<StateFactory> factories_;
    std::atomic<std::shared_ptr<const HandlerList>> handlers_;
    std::atomic<ExceptionHandlerId> nextHandlerId_{0};
};

}  // namespace orvane
