/*
 * Tests two kinds of single-instance service: Singleton, whose services are components on objects
 * kept across scenes, and ServiceSingleton, whose services are plain shared objects. Small test
 * services record their init and release hooks in static members, and the tests compare these and
 * the captured log with what each way of creating or ending a service should give. A separate
 * group writes a resource folder at run time to drive services that are built by an object source.
 * The static members outlive a test, so the fixtures set them back first.
 */
#include "foundation/core/services/ISingletonObjectSource.h"
#include "foundation/core/services/ServiceSingleton.h"
#include "foundation/core/services/Singleton.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/serialization/Fields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace orvane {
namespace {

using engine::Debug;
using engine::LogType;
using engine::Player;

// Declares no settings of its own, so the first access may create it.
class CounterService : public Singleton<CounterService> {
public:
    static inline int inits = 0;
    static inline int releases = 0;
    static inline bool throwOnRelease = false;
    // IsQuitting is recorded inside the hook, because its value at that moment is what the
    // shutdown test needs; asking afterwards would not show which came first.
    static inline bool quittingAtRelease = false;

protected:
    void OnInitialize() override { ++inits; }
    void OnRelease() override {
        // Throws before the count goes up, so a failed release is not counted.
        if (throwOnRelease) throw std::runtime_error("release failed");
        ++releases;
        quittingAtRelease = IsQuitting();
    }
};

ENGINE_REGISTER_TYPE(CounterService)  // cloned from a prefab below

class ManualService : public Singleton<ManualService> {
public:
    // The first value marks the service for manual creation: Instance then logs an error and
    // returns nothing unless a component has already registered.
    static constexpr SingletonSettingsAttribute SingletonSettings{true, ""};

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
};

// Matches a part of the message, so callers need not repeat the whole text. Returning the count
// lets the tests tell one message from a repeated one.
size_t CountLogs(LogType type, std::string_view text) {
    size_t n = 0;
    for (const auto& e : Debug::Captured())
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    return n;
}

// The counters are the process's: each test counts from zero.
class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        CounterService::inits = 0;
        CounterService::releases = 0;
        CounterService::throwOnRelease = false;
        CounterService::quittingAtRelease = false;
    }
};

TEST_F(SingletonTest, FirstAccessCreatesOneKeptObjectAndInitialisesOnce) {
    auto service = CounterService::Instance();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->gameObject()->name(), "CounterService");
    // The scene for kept objects is where the service must end up, so that loading another scene
    // does not take it away.
    EXPECT_EQ(service->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(CounterService::Instance(), service);
    EXPECT_EQ(CounterService::inits, 1);
    EXPECT_EQ(CountLogs(LogType::Log, "CounterService created"), 1u) << "a second access logs nothing";
    EXPECT_FALSE(CounterService::IsCreating());
}

TEST_F(SingletonTest, SceneCopyOfAnExistingServiceRemovesItself) {
    auto service = CounterService::Instance();
    auto copy = engine::GameObject::Create("Copy");
    // The copy wakes while a service is already registered, which is what makes it remove itself.
    copy->AddComponent<CounterService>();
    // The removal takes effect in a step, so the reference is checked after one.
    Player::Step();
    EXPECT_FALSE(copy) << "the copy's object is destroyed";
    // The copy is released without having been initialised: releases is 1 while inits stays at 1
    // for the first service. A release hook therefore cannot rely on its own init having run.
    EXPECT_EQ(CounterService::releases, 1) << "the copy's release hook runs";
    EXPECT_EQ(CounterService::Instance(), service);
    EXPECT_EQ(CounterService::inits, 1);
}

