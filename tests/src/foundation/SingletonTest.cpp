/*
 * Tests two singleton bases: Singleton, whose services are components on game objects, and
 * ServiceSingleton, whose services are plain objects. Small services count their initialise and
 * release hooks in static fields, and the tests compare those counts and the captured log with the
 * expected life cycle: creation on first access, duplicates, release, failure and quitting. The
 * expected numbers hold only when a test starts with zeroed counters, an empty log and no
 * registered instance.
 */
#include "foundation/core/ServiceSingleton.h"
#include "foundation/core/Singleton.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane {
namespace {

using engine::Debug;
using engine::LogType;
using engine::Player;

class CounterService : public Singleton<CounterService> {
public:
    static inline int inits = 0;
    static inline int releases = 0;
    static inline bool throwOnRelease = false;
    // Holds what IsQuitting() returned inside the release hook, since the service itself may be
    // gone when the test looks.
    static inline bool quittingAtRelease = false;

protected:
    void OnInitialize() override { ++inits; }
    void OnRelease() override {
        // Throwing before the increment means that a failed release is not counted.
        if (throwOnRelease) throw std::runtime_error("release failed");
        ++releases;
        quittingAtRelease = IsQuitting();
    }
};

ENGINE_REGISTER_TYPE(CounterService)  // cloned from a prefab below

class ManualService : public Singleton<ManualService> {
public:
    // The true marks the service for manual creation: Instance() then returns null and logs an
    // error instead of building an object.
    static constexpr SingletonSettingsAttribute SingletonSettings{true, ""};

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
};

// Counts captured entries of one type that contain the text anywhere in their message.
size_t CountLogs(LogType type, std::string_view text) {
    size_t n = 0;
    for (const auto& e : Debug::Captured())
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    return n;
}

TEST(SingletonTest, FirstAccessCreatesOneKeptObjectAndInitialisesOnce) {
    auto service = CounterService::Instance();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->gameObject()->name(), "CounterService");
    EXPECT_EQ(service->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(CounterService::Instance(), service);
    EXPECT_EQ(CounterService::inits, 1);
    EXPECT_EQ(CountLogs(LogType::Log, "CounterService created"), 1u) << "a second access logs nothing";
    EXPECT_FALSE(CounterService::IsCreating());
}

TEST(SingletonTest, SceneCopyOfAnExistingServiceRemovesItself) {
    auto service = CounterService::Instance();
    auto copy = engine::GameObject::Create("Copy");
    copy->AddComponent<CounterService>();
    // The step gives the destruction of the copy time to run before the reference is tested.
    Player::Step();
    EXPECT_FALSE(copy) << "the copy's object is destroyed";
    EXPECT_EQ(CounterService::releases, 1) << "the copy's release hook runs";
    EXPECT_EQ(CounterService::Instance(), service);
    // The copy never ran its initialise hook, although its release hook did run.
    EXPECT_EQ(CounterService::inits, 1);
}

TEST(SingletonTest, SceneObjectThatWakesFirstRegistersAndIsKept) {
    auto object = engine::GameObject::Create("Placed");
    auto placed = object->AddComponent<CounterService>();
    // Checked before the first Instance() call, so it is the waking component that registered
    // itself, not an access that created one.
    EXPECT_TRUE(CounterService::HasInstance());
    EXPECT_EQ(CounterService::Instance(), placed);
    EXPECT_EQ(object->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(CounterService::inits, 1);
}

TEST(SingletonTest, DestroyedServiceIsRecreatedOnNextAccess) {
    auto first = CounterService::Instance();
    engine::Object::Destroy(first->gameObject());
    Player::Step();
    EXPECT_FALSE(CounterService::HasInstance());
    EXPECT_EQ(CounterService::releases, 1);
    auto second = CounterService::Instance();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(CounterService::inits, 2);
}

TEST(SingletonTest, DestroyInstanceReleasesOnceAndKeepsAServiceWhoseReleaseThrows) {
    auto service = CounterService::Instance();
    CounterService::throwOnRelease = true;
    // The exception does not reach the caller: it is logged, the call returns false and the
    // service stays registered, so the release can be tried again.
    EXPECT_FALSE(CounterService::DestroyInstance(false));
    EXPECT_EQ(CountLogs(LogType::Exception, "release failed"), 1u);
    EXPECT_EQ(CounterService::Instance(), service);

    CounterService::throwOnRelease = false;
    EXPECT_TRUE(CounterService::DestroyInstance());
    Player::Step();
    EXPECT_FALSE(service);
    // The failed attempt added nothing and the successful one added 1, so a further release from
    // the destroy callback would make this 2.
    EXPECT_EQ(CounterService::releases, 1) << "the destroy callback does not release a second time";
    EXPECT_TRUE(CounterService::DestroyInstance()) << "nothing registered";
}

TEST(SingletonTest, QuitMarksTheServiceBeforeItsRelease) {
    CounterService::Instance();
    Player::Step(2);
    Player::Shutdown();
    EXPECT_EQ(CounterService::releases, 1);
    EXPECT_TRUE(CounterService::quittingAtRelease);
}

TEST(SingletonTest, ManualCreationRefusesAutomaticCreation) {
    EXPECT_FALSE(ManualService::Instance());
    EXPECT_FALSE(ManualService::Instance());
    // Each refused access logs its own error, so two calls give two entries.
    EXPECT_EQ(CountLogs(LogType::Error, "ManualService is marked for manual creation"), 2u);
    auto placed = engine::GameObject::Create("Placed")->AddComponent<ManualService>();
    EXPECT_EQ(ManualService::Instance(), placed) << "a placed component still registers";
}

TEST(SingletonTest, CreateFromPrefab) {
    auto prefab = engine::GameObject::CreateAsset("ServicePrefab");
    prefab->AddComponent<CounterService>();
    auto service = CounterService::CreateFromPrefab(engine::Ref<engine::GameObject>(prefab.get()));
    ASSERT_TRUE(service);
    EXPECT_NE(service->gameObjectPtr(), prefab.get());
    // Adding the component to the prefab asset did not initialise it; the single count comes from
    // the clone.
    EXPECT_EQ(CounterService::inits, 1);
    EXPECT_EQ(CounterService::Instance(), service);

    // This prefab carries no ManualService, so creation throws after it has begun. A creating flag
    // left set would affect later registrations.
    auto empty = engine::GameObject::CreateAsset("Empty");
    EXPECT_THROW(ManualService::CreateFromPrefab(engine::Ref<engine::GameObject>(empty.get())), std::logic_error);
    EXPECT_FALSE(ManualService::IsCreating()) << "a failed creation clears the flag";
    auto placed = engine::GameObject::Create("Placed")->AddComponent<ManualService>();
    EXPECT_EQ(ManualService::Instance(), placed) << "so a later copy can still register";
}

class PlainService : public ServiceSingleton<PlainService> {
    // The constructor is private, so the base needs friendship to build the object.
    friend class ServiceSingleton<PlainService>;
    PlainService() = default;

public:
    static inline int inits = 0;
    static inline int releases = 0;
    // Starts as true so that a false afterwards proves that the hook ran and found no instance.
    static inline bool registeredDuringInit = true;
    static inline bool askDuringInit = false;

protected:
    void OnInitialize() override {
        ++inits;
        registeredDuringInit = HasInstance();
        // Asks for the instance while it is still being built, which is the re-entrant access
        // tested below.
        if (askDuringInit) Instance();
    }
    void OnRelease() override { ++releases; }
};

class ManualPlainService : public ServiceSingleton<ManualPlainService> {
public:
    static constexpr ServiceSingletonSettingsAttribute ServiceSingletonSettings{true};

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
};

TEST(ServiceSingletonTest, CreateInstanceTwiceLogsTwiceAndReturnsTheSameObject) {
    auto a = PlainService::CreateInstance();
    auto b = PlainService::CreateInstance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(PlainService::Instance(), a);
    EXPECT_EQ(PlainService::inits, 1);
    EXPECT_FALSE(PlainService::registeredDuringInit) << "the hook runs before the object is the instance";
    // The second call logs again even though it builds nothing.
    EXPECT_EQ(CountLogs(LogType::Log, "PlainService service created"), 2u);
}

TEST(ServiceSingletonTest, ReleaseWithoutInstanceOnlyLogs) {
    // Releasing nothing counts as success: the call logs and returns true, but no hook runs.
    EXPECT_TRUE(PlainService::Release());
    EXPECT_EQ(PlainService::releases, 0);
    EXPECT_EQ(CountLogs(LogType::Log, "PlainService service released"), 1u);
    PlainService::Instance();
    EXPECT_TRUE(PlainService::Release());
    EXPECT_EQ(PlainService::releases, 1);
    EXPECT_FALSE(PlainService::HasInstance());
}

TEST(ServiceSingletonTest, ManualCreationAndReentrantAccess) {
    EXPECT_EQ(ManualPlainService::Instance(), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error, "ManualPlainService is marked for manual creation"), 1u);
    EXPECT_NE(ManualPlainService::CreateInstance(), nullptr) << "CreateInstance skips the settings";

    PlainService::askDuringInit = true;
    // The object is not registered until its hook returns, so the nested Instance() call finds
    // none and the attempt ends in a logic_error.
    EXPECT_THROW(PlainService::Instance(), std::logic_error);
    PlainService::askDuringInit = false;
    EXPECT_NE(PlainService::Instance(), nullptr) << "a failed creation can be retried";
}

}  // namespace
}  // namespace orvane