TEST_F(SingletonTest, SceneObjectThatWakesFirstRegistersAndIsKept) {
    auto object = engine::GameObject::Create("Placed");
    auto placed = object->AddComponent<CounterService>();
    // Registration happens while the component is being added; no step is needed first.
    EXPECT_TRUE(CounterService::HasInstance());
    EXPECT_EQ(CounterService::Instance(), placed);
    EXPECT_EQ(object->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(CounterService::inits, 1);
}

TEST_F(SingletonTest, DestroyedServiceIsRecreatedOnNextAccess) {
    auto first = CounterService::Instance();
    // Here the object is destroyed from outside, not through DestroyInstance. The service has to
    // notice, run its release hook and clear the registration, or the next access would return a
    // dead object.
    engine::Object::Destroy(first->gameObject());
    Player::Step();
    EXPECT_FALSE(CounterService::HasInstance());
    EXPECT_EQ(CounterService::releases, 1);
    auto second = CounterService::Instance();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(CounterService::inits, 2);
}

TEST_F(SingletonTest, DestroyInstanceReleasesOnceAndKeepsAServiceWhoseReleaseThrows) {
    auto service = CounterService::Instance();
    CounterService::throwOnRelease = true;
    // The exception does not reach the caller: it is logged, the call returns false and the
    // service stays registered and usable.
    EXPECT_FALSE(CounterService::DestroyInstance(false));
    EXPECT_EQ(CountLogs(LogType::Exception, "release failed"), 1u);
    EXPECT_EQ(CounterService::Instance(), service);

    CounterService::throwOnRelease = false;
    EXPECT_TRUE(CounterService::DestroyInstance());
    // The object itself goes in this step. Its release already ran inside DestroyInstance, so the
    // count must not reach 2.
    Player::Step();
    EXPECT_FALSE(service);
    EXPECT_EQ(CounterService::releases, 1) << "the destroy callback does not release a second time";
    EXPECT_TRUE(CounterService::DestroyInstance()) << "nothing registered";
}

TEST_F(SingletonTest, QuitMarksTheServiceBeforeItsRelease) {
    CounterService::Instance();
    Player::Step(2);
    Player::Shutdown();
    EXPECT_EQ(CounterService::releases, 1);
    // The quitting mark is set before the hook runs, so a service can tell shutdown from an
    // ordinary release.
    EXPECT_TRUE(CounterService::quittingAtRelease);
}

TEST_F(SingletonTest, ManualCreationRefusesAutomaticCreation) {
    // Asked twice to show that a refusal is not remembered: each access is turned down and logged
    // again, hence two errors below.
    EXPECT_FALSE(ManualService::Instance());
    EXPECT_FALSE(ManualService::Instance());
    EXPECT_EQ(CountLogs(LogType::Error, "ManualService is marked for manual creation"), 2u);
    auto placed = engine::GameObject::Create("Placed")->AddComponent<ManualService>();
    EXPECT_EQ(ManualService::Instance(), placed) << "a placed component still registers";
}

TEST_F(SingletonTest, CreateFromPrefab) {
    auto prefab = engine::GameObject::CreateAsset("ServicePrefab");
    // Adding the component to an asset does not wake it, so the single init counted below comes
    // from the clone.
    prefab->AddComponent<CounterService>();
    auto service = CounterService::CreateFromPrefab(engine::Ref<engine::GameObject>(prefab.get()));
    ASSERT_TRUE(service);
    EXPECT_NE(service->gameObjectPtr(), prefab.get());
    EXPECT_EQ(CounterService::inits, 1);
    EXPECT_EQ(CounterService::Instance(), service);

    auto empty = engine::GameObject::CreateAsset("Empty");
    // The prefab carries no ManualService, so there is nothing to return and the call throws.
    EXPECT_THROW(ManualService::CreateFromPrefab(engine::Ref<engine::GameObject>(empty.get())), std::logic_error);
    // A component that wakes while the flag is set does not register itself, so a flag left on
    // would also shut out the placed one below.
    EXPECT_FALSE(ManualService::IsCreating()) << "a failed creation clears the flag";
    auto placed = engine::GameObject::Create("Placed")->AddComponent<ManualService>();
    EXPECT_EQ(ManualService::Instance(), placed) << "so a later copy can still register";
}

// Services built by the object source in content/resources/Services/.
class SourcedService : public Singleton<SourcedService> {
public:
    // With a path given, the first access loads the object source found there. The path starts
    // below the resources folder and has no file extension.
    static constexpr SingletonSettingsAttribute SingletonSettings{false, "Services/Sourced"};
    static inline int inits = 0;

protected:
    void OnInitialize() override { ++inits; }
    void OnRelease() override {}
};

class UnsourcedService : public Singleton<UnsourcedService> {
public:
    // ServiceObjectSource can add no service but SourcedService, so an object it builds for this
    // path lacks the service asked for.
    static constexpr SingletonSettingsAttribute SingletonSettings{false, "Services/Unsourced"};

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
};

// Builds an object named ObjectName, carrying SourcedService when asked.
class ServiceObjectSource : public engine::ScriptableObject, public ISingletonObjectSource {
public:
    std::string ObjectName;
    bool WithService = true;

    // Ties the names used in the JSON to the members. A field that the file leaves out keeps its
    // default, so Sourced.json gets the service without naming WithService.
    static void DescribeFields(engine::Fields<ServiceObjectSource>& f) {
        f("ObjectName", &ServiceObjectSource::ObjectName);
        f("WithService", &ServiceObjectSource::WithService);
    }

    engine::Ref<engine::GameObject> CreateObject() override {
        auto object = engine::GameObject::Create(ObjectName);
        // The service wakes right here, before the caller has received the object, so its waking
        // and its registration are two separate moments.
        if (WithService) object->AddComponent<SourcedService>();
        return object;
    }
};

// Lets the "type" entry in the JSON files below be resolved to this class.
ENGINE_REGISTER_TYPE(ServiceObjectSource)

// A content folder of its own per test.
class ResourceSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs that happen side by side out of each other's
        // folder.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-singleton-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name; a folder that does not
        // exist is no error here.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "resources" / "Services");
        engine::Application::SetDataPath(root_);
        SourcedService::inits = 0;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete when this statement ends
        // and can be loaded on the next line. Binary mode writes the text unchanged.
        std::ofstream(root_ / "resources" / "Services" / name, std::ios::binary) << text;
    }
    std::filesystem::path root_;
};

TEST_F(ResourceSingletonTest, ResourcePathBuildsTheServiceThroughItsObjectSource) {
    EXPECT_FALSE(SourcedService::Instance()) << "no resource yet";
    EXPECT_EQ(CountLogs(LogType::Error, "SourcedService cannot be built: no object source"), 1u);
    EXPECT_FALSE(SourcedService::IsCreating());

    // The failed attempt above must leave nothing behind: once the file exists, the next access
    // builds the service.
    Write("Sourced.json", R"({"type": "ServiceObjectSource", "fields": {"ObjectName": "Built Service"}})");
    auto service = SourcedService::Instance();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->gameObject()->name(), "Built Service");
    EXPECT_EQ(service->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    // The component woke inside CreateObject and was registered afterwards, and the two together
    // may initialise it only once.
    EXPECT_EQ(SourcedService::inits, 1) << "the wake during the build registers nothing";
    EXPECT_EQ(SourcedService::Instance(), service);
    EXPECT_EQ(CountLogs(LogType::Log, "SourcedService created"), 1u);
    EXPECT_FALSE(SourcedService::IsCreating());
}

TEST_F(ResourceSingletonTest, SourcesThatCannotBuildTheServiceCreateNothing) {
    // A text asset is no object source.
    Write("Unsourced.txt", "not a source");
    EXPECT_FALSE(UnsourcedService::Instance());
    EXPECT_EQ(CountLogs(LogType::Error, "UnsourcedService cannot be built: no object source"), 1u);

    // A source whose object lacks the service: the object is dropped, nothing registers.
    std::filesystem::remove(root_ / "resources" / "Services" / "Unsourced.txt");
    // The file is already deleted, so this Load returns the text asset kept from the first
    // attempt. Unloading it makes the next access look in the folder again and find the JSON.
    engine::Resources::UnloadAsset(engine::Resources::Load("Services/Unsourced"));
    Write("Unsourced.json",
          R"({"type": "ServiceObjectSource", "fields": {"ObjectName": "Stray", "WithService": false}})");
    EXPECT_FALSE(UnsourcedService::Instance());
    EXPECT_EQ(CountLogs(LogType::Error, "UnsourcedService cannot be built: the object source's object"), 1u);
    // No step runs in between, so the object must be out of reach as soon as the access returns.
    EXPECT_FALSE(engine::GameObject::Find("Stray"));
    EXPECT_FALSE(UnsourcedService::IsCreating());
    auto placed = engine::GameObject::Create("Placed")->AddComponent<UnsourcedService>();
    EXPECT_EQ(UnsourcedService::Instance(), placed) << "a later copy can still register";
}

class PlainService : public ServiceSingleton<PlainService> {
    // The constructor is private, so the base class needs friendship to create the object.
    friend class ServiceSingleton<PlainService>;
    PlainService() = default;

public:
    static inline int inits = 0;
    static inline int releases = 0;
    // Starts as true, so a false value can only have been written by the hook.
    static inline bool registeredDuringInit = true;
    static inline bool askDuringInit = false;

protected:
    void OnInitialize() override {
        ++inits;
        registeredDuringInit = HasInstance();
        // Asks for the instance while it is still being created and not yet registered, which the
        // base has to refuse.
        if (askDuringInit) Instance();
    }
    void OnRelease() override { ++releases; }
};

class ManualPlainService : public ServiceSingleton<ManualPlainService> {
public:
    // Stops Instance from creating the service but not an explicit CreateInstance.
    static constexpr ServiceSingletonSettingsAttribute ServiceSingletonSettings{true};

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
};

class ServiceSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlainService::inits = 0;
        PlainService::releases = 0;
        PlainService::registeredDuringInit = true;
        PlainService::askDuringInit = false;
    }
};

TEST_F(ServiceSingletonTest, CreateInstanceTwiceLogsTwiceAndReturnsTheSameObject) {
    auto a = PlainService::CreateInstance();
    auto b = PlainService::CreateInstance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(PlainService::Instance(), a);
    EXPECT_EQ(PlainService::inits, 1);
    EXPECT_FALSE(PlainService::registeredDuringInit) << "the hook runs before the object is the instance";
    // The second call finds the existing object and skips the init, yet it still logs: two
    // messages for one init.
    EXPECT_EQ(CountLogs(LogType::Log, "PlainService service created"), 2u);
}

TEST_F(ServiceSingletonTest, ReleaseWithoutInstanceOnlyLogs) {
    // With nothing registered, Release still reports success and logs, but no hook runs.
    EXPECT_TRUE(PlainService::Release());
    EXPECT_EQ(PlainService::releases, 0);
    // Counted here because the second Release below would add another message.
    EXPECT_EQ(CountLogs(LogType::Log, "PlainService service released"), 1u);
    PlainService::Instance();
    EXPECT_TRUE(PlainService::Release());
    EXPECT_EQ(PlainService::releases, 1);
    EXPECT_FALSE(PlainService::HasInstance());
}

TEST_F(ServiceSingletonTest, ManualCreationAndReentrantAccess) {
    EXPECT_EQ(ManualPlainService::Instance(), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error, "ManualPlainService is marked for manual creation"), 1u);
    EXPECT_NE(ManualPlainService::CreateInstance(), nullptr) << "CreateInstance skips the settings";

    PlainService::askDuringInit = true;
    // The hook's own call to Instance throws, and the exception travels through the outer creation
    // to the caller.
    EXPECT_THROW(PlainService::Instance(), std::logic_error);
    PlainService::askDuringInit = false;
    EXPECT_NE(PlainService::Instance(), nullptr) << "a failed creation can be retried";
}

}  // namespace
}  // namespace orvane
